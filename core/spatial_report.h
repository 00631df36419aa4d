#pragma once

#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/spatial_analysis.h"
#include "core/strength_report.h"
#include "core/stress_units.h"

namespace tensora::SpatialReport {

// The spatial state's results as the window lists them, in the display settings' digits and the calculation's unit:
// written by its symbol `unit` (none when empty): the invariants, the cubic with its numbers, σ1, σ2, σ3 each with its
// direction cosines (or the directions a repeated root leaves free), the three extreme shears, the octahedral stresses
// and σi, and on the given plane the stress vector, σν and τν. Throws ArithmeticError where a written value does.
std::vector<std::string> Lines(const SpatialAnalysis& analysis, const DisplaySettings& settings,
                               const std::string& unit);

// What σk's direction is: its cosines, or the words for the directions a repeated root leaves free.
std::string DirectionText(const SpatialAnalysis& analysis, std::size_t k, const DisplaySettings& settings);

// The five theories' check of the three principal stresses, as the strength window's table shows it.
StrengthTable Strength(const SpatialAnalysis& analysis, const MaterialLimits& limits, const DisplaySettings& settings,
                       StressUnit unit);

}  // namespace tensora::SpatialReport
