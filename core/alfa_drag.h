#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/diagram_points.h"
#include "core/stress_solver.h"
#include "core/view_mapping.h"

namespace tensora {

// Turning the inclined planes with the mouse. The point of the inclined plane X1, (SigmaX1, TauY1X1),
// is the point of the X plane, (SigmaX, TauYX), turned by 2α about the centre (Sigma0, 0); the point
// of Y1 lies opposite it. So the cursor, mapped back to σ and τ, gives α as half the turn from the
// X point to the cursor.
namespace AlfaDrag {

// Which inclined-plane point follows the cursor.
enum class Grip { PlaneX1, PlaneY1 };

// How near, in pixels, a press must come to a marker's square or to the circle's outline.
inline constexpr std::int32_t MarkerTolerancePx = 2;
inline constexpr std::int32_t OutlineTolerancePx = 3;

// The point that a press at (x, y) takes hold of: an inclined-plane marker (the topmost one there), or,
// on the circle's outline, the inclined point nearer to the press. `points` is DiagramPoints::List of
// the shown result. Throws ArithmeticError where the mapping does.
std::optional<Grip> GripAt(const std::vector<DiagramPoint>& points, const StressResult& result,
                           const ViewMapping& mapping, std::int32_t x, std::int32_t y);

// α that brings the gripped point to the cursor at (x, y), in tenths of a degree, in (−900, 900].
// None when a scale is zero or the cursor is on the centre.
std::optional<std::int32_t> AlfaTenthsAt(const StressResult& result, const ViewMapping& mapping, std::int32_t x,
                                         std::int32_t y, Grip grip);

// The shown α moved by whole degrees, in tenths of a degree, in (−900, 900].
std::int32_t SteppedAlfaTenths(const StressResult& result, std::int32_t steps);

// The angle field's text for tenths in (−900, 900], as the key filter lets it be typed: "23,4", "-5", "30".
std::string AlfaText(std::int32_t tenths);

}  // namespace AlfaDrag
}  // namespace tensora
