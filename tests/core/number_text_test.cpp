/*
 * Checks number text in both directions: decimals to and from the 80-bit extended type, 32-bit
 * integers with their hexadecimal forms, and the point-only texts of doubles and unsigned 64-bit
 * values. The work is mostly table-driven: a row pairs an input with its expected result, a
 * parameterized body runs once per row, and a PrintTo overload describes the row when it fails.
 * The decimal separator is process-wide state, so a test whose result depends on it holds a
 * SeparatorScope before its first conversion and gives the old separator back on exit. Expected
 * values are long double literals and LDBL limits, which ties the tables to a long double with a
 * 64-bit significand.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "core/checked_math.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

// Long generated texts are shown by their start, end and length.
std::string Shown(const std::string& text) {
    // The limit of 80 bytes exceeds the 40 + 30 bytes kept below, so the two excerpts cannot
    // overlap and size() - 30 cannot wrap around.
    if (text.size() <= 80) return "\"" + text + "\"";
    return "\"" + text.substr(0, 40) + "…" + text.substr(text.size() - 30) + "\" (" + std::to_string(text.size()) +
           " chars)";
}

// Keeps the number of zeros visible in a row, where the count decides the outcome: "0," +
// Zeros(4939) + "1" is 1E-4940, a subnormal, while Zeros(5000) in its place rounds to zero.
std::string Zeros(std::size_t count) { return std::string(count, '0'); }

// Exact decimal expansion of 2^-64: 1 + this is halfway between 1 and the next extended value.
constexpr const char* HalfUlpOfOneDigits = "0000000000000000000542101086242752217003726400434970855712890625";

// --- ParseDecimal: accepted texts ---

struct DecimalCase {
    // Owns its characters because many rows are concatenated at run time; a string_view would
    // dangle once the temporary was gone.
    std::string text;
    // The compiler rounds this literal to the extended type, so the parser's rounding is compared
    // with an independent one.
    long double value;
};

// The cast to double is for display alone: 1E499 leaves the double range and prints as inf. The
// suffix makes a negative zero stand out in the message.
void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << Shown(c.text) << " -> " << static_cast<double>(c.value) << (std::signbit(c.value) ? " (negative)" : "");
}

// The empty class ties the case type to its tests. Each instantiation that names it feeds its rows
// to every TEST_P of the class, so a test body added here runs over all those tables.
class ParseDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimalTest, GivesTheCorrectlyRoundedValue) {
    const SeparatorScope comma{U','};
    const long double parsed = NumberText::ParseDecimal(GetParam().text);
    // Exact equality on purpose: a result one unit off in the last place must fail, and a
    // tolerance would hide the halfway cases.
    EXPECT_EQ(parsed, GetParam().value);
    // 0.0 == -0.0 holds, so the comparison above cannot tell "-," from ","; the sign bit has to be
    // compared on its own.
    EXPECT_EQ(std::signbit(parsed), std::signbit(GetParam().value)) << "sign of zero";
}

// A lone separator counts as a number, with zero on both sides of it: "," is 0 and "-," is -0.
// Digits may be absent before or after the separator, and blanks around the number are skipped.
INSTANTIATE_TEST_SUITE_P(OptionalPartsAndBlanks, ParseDecimalTest, ::testing::Values(
    DecimalCase{",", 0.0L},
    DecimalCase{"-,", -0.0L},
    DecimalCase{"12,", 12.0L},
    DecimalCase{"1E3", 1000.0L},
    DecimalCase{" 7 ", 7.0L}));

// An exponent mark without digits stands for exponent 0, so "1E", "1E-" and "1E+" are all 1, and
// ",E" is 0. Leading zeros of the exponent do not count towards its limit: "1E0499" is read as
// 1E499. Either case of the letter is accepted.
INSTANTIATE_TEST_SUITE_P(Syntax, ParseDecimalTest, ::testing::Values(
    DecimalCase{"+,5", 0.5L},
    DecimalCase{",25", 0.25L},
    DecimalCase{"   -1,5E+2   ", -150.0L},
    DecimalCase{"1e3", 1000.0L},
    DecimalCase{"2,5e-1", 0.25L},
    DecimalCase{"1E", 1.0L},
    DecimalCase{"1E-", 1.0L},
    DecimalCase{"1E+", 1.0L},
    DecimalCase{",E", 0.0L},
    DecimalCase{"-0", -0.0L},
    DecimalCase{"-0,0E5", -0.0L},
    DecimalCase{"00012,3400", 12.34L},
    DecimalCase{"1E0499", 1e499L},
    DecimalCase{"0,1", 0.1L},
    DecimalCase{"352,7882059609971", 352.7882059609971L},
    DecimalCase{"-23,74477646099958", -23.74477646099958L},
    DecimalCase{"3,14159265358979323851", Checked::Pi}));

// The exponent after the E stays below 500 in magnitude; the value itself may leave the double range.
INSTANTIATE_TEST_SUITE_P(ExponentRange, ParseDecimalTest, ::testing::Values(
    DecimalCase{"1E499", 1e499L},
    DecimalCase{"1000E499", 1e502L},
    DecimalCase{"1E-499", 1e-499L},
    DecimalCase{"0,001E-499", 1e-502L},
    DecimalCase{"1E400", 1e400L},
    DecimalCase{"1E-400", 1e-400L},
    DecimalCase{"-1E400", -1e400L}));

// Rounding to the 64-bit significand: halfway cases go to the even neighbour, anything beyond half goes up,
// however far down the text the deciding digit stands.
INSTANTIATE_TEST_SUITE_P(CorrectRounding, ParseDecimalTest, ::testing::Values(
    DecimalCase{std::string("1,") + HalfUlpOfOneDigits, 1.0L},
    DecimalCase{std::string("1,") + HalfUlpOfOneDigits + "0000001", 0x1.0000000000000002p0L},
    DecimalCase{std::string("1,") + HalfUlpOfOneDigits + Zeros(20000), 1.0L},
    DecimalCase{std::string("1,") + HalfUlpOfOneDigits + Zeros(20000) + "1", 0x1.0000000000000002p0L},
    DecimalCase{"1,0000000000000000001626303258728256651011179201304912567138671875", 0x1.0000000000000004p0L},
    DecimalCase{"0," + std::string(12000, '9'), 1.0L},
    DecimalCase{"1" + Zeros(4000) + ",", 1e4000L},
    DecimalCase{"0," + Zeros(4000) + "1" + Zeros(3000), 1e-4001L},
    DecimalCase{"118973149535723176502" + Zeros(4912), LDBL_MAX},
    DecimalCase{"-118973149535723176502" + Zeros(4912), -LDBL_MAX}));

// Below the normal range the value is rounded to a subnormal, and to a signed zero below half the smallest one.
INSTANTIATE_TEST_SUITE_P(Underflow, ParseDecimalTest, ::testing::Values(
    DecimalCase{"0," + Zeros(4939) + "1", 1e-4940L},
    DecimalCase{"0," + Zeros(4950) + "2", 0x1p-16445L},
    DecimalCase{"0," + Zeros(4950) + "1", 0.0L},
    DecimalCase{"0," + Zeros(5000) + "1", 0.0L},
    DecimalCase{"-0," + Zeros(5000) + "1", -0.0L},
    DecimalCase{"0," + Zeros(100000) + "7E-499", 0.0L}));

// --- ParseDecimal: rejected texts ---

struct InvalidCase {
    // Shared by the decimal and the integer rejection tables; the expected message is built from
    // this text, so a row needs no other field.
    std::string text;
};

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << Shown(c.text); }

class ParseDecimalInvalidTest : public ::testing::TestWithParam<InvalidCase> {};

// The message must quote the input as it was given, blanks and signs included: for " " it is "' '
// is not a valid floating point value". Trimming the text before building the message would break
// this.
TEST_P(ParseDecimalInvalidTest, FailsWithTheWholeTextInTheMessage) {
    const SeparatorScope comma{U','};
    try {
        NumberText::ParseDecimal(GetParam().text);
        // FAIL records the failure and returns, so a text that is wrongly accepted does not reach
        // the catch block. An exception of another type is not caught here and fails the test too.
        FAIL() << "no ConversionError";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.what(), "'" + GetParam().text + "' is not a valid floating point value");
    }
}

// A bare sign has no digit and no separator, which sets "-" apart from the accepted "-,". With the
// comma active a point is a foreign character, and a second separator ends the number too early.
INSTANTIATE_TEST_SUITE_P(NoDigitsOrWrongSeparators, ParseDecimalInvalidTest, ::testing::Values(
    InvalidCase{""}, InvalidCase{"-"}, InvalidCase{"+"}, InvalidCase{"1.5"}, InvalidCase{"1,2,3"}));

// Only the space is skipped as a blank, and only at the two ends: a tab fails, and so do "1 5" and
// "1 E3". The exponent is a whole number, so "1E1,5" fails. "INF" and "NAN", which WriteGeneral
// produces, do not read back, and digits of other scripts are refused.
INSTANTIATE_TEST_SUITE_P(Syntax, ParseDecimalInvalidTest, ::testing::Values(
    InvalidCase{" "}, InvalidCase{"E5"}, InvalidCase{"-E5"}, InvalidCase{"1 5"}, InvalidCase{"1,5x"},
    InvalidCase{"--1"}, InvalidCase{"+-1"}, InvalidCase{"1E++1"}, InvalidCase{"1E1 x"}, InvalidCase{"1 E3"},
    InvalidCase{"\t1"}, InvalidCase{"1\t"}, InvalidCase{"1EE"}, InvalidCase{"1E1,5"}, InvalidCase{"١"},
    InvalidCase{"INF"}, InvalidCase{"NAN"}, InvalidCase{"0x10"}));

// The limit applies to the exponent as written, not to the value. "0,1E500" equals 1E499 and
// "0E500" is zero, yet both are refused, while "1000E499" in the accepted rows is 1E502. The last
// row has more exponent digits than a machine integer holds, so the exponent must not wrap round
// into the accepted range.
INSTANTIATE_TEST_SUITE_P(ExponentLimit, ParseDecimalInvalidTest, ::testing::Values(
    InvalidCase{"1E500"}, InvalidCase{"0,1E500"}, InvalidCase{"1E-500"}, InvalidCase{"0E500"},
    InvalidCase{"1E0500"}, InvalidCase{"1E5000"}, InvalidCase{"1E99999999999999999999999"}));

// Values beyond the extended range overflow.
INSTANTIATE_TEST_SUITE_P(Overflow, ParseDecimalInvalidTest, ::testing::Values(
    InvalidCase{"12" + Zeros(4932)}, InvalidCase{"-1" + Zeros(4933)}, InvalidCase{"1" + Zeros(4500) + "E499"},
    InvalidCase{"119" + Zeros(4930)}));

// --- OutOfRange: why a decimal is refused ---

struct RangeCase {
    std::string text;
    // Empty both for a text that reads as a number and for one that is no number at all, so on its
    // own it does not prove that a text is valid.
    std::optional<NumberText::Range> range;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << Shown(c.text); }

class OutOfRangeTest : public ::testing::TestWithParam<RangeCase> {};

// TooLarge and TooSmall speak of magnitude and not of sign: a huge negative number is TooLarge.
TEST_P(OutOfRangeTest, TellsTooLargeFromTooSmallAndFromNoNumber) {
    const SeparatorScope comma{U','};
    EXPECT_EQ(NumberText::OutOfRange(GetParam().text), GetParam().range);
}

// A written exponent past the limit decides by its own sign whatever the digits say, so "0E500" is
// TooLarge although its value is zero. A long text without an exponent is TooLarge by value: 12
// and 4932 zeros is 1.2E4933, above LDBL_MAX at about 1.19E4932. Syntax comes first: "1.5E600"
// with a comma active and "1E600x" have huge exponents but are no numbers, so they give nullopt.
INSTANTIATE_TEST_SUITE_P(Rows, OutOfRangeTest, ::testing::Values(
    RangeCase{"1E500", NumberText::Range::TooLarge}, RangeCase{" -1E99999999999999999999999 ", NumberText::Range::TooLarge},
    RangeCase{"0E500", NumberText::Range::TooLarge}, RangeCase{"12" + Zeros(4932), NumberText::Range::TooLarge},
    RangeCase{"1E-500", NumberText::Range::TooSmall}, RangeCase{"-0,5E-9999", NumberText::Range::TooSmall},
    RangeCase{"1E499", std::nullopt}, RangeCase{"1E-499", std::nullopt}, RangeCase{"160", std::nullopt},
    RangeCase{"abc", std::nullopt}, RangeCase{"1.5E600", std::nullopt}, RangeCase{"", std::nullopt},
    RangeCase{"1E600x", std::nullopt}));

// --- ParseInteger ---

struct IntegerCase {
    std::string text;
    std::int32_t value;
};

void PrintTo(const IntegerCase& c, std::ostream* os) { *os << Shown(c.text) << " -> " << c.value; }

class ParseIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

// No SeparatorScope is held here, since an integer text has no decimal separator to depend on.
TEST_P(ParseIntegerTest, ReadsTheValue) { EXPECT_EQ(NumberText::ParseInteger(GetParam().text), GetParam().value); }

// Leading blanks and a plus sign are accepted, and leading zeros do not count against the range,
// however many there are. The lowest value needs care: its magnitude 2147483648 is one above the
// largest positive value, so it must be accepted only together with the minus sign.
INSTANTIATE_TEST_SUITE_P(Decimal, ParseIntegerTest, ::testing::Values(
    IntegerCase{"0", 0}, IntegerCase{"-0", 0}, IntegerCase{"123", 123}, IntegerCase{"  42", 42},
    IntegerCase{"-17", -17}, IntegerCase{"+5", 5}, IntegerCase{"007", 7},
    IntegerCase{"2147483647", std::numeric_limits<std::int32_t>::max()},
    IntegerCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
    IntegerCase{"00000000000000000000012", 12}));

// The prefixes are $, x and 0x in either case, and the sign stands before them. The digits give a
// magnitude and not a bit pattern: -$80000000 is the minimum, while $80000000 without the sign is
// out of range.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, ParseIntegerTest, ::testing::Values(
    IntegerCase{"$FF", 255}, IntegerCase{"$ff", 255}, IntegerCase{"xFF", 255}, IntegerCase{"XaB", 171},
    IntegerCase{"0x1F", 31}, IntegerCase{"0X1f", 31}, IntegerCase{" -$10", -16},
    IntegerCase{"$7FFFFFFF", std::numeric_limits<std::int32_t>::max()},
    IntegerCase{"-$80000000", std::numeric_limits<std::int32_t>::min()}));

class ParseIntegerInvalidTest : public ::testing::TestWithParam<InvalidCase> {};

// The wording differs from the decimal message, "integer" in place of "floating point", and the
// quoted text is again the whole input.
TEST_P(ParseIntegerInvalidTest, FailsWithTheWholeTextInTheMessage) {
    try {
        NumberText::ParseInteger(GetParam().text);
        FAIL() << "no ConversionError";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.what(), "'" + GetParam().text + "' is not a valid integer value");
    }
}

// Unlike a decimal, an integer may not be followed by a blank: "12 " fails while "  42" is read. A
// blank after the sign, a sign after the prefix, a prefix without digits and a second zero before
// the x are refused as well.
INSTANTIATE_TEST_SUITE_P(Syntax, ParseIntegerInvalidTest, ::testing::Values(
    InvalidCase{""}, InvalidCase{"-"}, InvalidCase{"+"}, InvalidCase{" "}, InvalidCase{"12 "},
    InvalidCase{"1,5"}, InvalidCase{"1E3"}, InvalidCase{"12a"}, InvalidCase{"--1"}, InvalidCase{"+-1"},
    InvalidCase{" - 1"}, InvalidCase{"\t1"}, InvalidCase{"$"}, InvalidCase{"x"}, InvalidCase{"0x"},
    InvalidCase{"$G"}, InvalidCase{"0x-1"}, InvalidCase{"$$1"}, InvalidCase{"00x1"}, InvalidCase{"0xx1"}));

// Each side is tested one step past its limit. $FFFFFFFF must not turn into -1, and
// 99999999999999999999 exceeds even 64 bits, so the range has to be checked while digits are
// gathered or in a way that cannot wrap.
INSTANTIATE_TEST_SUITE_P(Range, ParseIntegerInvalidTest, ::testing::Values(
    InvalidCase{"2147483648"}, InvalidCase{"-2147483649"}, InvalidCase{"$80000000"}, InvalidCase{"$FFFFFFFF"},
    InvalidCase{"-$80000001"}, InvalidCase{"99999999999999999999"}, InvalidCase{"$10000000000000001"}));

// --- WriteInteger ---

struct WrittenIntegerCase {
    std::int64_t value;
    // A view is enough here because the rows use string literals, which live as long as the
    // program.
    std::string_view text;
};

void PrintTo(const WrittenIntegerCase& c, std::ostream* os) { *os << c.value << " -> \"" << c.text << "\""; }

class NumberTextWriteIntegerTest : public ::testing::TestWithParam<WrittenIntegerCase> {};

TEST_P(NumberTextWriteIntegerTest, WritesPlainDigits) {
    EXPECT_EQ(NumberText::WriteInteger(GetParam().value), GetParam().text);
}

// Digits are not grouped: 1000 has no separator of thousands. The minimum is the hard row, since
// its magnitude 9223372036854775808 does not fit in int64_t and plain negation would overflow.
INSTANTIATE_TEST_SUITE_P(Values, NumberTextWriteIntegerTest, ::testing::Values(
    WrittenIntegerCase{0, "0"}, WrittenIntegerCase{7, "7"}, WrittenIntegerCase{-7, "-7"},
    WrittenIntegerCase{1000, "1000"}, WrittenIntegerCase{-1234567890123, "-1234567890123"},
    WrittenIntegerCase{std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
    WrittenIntegerCase{std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}));

// --- WriteGeneral ---

struct GeneralCase {
    long double value;
    std::int32_t precision;
    std::string_view text;
};

void PrintTo(const GeneralCase& c, std::ostream* os) {
    char hex[64];
    // Hexadecimal form shows the exact bits, so LDBL_MIN and its neighbour just below, which
    // expect different texts, can be told apart in a failure message.
    std::snprintf(hex, sizeof hex, "%La", c.value);
    *os << hex << " at P=" << c.precision << " -> \"" << c.text << "\"";
}

// Two test bodies share this class, so each row added to the tables below is checked both for its
// text and for its indifference to the exponent digits.
class WriteGeneralTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(WriteGeneralTest, RoundsToPrecision) {
    const SeparatorScope comma{U','};
    // The second member of the braces is the number of exponent digits, fixed at 2 here; the next
    // test varies it.
    EXPECT_EQ(NumberText::WriteGeneral(GetParam().value, {GetParam().precision, 2}), GetParam().text);
}

// The exponent digits setting never changes a written value.
TEST_P(WriteGeneralTest, IgnoresExponentDigits) {
    const SeparatorScope comma{U','};
    // Includes zero, a negative number and the largest int32_t, so the setting may not be used as
    // a length or a padding width without showing up here.
    for (const std::int32_t exponentDigits : {0, 1, 4, 20, -3, std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(NumberText::WriteGeneral(GetParam().value, {GetParam().precision, exponentDigits}), GetParam().text)
            << "D = " << exponentDigits;
    }
}

// Four significant digits, with trailing zeros and a bare separator dropped: 190 is "190". A 5
// after the last kept digit rounds up, so 123.45 gives "123,5". 0.0001 is still written in fixed
// form, and 0.00009 is the first of these to go over to an exponent. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(TypicalValuesAtPrecision4, WriteGeneralTest, ::testing::Values(
    GeneralCase{352.7882059609971L, 4, "352,8"},
    GeneralCase{27.21179403900294L, 4, "27,21"},
    GeneralCase{-23.74477646099958L, 4, "-23,74"},
    GeneralCase{190.0L, 4, "190"},
    GeneralCase{123.45L, 4, "123,5"},
    GeneralCase{0.0001L, 4, "0,0001"},
    GeneralCase{0.00009L, 4, "9E-5"},
    GeneralCase{1e20L, 4, "1E20"},
    GeneralCase{-1e-20L, 4, "-1E-20"},
    GeneralCase{0.0L, 4, "0"},
    GeneralCase{-0.0L, 4, "0"}));

// A precision below 2 acts as 2 and one above 18 as 18.
INSTANTIATE_TEST_SUITE_P(PrecisionClamp, WriteGeneralTest, ::testing::Values(
    GeneralCase{123.45L, 0, "1,2E2"},
    GeneralCase{123.45L, 1, "1,2E2"},
    GeneralCase{123.45L, 2, "1,2E2"},
    GeneralCase{100.0L, 0, "1E2"},
    GeneralCase{100.0L, 1, "1E2"},
    GeneralCase{100.0L, 2, "1E2"},
    GeneralCase{123.45L, 3, "123"},
    GeneralCase{123.45L, -5, "1,2E2"},
    GeneralCase{123.45L, std::numeric_limits<std::int32_t>::min(), "1,2E2"},
    GeneralCase{1.0L / 3.0L, 18, "0,333333333333333333"},
    GeneralCase{1.0L / 3.0L, 20, "0,333333333333333333"},
    GeneralCase{1.0L / 3.0L, std::numeric_limits<std::int32_t>::max(), "0,333333333333333333"},
    GeneralCase{1e17L, 18, "100000000000000000"},
    GeneralCase{1e18L, 18, "1E18"},
    GeneralCase{1e18L, 20, "1E18"}));

// Fixed form for -3 <= e <= P, scientific outside, with value = 0.d1d2... × 10^e after rounding.
INSTANTIATE_TEST_SUITE_P(FormBoundaries, WriteGeneralTest, ::testing::Values(
    GeneralCase{1234.0L, 4, "1234"},
    GeneralCase{12345.0L, 4, "1,235E4"},
    GeneralCase{1234.5L, 4, "1235"},
    GeneralCase{0.001234L, 4, "0,001234"},
    GeneralCase{0.0001234L, 4, "0,0001234"},
    GeneralCase{0.00001234L, 4, "1,234E-5"},
    GeneralCase{0.5L, 4, "0,5"},
    GeneralCase{1.0L, 4, "1"},
    GeneralCase{10.0L, 2, "10"},
    GeneralCase{100.0L, 3, "100"},
    GeneralCase{1000.0L, 3, "1E3"},
    GeneralCase{0x1p64L, 4, "1,845E19"},
    GeneralCase{0x1p64L, 18, "1,84467440737095516E19"},
    GeneralCase{1e-300L, 4, "1E-300"},
    GeneralCase{1.5e300L, 4, "1,5E300"},
    GeneralCase{1e400L, 4, "1E400"},
    GeneralCase{Checked::Pi, 18, "3,14159265358979324"},
    GeneralCase{Checked::Pi, 4, "3,142"}));

// Rounding up may carry out of the first digit; the longer number may then change form.
INSTANTIATE_TEST_SUITE_P(Carry, WriteGeneralTest, ::testing::Values(
    GeneralCase{9.9996L, 4, "10"},
    GeneralCase{999.96L, 4, "1000"},
    GeneralCase{99999.0L, 4, "1E5"},
    GeneralCase{9999.6L, 4, "1E4"},
    GeneralCase{0.00099996L, 4, "0,001"},
    GeneralCase{0.000099996L, 4, "0,0001"},
    GeneralCase{0.0000099996L, 4, "1E-5"},
    GeneralCase{-9.9996L, 4, "-10"},
    GeneralCase{-99999.0L, 4, "-1E5"},
    GeneralCase{0.95L, 2, "0,95"},
    GeneralCase{0.995L, 2, "1"},
    GeneralCase{1.2345L, 4, "1,235"}));

// The 18-digit expansion rounds ties to even, then the P-digit rounding works on those 18 digits.
INSTANTIATE_TEST_SUITE_P(EighteenDigitTies, WriteGeneralTest, ::testing::Values(
    GeneralCase{1000000000000000005.0L, 18, "1E18"},
    GeneralCase{1000000000000000015.0L, 18, "1,00000000000000002E18"},
    GeneralCase{1000000000000000025.0L, 18, "1,00000000000000002E18"},
    GeneralCase{1000000000000000025.5L, 18, "1,00000000000000003E18"},
    GeneralCase{1000000000000000006.0L, 18, "1,00000000000000001E18"},
    GeneralCase{-1000000000000000015.0L, 18, "-1,00000000000000002E18"},
    GeneralCase{1234449999999999995.0L, 4, "1,234E18"},
    GeneralCase{1234499999999999995.0L, 4, "1,235E18"},
    GeneralCase{1234499999999999994.5L, 4, "1,234E18"}));

// Below the smallest normal value the writer shows 0; infinities and NaNs have their own texts.
INSTANTIATE_TEST_SUITE_P(Extremes, WriteGeneralTest, ::testing::Values(
    GeneralCase{1e-4930L, 4, "1E-4930"},
    GeneralCase{LDBL_MIN, 4, "3,362E-4932"},
    GeneralCase{LDBL_MIN, 18, "3,36210314311209351E-4932"},
    GeneralCase{-LDBL_MIN, 4, "-3,362E-4932"},
    GeneralCase{std::nextafter(LDBL_MIN, 0.0L), 4, "0"},
    GeneralCase{1e-4940L, 4, "0"},
    GeneralCase{-1e-4940L, 4, "0"},
    GeneralCase{std::numeric_limits<long double>::denorm_min(), 18, "0"},
    GeneralCase{LDBL_MAX, 4, "1,19E4932"},
    GeneralCase{LDBL_MAX, 18, "1,18973149535723177E4932"},
    GeneralCase{-LDBL_MAX, 4, "-1,19E4932"},
    GeneralCase{std::numeric_limits<long double>::infinity(), 4, "INF"},
    GeneralCase{-std::numeric_limits<long double>::infinity(), 4, "-INF"},
    GeneralCase{std::numeric_limits<long double>::quiet_NaN(), 4, "NAN"},
    GeneralCase{-std::numeric_limits<long double>::quiet_NaN(), 4, "-NAN"}));

// P = 20 and every precision above 18 write exactly what 18 writes.
class WriteGeneralAbove18Test : public ::testing::TestWithParam<long double> {};

TEST_P(WriteGeneralAbove18Test, WritesWhat18Writes) {
    const SeparatorScope comma{U','};
    // The text at 18 serves as the reference, so the test checks that the precisions agree and
    // leaves the digits themselves to the tables above.
    const std::string at18 = NumberText::WriteGeneral(GetParam(), {18, 2});
    EXPECT_EQ(NumberText::WriteGeneral(GetParam(), {20, 2}), at18);
    EXPECT_EQ(NumberText::WriteGeneral(GetParam(), {19, 2}), at18);
}

// The values cover fixed and scientific form, both signs, repeating digits and a magnitude far
// outside the double range.
INSTANTIATE_TEST_SUITE_P(Values, WriteGeneralAbove18Test, ::testing::Values(
    352.7882059609971L, -23.74477646099958L, 0.1L, 2.0L / 3.0L, 1e-4000L, 123456789012345678901.0L, Checked::Pi));

// --- Separator ---

TEST(NumberTextSeparatorTest, DotSeparatorReadsAndWritesDots) {
    // The reverse of the comma tests: the point is now read and written, and the comma becomes a
    // foreign character that raises ConversionError.
    const SeparatorScope dot{U'.'};
    EXPECT_EQ(NumberText::DecimalSeparatorText(), ".");
    EXPECT_EQ(NumberText::ParseDecimal("1.5"), 1.5L);
    EXPECT_EQ(NumberText::ParseDecimal("-.25E1"), -2.5L);
    EXPECT_THROW(NumberText::ParseDecimal("1,5"), ConversionError);
    EXPECT_EQ(NumberText::WriteGeneral(352.7882059609971L, {4, 2}), "352.8");
    EXPECT_EQ(NumberText::WriteGeneral(0.00009L, {4, 2}), "9E-5");
    EXPECT_EQ(NumberText::WriteGeneral(0.0001L, {4, 2}), "0.0001");
    // The digits 12345 are cut to four with the 5 rounding up, giving 1.235, and the exponent
    // keeps its plain form without padding.
    EXPECT_EQ(NumberText::WriteGeneral(1.2345e-7L, {4, 2}), "1.235E-7");
}

TEST(NumberTextSeparatorTest, ScopeRestoresThePreviousSeparator) {
    const SeparatorScope comma{U','};
    {
        // The nested scope ends at the closing brace, and its destructor must bring back the comma
        // of the outer scope, not a built-in default.
        const SeparatorScope dot{U'.'};
        EXPECT_EQ(NumberText::DecimalSeparator(), U'.');
    }
    EXPECT_EQ(NumberText::DecimalSeparator(), U',');
    EXPECT_EQ(NumberText::DecimalSeparatorText(), ",");
}

// The Arabic decimal separator U+066B is two bytes of UTF-8; texts written with it read back.
TEST(NumberTextSeparatorTest, NonAsciiSeparatorRoundTrips) {
    const SeparatorScope arabic{U'\u066B'};
    // Written as bytes, so the expected encoding does not depend on the function under test.
    const std::string separator = "\xD9\xAB";
    EXPECT_EQ(NumberText::DecimalSeparatorText(), separator);
    const std::string written = NumberText::WriteGeneral(352.7882059609971L, {4, 2});
    EXPECT_EQ(written, "352" + separator + "8");
    // The reference "3528E-1" contains no separator, so it gives 352.8 independently of how the
    // two-byte separator is recognized.
    EXPECT_EQ(NumberText::ParseDecimal(written), NumberText::ParseDecimal("3528E-1"));
    EXPECT_EQ(NumberText::ParseDecimal(" -" + separator + "5E1 "), -5.0L);
    EXPECT_EQ(NumberText::WriteGeneral(-1.25e-7L, {4, 2}), "-1" + separator + "25E-7");
    // Holds just the first byte of the separator, so matching that byte alone is not enough. The
    // literal is split because a hexadecimal escape takes in every hexadecimal digit that follows,
    // and the 8 would become part of it.
    EXPECT_THROW(NumberText::ParseDecimal("352\xD9"
                                          "8"),
                 ConversionError);
    EXPECT_THROW(NumberText::ParseDecimal("352,8"), ConversionError);
}

TEST(NumberTextSeparatorTest, FourByteSeparatorIsEncodedAsUtf8) {
    // A code point above U+FFFF needs four bytes in UTF-8, the longest form. The literal below is
    // split before the 5 for the same reason as in the two-byte test.
    const SeparatorScope separator{U'\U0001D7CE'};
    EXPECT_EQ(NumberText::DecimalSeparatorText(), "\xF0\x9D\x9F\x8E");
    EXPECT_EQ(NumberText::ParseDecimal("2\xF0\x9D\x9F\x8E"
                                       "5"),
              2.5L);
}

// Written at P = 18 and read back, a value stays within the 18-digit rounding.
TEST(NumberTextRoundTripTest, EighteenDigitsReadBackClosely) {
    const SeparatorScope comma{U','};
    for (const long double value : {352.7882059609971L, -0.1L, 1.0L / 3.0L, 6.02214076e23L, 1e-300L, 1e300L}) {
        const long double back = NumberText::ParseDecimal(NumberText::WriteGeneral(value, {18, 2}));
        // Eighteen digits are fewer than the 21 that an extended value needs for an exact round
        // trip, hence a tolerance. Rounding errs by at most half a unit of the 18th digit, which
        // is 5E-18 of the value when its leading digits are near 1 and relatively less for larger
        // ones.
        EXPECT_LE(std::fabs(back - value), std::fabs(value) * 5e-18L) << NumberText::WriteGeneral(value, {18, 2});
    }
}

// --- WriteShortest, ParseDecimalWith, ParseUnsigned64: the texts of files ---

struct ShortestCase {
    // A double, unlike the long double of the WriteGeneral rows: the shortest text depends on the
    // type it has to read back to.
    double value;
    std::string_view text;
};

void PrintTo(const ShortestCase& c, std::ostream* os) { *os << c.value << " -> " << c.text; }

class WriteShortestTest : public ::testing::TestWithParam<ShortestCase> {};

// The point whatever the process-wide separator, and the shortest text that reads back to the same double.
TEST_P(WriteShortestTest, WritesTheShortestTextWithAPoint) {
    // A comma is active on purpose: a writer that consulted the process-wide separator would give
    // "-37,5" and fail.
    const SeparatorScope comma{U','};
    EXPECT_EQ(NumberText::WriteShortest(GetParam().value), GetParam().text);
    // ParseDecimalWith returns an extended value, which goes through StoreDouble so that doubles
    // are compared. The -0.0 row passes although its text "0" has no sign, because the two zeros
    // compare equal.
    EXPECT_EQ(Checked::StoreDouble(NumberText::ParseDecimalWith(GetParam().text, U'.')), GetParam().value);
}

// The rows bracket both changes of form: 1e-6 is fixed and 1e-7 is not, 1234567890123456 is fixed
// and 1e16 is not. The exponent has a small e, a sign when positive and at least two digits,
// unlike the "1E20" of WriteGeneral. 0.1 + 0.2 needs 17 digits to differ from 0.3, while the
// smallest subnormal needs one.
INSTANTIATE_TEST_SUITE_P(
    Values, WriteShortestTest,
    ::testing::Values(ShortestCase{0.0, "0"}, ShortestCase{-0.0, "0"}, ShortestCase{120.0, "120"},
                      ShortestCase{-37.5, "-37.5"}, ShortestCase{0.1, "0.1"},
                      ShortestCase{0.1 + 0.2, "0.30000000000000004"}, ShortestCase{200000.0, "200000"},
                      ShortestCase{1e-6, "0.000001"}, ShortestCase{1e-7, "1e-07"},
                      ShortestCase{1234567890123456.0, "1234567890123456"}, ShortestCase{1e16, "1e+16"},
                      ShortestCase{123456789012345678901.0, "1.2345678901234568e+20"}, ShortestCase{DBL_MAX, "1.7976931348623157e+308"},
                      ShortestCase{-DBL_TRUE_MIN, "-5e-324"}));

TEST(ParseDecimalWithTest, ReadsTheGivenSeparatorAndNotTheProcessOne) {
    const SeparatorScope comma{U','};
    EXPECT_EQ(NumberText::ParseDecimalWith("12.5", U'.'), 12.5L);
    EXPECT_EQ(NumberText::ParseDecimalWith(" -1,25E2 ", U','), -125.0L);
    EXPECT_THROW(NumberText::ParseDecimalWith("12,5", U'.'), ConversionError);
    EXPECT_THROW(NumberText::ParseDecimalWith("12.5", U','), ConversionError);
    // Comes after the calls with an explicit separator, to show that they left the process-wide
    // comma in place.
    EXPECT_EQ(NumberText::ParseDecimal("12,5"), 12.5L);
}

TEST(ParseUnsigned64Test, ReadsDecimalDigitsUpToTheLargest) {
    EXPECT_EQ(NumberText::ParseUnsigned64("0"), 0U);
    EXPECT_EQ(NumberText::ParseUnsigned64("2027"), 2027U);
    EXPECT_EQ(NumberText::ParseUnsigned64("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    // The first text is the maximum plus one. The others show a stricter syntax than ParseInteger
    // has: no sign, blank, exponent or prefix. Failure is an empty result here and not an
    // exception.
    for (const std::string_view text :
         {"18446744073709551616", "99999999999999999999", "", "-1", "+1", " 1", "1e3", "0x10"}) {
        EXPECT_EQ(NumberText::ParseUnsigned64(text), std::nullopt) << text;
    }
}

TEST(WriteUnsigned64Test, WritesWhatParseUnsigned64Reads) {
    for (const std::uint64_t n : {std::uint64_t{0}, std::uint64_t{2027}, std::numeric_limits<std::uint64_t>::max()}) {
        // An empty optional is unequal to every number, so a text that failed to parse fails this
        // comparison too.
        EXPECT_EQ(NumberText::ParseUnsigned64(NumberText::WriteUnsigned64(n)), n) << n;
    }
    // The loop alone would pass if writer and reader shared the same mistake; this pins the actual
    // digits.
    EXPECT_EQ(NumberText::WriteUnsigned64(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
}

}  // namespace
}  // namespace tensora
