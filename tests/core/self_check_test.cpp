/*
 * Tests the self-check, in which typed data become a problem variant and typed answers are judged
 * against it. SelfCheck::Read turns the field texts into a variant or into a reason for refusing,
 * and Judge gives one verdict per answer. One state worked by hand serves the answer tests:
 * WithAnswer changes a single answer and AllRightBut builds the verdicts expected for it. Read
 * takes the separator from the process-wide setting, so a SeparatorScope comes first, while Judge
 * is given its separator as an argument.
 */
#include "core/self_check.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/problem_sets.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

// σx = 50, σy = −30, τyx = 40, α = 30°, by hand: σ0 = 10, R = √(40² + 40²) = 56,5685; σmax = 66,5685,
// σmin = −46,5685; αSM = arctg(−40 / (66,5685 + 30)) = −22,5°, αTM = 22,5°, τmax = 56,5685;
// σx1 = 0,75 · 50 − 0,25 · 30 − 0,8660 · 40 = −4,641, σy1 = 24,641, τy1x1 = 0,8660 · 40 + 0,5 · 40 = 54,641.
const std::array<std::string, SelfCheck::FieldCount> HandState{"50", "-30", "40", "30"};
// In the order of SelfCheck::AnswerColumns: σmax, σmin, αSM, τmax, αTM, σx1, σy1, τy1x1. The
// column of an AnswerCase is an index into this list.
const std::vector<std::string> HandAnswers{"66,5685", "-46,5685", "-22,5",  "56,5685",
                                           "22,5",    "-4,641",   "24,641", "54,641"};

// A refused state gives an empty list, which cannot equal the eight expected verdicts, so the
// comparison fails without dereferencing an empty variant.
std::vector<Verdict> JudgedHandState(const std::vector<std::string>& answers) {
    const SelfCheckReading reading = SelfCheck::Read(HandState);
    if (!reading.variant) return {};
    return SelfCheck::Judge(*reading.variant, answers, U',');
}

// Works on a copy, so the shared answers stay intact. The index is not checked and must be below
// eight.
std::vector<std::string> WithAnswer(std::size_t at, const std::string& answer) {
    std::vector<std::string> answers = HandAnswers;
    answers[at] = answer;
    return answers;
}

std::vector<Verdict> AllRightBut(std::size_t at, Verdict verdict) {
    std::vector<Verdict> verdicts(HandAnswers.size(), Verdict::Right);
    verdicts[at] = verdict;
    return verdicts;
}

TEST(SelfCheckTest, AnswersTheStateWorkedByHand) {
    const SeparatorScope comma{U','};
    EXPECT_EQ(JudgedHandState(HandAnswers), std::vector<Verdict>(8, Verdict::Right));
}

struct AnswerCase {
    // Also becomes the test's name, so it has to be unique and made of letters and digits.
    std::string name;
    std::size_t column;  // among the eight answers
    std::string answer;
    Verdict verdict;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name << ": answer " << c.column << " «" << c.answer << "»";
}

class SelfCheckAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// The full list of verdicts is compared, so one changed answer must not disturb the verdicts of
// the other seven.
TEST_P(SelfCheckAnswerTest, JudgesOneAnswerAmongRightOnes) {
    const SeparatorScope comma{U','};
    const AnswerCase& c = GetParam();
    EXPECT_EQ(JudgedHandState(WithAnswer(c.column, c.answer)), AllRightBut(c.column, c.verdict));
}

