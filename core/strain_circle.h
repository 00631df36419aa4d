#pragma once

#include "core/number_text.h"
#include "core/page_diagram.h"
#include "core/rosette_analysis.h"

namespace tensora::StrainCircles {

// The Mohr circle of a rosette's strain, in µε: ε to the right, γ/2 up with the sign the plane state's circle gives
// τ, so that x's point is (εx, −γxy/2) as X is (σx, τyx = −τxy). A direction turned from x by θ counterclockwise
// lies 2θ counterclockwise from x's point: (εθ, −γθ/2), γθ the shear of θ and the direction 90° further on.
// The points: ε1 and ε2 on the ε axis, γmax/2 at the circle's top, and each gauge's a, b, c where its direction
// lies. Equal principal strains (within 1e−11 of their size) draw the one point of every direction. Throws
// ArithmeticError where a coordinate overflows.
PageDiagram Build(const RosetteAnalysis& analysis, const DisplaySettings& settings);

}  // namespace tensora::StrainCircles
