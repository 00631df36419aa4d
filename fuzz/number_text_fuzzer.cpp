// Any bytes, as a person may type or paste them into a field, through the two number parsers, under
// the separators a locale can give. Every value that parses and fits a double must come back from its
// 18-digit text to within the last of those digits, and that text must be written again unchanged.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/checked_math.h"
#include "core/decimal_digits.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "fuzz/fuzz_check.h"

using namespace tensora;
using Fuzz::Require;

namespace {

constexpr DisplaySettings AllDigits{18, 2};
constexpr DisplaySettings ShownDigits{4, 2};

// what() is a C string: a text holding a zero byte is quoted up to that byte.
bool SameMessage(const std::exception& error, const std::string& expected) {
    return std::string_view(error.what()) == std::string_view(expected.c_str());
}

// One unit in the 18th significant digit of a positive value.
long double UnitOfEighteenthDigit(long double positive) {
    const std::int64_t exponent = DecimalDigits::Expand(positive).exponent;  // positive = 0.d1d2… × 10^exponent
    return std::pow(10.0L, static_cast<long double>(exponent - 18));
}

// The value the text gives as a double, or nothing when it is not a number or overflows a double.
std::optional<double> CheckDecimal(std::string_view text) {
    long double value = 0;
    try {
        value = NumberText::ParseDecimal(text);
    } catch (const ConversionError& error) {
        Require(SameMessage(error, "'" + std::string(text) + "' is not a valid floating point value"),
                "ParseDecimal's message quotes the whole text");
        return std::nullopt;
    }
    Require(std::isfinite(value), "ParseDecimal gives a finite value");
    try {
        return Checked::StoreDouble(value);
    } catch (const ArithmeticError& error) {
        Require(std::string_view(error.what()) == Checked::OverflowMessage, "only an overflow stops the store");
        return std::nullopt;
    }
}

void CheckRoundTrip(double stored) {
    const std::string written = NumberText::WriteGeneral(stored, AllDigits);
    const long double back = NumberText::ParseDecimal(written);  // a ConversionError here is a finding
    if (stored == 0) {
        Require(back == 0, "zero comes back as zero");
    } else {
        const long double difference = std::fabs(back - static_cast<long double>(stored));
        Require(difference <= UnitOfEighteenthDigit(std::fabs(static_cast<long double>(stored))),
                "the 18-digit text comes back to within its last digit");
    }
    Require(NumberText::WriteGeneral(back, AllDigits) == written, "the 18-digit text is written again unchanged");

    const std::string shown = NumberText::WriteGeneral(stored, ShownDigits);
    Require(NumberText::WriteGeneral(NumberText::ParseDecimal(shown), ShownDigits) == shown,
            "the 4-digit text reads back and is written again unchanged");
}

void CheckInteger(std::string_view text) {
    std::int32_t value = 0;
    try {
        value = NumberText::ParseInteger(text);
    } catch (const ConversionError& error) {
        Require(SameMessage(error, "'" + std::string(text) + "' is not a valid integer value"),
                "ParseInteger's message quotes the whole text");
        return;
    }
    const std::string written = NumberText::WriteInteger(value);
    Require(NumberText::ParseInteger(written) == value, "a written integer reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckInteger(text);
    // The comma the program's texts are made for, the point, and a separator of two UTF-8 bytes. A text
    // without a separator reads alike under all three, so each value makes its round trip once.
    std::vector<double> roundTripped;
    for (const char32_t separator : {U',', U'.', U'\u066B'}) {
        NumberText::SetDecimalSeparator(separator);
        const std::optional<double> stored = CheckDecimal(text);
        if (!stored || std::find(roundTripped.begin(), roundTripped.end(), *stored) != roundTripped.end()) continue;
        CheckRoundTrip(*stored);
        roundTripped.push_back(*stored);
    }
    return 0;
}
