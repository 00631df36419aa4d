/*
 * Checks the written solution of the published rosette, from the sign convention to the answer.
 * PublishedSteps reads the rosette, builds the steps and flattens them to plain texts; the test
 * then looks up chosen steps with Holds and compares the first, second and last lines by position.
 */
#include "core/rosette_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "separator_scope.h"

namespace tensora {
namespace {

// Call it with a decimal comma already set, because 0,33 is parsed here and the steps are written
// here. A refused reading gives its message as the only line.
std::vector<std::string> PublishedSteps() {
    const RosetteReading reading =
        RosetteAnalyses::Read(CalculationFile::DefaultRosette(), {"160", "160", "0,33", "70000"}, StressUnit::MPa);
    if (!reading.analysis) return {reading.message};
    SolutionOptions options;
    // Only the label written after the stresses; the scale of the numbers comes from the
    // StressUnit given to Read.
    options.unit = "МПа";
    return SolutionSteps::LineTexts(RosetteSteps::Build(*reading.analysis, options));
}

// Matches a whole line, not a part of it.
bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::ranges::find(lines, line) != lines.end();
}

// Each step in order with its numbers put in: the gauges' equations, the circle, Hooke's law, the principal
// stresses.
TEST(RosetteStepsTest, writesThePublishedRosettesStepsNumberedWithTheirNumbersPutIn) {
    const SeparatorScope comma(U',');
    const std::vector<std::string> lines = PublishedSteps();
    // A selection of the steps. Holds ignores the position, but each text carries its number, so a
    // step added or removed earlier would still break the later ones.
    for (const std::string line : {
             "1. εa = εx·cos²0° + εy·sin²0° + γxy·sin 0°·cos 0° = 770 µε",
             "2. εb = εx·cos²45° + εy·sin²45° + γxy·sin 45°·cos 45° = 1180 µε",
             "3. εc = εx·cos²90° + εy·sin²90° + γxy·sin 90°·cos 90° = -350 µε",
             "6. γxy = 1940 µε",
             "7. εc = (εx + εy) / 2 = (770 + (-350)) / 2 = 210 µε",
             "8. R = √(((εx − εy) / 2)² + (γxy / 2)²) = √(560² + 970²) = 1120 µε",
             "9. ε1 = εc + R = 210 + 1120 = 1330 µε",
             "11. γmax = ε1 − ε2 = 2R = 2240 µε",
             "12. tg 2θ1 = γxy / (εx − εy) = 1940 / (770 − (-350));  θ1 = 30°",
             "13. σx = E / (1 − μ²)·(εx + μ·εy) = 7E4 / (1 − 0,33²)·(770 + 0,33·(-350))·10⁻⁶ = 51,41 МПа",
             "16. τxy = G·γxy = 2,632E4·1940·10⁻⁶ = 51,05 МПа",
             "18. σ1 = 80,89 МПа;  σ2 = -37,01 МПа",
         }) {
        EXPECT_TRUE(Holds(lines, line)) << line;
    }
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(lines.front().rfind("Правило знаков:", 0), 0U);
    EXPECT_EQ(lines[1],
              "Исходные данные: θa = 0°, εa = 770 µε;  θb = 45°, εb = 1180 µε;  θc = 90°, εc = -350 µε;  "
              "E = 7E4 МПа;  μ = 0,33");
    EXPECT_EQ(lines.back(),
              "Ответ: εx = 770 µε;  εy = -350 µε;  γxy = 1940 µε;  ε1 = 1330 µε под углом θ1 = 30°;  ε2 = -910 µε;  "
              "γmax = 2240 µε;  σx = 51,41 МПа;  σy = -7,533 МПа;  τxy = 51,05 МПа;  σ1 = 80,89 МПа;  "
              "σ2 = -37,01 МПа");
}

}  // namespace
}  // namespace tensora
