#pragma once

#include "core/checked_math.h"

namespace tensora::Checked {

// An extended-precision value whose arithmetic goes through the checked helpers, so that a formula reads
// as it is written and still faults with the same message at the same step, with the same result.
// The operands of a binary operator are evaluated in an unspecified order: where both can fault with
// different messages, name one of them as a step first.
class Number {
public:
    // Implicit, so that entries, stored values and constants mix into a formula as they are.
    constexpr Number(long double value) : m_value(value) {}
    constexpr long double Value() const { return m_value; }

private:
    long double m_value;
};

inline Number operator+(Number a, Number b) { return Add(a.Value(), b.Value()); }
inline Number operator-(Number a, Number b) { return Subtract(a.Value(), b.Value()); }
inline Number operator*(Number a, Number b) { return Multiply(a.Value(), b.Value()); }
inline Number operator/(Number a, Number b) { return Divide(a.Value(), b.Value()); }
// Negation is exact and cannot fault.
constexpr Number operator-(Number a) { return -a.Value(); }

inline Number Sqrt(Number x) { return Sqrt(x.Value()); }
inline Number Sin(Number x) { return Sin(x.Value()); }
inline Number Cos(Number x) { return Cos(x.Value()); }
inline Number ArcTan(Number x) { return ArcTan(x.Value()); }
inline Number ArcTan2(Number y, Number x) { return ArcTan2(y.Value(), x.Value()); }
inline Number Degrees(Number radians) { return Degrees(radians.Value()); }
inline double StoreDouble(Number x) { return StoreDouble(x.Value()); }

}  // namespace tensora::Checked
