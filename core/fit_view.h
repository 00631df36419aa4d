#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/diagram_points.h"
#include "core/number_text.h"
#include "core/stress_solver.h"

namespace tensora {

// The size of the points' labels in the paint area's font, which only the window can measure.
struct LabelMetrics {
    std::function<std::int32_t(const std::string&)> widthPx;
    std::int32_t heightPx = 0;
};

// What the mapping fields are to hold for the fitted view.
struct FittedView {
    std::string scaleText;  // for both scale fields
    std::int32_t centerX = 0, centerY = 0;
};

namespace FitView {

// The free border kept around the markers and their labels.
inline constexpr std::int32_t MarginPx = 10;

// One scale for σ and τ, the largest with 3 significant digits at which every marker of `points` and
// its label lie inside a width × height area with the margin, the circle's centre on the area's
// centre (column width div 2, row height div 2). None when the area is too small for the labels.
// With the three circles the circle is the largest of them, σ1…σ3; `points` are then those listed with
// the same options, which give its top, and the labels are written as `options.pointLabels` asks.
// Throws ArithmeticError when the scale or the origin column cannot be held (Floating point overflow).
std::optional<FittedView> Fit(const std::vector<DiagramPoint>& points, const StressResult& result,
                              const DisplaySettings& settings, const LabelMetrics& labels, std::int32_t width,
                              std::int32_t height, DiagramOptions options = {});

}  // namespace FitView
}  // namespace tensora
