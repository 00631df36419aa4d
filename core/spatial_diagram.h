#pragma once

#include "core/number_text.h"
#include "core/page_diagram.h"
#include "core/spatial_analysis.h"

namespace tensora::SpatialDiagrams {

// The three Mohr circles of a spatial state, σ1 – σ3 (the largest), σ1 – σ2 and σ2 – σ3, each through its two
// principal stresses, with the region between the largest and the two smaller shaded: every plane's point (σν, τν)
// lies in it. The points: σ1, σ2, σ3 on the σ axis, τ12, τ23 and τmax at the tops of their circles, and ν for the
// given plane. Two equal principal stresses make one circle of two and one point of their two (σ1 = σ2, τ12 gone;
// τmax is then τ23 as well), with nothing shaded, since every plane's point lies on that circle; a hydrostatic
// state is the one point σ1 = σ2 = σ3. Throws ArithmeticError where a coordinate overflows.
PageDiagram Build(const SpatialAnalysis& analysis, const DisplaySettings& settings);

}  // namespace tensora::SpatialDiagrams
