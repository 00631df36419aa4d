#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "core/stress_solver.h"

namespace tensora {

// The solution of a plane stress state written out step by step, in the textbook's order: each step's
// formula as the solver computes it, the numbers put in, and the result in the program's number format.
namespace SolutionSteps {

// One line a step. `alfaText` is the angle field's text of the solve exactly as typed: the data line shows it,
// α and 2α in the formulas are read from it (a text that is no number throws ConversionError). A degenerate
// outcome says so in words after the steps that formed its values. Throws ArithmeticError where a written
// value does.
std::vector<std::string> Build(const SolveOutcome& outcome, std::string_view alfaText, const DisplaySettings& settings);

}  // namespace SolutionSteps
}  // namespace tensora
