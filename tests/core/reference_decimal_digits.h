#pragma once

// A test oracle: conversions computed on exact big integers, so that the tests can compare the program's with them
// bit for bit. The reading of a decimal takes no rounding step of its own: it compares the exact value with the
// exact halfway points between neighbouring long doubles. Nothing in the program uses them.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/decimal_digits.h"

namespace tensora::ReferenceDecimalDigits {

// What DecimalDigits::ToLongDouble promises: the long double nearest to digits × 10^exponent10, ties to the even
// significand, nothing from the point where a value overflows.
std::optional<long double> ToLongDouble(std::string_view digits, std::int64_t exponent10);

// The complete decimal expansion of a finite value greater than zero.
DecimalDigits::Expansion ExactExpansion(long double positive);

// ExactExpansion rounded to DecimalDigits::ExpansionDigits significant digits with ties to even: what
// DecimalDigits::Expand promises.
DecimalDigits::Expansion Expand(long double positive);

// The complete decimal expansion of the point halfway between a finite value of at least zero and the next
// larger long double; above the largest one, the point where a value starts to overflow.
DecimalDigits::Expansion HalfwayAbove(long double value);

}  // namespace tensora::ReferenceDecimalDigits
