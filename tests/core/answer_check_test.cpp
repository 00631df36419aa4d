/*
 * Judges answers against a key at three levels: one number by its quantity's tolerance, one typed
 * text for a window, and a whole class's CSV against the key's CSV. The rule cases hold fixed
 * numbers, while the class tests generate a key in the fixture and make their answers from its
 * values, so right answers follow the generator. Both forms of the class file, with commas and
 * with semicolons, must give the same expected report.
 */
#include "core/answer_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/csv.h"
#include "core/number_text.h"
#include "core/problem_sets.h"

namespace tensora {
namespace {

// The numbers are long double, so that a key such as -33.690067525979785L keeps its digits on the
// way to IsRight. The scale is the variant's size of stress or strain; the angle and plain cases
// show that it has no say there.
struct RuleCase {
    std::string name;
    Quantity quantity;
    long double answer, key, scale;
    bool right;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. The suite below gives no name generator, so its tests are numbered, and this text is
// what tells which case failed.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name << ": answer " << static_cast<double>(c.answer) << ", key " << static_cast<double>(c.key)
        << ", scale " << static_cast<double>(c.scale);
}

class AnswerRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(AnswerRuleTest, JudgesTheAnswer) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(AnswerCheck::IsRight(c.quantity, c.answer, c.key, c.scale), c.right);
}

// The stress and strain cases fit a tolerance of half a percent of the larger of the key's size
// and the scale. With key 100 and scale 200 it is 1, so 100.9 passes and 101.1 fails; with key 400
// and scale 0 it is 2, so 401.5 passes. Angles are compared modulo 180 degrees within half a
// degree: 146.31 is the key plus 180 and passes, 56.31 is the key plus 90 and fails. A plain
// number has only its own half percent: 2.02 against 2 fails, though a scale of 1000 would let it
// through.
INSTANTIATE_TEST_SUITE_P(
    Rules, AnswerRuleTest,
    ::testing::Values(
        RuleCase{"StressExact", Quantity::Stress, 100, 100, 200, true},
        RuleCase{"StressWithinHalfAPercentOfTheScale", Quantity::Stress, 100.9L, 100, 200, true},
        RuleCase{"StressBeyondIt", Quantity::Stress, 101.1L, 100, 200, false},
        RuleCase{"StressRoundedToTwoDigitsOfAPercent", Quantity::Stress, 3.2L, 3.16227766L, 300, true},
        // A zero key is judged by the variant's scale, or nothing but 0 would count.
        RuleCase{"ZeroStressNearZero", Quantity::Stress, 0.5L, 0, 150, true},
        RuleCase{"ZeroStressTooFar", Quantity::Stress, -1, 0, 150, false},
        RuleCase{"StressKeyAboveTheScale", Quantity::Stress, 401.5L, 400, 0, true},
        RuleCase{"StressWrongSign", Quantity::Stress, -100, 100, 200, false},
        RuleCase{"StrainWithinTheScale", Quantity::Strain, -235, -240, 1200, true},
        RuleCase{"StrainBeyondIt", Quantity::Strain, -250, -240, 1200, false},
        RuleCase{"AngleRounded", Quantity::Angle, -33.7L, -33.690067525979785L, 0, true},
        RuleCase{"AngleOfTheSamePlane", Quantity::Angle, 146.31L, -33.690067525979785L, 0, true},
        RuleCase{"AngleTwoTurnsOn", Quantity::Angle, 326.31L, -33.690067525979785L, 0, true},
        RuleCase{"AngleOfThePerpendicularPlane", Quantity::Angle, 56.31L, -33.690067525979785L, 0, false},
        RuleCase{"AngleOffByMoreThanHalfADegree", Quantity::Angle, -34.3L, -33.690067525979785L, 0, false},
        RuleCase{"PlainWithinHalfAPercent", Quantity::Plain, 2.009L, 2, 1000, true},
        RuleCase{"PlainIgnoresTheScale", Quantity::Plain, 2.02L, 2, 1000, false}));

// Two plane variants; the answers are made from the key's own values.
class ClassCheckTest : public ::testing::Test {
protected:
    ClassCheckTest() : key{ProblemKind::Plane, ProblemSets::Generate(ProblemKind::Plane, 2, 7)} {}

    // The column must be one of the plane key's: the optional index is dereferenced unchecked. The
    // variant is counted from 0 here but from 1 in the CSV texts.
    double Value(std::size_t variant, std::string_view column) const {
        return key.variants[variant].values[*ProblemSets::ColumnIndex(ProblemKind::Plane, column)];
    }
    // The second argument is a power of ten, not a count of digits: 10 keeps one decimal (123.456
    // gives 123.5) and 100 keeps two.
    static std::string Rounded(double value, double digits) {
        return NumberText::WriteShortest(std::round(value * digits) / digits);
    }
    // The rows of a class, their numbers with a point.
    std::vector<CsvRow> Rows() const {
        // Each row brings its own cases: an angle half a turn on and a shear 10 % too large; an
        // empty cell and a text that is no number; a variant the key lacks; a blank row; and a
        // short row whose variant has spaces around it.
        return {{"student", "variant", "SigmaMax", "AlfaSM", "sigmaX", "TauMax"},
                {"Иванов, И.", "1", NumberText::WriteShortest(Value(0, "SigmaMax")),
                 Rounded(Value(0, "AlfaSM") + 180, 100), "", NumberText::WriteShortest(Value(0, "TauMax") * 1.1)},
                {"Петров", "2", Rounded(Value(1, "SigmaMax"), 10), "", "5", "abc"},
                {"Сидоров", "9", "1", "2", "3", "4"},
                {"", "", "", "", "", ""},
                {"Кузнецов", " 1 "}};
    }

