/*
 * Checks the step-by-step solution of a plane stress state as text. A case's angle is parsed and
 * its stresses solved by StressSolver, SolutionSteps::Build writes the lines, and these are
 * compared with expected texts or with the numbers of ResultsReport. One table of StepsCase feeds
 * four parameterised tests: the wording, the agreement with the report, the numbering and the
 * closing answer. The strength theories have a table of their own, and whole solutions are built
 * through Solution. Parsing and writing both use the process-wide decimal separator, so each test
 * opens a SeparatorScope before it solves anything.
 */
#include "core/solution_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/checked_math.h"
#include "core/results_report.h"
#include "core/stress_solver.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

using Lines = std::vector<std::string>;

// Takes the head by value, so the caller's list is extended as a copy and returned.
Lines Join(Lines head, const Lines& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The default state σx = 300, σy = 80, τyx = 120 up to the inclined planes, at P = 4 with a comma.
Lines DefaultHead(std::string_view alfaText) {
    // The angle is inserted exactly as typed, which lets the cases with sixteen decimals share
    // this head. The operands are shown rounded but the results come from the unrounded values:
    // 190 − 162,8 would be 27,2, while the line gives 27,21.
    return {
        "Исходные данные: σx = 300;  σy = 80;  τyx = 120;  τxy = −τyx = -120;  α = " + std::string(alfaText) + "°",
        "1. σ0 = (σx + σy) / 2 = (300 + 80) / 2 = 190",
        "2. R = √(((σx − σy) / 2)² + τyx²) = √(110² + 120²) = 162,8",
        "3. σmax = σ0 + R = 190 + 162,8 = 352,8",
        "4. σmin = σ0 − R = 190 − 162,8 = 27,21",
        "5. αSM = arctg(−τyx / (σmax − σy)) = arctg(−120 / (352,8 − 80)) = -23,74°;  αSM − 90° = -113,7°",
        "6. τmax = R = 162,8;  τmin = −R = -162,8",
        "7. αTM = αSM + 45° = 21,26°;  αTM − 90° = -68,74°",
    };
}

// Kept apart from the head because only these last lines change when α falls on a principal plane
// or on a plane of greatest shear.
Lines DefaultSteps() {
    return Join(DefaultHead("30"),
                {
                    "8. σx1 = σx·cos²α + σy·sin²α − τyx·sin 2α = 300·cos²30° + 80·sin²30° − 120·sin 60° = 141,1",
                    "9. σy1 = σx·sin²α + σy·cos²α + τyx·sin 2α = 300·sin²30° + 80·cos²30° + 120·sin 60° = 238,9",
                    "10. τy1x1 = (σx − σy) / 2·sin 2α + τyx·cos 2α = 110·sin 60° + 120·cos 60° = 155,3",
                    "11. τx1y1 = −(σx − σy) / 2·sin 2α − τyx·cos 2α = -155,3",
                });
}

// The default steps with a decimal point: every comma in them is a decimal separator.
Lines WithDecimalPoint(Lines lines) {
    for (std::string& line : lines) std::replace(line.begin(), line.end(), ',', '.');
    return lines;
}

// One state with the way it is displayed and the lines expected for it. The same cases also run
// through tests that do not look at the expected lines, so a new case has to satisfy those as
// well.
struct StepsCase {
    std::string_view what;
    // The angle is left 0 in the table and filled in by Solve.
    StressInput input;  // alfaDeg is read from alfaText
    // Kept as text because the solution quotes it as typed instead of reformatting the parsed
    // number.
    std::string_view alfaText;
    DisplaySettings settings;
    // Has to match the separator used inside alfaText, which is parsed under it.
    char32_t separator;
    // Only the data, step and note lines of the plane state, written without a unit; headings and
    // the sign convention are left out.
    Lines steps;
};

void PrintTo(const StepsCase& c, std::ostream* os) {
    *os << c.what << ": sigmaX " << c.input.sigmaX << ", sigmaY " << c.input.sigmaY << ", tauYX " << c.input.tauYX
        << ", alfa \"" << c.alfaText << "\", P = " << c.settings.precision;
}

// Adds the solving of a case to the parameterised fixture. It holds no state, so the separator
// remains the concern of each test.
class SolutionStepsTest : public ::testing::TestWithParam<StepsCase> {
protected:
    // The outcome of the recalculation of these fields.
    static SolveOutcome Solve(const StepsCase& c) {
        // A copy, since the parameter is const and shared by the tests. The caller must have set
        // the case's separator by now, or a text such as -23,7447764609995779 would be parsed
        // under the wrong one.
        StressInput input = c.input;
        input.alfaDeg = Checked::StoreDouble(NumberText::ParseDecimal(c.alfaText));
        return StressSolver::Solve(input);
    }
};

// The steps of the plane state as the cases give them, without a unit: the data line, the steps and the notes up to
// the check of the turned planes, or to the principal stresses in order where there is none.
Lines PlaneSteps(const std::vector<SolutionLine>& lines) {
    Lines texts;
    for (const SolutionLine& line : lines) {
        // Two stops are needed. A state with inclined planes reaches the numbered check of their
        // sum first, while a degenerate one has no such check and stops at the heading of the
        // ordered principal stresses.
        if (line.text == "Главные напряжения по порядку" || line.text.find(". Проверка: ") != std::string::npos) break;
        // Notes are kept because they carry the special cases, such as the circle that shrinks to
        // a point.
        if (line.kind == SolutionLine::Kind::Data || line.kind == SolutionLine::Kind::Step ||
            line.kind == SolutionLine::Kind::Note) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

TEST_P(SolutionStepsTest, WritesEveryStepWithItsNumbers) {
    const StepsCase& c = GetParam();
    const SeparatorScope separator{c.separator};

    // No unit and no material, so the numbers stand bare and no strength check is written.
    const Lines steps = PlaneSteps(SolutionSteps::Build(Solve(c), c.alfaText, {c.settings, "", std::nullopt}));

    // Equal sizes must be certain before the loop indexes both lists; on a mismatch the lines
    // actually written are printed.
    ASSERT_EQ(steps.size(), c.steps.size()) << ::testing::PrintToString(steps);
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], c.steps[i]) << "line " << i + 1;
}

// The report's numbers by the letters of the steps: "SigmaMax = 352,8;  SigmaMin = 27,21" gives σmax and σmin,
// "Alfa SM = -23,74; -113,7" gives αSM and αSM − 90°. R is written as TauMax.
std::map<std::string, std::string> ReportNumbers(const std::vector<ReportLine>& report, bool withRadius) {
    // Keys are the names the report writes, values the symbols the steps use. A report line whose
    // first name is not listed here is passed over.
    const std::map<std::string, std::string> letters{
        {"SigmaX", "σx"},     {"SigmaY", "σy"},     {"TauYX", "τyx"},   {"TauXY", "τxy"},   {"SigmaMax", "σmax"},
        {"SigmaMin", "σmin"}, {"TauMax", "τmax"},   {"TauMin", "τmin"}, {"SigmaX1", "σx1"}, {"SigmaY1", "σy1"},
        {"TauY1X1", "τy1x1"}, {"TauX1Y1", "τx1y1"}, {"Alfa SM", "αSM"}, {"Alfa TM", "αTM"}};
    std::map<std::string, std::string> numbers;
    for (const ReportLine& line : report) {
        const std::string& text = line.text;
        const std::size_t equals = text.find(" = ");
        // Also passes over lines without an equals sign, such as headings. The second test is
        // reached only when a position was found.
        if (equals == std::string::npos || !letters.contains(text.substr(0, equals))) continue;
        const std::string& letter = letters.at(text.substr(0, equals));
        const std::size_t pairEnd = text.find(';');
        // Without a semicolon pairEnd is npos, so the count is still huge and substr cuts it at
        // the end of the text.
        const std::string first = text.substr(equals + 3, pairEnd - equals - 3);
        numbers[letter] = first;
        if (letter == "αSM" || letter == "αTM") {
            // An angle line gives its second value without a name after "; ", so two characters
            // are skipped and the perpendicular plane gets a key of its own, spelled as in the
            // steps.
            numbers[letter + " − 90°"] = text.substr(pairEnd + 2);
        } else if (pairEnd != std::string::npos) {
            // Here the second half has its own name after a semicolon and two spaces, hence three
            // characters.
            const std::string second = text.substr(pairEnd + 3);
            const std::size_t secondEquals = second.find(" = ");
            // The lookup throws when the second name is unknown, so a renamed value fails the test
            // instead of dropping out of the comparison.
            numbers[letters.at(second.substr(0, secondEquals))] = second.substr(secondEquals + 3);
        }
    }
    // The report has no line for R, so it is taken from τmax, to which it is equal. A degenerate
    // state skips this, because its steps do not go on to τmax.
    if (withRadius) numbers["R"] = numbers.at("τmax");
    return numbers;
}

// Each result of the steps by its letter: in "5. αSM = arctg(…) = -23,74°;  αSM − 90° = -113,7°" the letters
// before the first " = " of each part (after the step's number), the result after its last one (without its degree
// sign).
std::multimap<std::string, std::string> StepResults(const Lines& steps) {
    // A multimap, because a letter can be given twice: without shear, τyx = 0 stands in the data
    // line and again in the note on the principal planes. Both are then compared with the report.
    std::multimap<std::string, std::string> results;
    for (const std::string& line : steps) {
        std::size_t start = 0;
        while (start != std::string::npos) {
            const std::size_t end = line.find(";  ", start);
            // The last part of a line has no separator after it; npos then takes everything up to
            // the end and also ends the loop.
            std::string part = line.substr(start, end == std::string::npos ? end : end - start);
            // Three bytes pass over the semicolon and its two spaces. A single space does not
            // split, so the note on the degenerate circle stays in one piece.
            start = end == std::string::npos ? end : end + 3;
            const std::size_t equals = part.find(" = ");
            if (equals == std::string::npos) continue;
            std::string letter = part.substr(0, equals);
            // Drops an introduction such as "Исходные данные: ", leaving only the letter.
            if (const std::size_t colon = letter.rfind(": "); colon != std::string::npos) letter.erase(0, colon + 2);
            // Drops the step number, so "5. αSM" becomes "αSM".
            if (const std::size_t number = letter.find(". "); number != std::string::npos) letter.erase(0, number + 2);
            // The search from the end skips the formula and the substituted numbers: of "R = √(…)
            // = √(110² + 120²) = 162,8" only 162,8 is left.
            std::string result = part.substr(part.rfind(" = ") + 3);
            // The degree sign takes more than one byte in UTF-8, so its length is measured rather
            // than assumed to be 1. The report writes its angles without the sign.
            if (result.ends_with("°")) result.erase(result.size() - std::string_view("°").size());
            results.emplace(letter, result);
        }
    }
    return results;
}

// Ties the two outputs together: a number shown in a step must be, character for character, the
// one the report shows for the same outcome and settings.
TEST_P(SolutionStepsTest, ResultsAreTheNumbersOfTheReport) {
    const StepsCase& c = GetParam();
    const SeparatorScope separator{c.separator};
    const SolveOutcome outcome = Solve(c);

    const std::multimap<std::string, std::string> results =
        StepResults(PlaneSteps(SolutionSteps::Build(outcome, c.alfaText, {c.settings, "", std::nullopt})));

    // A degenerate outcome forms only the given stresses and the extremes.
    const std::map<std::string, std::string> report =
        ReportNumbers(ResultsReport::Build(outcome.result, c.alfaText, c.settings), !outcome.degenerate);
    // The six are σx, σy, τyx, τxy, σmax and σmin. In other states each number collected from the
    // report has to turn up among the steps.
    const std::size_t expectedCount = outcome.degenerate ? 6 : report.size();
    std::map<std::string, std::string> compared;
    for (const auto& [letter, result] : results) {
        // Letters the report does not have, such as σ0 and α, are worked out only in the steps and
        // cannot be compared.
        if (!report.contains(letter)) continue;
        EXPECT_EQ(result, report.at(letter)) << letter;
        compared[letter] = result;
    }
    // Without this count the loop would pass even if no letter matched, since unknown letters are
    // skipped.
    EXPECT_EQ(compared.size(), expectedCount) << ::testing::PrintToString(compared);
}

// Each case exercises one choice in the wording. A negative operand gets brackets, as in (-120)²,
// but not at the start of an expression. With σmax − σy = 0 the arctangent formula gives way to a
// note and a limit of ±90°. In the tiny shear case σmin = -9,996E-17 stands beside 0,5 − 0,5,
// because the operands are rounded for display and the result is not. When α meets αSM or αTM, two
// short steps and a note replace the four formulas.
INSTANTIATE_TEST_SUITE_P(Cases, SolutionStepsTest, ::testing::Values(
    StepsCase{"default state", {300, 80, 120, 0}, "30", {4, 2}, U',', DefaultSteps()},
    StepsCase{"six digits", {300, 80, 120, 0}, "30", {6, 2}, U',', {
        "Исходные данные: σx = 300;  σy = 80;  τyx = 120;  τxy = −τyx = -120;  α = 30°",
        "1. σ0 = (σx + σy) / 2 = (300 + 80) / 2 = 190",
        "2. R = √(((σx − σy) / 2)² + τyx²) = √(110² + 120²) = 162,788",
        "3. σmax = σ0 + R = 190 + 162,788 = 352,788",
        "4. σmin = σ0 − R = 190 − 162,788 = 27,2118",
        "5. αSM = arctg(−τyx / (σmax − σy)) = arctg(−120 / (352,788 − 80)) = -23,7448°;  αSM − 90° = -113,745°",
        "6. τmax = R = 162,788;  τmin = −R = -162,788",
        "7. αTM = αSM + 45° = 21,2552°;  αTM − 90° = -68,7448°",
        "8. σx1 = σx·cos²α + σy·sin²α − τyx·sin 2α = 300·cos²30° + 80·sin²30° − 120·sin 60° = 141,077",
        "9. σy1 = σx·sin²α + σy·cos²α + τyx·sin 2α = 300·sin²30° + 80·cos²30° + 120·sin 60° = 238,923",
        "10. τy1x1 = (σx − σy) / 2·sin 2α + τyx·cos 2α = 110·sin 60° + 120·cos 60° = 155,263",
        "11. τx1y1 = −(σx − σy) / 2·sin 2α − τyx·cos 2α = -155,263"}},
    StepsCase{"decimal point", {300, 80, 120, 0}, "30", {4, 2}, U'.', WithDecimalPoint(DefaultSteps())},
    StepsCase{"negative shear", {300, 80, -120, 0}, "30", {4, 2}, U',', {
        "Исходные данные: σx = 300;  σy = 80;  τyx = -120;  τxy = −τyx = 120;  α = 30°",
        "1. σ0 = (σx + σy) / 2 = (300 + 80) / 2 = 190",
        "2. R = √(((σx − σy) / 2)² + τyx²) = √(110² + (-120)²) = 162,8",
        "3. σmax = σ0 + R = 190 + 162,8 = 352,8",
        "4. σmin = σ0 − R = 190 − 162,8 = 27,21",
        "5. αSM = arctg(−τyx / (σmax − σy)) = arctg(−(-120) / (352,8 − 80)) = 23,74°;  αSM − 90° = -66,26°",
        "6. τmax = R = 162,8;  τmin = −R = -162,8",
        "7. αTM = αSM + 45° = 68,74°;  αTM − 90° = -21,26°",
        "8. σx1 = σx·cos²α + σy·sin²α − τyx·sin 2α = 300·cos²30° + 80·sin²30° − (-120)·sin 60° = 348,9",
        "9. σy1 = σx·sin²α + σy·cos²α + τyx·sin 2α = 300·sin²30° + 80·cos²30° + (-120)·sin 60° = 31,08",
        "10. τy1x1 = (σx − σy) / 2·sin 2α + τyx·cos 2α = 110·sin 60° + (-120)·cos 60° = 35,26",
        "11. τx1y1 = −(σx − σy) / 2·sin 2α − τyx·cos 2α = -35,26"}},
    StepsCase{"negative stresses and angle", {-20, 60, 30, 0}, "-15", {4, 2}, U',', {
        "Исходные данные: σx = -20;  σy = 60;  τyx = 30;  τxy = −τyx = -30;  α = -15°",
        "1. σ0 = (σx + σy) / 2 = (-20 + 60) / 2 = 20",
        "2. R = √(((σx − σy) / 2)² + τyx²) = √((-40)² + 30²) = 50",
        "3. σmax = σ0 + R = 20 + 50 = 70",
        "4. σmin = σ0 − R = 20 − 50 = -30",
        "5. αSM = arctg(−τyx / (σmax − σy)) = arctg(−30 / (70 − 60)) = -71,57°;  αSM − 90° = -161,6°",
        "6. τmax = R = 50;  τmin = −R = -50",
        "7. αTM = αSM + 45° = -26,57°;  αTM − 90° = -116,6°",
        "8. σx1 = σx·cos²α + σy·sin²α − τyx·sin 2α = -20·cos²(-15°) + 60·sin²(-15°) − 30·sin(-30°) = 0,359",
        "9. σy1 = σx·sin²α + σy·cos²α + τyx·sin 2α = -20·sin²(-15°) + 60·cos²(-15°) + 30·sin(-30°) = 39,64",
        "10. τy1x1 = (σx − σy) / 2·sin 2α + τyx·cos 2α = -40·sin(-30°) + 30·cos(-30°) = 45,98",
        "11. τx1y1 = −(σx − σy) / 2·sin 2α − τyx·cos 2α = -45,98"}},
    StepsCase{"no shear", {300, 80, 0, 0}, "30", {4, 2}, U',', {
        "Исходные данные: σx = 300;  σy = 80;  τyx = 0;  τxy = −τyx = 0;  α = 30°",
        "1. σ0 = (σx + σy) / 2 = (300 + 80) / 2 = 190",
        "2. R = √(((σx − σy) / 2)² + τyx²) = √(110² + 0²) = 110",
        "3. σmax = σ0 + R = 190 + 110 = 300",
        "4. σmin = σ0 − R = 190 − 110 = 80",
        "Заданные площадки X и Y — главные: τyx = 0",
        "5. αSM = arctg(−τyx / (σmax − σy)) = arctg(−0 / (300 − 80)) = 0°;  αSM − 90° = -90°",
        "6. τmax = R = 110;  τmin = −R = -110",
        "7. αTM = αSM + 45° = 45°;  αTM − 90° = -45°",
        "8. σx1 = σx·cos²α + σy·sin²α − τyx·sin 2α = 300·cos²30° + 80·sin²30° − 0·sin 60° = 245",
        "9. σy1 = σx·sin²α + σy·cos²α + τyx·sin 2α = 300·sin²30° + 80·cos²30° + 0·sin 60° = 135",
        "10. τy1x1 = (σx − σy) / 2·sin 2α + τyx·cos 2α = 110·sin 60° + 0·cos 60° = 95,26",
        "11. τx1y1 = −(σx − σy) / 2·sin 2α − τyx·cos 2α = -95,26"}},
    // σmax = σy: the principal angle is the limit of its arctangent.
    StepsCase{"sigmaMax on the Y plane", {80, 300, 0, 0}, "30", {4, 2}, U',', {
        "Исходные данные: σx = 80;  σy = 300;  τyx = 0;  τxy = −τyx = 0;  α = 30°",
        "1. σ0 = (σx + σy) / 2 = (80 + 300) / 2 = 190",
        "2. R = √(((σx − σy) / 2)² + τyx²) = √((-110)² + 0²) = 110",
        "3. σmax = σ0 + R = 190 + 110 = 300",
        "4. σmin = σ0 − R = 190 − 110 = 80",
        "σmax − σy = 300 − 300 = 0: площадка σmax — площадка Y",
        "5. αSM = 90°;  αSM − 90° = 0°",
        "6. τmax = R = 110;  τmin = −R = -110",
        "7. αTM = αSM + 45° = 135°;  αTM − 90° = 45°",
        "8. σx1 = σx·cos²α + σy·sin²α − τyx·sin 2α = 80·cos²30° + 300·sin²30° − 0·sin 60° = 135",
        "9. σy1 = σx·sin²α + σy·cos²α + τyx·sin 2α = 80·sin²30° + 300·cos²30° + 0·sin 60° = 245",
        "10. τy1x1 = (σx − σy) / 2·sin 2α + τyx·cos 2α = -110·sin 60° + 0·cos 60° = -95,26",
        "11. τx1y1 = −(σx − σy) / 2·sin 2α − τyx·cos 2α = 95,26"}},
    // A shear too small to move σmax off σy: the limit on the side its sign gives.
    StepsCase{"sigmaMax on the Y plane with a tiny shear", {0, 1, 1e-8, 0}, "30", {4, 2}, U',', {
        "Исходные данные: σx = 0;  σy = 1;  τyx = 1E-8;  τxy = −τyx = -1E-8;  α = 30°",
        "1. σ0 = (σx + σy) / 2 = (0 + 1) / 2 = 0,5",
        "2. R = √(((σx − σy) / 2)² + τyx²) = √((-0,5)² + (1E-8)²) = 0,5",
        "3. σmax = σ0 + R = 0,5 + 0,5 = 1",
        "4. σmin = σ0 − R = 0,5 − 0,5 = -9,996E-17",
        "σmax − σy = 1 − 1 = 0: площадка σmax — площадка Y",
        "5. αSM = -90°;  αSM − 90° = -180°",
        "6. τmax = R = 0,5;  τmin = −R = -0,5",
        "7. αTM = αSM + 45° = -45°;  αTM − 90° = -135°",
        "8. σx1 = σx·cos²α + σy·sin²α − τyx·sin 2α = 0·cos²30° + 1·sin²30° − 1E-8·sin 60° = 0,25",
        "9. σy1 = σx·sin²α + σy·cos²α + τyx·sin 2α = 0·sin²30° + 1·cos²30° + 1E-8·sin 60° = 0,75",
        "10. τy1x1 = (σx − σy) / 2·sin 2α + τyx·cos 2α = -0,5·sin 60° + 1E-8·cos 60° = -0,433",
        "11. τx1y1 = −(σx − σy) / 2·sin 2α − τyx·cos 2α = 0,433"}},
    StepsCase{"degenerate state", {50, 50, 0, 0}, "30", {4, 2}, U',', {
        "Исходные данные: σx = 50;  σy = 50;  τyx = 0;  τxy = −τyx = 0;  α = 30°",
        "1. σ0 = (σx + σy) / 2 = (50 + 50) / 2 = 50",
        "2. R = √(((σx − σy) / 2)² + τyx²) = √(0² + 0²) = 0",
        "3. σmax = σ0 + R = 50 + 0 = 50",
        "4. σmin = σ0 − R = 50 − 0 = 50",
        "Круг Мора вырождается в точку: на любой площадке σ = 50, τ = 0; главные площадки не определены"}},
    // A radius too small to move the extremes off the centre.
    StepsCase{"degenerate state with a tiny shear", {50, 50, 1e-20, 0}, "30", {4, 2}, U',', {
        "Исходные данные: σx = 50;  σy = 50;  τyx = 1E-20;  τxy = −τyx = -1E-20;  α = 30°",
        "1. σ0 = (σx + σy) / 2 = (50 + 50) / 2 = 50",
        "2. R = √(((σx − σy) / 2)² + τyx²) = √(0² + (1E-20)²) = 1E-20",
        "3. σmax = σ0 + R = 50 + 1E-20 = 50",
        "4. σmin = σ0 − R = 50 − 1E-20 = 50",
        "Круг Мора вырождается в точку: на любой площадке σ = 50, τ = 0; главные площадки не определены"}},
    // The angles as the actions that turn the planes write them into the field.
    StepsCase{"alfa = alfaSM", {300, 80, 120, 0}, "-23,7447764609995779", {4, 2}, U',',
              Join(DefaultHead("-23,7447764609995779"), {
                  "α = αSM: наклонные площадки — главные",
                  "8. σx1 = σmax = 352,8;  σy1 = σmin = 27,21",
                  "9. τy1x1 = 0;  τx1y1 = 0"})},
    StepsCase{"alfa = alfaTM", {300, 80, 120, 0}, "21,2552235390004221", {4, 2}, U',',
              Join(DefaultHead("21,2552235390004221"), {
                  "α = αTM: наклонные площадки — площадки наибольших касательных напряжений",
                  "8. σx1 = σ0 = 190;  σy1 = σ0 = 190",
                  "9. τy1x1 = τmax = 162,8;  τx1y1 = τmin = -162,8"})},
    // The squares of the largest entries would not fit a double: their bases are written.
    StepsCase{"largest entries", {DBL_MAX, -DBL_MAX, 0, 0}, "30", {4, 2}, U',', {
        "Исходные данные: σx = 1,798E308;  σy = -1,798E308;  τyx = 0;  τxy = −τyx = 0;  α = 30°",
        "1. σ0 = (σx + σy) / 2 = (1,798E308 + (-1,798E308)) / 2 = 0",
        "2. R = √(((σx − σy) / 2)² + τyx²) = √((1,798E308)² + 0²) = 1,798E308",
        "3. σmax = σ0 + R = 0 + 1,798E308 = 1,798E308",
        "4. σmin = σ0 − R = 0 − 1,798E308 = -1,798E308",
        "Заданные площадки X и Y — главные: τyx = 0",
        "5. αSM = arctg(−τyx / (σmax − σy)) = arctg(−0 / (1,798E308 − (-1,798E308))) = 0°;  αSM − 90° = -90°",
        "6. τmax = R = 1,798E308;  τmin = −R = -1,798E308",
        "7. αTM = αSM + 45° = 45°;  αTM − 90° = -45°",
        "8. σx1 = σx·cos²α + σy·sin²α − τyx·sin 2α = 1,798E308·cos²30° + (-1,798E308)·sin²30° − 0·sin 60° = 8,988E307",
        "9. σy1 = σx·sin²α + σy·cos²α + τyx·sin 2α = 1,798E308·sin²30° + (-1,798E308)·cos²30° + 0·sin 60° = -8,988E307",
        "10. τy1x1 = (σx − σy) / 2·sin 2α + τyx·cos 2α = 1,798E308·sin 60° + 0·cos 60° = 1,557E308",
        "11. τx1y1 = −(σx − σy) / 2·sin 2α − τyx·cos 2α = -1,557E308"}}));

using Kind = SolutionLine::Kind;

// Does the work of the fixture's Solve for tests outside the table, where the options vary. The
// input is a by-value copy, so its angle can be overwritten, and a SeparatorScope must already be
// active for the angle text.
std::vector<SolutionLine> Solution(StressInput input, std::string_view alfaText, const SolutionOptions& options) {
    input.alfaDeg = Checked::StoreDouble(NumberText::ParseDecimal(alfaText));
    return SolutionSteps::Build(StressSolver::Solve(input), alfaText, options);
}

// The default state in МПа against [σр] = 160, [σс] = 120, μ = 0,25, every line with its kind. The strength
// theories' values as a textbook works them out: σэкв IV = √(σ1² − σ1σ2 + σ2²) = 340,0 for σ1 = 352,8, σ2 = 27,21.
TEST(SolutionStepsWholeTest, TheDefaultStateFromTheConventionToTheAnswer) {
    const SeparatorScope comma{U','};
    // The numbering runs on across headings and notes, and both the check and k take a number. The
    // zero stress of the free plane joins σmax and σmin before sorting, so σ3 = 0 here and the
    // greatest absolute shear is 352,8 / 2 = 176,4, more than the in-plane 162,8.
    const std::vector<SolutionLine> expected{
        {Kind::Convention,
         "Правило знаков: σ > 0 при растяжении; τyx > 0, когда касательные напряжения вращают "
         "элемент по часовой стрелке (τxy = −τyx); угол α отсчитывается от оси x против часовой "
         "стрелки"},
        {Kind::Data, "Исходные данные: σx = 300 МПа;  σy = 80 МПа;  τyx = 120 МПа;  τxy = −τyx = -120 МПа;  α = 30°"},
        {Kind::Heading, "Главные напряжения"},
        {Kind::Step, "1. σ0 = (σx + σy) / 2 = (300 + 80) / 2 = 190 МПа"},
        {Kind::Step, "2. R = √(((σx − σy) / 2)² + τyx²) = √(110² + 120²) = 162,8 МПа"},
        {Kind::Step, "3. σmax = σ0 + R = 190 + 162,8 = 352,8 МПа"},
        {Kind::Step, "4. σmin = σ0 − R = 190 − 162,8 = 27,21 МПа"},
        {Kind::Step, "5. αSM = arctg(−τyx / (σmax − σy)) = arctg(−120 / (352,8 − 80)) = -23,74°;  αSM − 90° = -113,7°"},
        {Kind::Heading, "Наибольшие касательные напряжения"},
        {Kind::Step, "6. τmax = R = 162,8 МПа;  τmin = −R = -162,8 МПа"},
        {Kind::Step, "7. αTM = αSM + 45° = 21,26°;  αTM − 90° = -68,74°"},
        {Kind::Heading, "Напряжения на площадках, повёрнутых на угол α"},
        {Kind::Step, "8. σx1 = σx·cos²α + σy·sin²α − τyx·sin 2α = 300·cos²30° + 80·sin²30° − 120·sin 60° = 141,1 МПа"},
        {Kind::Step, "9. σy1 = σx·sin²α + σy·cos²α + τyx·sin 2α = 300·sin²30° + 80·cos²30° + 120·sin 60° = 238,9 МПа"},
        {Kind::Step, "10. τy1x1 = (σx − σy) / 2·sin 2α + τyx·cos 2α = 110·sin 60° + 120·cos 60° = 155,3 МПа"},
        {Kind::Step, "11. τx1y1 = −(σx − σy) / 2·sin 2α − τyx·cos 2α = -155,3 МПа"},
        {Kind::Step, "12. Проверка: σx1 + σy1 = 141,1 + 238,9 = 380 МПа = σx + σy = 300 + 80 = 380 МПа"},
        {Kind::Heading, "Главные напряжения по порядку"},
        {Kind::Note, "Напряжение на площадке, параллельной плоскости, равно нулю: σ1 ≥ σ2 ≥ σ3"},
        {Kind::Step, "13. σ1 = 352,8 МПа;  σ2 = 27,21 МПа;  σ3 = 0 МПа"},
        {Kind::Step, "14. τmax абс = (σ1 − σ3) / 2 = (352,8 − 0) / 2 = 176,4 МПа"},
        {Kind::Heading, "Проверка прочности"},
        {Kind::Step, "15. σэкв I = σ1 = 352,8 МПа > [σр] = 160 МПа: не выполняется"},
        {Kind::Step,
         "16. σэкв II = σ1 − μ(σ2 + σ3) = 352,8 − 0,25·(27,21 + 0) = 346 МПа > [σр] = 160 МПа: не "
         "выполняется"},
        {Kind::Step, "17. σэкв III = σ1 − σ3 = 352,8 − 0 = 352,8 МПа > [σр] = 160 МПа: не выполняется"},
        {Kind::Step,
         "18. σэкв IV = √(½[(σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²]) = √(½[(352,8 − 27,21)² + (27,21 − 0)² + "
         "(0 − 352,8)²]) = 340 МПа > [σр] = 160 МПа: не выполняется"},
        {Kind::Step, "19. k = [σр] / [σс] = 160 / 120 = 1,333"},
        {Kind::Step, "20. σэкв Мора = σ1 − kσ3 = 352,8 − 1,333·0 = 352,8 МПа > [σр] = 160 МПа: не выполняется"},
        {Kind::Answer,
         "Ответ: σmax = 352,8 МПа;  σmin = 27,21 МПа;  αSM = -23,74°;  τmax = 162,8 МПа;  αTM = 21,26°;  "
         "σx1 = 141,1 МПа;  σy1 = 238,9 МПа;  τy1x1 = 155,3 МПа"},
    };
    // The limits are given in the order [σр], [σс], μ. The unit is only a label here and does not
    // scale the numbers.
    const std::vector<SolutionLine> lines =
        Solution({300, 80, 120, 0}, "30", {DefaultDisplaySettings, "МПа", MaterialLimits{160, 120, 0.25}});
    // Guards the indexing below, as a line too many or too few would also make the remaining
    // comparisons meaningless.
    ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(SolutionSteps::LineTexts(lines));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Kind and text are checked separately, so a line with the right words but the wrong role
        // is still reported.
        EXPECT_EQ(lines[i].kind, expected[i].kind) << "line " << i + 1;
        EXPECT_EQ(lines[i].text, expected[i].text) << "line " << i + 1;
    }
}

