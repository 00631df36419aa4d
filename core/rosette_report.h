#pragma once

#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/rosette_analysis.h"

namespace tensora::RosetteReport {

// µε, the strains' unit everywhere the user reads them.
std::string MicroStrain();

// The rosette's results as its window lists them, in the display settings' digits: εx, εy and γxy, the principal
// strains with γmax and ε1's angle, the plane stresses σx, σy, τxy and the principal stresses with σ1's angle;
// strains in µε, stresses written with the unit's symbol `unit` (none when empty), angles in degrees. Throws
// ArithmeticError where a written value does.
std::vector<std::string> Lines(const RosetteAnalysis& analysis, const DisplaySettings& settings,
                               const std::string& unit);

}  // namespace tensora::RosetteReport
