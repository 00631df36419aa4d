#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/formula_text.h"
#include "core/solution_steps.h"
#include "core/strength_check.h"

namespace tensora::StrengthSteps {

// The principal stresses in order, σ1 ≥ σ2 ≥ σ3 with the zero stress normal to the plane, and τmax абс; then,
// with a material, each theory's equivalent stress with the numbers put in, held against its allowable stress.
// The numbers are those of the strength check; a check that overflows is said to be beyond the numbers held.
// Throws ArithmeticError where the order's τmax абс does.
void Add(std::vector<SolutionLine>& lines, const StressResult& result, const std::optional<MaterialLimits>& material,
         const FormulaText& t);

// Each theory's equivalent stress for the check that `makeCheck` makes, with its ordered stresses put in, held
// against its allowable stress, under the check's heading. A check that overflows is said to be beyond the numbers
// held, and the solution goes on.
void AddTheories(std::vector<SolutionLine>& lines, const std::function<StrengthCheck()>& makeCheck,
                 const MaterialLimits& material, const FormulaText& t);

}  // namespace tensora::StrengthSteps