// A state and a material with the strength lines expected for them. The angle is the same 30° for
// each case and does not affect the ordered stresses.
struct StrengthStepsCase {
    std::string_view what;
    StressInput input;
    MaterialLimits material;
    // Compared as one consecutive run. The numbers start at 15 because a state with inclined
    // planes uses 14 steps before the strength check.
    Lines theories;  // the five equivalent stresses and k, as numbered in the whole solution
};
// Prints only the description; without it GoogleTest would fall back to a dump of the object's
// bytes.
void PrintTo(const StrengthStepsCase& c, std::ostream* os) { *os << c.what; }

class StrengthStepsTest : public ::testing::TestWithParam<StrengthStepsCase> {};

// Each theory held against its limit: theory I against [σс] where compression is nearer its limit, "≤" and
// "выполняется" where the check holds.
TEST_P(StrengthStepsTest, PutsTheOrderedStressesIntoEachTheory) {
    const SeparatorScope comma{U','};
    const StrengthStepsCase& c = GetParam();
    const Lines texts = SolutionSteps::LineTexts(Solution(c.input, "30", {DefaultDisplaySettings, "МПа", c.material}));
    // The spaces and the equals sign after the numeral matter: they keep theories II, III and IV
    // from matching, so the search finds the first line of the block.
    const auto first = std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find(". σэкв I = ") != std::string::npos;
    });
    // Must hold before the next line, which advances the iterator.
    ASSERT_NE(first, texts.end()) << ::testing::PrintToString(texts);
    // Takes as many lines as the case expects, counted from theory I; whatever follows, such as
    // the answer, is left out.
    EXPECT_EQ(Lines(first, first + static_cast<std::ptrdiff_t>(c.theories.size())), c.theories);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrengthStepsTest, ::testing::Values(
    StrengthStepsCase{"biaxial compression", {-200, -100, 0, 0}, {160, 120, 0.25}, {
        "15. σэкв I = |σ3| = 200 МПа > [σс] = 120 МПа: не выполняется",
        "16. σэкв II = σ1 − μ(σ2 + σ3) = 0 − 0,25·(-100 + (-200)) = 75 МПа ≤ [σр] = 160 МПа: выполняется",
        "17. σэкв III = σ1 − σ3 = 0 − (-200) = 200 МПа > [σр] = 160 МПа: не выполняется",
        "18. σэкв IV = √(½[(σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²]) = √(½[(0 − (-100))² + (-100 − (-200))² + "
        "(-200 − 0)²]) = 173,2 МПа > [σр] = 160 МПа: не выполняется",
        "19. k = [σр] / [σс] = 160 / 120 = 1,333",
        "20. σэкв Мора = σ1 − kσ3 = 0 − 1,333·(-200) = 266,7 МПа > [σр] = 160 МПа: не выполняется"}},
    // Pure shear τ = 50: σ1 = 50, σ3 = -50; σэкв III = 100, IV = 50·√3 = 86,6.
    StrengthStepsCase{"pure shear within the limits", {0, 0, 50, 0}, {160, 160, 0.3}, {
        "15. σэкв I = σ1 = 50 МПа ≤ [σр] = 160 МПа: выполняется",
        "16. σэкв II = σ1 − μ(σ2 + σ3) = 50 − 0,3·(0 + (-50)) = 65 МПа ≤ [σр] = 160 МПа: выполняется",
        "17. σэкв III = σ1 − σ3 = 50 − (-50) = 100 МПа ≤ [σр] = 160 МПа: выполняется",
        "18. σэкв IV = √(½[(σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²]) = √(½[(50 − 0)² + (0 − (-50))² + (-50 − 50)²]) = "
        "86,6 МПа ≤ [σр] = 160 МПа: выполняется",
        "19. k = [σр] / [σс] = 160 / 160 = 1",
        "20. σэкв Мора = σ1 − kσ3 = 50 − 1·(-50) = 100 МПа ≤ [σр] = 160 МПа: выполняется"}}));

