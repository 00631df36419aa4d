/*
 * Checks that ResultsReport::Build turns a solved stress state, the text of the angle field and
 * the display settings into the expected lines, each with its text and colour. The state comes
 * either from DefaultResult or from StressSolver::Solve. Some tests compare the whole report
 * through FullReport and ExpectReport, others only the lines in question by index. Every test sets
 * the decimal separator with a SeparatorScope before building, because the separator is shared
 * state that Build does not receive as an argument.
 */
#include "core/results_report.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "core/stress_solver.h"
#include "tests/core/default_result.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

// Asserted before a test picks lines by index, so that a short report fails there instead of being
// read out of bounds. Whole reports take their length from the list in FullReport, so the two must
// change together.
constexpr std::size_t LineCount = 26;

// A colour outside the five known ones is spelled out by its components, so that a failed
// comparison still shows which colour came.
std::string ColourName(Colour c) {
    if (c == Colours::Black) return "black";
    if (c == Colours::Green) return "green";
    if (c == Colours::Red) return "red";
    if (c == Colours::Blue) return "blue";
    if (c == Colours::Purple) return "purple";
    return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

// A line as the user sees it: its text in its colour.
std::string Seen(const ReportLine& line) { return "[" + ColourName(line.colour) + "] " + line.text; }

void ExpectReport(const std::vector<ReportLine>& actual, const std::vector<ReportLine>& expected) {
    // Keeps the indexing below in range. A failed ASSERT leaves this helper but not the calling
    // test, so checks placed after the call would still run.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Seen(actual[i]), Seen(expected[i])) << "line " << i + 1;
    }
}

// The lines with the value lines given; the fixed texts and the colours do not depend on the values.
std::vector<ReportLine> FullReport(const std::string& line2, const std::string& line5, const std::string& line8,
                                   const std::string& line11, const std::string& line14, const std::string& line17,
                                   const std::string& line23, const std::string& line26) {
    const Colour green = Colours::Green, red = Colours::Red, blue = Colours::Blue, black = Colours::Black,
                 purple = Colours::Purple;
    return {
        {"Нормальные напряжения вдоль осей X, Y:", green},
        {line2, green},
        {"", green},
        {"Касательные напряжения на плоскостях Y\u041E, X\u041E:", green},
        {line5, green},
        {"", green},
        {"Максимальные нормальные напряжения:", red},
        {line8, red},
        {"", red},
        {"Угол площадки с максимальными нормальными напряжениями, град:", red},
        {line11, red},
        {"", blue},
        {"Максимальные касательные напряжения:", blue},
        {line14, blue},
        {"", black},
        {"Угол площадки с максимальными касательными напряжениями, град:", black},
        {line17, black},
        {"", black},
        {"-------------------------------", black},
        {"Наклонная площадка с углом Alfa = 30 град: ", black},
        {"", black},
        {"Нормальные напряжения на наклонных площадках:", purple},
        {line23, purple},
        {"", purple},
        {"Касательные напряжения на наклонных площадках:", purple},
        {line26, purple},
    };
}

// The radius is √(110² + 120²) = 162,788, so the extremes are 190 ± 162,788, which four
// significant digits show as 352,8 and 27,21.
TEST(ResultsReportTest, DefaultStateAtFourDigits) {
    const SeparatorScope comma{U','};

    const std::vector<ReportLine> report = ResultsReport::Build(DefaultResult(), "30", {4, 2});

    ExpectReport(report, FullReport("SigmaX = 300;  SigmaY = 80", "TauYX = 120;  TauXY = -120",
                                    "SigmaMax = 352,8;  SigmaMin = 27,21", "Alfa SM = -23,74; -113,7",
                                    "TauMax = 162,8;  TauMin = -162,8", "Alfa TM = 21,26; -68,74",
                                    "SigmaX1 = 141,1;  SigmaY1 = 238,9", "TauY1X1 = 155,3;  TauX1Y1 = -155,3"));
}

// Precision counts significant digits, not decimals: 27,21 grows to 27,2118 and -113,7 to
// -113,745, while 300 gets no trailing zeros.
TEST(ResultsReportTest, DefaultStateAtSixDigits) {
    const SeparatorScope comma{U','};

    const std::vector<ReportLine> report = ResultsReport::Build(DefaultResult(), "30", {6, 2});

    ExpectReport(report, FullReport("SigmaX = 300;  SigmaY = 80", "TauYX = 120;  TauXY = -120",
                                    "SigmaMax = 352,788;  SigmaMin = 27,2118", "Alfa SM = -23,7448; -113,745",
                                    "TauMax = 162,788;  TauMin = -162,788", "Alfa TM = 21,2552; -68,7448",
                                    "SigmaX1 = 141,077;  SigmaY1 = 238,923", "TauY1X1 = 155,263;  TauX1Y1 = -155,263"));
}

