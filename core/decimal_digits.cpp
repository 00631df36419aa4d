#include "core/decimal_digits.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <locale>
#include <new>
#include <sstream>
#include <system_error>

// <charconv> rounds correctly in both directions and, unlike the C library's number formatting, never looks at
// the locale that a desktop toolkit switches on.
namespace tensora::DecimalDigits {
namespace {

static_assert(LDBL_MANT_DIG == 64 && LDBL_MIN_EXP == -16381, "the range limits assume the 80-bit extended format");

// Below 10^-4951 a value is under half the smallest subnormal (about 1.8e-4951) and rounds to zero.
constexpr std::int64_t ZeroBelowPowerOfTen = -4951;

// "digits e exponent10": no radix character, so nothing in it depends on a locale.
std::string ScientificText(std::string_view digits, std::int64_t exponent10) {
    std::array<char, 24> exponent{};
    char* exponentEnd = std::to_chars(exponent.data(), exponent.data() + exponent.size(), exponent10).ptr;
    std::string text(digits);
    text += 'e';
    text.append(exponent.data(), exponentEnd);
    return text;
}

// from_chars refuses every result below the normal range, subnormals included; the stream in the classic
// locale rounds those to the nearest subnormal or zero just as correctly.
long double ReadBelowNormalRange(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    long double value = 0;
    stream >> value;
    return value;
}

}  // namespace

std::optional<long double> ToLongDouble(std::string_view digits, std::int64_t exponent10) {
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent10;
    }
    if (digits.empty()) return 0.0L;

    // value = 0.digits × 10^leading; far outside the range that alone decides, however long the text.
    const std::int64_t leading = static_cast<std::int64_t>(digits.size()) + exponent10;
    if (leading - 1 > LDBL_MAX_10_EXP) return std::nullopt;
    if (leading < ZeroBelowPowerOfTen) return 0.0L;

    const std::string text = ScientificText(digits, exponent10);
    long double value = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (error == std::errc{}) return value;
    if (error == std::errc::not_enough_memory) throw std::bad_alloc();
    // The text is well formed, so the value is out of range: from 0.1 up it lies beyond the largest long double,
    // below that under the smallest normal one.
    if (leading > 0) return std::nullopt;
    return ReadBelowNormalRange(text);
}

Expansion Expand(long double positive) {
    // d.ddddddddddddddddde±x: the first digit, a point, the other 17 and the exponent of the first; 25 characters
    // at most.
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), positive, std::chars_format::scientific,
                                    static_cast<int>(ExpansionDigits) - 1)
                          .ptr;
    const std::string_view written(text.data(), static_cast<std::size_t>(end - text.data()));
    const std::size_t e = written.find('e');

    Expansion result;
    result.digits = std::string(1, written[0]) + std::string(written.substr(2, e - 2));
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    std::string_view exponentText = written.substr(e + 1);
    if (exponentText.starts_with('+')) exponentText.remove_prefix(1);
    std::int64_t firstDigitExponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), firstDigitExponent);
    result.exponent = firstDigitExponent + 1;
    return result;
}

}  // namespace tensora::DecimalDigits