// Every step carries the next number, from 1 on; no other line has one.
TEST_P(SolutionStepsTest, NumbersTheStepsInOrder) {
    const StepsCase& c = GetParam();
    const SeparatorScope separator{c.separator};
    // The number expected on the next step line. It moves on only after a step, so headings and
    // notes in between do not use one up.
    std::int64_t next = 1;
    for (const SolutionLine& line :
         SolutionSteps::Build(Solve(c), c.alfaText, {c.settings, "МПа", MaterialLimits{160, 160, 0.3}})) {
        // The dot and space belong to the prefix, so step 1 is not confused with 10 or 11.
        const std::string number = NumberText::WriteInteger(next) + ". ";
        if (line.kind == Kind::Step) {
            EXPECT_TRUE(line.text.starts_with(number)) << line.text;
            ++next;
        } else {
            // Looks only at the first character, so a data line or a note may hold digits further
            // on.
            EXPECT_FALSE(line.text.starts_with("1") || line.text.starts_with("2")) << line.text;
        }
    }
    // After the loop this is one more than the last step's number, so even a degenerate state must
    // have at least six steps.
    EXPECT_GT(next, 6);
}

// The answer closes the solution; a degenerate state still orders its principal stresses.
TEST_P(SolutionStepsTest, EndsWithTheAnswer) {
    const StepsCase& c = GetParam();
    const SeparatorScope separator{c.separator};
    // Built without a material, which is why no strength check is expected below.
    const std::vector<SolutionLine> lines = SolutionSteps::Build(Solve(c), c.alfaText, {c.settings, "", std::nullopt});
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // written.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().kind, Kind::Answer);
    EXPECT_TRUE(lines.back().text.starts_with("Ответ: σmax = ")) << lines.back().text;
    // Exactly one such heading, for degenerate states too: their principal planes are undefined,
    // but the stresses can still be ordered.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const SolutionLine& line) { return line.text == "Главные напряжения по порядку"; }),
              1);
    // The heading must disappear together with the checks when there are no limits to compare
    // with.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const SolutionLine& line) { return line.text == "Проверка прочности"; }),
              0);
}

