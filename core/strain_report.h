#pragma once

#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/strain_analysis.h"

namespace tensora::StrainReport {

// The strains' page as the spatial window lists it, in the display settings' digits: the strains in µε, the
// principal strains (along σ1, σ2, σ3), θ, and the energy density u with its parts for the change of volume and of
// shape in the stress unit `unit` (МПа = МДж/м³), its symbol; with the strains given, the stresses they give.
// Throws ArithmeticError where a written value does.
std::vector<std::string> Lines(const StrainReading& reading, StrainGiven given, const DisplaySettings& settings,
                               const std::string& unit);

}  // namespace tensora::StrainReport
