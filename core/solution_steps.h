#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "core/strength_check.h"
#include "core/stress_solver.h"

namespace tensora {

// One line of a written solution. Steps carry their number ("3. σmax = …"); the other kinds stand unnumbered.
struct SolutionLine {
    enum class Kind { Convention, Data, Heading, Step, Note, Answer };
    Kind kind = Kind::Step;
    std::string text;
    friend bool operator==(const SolutionLine&, const SolutionLine&) = default;
};

struct SolutionOptions {
    DisplaySettings settings = DefaultDisplaySettings;
    // The stress unit written after stress results ("МПа"); empty writes none.
    std::string unit;
    // The material the strength check's steps hold the state against; none leaves them out.
    std::optional<MaterialLimits> material;
};

// The solution of a plane stress state written out step by step, in the textbook's order: the sign convention and
// the data, then each step's formula as the program computes it, the numbers put in and the result in the
// program's number format, under the headings of its groups, the check of the turned planes, the principal
// stresses in order with τmax абс, the strength check, and the answer.
namespace SolutionSteps {

// `alfaText` is the angle field's text of the solve exactly as typed: the data line shows it, α and 2α in the
// formulas are read from it (a text that is no number throws ConversionError). A degenerate outcome says so in
// words after the steps that formed its values. Throws ArithmeticError where a written value does.
std::vector<SolutionLine> Build(const SolveOutcome& outcome, std::string_view alfaText, const SolutionOptions& options);

// Puts the next number, from 1 on, before each step's text; the other kinds stay unnumbered.
void NumberTheSteps(std::vector<SolutionLine>& lines);

// The lines' texts as the user reads and copies them: a blank line sets off each group's heading and the answer.
std::vector<std::string> LineTexts(const std::vector<SolutionLine>& lines);

}  // namespace SolutionSteps
}  // namespace tensora
