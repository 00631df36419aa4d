#pragma once

#include <vector>

#include "core/solution_steps.h"
#include "core/spatial_analysis.h"

// The solution of a spatial stress state written out step by step, in the textbook's order: the sign convention and
// the data, the invariants, the principal stresses from their cubic with its trigonometric solution, their
// directions, the extreme shears, the octahedral stresses, the stresses on the given plane, the strength check and
// the answer.
namespace tensora::SpatialSteps {

// The numbers in the options' format, the unit after stress results (squared after I2 and p, cubed after I3 and
// q), the steps numbered as the plane state's are. Every result is the analysis's own value; only what a step
// shows on the way is computed here. Throws ArithmeticError where a written value does.
std::vector<SolutionLine> Build(const SpatialAnalysis& analysis, const SolutionOptions& options);

}  // namespace tensora::SpatialSteps
