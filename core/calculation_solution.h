#pragma once

#include "core/calculation_file.h"
#include "core/solution_steps.h"

namespace tensora {

// How a calculation's solution is written: in its display settings and unit, with the strength check's steps when
// its material reads (a material that does not leaves them out; the strength window says why).
SolutionOptions SolutionOptionsFor(const Calculation& calculation, const DisplaySettings& settings);

}  // namespace tensora