TEST(ResultsReportTest, NumbersUseTheCurrentSeparator) {
    const SeparatorScope point{U'.'};

    const std::vector<ReportLine> report = ResultsReport::Build(DefaultResult(), "30", {4, 2});

    ASSERT_EQ(report.size(), LineCount);
    EXPECT_EQ(report[7].text, "SigmaMax = 352.8;  SigmaMin = 27.21");
    EXPECT_EQ(report[10].text, "Alfa SM = -23.74; -113.7");
}

// The angle lines of states solved through the whole chain, where the principal plane is an axis.
struct AngleLinesCase {
    StressInput input;
    std::string line11, line17;
};

void PrintTo(const AngleLinesCase& c, std::ostream* os) {
    *os << "sigmaX " << c.input.sigmaX << ", sigmaY " << c.input.sigmaY << ", tauYX " << c.input.tauYX;
}

class ResultsReportAngleTest : public ::testing::TestWithParam<AngleLinesCase> {};

TEST_P(ResultsReportAngleTest, WritesBothAnglesOfEachPair) {
    const SeparatorScope comma{U','};
    const SolveOutcome outcome = StressSolver::Solve(GetParam().input);
    // A degenerate state has no principal planes, so its angle lines would prove nothing.
    ASSERT_FALSE(outcome.degenerate);

    const std::vector<ReportLine> report = ResultsReport::Build(outcome.result, "0", {4, 2});

    ASSERT_EQ(report.size(), LineCount);
    EXPECT_EQ(report[10].text, GetParam().line11);
    EXPECT_EQ(report[16].text, GetParam().line17);
}

// The second angle of a pair is the first less 90, and the shear angle is the principal one plus
// 45. In the last row SigmaMax rounds to 1, equal to sigmaY, so the angle is the limit -90 given
// by the sign of the shear; the rest follows as -180, -45 and -135.
INSTANTIATE_TEST_SUITE_P(Cases, ResultsReportAngleTest, ::testing::Values(
    // A negative zero angle is written without its sign.
    AngleLinesCase{{300, 80, 0, 0}, "Alfa SM = 0; -90", "Alfa TM = 45; -45"},
    // SigmaMax lies along Y: the plane of SigmaMax is turned by 90 degrees.
    AngleLinesCase{{80, 300, 0, 0}, "Alfa SM = 90; 0", "Alfa TM = 135; 45"},
    AngleLinesCase{{0, 1, 1e-8, 0}, "Alfa SM = -90; -180", "Alfa TM = -45; -135"}));

TEST(ResultsReportTest, StateWithSigmaMaxAlongYReportsEveryLine) {
    const SeparatorScope comma{U','};
    const SolveOutcome outcome = StressSolver::Solve({80, 300, 0, 30});
    ASSERT_FALSE(outcome.degenerate);

    const std::vector<ReportLine> report = ResultsReport::Build(outcome.result, "30", {4, 2});

    ExpectReport(report,
                 FullReport("SigmaX = 80;  SigmaY = 300", "TauYX = 0;  TauXY = 0", "SigmaMax = 300;  SigmaMin = 80",
                            "Alfa SM = 90; 0", "TauMax = 110;  TauMin = -110", "Alfa TM = 135; 45",
                            "SigmaX1 = 135;  SigmaY1 = 245", "TauY1X1 = -95,26;  TauX1Y1 = 95,26"));
}

// The angle field's text goes into the report as typed, not as a formatted number.
struct AlfaTextCase {
    std::string alfaText, line20;
};

void PrintTo(const AlfaTextCase& c, std::ostream* os) { *os << '"' << c.alfaText << '"'; }

class ResultsReportAlfaTextTest : public ::testing::TestWithParam<AlfaTextCase> {};

TEST_P(ResultsReportAlfaTextTest, EmbedsTheAngleFieldText) {
    const SeparatorScope comma{U','};

    const std::vector<ReportLine> report = ResultsReport::Build(DefaultResult(), GetParam().alfaText, {4, 2});

    ASSERT_EQ(report.size(), LineCount);
    EXPECT_EQ(report[19].text, GetParam().line20);
}

// A leading space, a trailing separator, an exponent and an empty field must all survive
// unchanged; the empty one leaves two spaces in a row.
INSTANTIATE_TEST_SUITE_P(Cases, ResultsReportAlfaTextTest, ::testing::Values(
    AlfaTextCase{" 30", "Наклонная площадка с углом Alfa =  30 град: "},
    AlfaTextCase{"30,", "Наклонная площадка с углом Alfa = 30, град: "},
    AlfaTextCase{"3E1", "Наклонная площадка с углом Alfa = 3E1 град: "},
    AlfaTextCase{"", "Наклонная площадка с углом Alfa =  град: "}));

}  // namespace
}  // namespace tensora
