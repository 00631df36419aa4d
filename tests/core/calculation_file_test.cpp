/*
 * Checks the operations on a calculation as a file stores it: making the defaults, swapping the
 * decimal separator in its texts, reading a separator, and finding the first value the window
 * can't take. Most tests take the defaults, change a value or two and compare either the whole
 * calculation or the exact Russian message. Because the defaults themselves have no problem, a
 * message can only come from the change just made. The texts' names are kept in one table, which
 * ties each field to the key that its message must quote.
 */
#include "core/calculation_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string_view>

#include "tests/core/separator_scope.h"

namespace tensora {

using namespace std::literals;

// Stands before the unnamed namespace because GoogleTest finds it by argument-dependent lookup,
// which doesn't look into an unnamed namespace nested in the type's own. The bars between the
// values show where an empty text or a stray space sits.
void PrintTo(const Calculation& c, std::ostream* os) {
    *os << "{input {" << c.input.sigmaX << " | " << c.input.sigmaY << " | " << c.input.tauYX << " | " << c.input.alfa
        << "} view {" << c.view.scaleX << " | " << c.view.scaleY << " | " << c.view.centerX << " | " << c.view.centerY
        << "} display {" << c.display.precision << " | " << c.display.exponentDigits << "} material {"
        << c.material.allowableTension << " | " << c.material.allowableCompression << " | " << c.material.poissonRatio
        << "} protocol {" << c.protocol.student << " | " << c.protocol.group << " | " << c.protocol.variant << " | "
        << c.protocol.teacher << " | " << c.protocol.strengthCheck << " | " << c.protocol.solution << " | "
        << c.protocol.spatialState << "}}";
}

namespace {

// Every text of a calculation with the name the file gives it.
struct TextField {
    std::string_view name;
    // Gives a reference into the calculation passed in, so a test can write through it; it is
    // valid only as long as that calculation lives. The lambdas below capture nothing, which is
    // what lets them convert to this plain pointer.
    std::string& (*text)(Calculation&);
};
// A new text in these parts of a calculation needs a row here, or nothing checks the key it is
// reported under. The whole numbers and the flags are not texts and have no row; the spatial
// state's texts have a test of their own below.
const TextField TextFields[] = {
    {"input.sigmaX", [](Calculation& c) -> std::string& { return c.input.sigmaX; }},
    {"input.sigmaY", [](Calculation& c) -> std::string& { return c.input.sigmaY; }},
    {"input.tauYX", [](Calculation& c) -> std::string& { return c.input.tauYX; }},
    {"input.alfa", [](Calculation& c) -> std::string& { return c.input.alfa; }},
    {"view.scaleX", [](Calculation& c) -> std::string& { return c.view.scaleX; }},
    {"view.scaleY", [](Calculation& c) -> std::string& { return c.view.scaleY; }},
    {"material.allowableTension", [](Calculation& c) -> std::string& { return c.material.allowableTension; }},
    {"material.allowableCompression", [](Calculation& c) -> std::string& { return c.material.allowableCompression; }},
    {"material.poissonRatio", [](Calculation& c) -> std::string& { return c.material.poissonRatio; }},
    {"protocol.student", [](Calculation& c) -> std::string& { return c.protocol.student; }},
    {"protocol.group", [](Calculation& c) -> std::string& { return c.protocol.group; }},
    {"protocol.variant", [](Calculation& c) -> std::string& { return c.protocol.variant; }},
    {"protocol.teacher", [](Calculation& c) -> std::string& { return c.protocol.teacher; }},
};

TEST(CalculationFileTest, DefaultsAreTheWindowsStartWrittenWithTheGivenSeparator) {
    // The current separator is the other one: the defaults follow the parameter alone.
    const SeparatorScope point{U'.'};
    // The values are matched by position: input, view, display, material, protocol. The last empty
    // braces leave the protocol at its initial values. Only the scales and the third material
    // value contain a separator, so only they differ between the two expected calculations.
    const Calculation comma{{"300", "80", "120", "30"}, {"1,0", "1,0", 20, 0}, {4, 2}, {"160", "160", "0,3"}, {}};
    EXPECT_EQ(CalculationFile::Defaults(U','), comma);
    // The roles are now swapped: the comma is current and the point is asked for. A Defaults that
    // looked at the current separator would fail in both halves.
    const SeparatorScope commaScope{U','};
    const Calculation pointed{{"300", "80", "120", "30"}, {"1.0", "1.0", 20, 0}, {4, 2}, {"160", "160", "0.3"}, {}};
    EXPECT_EQ(CalculationFile::Defaults(U'.'), pointed);
    // Ties the file's digits to the program's shared constant, so that the two can't drift apart.
    EXPECT_EQ(CalculationFile::Defaults(U'.').display, DefaultDisplaySettings);
}

// Distinct texts with separators in every place a text may have one, and numbers that must stay as they are.
Calculation WithSeparators(std::string_view separator) {
    // The separator stands inside, at the start, at the end, after the exponent letter, alone and
    // three in a row. Many of these texts are no numbers, which shows that the replacement goes by
    // characters and does not parse. The separator comes as UTF-8 text and not as one char, so
    // that one of two bytes fits too.
    const std::string s(separator);
    return {{"1" + s + "5", s + "2", "3" + s, "-4" + s + "5E" + s},
            {s + s + s, "0" + s + "5" + s + "5", -7, 123456},
            {17, 3},
            {"1" + s + "6E2", "16" + s + "0", "0" + s + "25"},
            // The protocol's words, the same whatever the separator: they are no numbers and keep theirs.
            {"Иванов, И. И.", "МТ-21,1", "7.3", "проф. Петров", false, true}};
}

// Each replacement works in place on the result of the one before, so the three steps make a round
// trip from the comma through the point and the two-byte sign back to the comma. The comparison
// covers the whole calculation, so a changed origin, digit count or protocol word would fail it as
// well.
TEST(CalculationFileTest, ReplaceSeparatorChangesEveryTextAndNothingElse) {
    Calculation calculation = WithSeparators(",");
    CalculationFile::ReplaceSeparator(calculation, U',', U'.');
    EXPECT_EQ(calculation, WithSeparators("."));

    // To a separator of two bytes in UTF-8 and back: adjacent separators are each replaced once.
    CalculationFile::ReplaceSeparator(calculation, U'.', U'٫');
    EXPECT_EQ(calculation, WithSeparators("٫"));
    CalculationFile::ReplaceSeparator(calculation, U'٫', U',');
    EXPECT_EQ(calculation, WithSeparators(","));
}

TEST(CalculationFileTest, ReplaceSeparatorLeavesOtherCharactersAlone) {
    Calculation calculation = CalculationFile::Defaults(U',');
    // The text already holds the target sign, so after the replacement the old point and the new
    // one look the same. Such a text can't be brought back by the reverse replacement, unlike
    // those of the round trip above.
    calculation.input.sigmaX = "1.5,5 абв";
    CalculationFile::ReplaceSeparator(calculation, U',', U'.');
    EXPECT_EQ(calculation.input.sigmaX, "1.5.5 абв");
    // Replacing a separator by itself must end and change nothing.
    CalculationFile::ReplaceSeparator(calculation, U'.', U'.');
    EXPECT_EQ(calculation.input.sigmaX, "1.5.5 абв");
}

// The whole text must be the one sign: nothing is trimmed, and a doubled comma is refused. The
// Arabic separator, which ReplaceSeparator handles, is refused here. The sv suffix matters for the
// last text: it makes a view of one zero byte, where a plain literal would give an empty view.
TEST(CalculationFileTest, ReadSeparatorTakesOnlyACommaOrAPoint) {
    EXPECT_EQ(CalculationFile::ReadSeparator(","), U',');
    EXPECT_EQ(CalculationFile::ReadSeparator("."), U'.');
    for (const std::string_view text : {""sv, ",,"sv, ", "sv, " ."sv, ";"sv, "٫"sv, "1"sv, "\0"sv}) {
        EXPECT_EQ(CalculationFile::ReadSeparator(text), std::nullopt) << "'" << text << "'";
    }
}

// One change to the default calculation and the exact message it must lead to.
struct ProblemCase {
    std::string_view name;
    std::function<void(Calculation&)> change;
    std::optional<std::string_view> problem;  // nullopt: the window can take the calculation
};

// Only the name is printed, because a std::function has no readable form and GoogleTest would
// otherwise show the raw bytes of the case.
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class ProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(ProblemTest, NamesTheFirstValueTheWindowCannotTake) {
    Calculation calculation = CalculationFile::Defaults(U',');
    GetParam().change(calculation);
    const std::optional<std::string> problem = CalculationFile::Problem(calculation);
    // The two optionals are equal if both are empty or both hold the same text, so this one line
    // also fails when a calculation that should pass gets a message.
    EXPECT_EQ(problem, GetParam().problem);
}

// The messages are compared in full, so the key, the wording and the limits are all fixed here.
// The rows with digit problems accept both 0 and 20 and refuse -1 and 21.
constexpr std::string_view DigitsProblem = "неверное значение display.precision: ожидается целое число от 0 до 20";
constexpr std::string_view ExponentProblem =
    "неверное значение display.exponentDigits: ожидается целое число от 0 до 20";
constexpr std::string_view Utf8Problem = "неверное значение input.alfa: ожидается текст в кодировке UTF-8";
// The length is counted in UTF-16 units, not in bytes or code points. So 32767 Cyrillic letters
// pass although they take 65534 bytes, while an emoji counts as 2: 16383 of them and one digit
// make 32767 and pass, 16384 make 32768 and fail.
constexpr std::string_view LengthProblem = "неверное значение input.alfa: ожидается текст не длиннее 32767 знаков";

// Repeats a piece of several bytes, which the count constructor of std::string can't do, as it
// repeats a single char.
std::string Repeated(std::string_view piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

// The digits are checked before the texts: the row with both wrong expects the message about the
// digits. The UTF-8 rows sit on the borders of the encoding: F4 8F BF BF is U+10FFFF and passes,
// F4 90 80 80 would be U+110000, ED A0 80 is the surrogate U+D800, and C0 AF is a slash spread
// over two bytes. The literal "\xE2\x82" "1" is split because the digit would otherwise join the
// hex escape. The s suffix keeps the text after the zero byte.
INSTANTIATE_TEST_SUITE_P(Rows, ProblemTest, ::testing::Values(
    ProblemCase{"defaults", [](Calculation&) {}, std::nullopt},
    ProblemCase{"the fewest and most digits", [](Calculation& c) { c.display = {0, 20}; }, std::nullopt},
    ProblemCase{"the other ends", [](Calculation& c) { c.display = {20, 0}; }, std::nullopt},
    ProblemCase{"any origin", [](Calculation& c) { c.view.centerX = std::numeric_limits<std::int32_t>::min(); c.view.centerY = std::numeric_limits<std::int32_t>::max(); }, std::nullopt},
    ProblemCase{"precision below", [](Calculation& c) { c.display.precision = -1; }, DigitsProblem},
    ProblemCase{"precision above", [](Calculation& c) { c.display.precision = 21; }, DigitsProblem},
    ProblemCase{"precision far below", [](Calculation& c) { c.display.precision = std::numeric_limits<std::int32_t>::min(); }, DigitsProblem},
    ProblemCase{"exponent digits below", [](Calculation& c) { c.display.exponentDigits = -1; }, ExponentProblem},
    ProblemCase{"exponent digits above", [](Calculation& c) { c.display.exponentDigits = 21; }, ExponentProblem},
    ProblemCase{"digits before texts", [](Calculation& c) { c.display.exponentDigits = 99; c.input.sigmaX = "\x80"; }, ExponentProblem},
    ProblemCase{"Cyrillic, an emoji and a zero byte", [](Calculation& c) { c.input.alfa = "3,0 градуса 😀\0!"s; }, std::nullopt},
    ProblemCase{"the largest code", [](Calculation& c) { c.input.alfa = "\xF4\x8F\xBF\xBF"; }, std::nullopt},
    ProblemCase{"a stray continuation byte", [](Calculation& c) { c.input.alfa = "3\x80"; }, Utf8Problem},
    ProblemCase{"a cut sequence", [](Calculation& c) { c.input.alfa = "3\xD0"; }, Utf8Problem},
    ProblemCase{"a lead byte before ASCII", [](Calculation& c) { c.input.alfa = "\xE2\x82" "1"; }, Utf8Problem},
    ProblemCase{"an overlong slash in two bytes", [](Calculation& c) { c.input.alfa = "\xC0\xAF"; }, Utf8Problem},
    ProblemCase{"an overlong slash in three bytes", [](Calculation& c) { c.input.alfa = "\xE0\x80\xAF"; }, Utf8Problem},
    ProblemCase{"an overlong code in four bytes", [](Calculation& c) { c.input.alfa = "\xF0\x8F\xBF\xBF"; }, Utf8Problem},
    ProblemCase{"a surrogate", [](Calculation& c) { c.input.alfa = "\xED\xA0\x80"; }, Utf8Problem},
    ProblemCase{"beyond U+10FFFF", [](Calculation& c) { c.input.alfa = "\xF4\x90\x80\x80"; }, Utf8Problem},
    ProblemCase{"a byte that starts nothing", [](Calculation& c) { c.input.alfa = "\xFF"; }, Utf8Problem},
    ProblemCase{"the longest ASCII text", [](Calculation& c) { c.input.alfa = std::string(32767, '1'); }, std::nullopt},
    ProblemCase{"one ASCII character more", [](Calculation& c) { c.input.alfa = std::string(32768, '1'); }, LengthProblem},
    ProblemCase{"the longest Cyrillic text, twice as many bytes", [](Calculation& c) { c.input.alfa = Repeated("я", 32767); }, std::nullopt},
    ProblemCase{"emoji count twice, as in a line edit", [](Calculation& c) { c.input.alfa = Repeated("😀", 16383) + "1"; }, std::nullopt},
    ProblemCase{"one emoji more", [](Calculation& c) { c.input.alfa = Repeated("😀", 16384); }, LengthProblem}));

TEST(CalculationFileTest, ProblemNamesEachTextByItsKey) {
    for (const TextField& field : TextFields) {
        Calculation calculation = CalculationFile::Defaults(U'.');
        // A lead byte with nothing after it. The other texts are still the defaults, so the
        // message must name this very field.
        field.text(calculation) = "\xC3";
        EXPECT_EQ(CalculationFile::Problem(calculation),
                  "неверное значение " + std::string(field.name) + ": ожидается текст в кодировке UTF-8");
        // Replaces the broken byte, so only the length is wrong now. Spaces count like other
        // characters: 32768 is one above the limit.
        field.text(calculation) = std::string(32768, ' ');
        EXPECT_EQ(CalculationFile::Problem(calculation),
                  "неверное значение " + std::string(field.name) + ": ожидается текст не длиннее 32767 знаков");
    }
}

// The spatial state's texts are numbers like the input's: checked by their keys and given the separator.
TEST(CalculationFileTest, TheSpatialStatesTextsAreNumbers) {
    Calculation calculation = CalculationFile::Defaults(U'.');
    // The spatial state is an optional part, so it is filled before the arrows below reach into
    // it.
    calculation.spatial = CalculationFile::DefaultSpatial();
    calculation.spatial->tauYZ = "-2.5";
    calculation.spatial->normal[2] = "0.5";
    CalculationFile::ReplaceSeparator(calculation, U'.', U',');
    EXPECT_EQ(calculation.spatial->tauYZ, "-2,5");
    EXPECT_EQ(calculation.spatial->normal[2], "0,5");
    // The other default texts of the spatial state pass too, which makes the two problems below
    // the only ones.
    EXPECT_EQ(CalculationFile::Problem(calculation), std::nullopt);
    // The key gives the index as the array counts it, from 0: the second component is normal[1].
    calculation.spatial->normal[1] = "\xC3";
    EXPECT_EQ(CalculationFile::Problem(calculation),
              "неверное значение spatial.normal[1]: ожидается текст в кодировке UTF-8");
    // Mended first, because Problem gives a single message and this text could otherwise be the
    // one it names.
    calculation.spatial->normal[1] = "1";
    calculation.spatial->sigmaZ = std::string(32768, ' ');
    EXPECT_EQ(CalculationFile::Problem(calculation),
              "неверное значение spatial.sigmaZ: ожидается текст не длиннее 32767 знаков");
}

}  // namespace
}  // namespace tensora
