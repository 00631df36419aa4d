#pragma once

#include <vector>

#include "core/rosette_analysis.h"
#include "core/solution_steps.h"

// The solution of a strain-gauge rosette written out step by step: the sign convention and the data, the three
// gauges' equations with their angles put in, εx, εy and γxy they give, the strain circle's centre and radius, the
// principal strains with γmax and ε1's angle, Hooke's law for the plane stress, the principal stresses and the
// answer.
namespace tensora::RosetteSteps {

// The numbers in the options' format, µε after strains and the options' unit after stresses and E, the steps
// numbered as the plane state's are. Every result is the analysis's own value; only what a step shows on the way
// is computed here. Throws ArithmeticError where a written value does.
std::vector<SolutionLine> Build(const RosetteAnalysis& analysis, const SolutionOptions& options);

}  // namespace tensora::RosetteSteps
