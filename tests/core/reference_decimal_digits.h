#pragma once

// A test oracle: the big-integer conversions that core/decimal_digits used before it took <charconv>. They
// compute every value exactly and round once, so that the tests can compare the program's conversions with
// them bit for bit. Nothing in the program uses them.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/decimal_digits.h"

namespace tensora::ReferenceDecimalDigits {

// What DecimalDigits::ToLongDouble promises, from exact big integers.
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
