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
// The same with a separator of the caller's, for files whose separator is their own and not the locale's.
long double ParseDecimalWith(std::string_view text, char32_t separator);  // throws ConversionError
// Why ParseDecimal refuses a text that is written as a decimal: its value or its exponent lies beyond what it
// reads. Nothing for a text it reads and for one that is no decimal at all.
enum class Range { TooLarge, TooSmall };
std::optional<Range> OutOfRange(std::string_view text);
std::int32_t ParseInteger(std::string_view text);  // throws ConversionError
std::string WriteInteger(std::int64_t n);
std::string WriteGeneral(long double value, const DisplaySettings& settings);
// The shortest text with a decimal point that reads back to the same double (std::to_chars), with an exponent
// only below 10^−6 and from 10^16 on; −0 is written as 0. For files, whatever the locale.
std::string WriteShortest(double value);
// Decimal digits only, 0 … 18446744073709551615; nothing for any other text.
std::string WriteUnsigned64(std::uint64_t n);
std::optional<std::uint64_t> ParseUnsigned64(std::string_view text);

}  // namespace NumberText
}  // namespace tensora
