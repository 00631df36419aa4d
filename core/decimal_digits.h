#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tensora::DecimalDigits {

// A positive value written as 0.digits × 10^exponent: digits has no leading and no trailing zero.
struct Expansion {
    std::string digits;
    std::int64_t exponent = 0;
};

// Significant digits of an expansion: as many as a written number can show.
inline constexpr std::size_t ExpansionDigits = 18;

// The long double nearest to digits × 10^exponent10 (ties to even); digits holds '0'..'9' only and may be empty.
// Values below half the smallest subnormal give 0; nullopt when the value lies beyond the long double range.
std::optional<long double> ToLongDouble(std::string_view digits, std::int64_t exponent10);

// The decimal expansion of a finite value greater than zero, rounded to ExpansionDigits significant digits
// with ties to even.
Expansion Expand(long double positive);

}  // namespace tensora::DecimalDigits
