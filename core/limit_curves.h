#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/strength_check.h"
#include "core/stress_solver.h"

namespace tensora {

// A point of the plane of a plane state's two in-plane principal stresses: a = σmax across, b = σmin up, in the
// stresses' unit. The stress normal to the plane is zero.
struct LimitPoint {
    double a = 0, b = 0;
    friend bool operator==(LimitPoint, LimitPoint) = default;
};

enum class LimitShape {
    // A closed polygon through its vertices, counter-clockwise.
    Polygon,
    // The ellipse a² − ab + b² = [σ]², centred at the origin, its axes along the diagonals.
    Ellipse,
    // An unbounded region's boundary: its vertices in order, and from the first and from the last a side running on
    // to infinity along firstRay and lastRay.
    Open,
};

struct LimitCurve {
    StrengthTheory theory{};
    LimitShape shape = LimitShape::Polygon;
    std::vector<LimitPoint> vertices;
    LimitPoint firstRay, lastRay;
    // The ellipse's semi-axes: along the diagonal a = b and across it.
    double alongDiagonal = 0, acrossDiagonal = 0;
};

// Each theory's limit in the plane, where its σэкв equals its [σ], the state's point, and where the ray from the
// origin through the state meets each limit: n times the state, none where n is infinite.
struct LimitPlot {
    LimitPoint state;
    std::array<LimitCurve, 5> curves;  // in the order of StrengthTheory
    std::array<std::optional<LimitPoint>, 5> meetings;
    std::array<double, 5> safetyFactors{};
    // The box that shows the state, the meeting points and the curves: every vertex of the bounded ones and the
    // ellipse's extent; of an unbounded region or one reaching far out (theory II for a small μ), the vertex on the
    // diagonal, its sides running on out of the box.
    LimitPoint lowest, highest;
};

namespace LimitCurves {
// The limits of [σр], [σс] and μ, with the state's σmax and σmin and the check's factors of safety. Throws
// ArithmeticError where a step overflows, or where sixteen times the box's size cannot be held.
LimitPlot Build(const StressResult& result, const MaterialLimits& limits);
// Round values for an axis from low to high, multiples of 1, 2 or 5 × 10^k, about `count` of them; none for an
// empty range.
std::vector<double> Ticks(double low, double high, int count);
}  // namespace LimitCurves

}  // namespace tensora
