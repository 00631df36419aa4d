// core/decimal_digits converts with <charconv>; here it is compared bit for bit with the exact big-integer
// conversions it replaced (tests/core/reference_decimal_digits): first the rows where rounding is hardest,
// which random values never reach, then a seeded sweep of values as a person types them.

#include "core/decimal_digits.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "tests/core/long_double_bits.h"
#include "tests/core/reference_decimal_digits.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

namespace Reference = ReferenceDecimalDigits;
using DecimalDigits::Expansion;

constexpr long double Infinity = std::numeric_limits<long double>::infinity();
constexpr long double Smallest = std::numeric_limits<long double>::denorm_min();

std::string Zeros(std::size_t count) { return std::string(count, '0'); }

// Long digit strings are shown by their start, end and length.
std::string Shown(const std::string& digits) {
    if (digits.size() <= 60) return digits;
    return digits.substr(0, 30) + "…" + digits.substr(digits.size() - 20) + " (" + std::to_string(digits.size()) +
           " digits)";
}

std::string Written(const Expansion& number) { return "0." + number.digits + "E" + std::to_string(number.exponent); }

// The program's value of digits × 10^exponent10 against the reference's.
::testing::AssertionResult ReadsLikeTheReference(std::string_view digits, std::int64_t exponent10) {
    const std::optional<long double> actual = DecimalDigits::ToLongDouble(digits, exponent10);
    const std::optional<long double> expected = Reference::ToLongDouble(digits, exponent10);
    if (actual.has_value() == expected.has_value() &&
        (!actual || LongDoubleBits(*actual) == LongDoubleBits(*expected))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Shown(std::string(digits)) << " × 10^" << exponent10 << " reads as "
                                         << (actual ? LongDoubleBits(*actual) : "overflow") << ", the reference as "
                                         << (expected ? LongDoubleBits(*expected) : "overflow");
}

// The program's 18-digit expansion of a value against the reference's.
::testing::AssertionResult ExpandsLikeTheReference(long double positive) {
    const Expansion actual = DecimalDigits::Expand(positive);
    const Expansion expected = Reference::Expand(positive);
    if (actual.digits == expected.digits && actual.exponent == expected.exponent) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << LongDoubleBits(positive) << " expands to " << Written(actual)
                                         << ", the reference to " << Written(expected);
}

// --- Reading digits: the hard rows ---

struct DigitsCase {
    std::string what;
    std::string digits;
    std::int64_t exponent10;
};

void PrintTo(const DigitsCase& c, std::ostream* os) {
    *os << c.what << ": " << Shown(c.digits) << " × 10^" << c.exponent10;
}

// A decimal text of digits and at most one point, times 10^shift.
DigitsCase Decimal(std::string what, std::string_view text, std::int64_t shift = 0) {
    DigitsCase row{std::move(what), "", shift};
    const std::size_t point = text.find('.');
    row.digits = std::string(text.substr(0, point));
    if (point != std::string_view::npos) {
        const std::string_view fraction = text.substr(point + 1);
        row.digits += fraction;
        row.exponent10 -= static_cast<std::int64_t>(fraction.size());
    }
    return row;
}

// 0.digits × 10^exponent with more digits after the given ones.
DigitsCase Digits(std::string what, const Expansion& number, const std::string& more = "") {
    const std::string digits = number.digits + more;
    return {std::move(what), digits, number.exponent - static_cast<std::int64_t>(digits.size())};
}

// The same value one unit lower in a far-off decimal place: the digits end in ...(d-1)999...9.
DigitsCase JustBelow(std::string what, const Expansion& number) {
    Expansion lower = number;
    --lower.digits.back();  // an expansion's last digit is never 0
    return Digits(std::move(what), lower, std::string(40, '9'));
}

// 5,000 digits from a seeded generator, the first one not zero.
std::string RandomDigits(std::uint64_t seed) {
    std::mt19937_64 bits(seed);
    std::string digits(1, static_cast<char>('1' + bits() % 9));
    while (digits.size() < 5000) digits += static_cast<char>('0' + bits() % 10);
    return digits;
}

class ToLongDoubleAgainstReferenceTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(ToLongDoubleAgainstReferenceTest, ReadsBitForBitAndExpandsAlike) {
    const DigitsCase& c = GetParam();
    EXPECT_TRUE(ReadsLikeTheReference(c.digits, c.exponent10));
    const std::optional<long double> value = DecimalDigits::ToLongDouble(c.digits, c.exponent10);
    if (value && *value > 0) {
        EXPECT_TRUE(ExpandsLikeTheReference(*value));
    }
}

// Texts of 19 and 20 digits whose 19th digit is a 5 with nothing or a 0 after it: the value read is the text
// itself where it is exact, and otherwise lies just beside the tie that the 18-digit expansion must decide.
std::vector<DigitsCase> TieTexts() {
    std::vector<DigitsCase> rows;
    for (const char* text :
         {"1000000000000000005", "1000000000000000015", "1000000000000000025", "9999999999999999995",
          "9999999999999999985", "100000000000000001.5", "100000000000000002.5", "10000000000000000.25",
          "10000000000000000.75", "12345678901234567850", "12345678901234567750", "20000000000000000050",
          "20000000000000000150", "99999999999999999950"}) {
        rows.push_back(Decimal("exact integer or binary fraction", text));
    }
    for (const char* text :
         {"1.000000000000000005", "1.000000000000000015", "3.141592653589793235", "0.1000000000000000015",
          "2.7182818284590452350", "9.9999999999999999950", "6.0221407600000000005"}) {
        for (const std::int64_t shift : {0, 23, -300, 300, -4915, 4900})
            rows.push_back(Decimal("inexact", text, shift));
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(TiesAtTheEighteenthDigit, ToLongDoubleAgainstReferenceTest,
                         ::testing::ValuesIn(TieTexts()));

// Every normal and subnormal binade edge the rows below start from, and ordinary values.
std::vector<long double> HalfwayStarts() {
    return {0.0L,
            Smallest,
            2 * Smallest,
            3 * Smallest,
            0x1.23456789abcdefp-16400L,
            LDBL_MIN - Smallest,
            LDBL_MIN,
            std::nextafter(LDBL_MIN, Infinity),
            1e-4000L,
            1e-500L,
            0.1L,
            std::nextafter(1.0L, 0.0L),
            1.0L,
            3.0L,
            1e18L,
            0x1p64L - 1,
            1e300L,
            1e499L,
            1e4000L,
            std::nextafter(LDBL_MAX, 0.0L),
            LDBL_MAX};
}

// Texts of more than 20 digits exactly halfway between two long doubles, and a hair above and below.
std::vector<DigitsCase> HalfwayTexts() {
    std::vector<DigitsCase> rows;
    for (const long double start : HalfwayStarts()) {
        const Expansion halfway = Reference::HalfwayAbove(start);
        rows.push_back(Digits("halfway above " + LongDoubleBits(start), halfway));
        rows.push_back(Digits("halfway above " + LongDoubleBits(start) + ", and 1 in the next place", halfway, "1"));
        rows.push_back(JustBelow("just below halfway above " + LongDoubleBits(start), halfway));
        rows.push_back(Digits("halfway above " + LongDoubleBits(start) + ", 5,000 zeros", halfway, Zeros(5000)));
        rows.push_back(
            Digits("halfway above " + LongDoubleBits(start) + ", 5,000 zeros and 1", halfway, Zeros(5000) + "1"));
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(HalfwayPoints, ToLongDoubleAgainstReferenceTest, ::testing::ValuesIn(HalfwayTexts()));

// Mantissas of 5,000 digits across the whole range and over both of its ends.
std::vector<DigitsCase> LongMantissas() {
    std::vector<DigitsCase> rows;
    const std::string random = RandomDigits(20261215);
    const std::string nines(5000, '9');
    for (const std::int64_t leading : {-4952, -4951, -4950, -4940, -4932, -4931, -500, -1, 0, 1, 500, 4932, 4933}) {
        rows.push_back({"5,000 random digits", random, leading - 5000});
        rows.push_back({"5,000 nines", nines, leading - 5000});
    }
    const Expansion largest = Reference::ExactExpansion(LDBL_MAX);
    rows.push_back(Digits("the largest value and random digits to 5,000", largest,
                          random.substr(0, 5000 - largest.digits.size())));
    const Expansion smallestNormal = Reference::ExactExpansion(LDBL_MIN);
    rows.push_back(Digits("the smallest normal value and a 1 at 20,000 digits", smallestNormal,
                          Zeros(20000 - smallestNormal.digits.size() - 1) + "1"));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(LongMantissas, ToLongDoubleAgainstReferenceTest, ::testing::ValuesIn(LongMantissas()));

// A text's exponent stays within ±499; with the mantissa's length it reaches either end of the range.
std::vector<DigitsCase> ExponentLimits() {
    std::vector<DigitsCase> rows;
    for (const std::int64_t exponent : {499, 500, -499, -500}) {
        for (const char* digits : {"1", "9", "5", "123456789", "118973149535723176502", "99999999999999999999"}) {
            rows.push_back({"exponent ±499 and ±500", digits, exponent});
        }
    }
    for (const std::int64_t exponent10 : {4931, 4932, 4933, -4930, -4931, -4932, -4950, -4951, -4952}) {
        for (const char* digits : {"1", "2", "18", "36451995318824746", "118973149535723176502"}) {
            rows.push_back({"range ends", digits, exponent10});
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(ExponentLimits, ToLongDoubleAgainstReferenceTest, ::testing::ValuesIn(ExponentLimits()));

// Exact subnormals, and decimal texts between half the smallest one and the smallest normal value.
std::vector<DigitsCase> Subnormals() {
    std::vector<DigitsCase> rows;
    for (const long double value : {Smallest, 2 * Smallest, 3 * Smallest, 1000 * Smallest, 0x1.23456789abcdefp-16400L,
                                    0x1.fffffffffffffffep-16383L, LDBL_MIN - Smallest}) {
        rows.push_back(Digits("exact subnormal " + LongDoubleBits(value), Reference::ExactExpansion(value)));
    }
    struct Text {
        const char* digits;
        std::int64_t shift;
    };
    for (const Text text :
         {Text{"1", -4951}, Text{"2", -4951}, Text{"1.8225997659412373012", -4951},
          Text{"1.8225997659412373013", -4951}, Text{"3.6451995318824746", -4951}, Text{"5.4677992978237119", -4951},
          Text{"7.29039906376494920", -4951}, Text{"1.0", -4940}, Text{"3.3621031431120935062", -4932},
          Text{"3.3621031431120935063", -4932}, Text{"3.3621031431120935", -4932}}) {
        rows.push_back(Decimal("subnormal range", text.digits, text.shift));
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Subnormals, ToLongDoubleAgainstReferenceTest, ::testing::ValuesIn(Subnormals()));

// Next to the largest value: the last values that round down to it and the first that overflow.
std::vector<DigitsCase> NextToTheLargest() {
    std::vector<DigitsCase> rows;
    const Expansion largest = Reference::ExactExpansion(LDBL_MAX);
    rows.push_back(Digits("the largest value", largest));
    rows.push_back(Digits("the largest value and a 1 far down", largest, Zeros(200) + "1"));
    for (const char* text : {"1.18973149535723176502", "1.18973149535723176503", "1.189731495357231765085",
                             "1.189731495357231765086", "1.18973149535723176509", "1.1897314953572317649", "1.19"}) {
        rows.push_back(Decimal("near the largest value", text, 4932));
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(NextToTheLargest, ToLongDoubleAgainstReferenceTest,
                         ::testing::ValuesIn(NextToTheLargest()));

// --- Reading digits: halfway points go to the even neighbour ---

struct StartCase {
    long double value;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << "halfway above " << LongDoubleBits(c.value); }

std::vector<StartCase> StartCases() {
    std::vector<StartCase> rows;
    for (const long double value : HalfwayStarts()) rows.push_back({value});
    return rows;
}

// The significand of a value, counted in units of its lowest bit, is even.
bool HasEvenSignificand(long double value) {
    if (value == 0) return true;
    const int lowestBit = std::max(std::ilogb(value) - (LDBL_MANT_DIG - 1), LDBL_MIN_EXP - LDBL_MANT_DIG);
    return std::fmod(std::ldexp(value, -lowestBit), 2.0L) == 0;
}

class HalfwayTest : public ::testing::TestWithParam<StartCase> {};

// Checks the program against the rounding rule itself, not against the reference.
TEST_P(HalfwayTest, TiesGoToTheEvenNeighbourAndAHairDecides) {
    const long double below = GetParam().value;
    const long double above = std::nextafter(below, Infinity);
    const std::optional<long double> upper = std::isinf(above) ? std::nullopt : std::optional<long double>(above);
    const Expansion halfway = Reference::HalfwayAbove(below);

    const DigitsCase tie = Digits("", halfway);
    const std::optional<long double> even = HasEvenSignificand(below) ? std::optional<long double>(below) : upper;
    EXPECT_EQ(DecimalDigits::ToLongDouble(tie.digits, tie.exponent10), even);

    const DigitsCase hairAbove = Digits("", halfway, Zeros(5000) + "1");
    EXPECT_EQ(DecimalDigits::ToLongDouble(hairAbove.digits, hairAbove.exponent10), upper);

    const DigitsCase hairBelow = JustBelow("", halfway);
    EXPECT_EQ(DecimalDigits::ToLongDouble(hairBelow.digits, hairBelow.exponent10), below);
}

INSTANTIATE_TEST_SUITE_P(Starts, HalfwayTest, ::testing::ValuesIn(StartCases()));

// --- Writing digits: the hard rows ---

struct ValueCase {
    std::string what;
    long double value;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.what << " " << LongDoubleBits(c.value); }

class ExpandAgainstReferenceTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ExpandAgainstReferenceTest, ExpandsAlikeAndReadsBackAlike) {
    const long double value = GetParam().value;
    EXPECT_TRUE(ExpandsLikeTheReference(value));
    const Expansion number = DecimalDigits::Expand(value);
    EXPECT_TRUE(
        ReadsLikeTheReference(number.digits, number.exponent - static_cast<std::int64_t>(number.digits.size())));
}

// Values whose exact expansion ties at the 18th digit, and their neighbours on either side.
std::vector<ValueCase> TieValues() {
    std::vector<ValueCase> rows;
    for (const long double tie :
         {1000000000000000005.0L, 1000000000000000015.0L, 1000000000000000025.0L, 9999999999999999995.0L,
          9999999999999999985.0L, 100000000000000001.5L, 100000000000000002.5L, 10000000000000000.25L,
          10000000000000000.75L, 12345678901234567850.0L, 12345678901234567750.0L, 20000000000000000050.0L,
          20000000000000000150.0L}) {
        rows.push_back({"tie", tie});
        rows.push_back({"below a tie", std::nextafter(tie, 0.0L)});
        rows.push_back({"above a tie", std::nextafter(tie, Infinity)});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(TiesAtTheEighteenthDigit, ExpandAgainstReferenceTest, ::testing::ValuesIn(TieValues()));

// Rounding that carries out of the first digit, and every power of ten near 1 with a few far off.
std::vector<ValueCase> CarriesAndPowersOfTen() {
    std::vector<ValueCase> rows;
    for (const long double nearOne : {std::nextafter(1.0L, 0.0L), std::nextafter(10.0L, 0.0L), 0x1p64L - 1,
                                      std::nextafter(1e-300L, 0.0L), std::nextafter(1e300L, 0.0L)}) {
        rows.push_back({"carry", nearOne});
    }
    for (int exponent = -30; exponent <= 30; ++exponent) {
        rows.push_back({"10^" + std::to_string(exponent), std::pow(10.0L, static_cast<long double>(exponent))});
    }
    for (const long double power :
         {1e-4931L, 1e-4000L, 1e-500L, 1e-499L, 1e-300L, 1e300L, 1e499L, 1e500L, 1e4000L, 1e4932L}) {
        rows.push_back({"power of ten", power});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(CarriesAndPowersOfTen, ExpandAgainstReferenceTest,
                         ::testing::ValuesIn(CarriesAndPowersOfTen()));

std::vector<ValueCase> RangeEnds() {
    return {{"largest", LDBL_MAX},
            {"below the largest", std::nextafter(LDBL_MAX, 0.0L)},
            {"smallest normal", LDBL_MIN},
            {"above the smallest normal", std::nextafter(LDBL_MIN, Infinity)},
            {"largest subnormal", LDBL_MIN - Smallest},
            {"subnormal", 0x1.23456789abcdefp-16400L},
            {"subnormal", 1000 * Smallest},
            {"smallest subnormal", Smallest},
            {"twice the smallest subnormal", 2 * Smallest}};
}

INSTANTIATE_TEST_SUITE_P(RangeEnds, ExpandAgainstReferenceTest, ::testing::ValuesIn(RangeEnds()));

// --- Through ParseDecimal: the exponent after the E at ±499 ---

struct ParseCase {
    std::string text;
    std::string digits;       // the mantissa's digits
    std::int64_t exponent10;  // the exponent after the E less the fraction digits
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << "\"" << Shown(c.text) << "\""; }

class ParseDecimalAgainstReferenceTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimalAgainstReferenceTest, ReadsWhatTheReferenceReads) {
    const SeparatorScope comma{U','};
    const ParseCase& c = GetParam();
    const std::optional<long double> expected = Reference::ToLongDouble(c.digits, c.exponent10);
    if (!expected) {
        EXPECT_THROW(NumberText::ParseDecimal(c.text), ConversionError);
        return;
    }
    const bool negative = c.text.starts_with('-');
    EXPECT_EQ(LongDoubleBits(NumberText::ParseDecimal(c.text)), LongDoubleBits(negative ? -*expected : *expected));
}

// "zeros,digitsE exponent" with the split the grammar makes of it.
ParseCase Fraction(std::size_t zeros, const std::string& digits, std::int64_t exponent, bool negative = false) {
    return {(negative ? "-0," : "0,") + Zeros(zeros) + digits + "E" + std::to_string(exponent), digits,
            exponent - static_cast<std::int64_t>(zeros + digits.size())};
}

ParseCase Whole(const std::string& digits, std::size_t zeros, std::int64_t exponent) {
    return {digits + Zeros(zeros) + "E" + std::to_string(exponent), digits + Zeros(zeros), exponent};
}

INSTANTIATE_TEST_SUITE_P(ExponentLimits, ParseDecimalAgainstReferenceTest, ::testing::Values(
    ParseCase{"1E499", "1", 499},
    ParseCase{"9,99E499", "999", 497},
    ParseCase{"1E-499", "1", -499},
    ParseCase{"-1E-499", "1", -499},
    Whole("1", 4433, 499),
    Whole("1", 4434, 499),
    Whole("118973149535723176502", 4412, 499),
    Whole("118973149535723176503", 4412, 499),
    Whole("118973149535723176509", 4412, 499),
    Whole("1", 4433, -499),
    Fraction(4431, "1", -499),
    Fraction(4432, "1", -499),
    Fraction(4431, "33621031431120935063", -499),
    Fraction(4431, "33621031431120935", -499),
    Fraction(4449, "2", -499),
    Fraction(4450, "2", -499),
    Fraction(4450, "1", -499),
    Fraction(4450, "1", -499, true),
    Fraction(4451, "1", -499),
    Fraction(4452, "1", -499),
    Fraction(0, "1", 499),
    Fraction(4000, "1", 499)));

// --- A seeded sweep ---

// Raw bits of the 64-bit Mersenne twister are the same everywhere; the library's distributions are not.
constexpr std::uint64_t SweepSeed = 0x7e5012a;
constexpr int SweepValues = 50000;
constexpr int ShownFailures = 10;

// Up to 40 digits, most of them 20 or fewer, with the leading digit's exponent within ±520: what a person
// types with an exponent below 500.
TEST(DecimalDigitsSweepTest, TypedTextsReadAndExpandLikeTheReference) {
    std::mt19937_64 bits(SweepSeed);
    int failures = 0;
    for (int i = 0; i < SweepValues; ++i) {
        const std::size_t count = bits() % 8 == 0 ? 21 + bits() % 20 : 1 + bits() % 20;
        std::string digits(1, static_cast<char>('1' + bits() % 9));
        while (digits.size() < count) digits += static_cast<char>('0' + bits() % 10);
        const std::int64_t leading = static_cast<std::int64_t>(bits() % 1041) - 520;
        const std::int64_t exponent10 = leading - static_cast<std::int64_t>(count);

        ::testing::AssertionResult same = ReadsLikeTheReference(digits, exponent10);
        if (same) same = ExpandsLikeTheReference(*DecimalDigits::ToLongDouble(digits, exponent10));
        if (!same && ++failures <= ShownFailures) ADD_FAILURE() << same.message();
    }
    EXPECT_EQ(failures, 0);
}

// Any 64-bit significand between 2^-1730 and 2^1730 (about 10^±520), and its 18 digits read back.
TEST(DecimalDigitsSweepTest, ExtendedValuesExpandAndReadBackLikeTheReference) {
    std::mt19937_64 bits(SweepSeed + 1);
    int failures = 0;
    for (int i = 0; i < SweepValues; ++i) {
        const std::uint64_t significand = bits() | (std::uint64_t{1} << 63);
        const int exponent = static_cast<int>(bits() % 3461) - 1730;
        const long double value = std::ldexp(static_cast<long double>(significand), exponent - 63);

        ::testing::AssertionResult same = ExpandsLikeTheReference(value);
        if (same) {
            const Expansion number = DecimalDigits::Expand(value);
            same =
                ReadsLikeTheReference(number.digits, number.exponent - static_cast<std::int64_t>(number.digits.size()));
        }
        if (!same && ++failures <= ShownFailures) ADD_FAILURE() << same.message();
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace tensora
