#pragma once

#include <cstdint>

#include "core/errors.h"

namespace tensora {

// Every stress computation goes through these helpers, so that each floating-point fault
// raises ArithmeticError with the message the user sees, and nothing relies on undefined behaviour.
// Intermediates are extended precision (long double); stored values are doubles.
namespace Checked {

inline constexpr const char* InvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char* DivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* OverflowMessage = "Floating point overflow";

inline constexpr long double Pi = 3.14159265358979323851L;

[[noreturn]] void RaiseInvalidOperation();
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseOverflow();

long double Add(long double a, long double b);
long double Subtract(long double a, long double b);
long double Multiply(long double a, long double b);
long double Divide(long double a, long double b);
long double Sqrt(long double x);
long double Sin(long double x);
long double Cos(long double x);
long double ArcTan(long double x);
// The angle of the point (x, y) in (−π, π]; a NaN is an invalid operation, (0, 0) gives 0.
long double ArcTan2(long double y, long double x);

// radians × 180 / π, in that order.
long double Degrees(long double radians);

// Store into a double: overflow raises, underflow is silent.
double StoreDouble(long double x);

// Round to nearest, ties to even; a magnitude of 2^63 or more is an invalid operation.
std::int64_t RoundToInt64(long double x);

}  // namespace Checked
}  // namespace tensora
