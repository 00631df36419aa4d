#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"

namespace tensora {

// Precision P (significant digits) and exponent digits D of every displayed number.
struct DisplaySettings {
    std::int32_t precision = 0;
    std::int32_t exponentDigits = 0;
    friend bool operator==(DisplaySettings, DisplaySettings) = default;
};
// What the window starts with.
inline constexpr DisplaySettings DefaultDisplaySettings{4, 2};

namespace NumberText {

// The decimal separator is the one process-wide setting: ',' until start-up reads the locale.
void SetDecimalSeparator(char32_t separator);
char32_t DecimalSeparator();
// The separator as UTF-8, as it appears in texts.
std::string DecimalSeparatorText();
// Any separator (a character) as UTF-8.
std::string SeparatorText(char32_t separator);

long double ParseDecimal(std::string_view text);  // throws ConversionError
// Why ParseDecimal refuses a text that is written as a decimal: its value or its exponent lies beyond what it
// reads. Nothing for a text it reads and for one that is no decimal at all.
enum class Range { TooLarge, TooSmall };
std::optional<Range> OutOfRange(std::string_view text);
std::int32_t ParseInteger(std::string_view text);  // throws ConversionError
std::string WriteInteger(std::int64_t n);
std::string WriteGeneral(long double value, const DisplaySettings& settings);

}  // namespace NumberText
}  // namespace tensora