// 66,6 is 66,5685 rounded to three digits, while 66 is 0,5685 away. 157,5° is −22,5° + 180°, the
// same plane, so it is right; 67,5° is −22,5° + 90°, the plane of σmin. Blank text and bare spaces
// count as no answer, but text that is not a number, or that has the other separator, counts as a
// wrong one.
INSTANTIATE_TEST_SUITE_P(
    Answers, SelfCheckAnswerTest,
    ::testing::Values(AnswerCase{"SigmaMaxInThreeDigits", 0, "66,6", Verdict::Right},
                      AnswerCase{"SigmaMaxRoundedTooFar", 0, "66", Verdict::Wrong},
                      AnswerCase{"SigmaMinOfTheWrongSign", 1, "46,57", Verdict::Wrong},
                      AnswerCase{"AlfaSMOffBy180Degrees", 2, "157,5", Verdict::Right},
                      AnswerCase{"AlfaSMOfThePerpendicularPlane", 2, "67,5", Verdict::Wrong},
                      AnswerCase{"TauY1X1OfTheWrongSign", 7, "-54,64", Verdict::Wrong},
                      AnswerCase{"BlankTauMax", 3, "", Verdict::Missing},
                      AnswerCase{"SpacesOnly", 4, "  ", Verdict::Missing},
                      AnswerCase{"ADecimalPointUnderAComma", 5, "-4.641", Verdict::Wrong},
                      AnswerCase{"NoNumber", 6, "около 25", Verdict::Wrong}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// The variant of the typed data is the one a problem set holds for the same data, answers and all: a student
// typing a sheet's variant is judged by its key.
TEST(SelfCheckTest, GivesTheVariantOfAProblemSet) {
    const SeparatorScope point{U'.'};
    for (const ProblemVariant& generated : ProblemSets::Generate(ProblemKind::Plane, 20, 2027)) {
        std::array<std::string, SelfCheck::FieldCount> texts;
        // Only the leading values, the given data, are typed. The comparison below is exact, so
        // the texts must read back to the very same doubles.
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = NumberText::WriteShortest(generated.values[i]);
        const SelfCheckReading reading = SelfCheck::Read(texts);
        ASSERT_TRUE(reading.variant) << generated.number;
        EXPECT_EQ(reading.variant->values, generated.values) << generated.number;
    }
}

struct BadCase {
    std::string name;
    std::array<std::string, SelfCheck::FieldCount> texts;
    // Empty when the four texts are numbers but the state they describe cannot be used.
    std::optional<SelfCheckField> badField;
    std::string message;
    // Whether the outcome of the solver is still handed over although there is no variant.
    bool solved;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class SelfCheckReadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(SelfCheckReadTest, NamesWhatStopsTheCheck) {
    const SeparatorScope comma{U','};
    const BadCase& c = GetParam();
    const SelfCheckReading reading = SelfCheck::Read(c.texts);
    EXPECT_FALSE(reading.variant);
    EXPECT_EQ(reading.badField, c.badField);
    EXPECT_EQ(reading.message, c.message);
    EXPECT_EQ(reading.outcome.has_value(), c.solved);
}

// With both x and y unreadable, only the first field is reported. In PointCircle the radius is 0,
// so the state is solved but has no principal planes to ask about. In BeyondTheNumbers the
// half-difference is 1,5E308 and R = √2 · 1,5E308 ≈ 2,12E308 exceeds the largest double, about
// 1,80E308, so there is no outcome either.
INSTANTIATE_TEST_SUITE_P(
    Fields, SelfCheckReadTest,
    ::testing::Values(
        BadCase{"BlankSigmaY", {"50", "", "40", "30"}, SelfCheckField::SigmaY, "σy: не число", false},
        BadCase{"PointUnderAComma",
                {"50", "-30", "40", "2.5"},
                SelfCheckField::Alfa,
                "α: десятичный разделитель здесь «,», а не «.»",
                false},
        BadCase{"TheFirstBadFieldIsNamed", {"x", "-30", "y", "30"}, SelfCheckField::SigmaX, "σx: не число", false},
        BadCase{"PointCircle",
                {"20", "20", "0", "30"},
                std::nullopt,
                "Круг Мора вырождается в точку: у этих данных нет ответов варианта",
                true},
        BadCase{"BeyondTheNumbers",
                {"1,5E308", "-1,5E308", "1,5E308", "30"},
                std::nullopt,
                "Напряжённое состояние не вычисляется: числа выходят за пределы представимых",
                false}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

// Pins the order of the answer columns too, on which the hand answers above rely.
TEST(SelfCheckTest, LabelsTheAnswersWithTheCourseSymbols) {
    std::vector<std::string> labels;
    for (const std::size_t column : SelfCheck::AnswerColumns()) labels.push_back(SelfCheck::AnswerLabel(column));
    EXPECT_EQ(labels, (std::vector<std::string>{"σmax, МПа", "σmin, МПа", "αSM, °", "τmax, МПа", "αTM, °", "σx1, МПа",
                                                "σy1, МПа", "τy1x1, МПа"}));
}

// The total is the size of the list, not a fixed eight, and a missing answer earns as little as a
// wrong one.
TEST(SelfCheckTest, CountsTheRightAnswers) {
    EXPECT_EQ(SelfCheck::Score(AllRightBut(2, Verdict::Missing)), "Верно 7 из 8");
    EXPECT_EQ(SelfCheck::Score({Verdict::Wrong, Verdict::Missing}), "Верно 0 из 2");
    EXPECT_EQ(SelfCheck::VerdictText(Verdict::Right), "верно");
    EXPECT_EQ(SelfCheck::VerdictText(Verdict::Wrong), "неверно");
    EXPECT_EQ(SelfCheck::VerdictText(Verdict::Missing), "нет ответа");
}

}  // namespace
}  // namespace tensora
