/*
 * Builds a solution's options from a calculation, using the caller's display settings instead of
 * the calculation's own.
 */
#include "core/calculation_solution.h"

#include "core/strength_report.h"
#include "core/stress_units.h"

namespace tensora {

SolutionOptions SolutionOptionsFor(const Calculation& calculation, const DisplaySettings& settings) {
    return {settings, StressUnits::Symbol(calculation.unit), StrengthReport::ReadLimits(calculation.material).limits};
}

}  // namespace tensora