// Written at 17 digits the two sums may part in their last digit: the check then says they agree approximately.
TEST(SolutionStepsCheckTest, SumsThatPartInTheLastDigitAgreeApproximately) {
    const SeparatorScope comma{U','};
    // The first setting asks for 17 significant digits, enough to tell any two different doubles
    // apart, so rounding differences that four digits hide become visible.
    const Lines texts = SolutionSteps::LineTexts(Solution({1.1, 2.2, 3.3, 0}, "30", {{17, 2}, "", std::nullopt}));
    // Located by its word rather than its position, so lines added before it do not upset the
    // search; its number is still checked in the text below.
    const auto check = std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find("Проверка:") != std::string::npos;
    });
    // An iterator at the end must not be dereferenced, so the search has to succeed first.
    ASSERT_NE(check, texts.end());
    // The sums end in …07 and …03, hence the ≈ between them. In the default state both are written
    // as 380 and the sign is a plain equals. The sign therefore follows the texts as written at
    // the chosen precision.
    EXPECT_EQ(*check,
              "12. Проверка: σx1 + σy1 = -1,4828838324886473 + 4,7828838324886478 = 3,3000000000000007 ≈ "
              "σx + σy = 1,1000000000000001 + 2,2000000000000002 = 3,3000000000000003");
}

}  // namespace
}  // namespace tensora