    // An unknown column wins over an unknown variant and is left out of the score, hence 3 and not
    // 4 below the line. The blank row vanishes, the short row's absent cells are missing, and " 1
    // " finds variant 1 but is written back with its spaces. The name with a comma comes out
    // quoted.
    static constexpr std::string_view Expected =
        "student,variant,SigmaMax,AlfaSM,sigmaX,TauMax,score\n"
        "\"Иванов, И.\",1,ok,ok,unknown-column,wrong,2/3\n"
        "Петров,2,ok,missing,unknown-column,wrong,1/3\n"
        "Сидоров,9,unknown-variant,unknown-variant,unknown-column,unknown-variant,0/3\n"
        "Кузнецов, 1 ,missing,missing,unknown-column,missing,0/3\n";

    ProblemKey key;
};

TEST_F(ClassCheckTest, MarksEveryAnswerAndScoresTheKnownColumns) {
    std::string answers;
    for (const CsvRow& row : Rows()) answers += Csv::WriteRow(row);
    EXPECT_EQ(AnswerCheck::CheckClass(ProblemSets::KeyCsv(key), answers), Expected);
}

// A spreadsheet of a Russian locale: a BOM, ';', CRLF and decimal commas; a point still reads.
TEST_F(ClassCheckTest, ReadsASpreadsheetsSemicolonsAndDecimalCommas) {
    std::string answers = "\xEF\xBB\xBF";
    bool first = true;
    for (CsvRow row : Rows()) {
        // The header is skipped, and the first two cells keep their text, since a point in a name
        // is no decimal point.
        for (std::size_t i = 2; i < row.size() && !first; ++i) {
            // This one row keeps its points, to show that both signs are read in one file.
            if (row[0] != "Петров") std::replace(row[i].begin(), row[i].end(), '.', ',');
        }
        first = false;
        std::string line = Csv::WriteRow(row, ';');
        // WriteRow ends the line with a line feed, so the carriage return goes in just before it.
        line.insert(line.size() - 1, "\r");
        answers += line;
    }
    EXPECT_EQ(AnswerCheck::CheckClass(ProblemSets::KeyCsv(key), answers), Expected);
}

TEST_F(ClassCheckTest, ADecimalCommaInACommaFileIsWrong) {
    // The quarter gives a whole stress a fraction, so that there is a point to replace, and it is
    // small enough for the answer to stay right.
    const std::string sigmaMax = NumberText::WriteShortest(Value(0, "SigmaMax") + 0.25);
    std::string comma = sigmaMax;
    std::replace(comma.begin(), comma.end(), '.', ',');
    // The quotes keep the decimal comma inside its cell; without them it would split the number
    // into two columns.
    const std::string answers = "student,variant,SigmaMax\nА,1," + sigmaMax + "\nБ,1,\"" + comma + "\"\n";
    EXPECT_EQ(AnswerCheck::CheckClass(ProblemSets::KeyCsv(key), answers),
              "student,variant,SigmaMax,score\nА,1,ok,1/1\nБ,1,wrong,0/1\n");
}

TEST_F(ClassCheckTest, RefusesAWindows1251FileAndAHeaderWithoutStudentAndVariant) {
    const std::string keyCsv = ProblemSets::KeyCsv(key);
    // The name's first byte, C8, needs a continuation byte after it in UTF-8, and E2 is none, so
    // the file can't be read as UTF-8.
    EXPECT_THROW(AnswerCheck::CheckClass(keyCsv, "student,variant,SigmaMax\n\xC8\xE2\xE0\xED\xEE\xE2,1,10\n"),
                 InputError);
    EXPECT_THROW(AnswerCheck::CheckClass(keyCsv, "name,variant,SigmaMax\nА,1,10\n"), InputError);
    EXPECT_THROW(AnswerCheck::CheckClass(keyCsv, ""), InputError);
    EXPECT_THROW(AnswerCheck::CheckClass("variant,sigmaX\n1,2\n", "student,variant\n"), InputError);
}

// What a window calls for one typed answer.
TEST_F(ClassCheckTest, JudgesOneTypedAnswer) {
    const ProblemVariant& variant = key.variants[0];
    const std::size_t sigmaMax = *ProblemSets::ColumnIndex(ProblemKind::Plane, "SigmaMax");
    std::string comma = Rounded(Value(0, "SigmaMax"), 10);
    std::replace(comma.begin(), comma.end(), '.', ',');
    EXPECT_EQ(AnswerCheck::Judge(ProblemKind::Plane, variant, sigmaMax, comma, U','), Verdict::Right);
    // Blanks alone count as no answer, not as a wrong one.
    EXPECT_EQ(AnswerCheck::Judge(ProblemKind::Plane, variant, sigmaMax, "  ", U','), Verdict::Missing);
    EXPECT_EQ(AnswerCheck::Judge(ProblemKind::Plane, variant, sigmaMax, "сто", U','), Verdict::Wrong);
    // WriteShortest writes a point, so the point is passed as separator: the verdict must come
    // from the value being 50 too high, not from a text that can't be read.
    EXPECT_EQ(AnswerCheck::Judge(ProblemKind::Plane, variant, sigmaMax,
                                 NumberText::WriteShortest(Value(0, "SigmaMax") + 50), U'.'),
              Verdict::Wrong);
}

}  // namespace
}  // namespace tensora
