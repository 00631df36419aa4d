#include "core/checked_math.h"

#include <cfloat>
#include <cmath>

#include "core/errors.h"

namespace tensora::Checked {
namespace {

// Operands are always finite: parsing and storing never produce an infinity or a NaN.
long double Checked(long double result) {
    if (std::isnan(result)) RaiseInvalidOperation();
    if (std::isinf(result)) RaiseOverflow();
    return result;
}

// 2^63 as an extended value, the first magnitude a 64-bit integer cannot hold.
constexpr long double TwoTo63 = 9223372036854775808.0L;

// Halfway between DBL_MAX and the next power of two: from here on a store into a double rounds to infinity.
constexpr long double DoubleOverflowLimit = 0x1.fffffffffffff8p1023L;

}  // namespace

void RaiseInvalidOperation() { throw ArithmeticError(InvalidOperationMessage); }
void RaiseDivisionByZero() { throw ArithmeticError(DivisionByZeroMessage); }
void RaiseOverflow() { throw ArithmeticError(OverflowMessage); }

long double Add(long double a, long double b) { return Checked(a + b); }
long double Subtract(long double a, long double b) { return Checked(a - b); }
long double Multiply(long double a, long double b) { return Checked(a * b); }

long double Divide(long double a, long double b) {
    if (b == 0) {
        if (a == 0) RaiseInvalidOperation();
        RaiseDivisionByZero();
    }
    return Checked(a / b);
}

long double Sqrt(long double x) {
    if (x < 0) RaiseInvalidOperation();
    return std::sqrt(x);
}

// The angle is taken as 0 once its magnitude leaves the range of exact argument reduction.
long double Sin(long double x) { return std::fabs(x) >= TwoTo63 ? 0.0L : std::sin(x); }
long double Cos(long double x) { return std::fabs(x) >= TwoTo63 ? 0.0L : std::cos(x); }
long double ArcTan(long double x) { return std::atan(x); }
long double ArcTan2(long double y, long double x) {
    if (std::isnan(x) || std::isnan(y)) RaiseInvalidOperation();
    // −0 would give −π for a point on the negative x axis: the angle is π there.
    return std::atan2(y == 0 ? 0.0L : y, x);
}
long double Degrees(long double radians) { return Divide(Multiply(radians, 180), Pi); }

double StoreDouble(long double x) {
    Checked(x);
    const long double magnitude = std::fabs(x);
    if (magnitude >= DoubleOverflowLimit) RaiseOverflow();
    // Between DBL_MAX and the limit the store rounds down to DBL_MAX.
    if (magnitude > DBL_MAX) return std::signbit(x) ? -DBL_MAX : DBL_MAX;
    return static_cast<double>(x);
}

std::int64_t RoundToInt64(long double x) {
    Checked(x);
    // nearbyint rounds in the current mode, which the program never leaves: to nearest, ties to even.
    const long double rounded = std::nearbyint(x);
    if (std::fabs(rounded) >= TwoTo63) RaiseInvalidOperation();
    return static_cast<std::int64_t>(rounded);
}

}  // namespace tensora::Checked
