#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/colours.h"
#include "core/number_text.h"
#include "core/point_labels.h"
#include "core/stress_solver.h"
#include "core/view_mapping.h"

namespace tensora {

// What the diagram shows besides the in-plane circle; the default is the in-plane circle alone.
struct DiagramOptions {
    // The other two of the three circles of the plane state, through σ = 0, and the top of the largest.
    bool threeCircles = false;
    PointLabels pointLabels = PointLabels::Coordinates;
};

// One labelled marker of the Mohr circle drawing, with the name the user is shown for it: what it stands for
// ("Полюс"), or its symbol ("P") when the drawing labels the points by their symbols.
struct DiagramPoint {
    DiagramPointKind kind = DiagramPointKind::Centre;
    double sigma = 0, tau = 0;
    Colour colour;
    std::string name;
};

namespace DiagramPoints {

// Half the side of a marker's square; the square covers x − 4 … x + 3 (its right and bottom edges excluded).
inline constexpr std::int32_t MarkerHalfSize = 4;
// The label's cell starts this far right of and below the marker's centre.
inline constexpr std::int32_t LabelOffset = MarkerHalfSize + 1;

// The markers of a complete result in the order the drawing paints and labels them, so later ones lie on top;
// named as `options.pointLabels` asks. By their meaning, the inclined planes carry α in degrees in their names.
// Throws ArithmeticError.
std::vector<DiagramPoint> List(const StressResult& result, const DisplaySettings& settings,
                               DiagramOptions options = {});

// "τmax абс": the top of the largest of the three circles, σ = (σ1 + σ3) / 2, τ = (σ1 − σ3) / 2, in the three
// circles' grey. Throws ArithmeticError.
DiagramPoint TauAbsMaxPoint(const StressResult& result);
// The point the in-plane circle of the degenerate state is, σ = SigmaMax = SigmaMin and τ = 0, in the same grey.
DiagramPoint PointCirclePoint(const StressResult& result);

// A stress whose magnitude is below 1e−12 × max(|σx|, |σy|, |τyx|) as 0: the rounding rest of a stress that is
// zero, which the labels of the three circles do not show. The report and the solution keep it.
double WithoutRoundingRest(double stress, const StressResult& result);

// "(300;  120)": the label the drawing writes beside the marker of (σ, τ).
std::string Label(long double sigma, long double tau, const DisplaySettings& settings);
// The label the drawing writes beside the point's marker: its coordinates, or its symbol ("P").
std::string Label(const DiagramPoint& point, const DisplaySettings& settings,
                  PointLabels labels = PointLabels::Coordinates);

// "Полюс\nσ = 80;  τ = 120": the name and the values, for a tooltip.
std::string Description(const DiagramPoint& point, const DisplaySettings& settings);

// The markers whose square, widened by tolerancePx on every side, holds the pixel (x, y); the topmost
// first. Throws ArithmeticError where the mapping does (never for a drawing that was completed).
std::vector<std::size_t> At(const std::vector<DiagramPoint>& points, const ViewMapping& mapping, std::int32_t x,
                            std::int32_t y, std::int32_t tolerancePx);

}  // namespace DiagramPoints
}  // namespace tensora
