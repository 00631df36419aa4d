#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/decimal_digits.h"

// The grammar of a number text and the general format are written out here; digits become values and values
// digits in core/decimal_digits, which never follows the locale that a desktop toolkit switches on.
namespace tensora::NumberText {
namespace {

std::atomic<char32_t> g_separator{U','};

constexpr std::int32_t MinPrecision = 2;
constexpr std::int32_t MaxPrecision = 18;
// An exponent written after the E reaching this magnitude makes the text invalid.
constexpr std::int64_t ExponentLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Utf8(char32_t c) {
    std::string text;
    const auto code = static_cast<std::uint32_t>(c);
    if (code < 0x80) {
        text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (code >> 6)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (code >> 12)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | ((code >> 18) & 0x07)));
        text.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return text;
}

[[noreturn]] void RaiseNotDecimal(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void RaiseNotInteger(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

// Cuts the digits to count significant ones, 5 and up rounding the last kept digit up; a carry out of the
// first digit gives "1" and raises the exponent.
void RoundDigits(DecimalDigits::Expansion& number, std::size_t count) {
    std::string& digits = number.digits;
    if (digits.size() <= count) return;
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (up) {
        std::size_t i = count;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits = "1";
            ++number.exponent;
        } else {
            ++digits[i - 1];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Reads a decimal text from left to right; any part that is not there is taken as absent.
class DecimalReader {
public:
    explicit DecimalReader(std::string_view text) : m_text(text) {}

    void SkipBlanks() {
        while (m_pos < m_text.size() && m_text[m_pos] == ' ') ++m_pos;
    }
    bool AtEnd() const { return m_pos == m_text.size(); }

    bool Take(std::string_view prefix) {
        if (!m_text.substr(m_pos).starts_with(prefix)) return false;
        m_pos += prefix.size();
        return true;
    }

    // An optional '+' or '-'; true for '-'.
    bool TakeSign() {
        if (Take("-")) return true;
        Take("+");
        return false;
    }

    // Appends the digits that follow to digits and says how many there were.
    std::int64_t TakeDigits(std::string& digits) {
        std::int64_t count = 0;
        for (; m_pos < m_text.size() && IsDigit(m_text[m_pos]); ++m_pos, ++count) digits.push_back(m_text[m_pos]);
        return count;
    }

    // An optional "E" or "e" with a sign and digits; an exponent that reaches the limit stays at the limit.
    std::int64_t TakeExponent() {
        if (!Take("E") && !Take("e")) return 0;
        const bool negative = TakeSign();
        std::int64_t exponent = 0;
        for (; m_pos < m_text.size() && IsDigit(m_text[m_pos]); ++m_pos) {
            exponent = std::min(exponent * 10 + (m_text[m_pos] - '0'), ExponentLimit);
        }
        return negative ? -exponent : exponent;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// A decimal text taken apart: the value is the integer of all mantissa digits × 10^(exponent − fraction digits).
struct DecimalParts {
    bool negative = false;
    std::string mantissa;
    std::int64_t fractionDigits = 0;
    std::int64_t exponent = 0;
};

// Blanks, sign, integer digits, separator and fraction digits, then E, sign and exponent digits, then blanks;
// nothing when the text is not written so.
std::optional<DecimalParts> ReadDecimal(std::string_view text, std::string_view separatorText) {
    DecimalReader reader(text);
    reader.SkipBlanks();
    DecimalParts parts;
    parts.negative = reader.TakeSign();
    const std::int64_t integerDigits = reader.TakeDigits(parts.mantissa);
    const bool separator = reader.Take(separatorText);
    parts.fractionDigits = separator ? reader.TakeDigits(parts.mantissa) : 0;
    if (integerDigits == 0 && !separator) return std::nullopt;
    parts.exponent = reader.TakeExponent();
    reader.SkipBlanks();
    if (!reader.AtEnd()) return std::nullopt;
    return parts;
}

std::string WriteUnsigned(std::uint64_t magnitude) {
    std::string reversed;
    do {
        reversed.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return {reversed.rbegin(), reversed.rend()};
}

}  // namespace

void SetDecimalSeparator(char32_t separator) { g_separator = separator; }
char32_t DecimalSeparator() { return g_separator; }
std::string DecimalSeparatorText() { return Utf8(g_separator); }

std::string SeparatorText(char32_t separator) { return Utf8(separator); }

// The value rounded once to the nearest extended value; an exponent from the limit on is no number.
long double ParseDecimal(std::string_view text) { return ParseDecimalWith(text, g_separator); }

long double ParseDecimalWith(std::string_view text, char32_t separator) {
    const std::optional<DecimalParts> parts = ReadDecimal(text, Utf8(separator));
    if (!parts || std::abs(parts->exponent) >= ExponentLimit) RaiseNotDecimal(text);
    const std::optional<long double> magnitude =
        DecimalDigits::ToLongDouble(parts->mantissa, parts->exponent - parts->fractionDigits);
    if (!magnitude) RaiseNotDecimal(text);
    return parts->negative ? -*magnitude : *magnitude;
}

std::optional<Range> OutOfRange(std::string_view text) {
    const std::optional<DecimalParts> parts = ReadDecimal(text, DecimalSeparatorText());
    if (!parts) return std::nullopt;
    if (parts->exponent <= -ExponentLimit) return Range::TooSmall;
    if (parts->exponent >= ExponentLimit) return Range::TooLarge;
    if (!DecimalDigits::ToLongDouble(parts->mantissa, parts->exponent - parts->fractionDigits)) return Range::TooLarge;
    return std::nullopt;
}

// Blanks, sign, then decimal digits, or hexadecimal ones after "$", "x" or "0x"; the value must fit 32 bits.
std::int32_t ParseInteger(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    int base = 10;
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        base = 16;
        pos += 1;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        pos += 2;
    }

    // The magnitude stays below 2^32 while it is built, so no step can overflow.
    constexpr std::int64_t Limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    const std::size_t firstDigit = pos;
    for (; pos < text.size(); ++pos) {
        const int digit = base == 16 ? HexDigitValue(text[pos]) : (IsDigit(text[pos]) ? text[pos] - '0' : -1);
        if (digit < 0) RaiseNotInteger(text);
        magnitude = magnitude * base + digit;
        if (magnitude > Limit) RaiseNotInteger(text);
    }
    if (pos == firstDigit) RaiseNotInteger(text);
    if (!negative && magnitude == Limit) RaiseNotInteger(text);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string WriteUnsigned64(std::uint64_t n) { return WriteUnsigned(n); }

std::string WriteInteger(std::int64_t n) {
    // The magnitude is taken in unsigned arithmetic, where negating INT64_MIN is defined.
    const std::uint64_t magnitude =
        n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return (n < 0 ? "-" : "") + WriteUnsigned(magnitude);
}

// The 18-digit expansion (ties to even) rounded again to P digits (5 and up rounds up); with
// value = 0.d1d2… × 10^e, scientific form d1,d2…E(e−1) when e > P or e < −3, fixed form otherwise.
// The exponent-digits setting has no part in this format.
std::string WriteGeneral(long double value, const DisplaySettings& settings) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "NAN";
    if (std::isinf(value)) return sign + "INF";
    const long double magnitude = std::fabs(value);
    // Zero by itself as well: where long doubles are computed in double precision (valgrind), LDBL_MIN is
    // 0, and the expansion of zero would never end.
    if (magnitude == 0 || magnitude < LDBL_MIN) return "0";

    const std::int32_t precision = std::clamp(settings.precision, MinPrecision, MaxPrecision);
    DecimalDigits::Expansion number = DecimalDigits::Expand(magnitude);
    RoundDigits(number, static_cast<std::size_t>(precision));

    const std::string& digits = number.digits;
    const std::int64_t e = number.exponent;
    const std::string separator = DecimalSeparatorText();
    std::string text = sign;
    if (e > precision || e < -3) {
        text += digits[0];
        if (digits.size() > 1) text += separator + digits.substr(1);
        text += 'E';
        const std::int64_t shown = e - 1;
        if (shown < 0) text += '-';
        text += WriteUnsigned(static_cast<std::uint64_t>(shown < 0 ? -shown : shown));
    } else if (e > 0) {
        const auto integerDigits = static_cast<std::size_t>(e);
        if (digits.size() <= integerDigits) {
            text += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
        }
    } else {
        text += "0" + separator + std::string(static_cast<std::size_t>(-e), '0') + digits;
    }
    return text;
}

// Without an exponent from 10^−6 up to 10^16, so that 200000 is not 2e+05; with one beyond, where the fixed form
// would run to many zeros or, above 2^53, to integer digits that the shortest form leaves out.
std::string WriteShortest(double value) {
    if (value == 0) return "0";
    const double magnitude = std::fabs(value);
    const bool plain = std::isfinite(value) && magnitude >= 1e-6 && magnitude < 1e16;
    // 16 integer digits, or 6 zeros after the point and 17 digits, with a sign, fit.
    std::array<char, 48> buffer{};
    const std::to_chars_result written =
        plain ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
              : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    return {buffer.data(), written.ptr};
}

std::optional<std::uint64_t> ParseUnsigned64(std::string_view text) {
    if (text.empty()) return std::nullopt;
    constexpr std::uint64_t Max = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (Max - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace tensora::NumberText
