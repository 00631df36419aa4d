#include "core/fit_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/checked_math.h"

namespace tensora::FitView {
namespace {

using namespace Checked;
using DiagramPoints::LabelOffset;
using DiagramPoints::MarkerHalfSize;

constexpr DisplaySettings ScaleDigits{3, 2};
// Rounding each mapped coordinate to a pixel may move a point by one pixel against the centre.
constexpr std::int64_t RoundingSlackPx = 1;

// The largest scale s with coefficient × s ≤ limit for every constraint; a constraint whose coefficient
// is not positive holds at any scale (or, with a zero coefficient and a negative limit, at none).
class ScaleBound {
public:
    void Require(long double coefficient, std::int64_t limitPx) {
        if (coefficient > 0) {
            if (limitPx <= 0) {
                m_feasible = false;
            } else {
                m_scale = std::min(m_scale, Divide(static_cast<long double>(limitPx), coefficient));
            }
        } else if (coefficient == 0 && limitPx < 0) {
            m_feasible = false;
        }
    }
    std::optional<long double> Scale() const {
        if (!m_feasible || m_scale == std::numeric_limits<long double>::infinity()) return std::nullopt;
        return m_scale;
    }

private:
    long double m_scale = std::numeric_limits<long double>::infinity();
    bool m_feasible = true;
};

// The scale cut down to 3 significant digits, so that the written text never exceeds it: the
// mantissa m = floor(t) with t = s × 10^k in [100, 1000), and s × m / t is within rounding of m × 10^-k.
long double ThreeDigitsDown(long double scale) {
    long double t = scale;
    while (t >= 1000) t = Divide(t, 10);
    while (t < 100) t = Multiply(t, 10);
    return Multiply(scale, Divide(std::floor(t), t));
}

}  // namespace

// With the centre on column cx and row cy, a point lies at cx + (σ − centre) × s, cy − τ × s; its marker
// spans −4 … +3 pixels about it and its label +5 … +5 + size − 1, all of which must stay within
// MarginPx of the edges.
// The centre is Sigma0, or with the three circles that of the largest, σ1…σ3, whose top is the listed
// τmax абс. Its bottom and an end at σ = 0 carry no marker and need no bound of their own: with the circle
// centred they have at least the room of its top and of its other end, which do.
std::optional<FittedView> Fit(const std::vector<DiagramPoint>& points, const StressResult& result,
                              const DisplaySettings& settings, const LabelMetrics& labels, std::int32_t width,
                              std::int32_t height, DiagramOptions options) {
    const std::int64_t cx = width / 2, cy = height / 2;
    const std::int64_t lastColumn = std::int64_t{width} - 1 - MarginPx, lastRow = std::int64_t{height} - 1 - MarginPx;
    const std::int64_t beforeMarker = MarkerHalfSize + RoundingSlackPx;
    const std::int64_t labelBelow = std::max<std::int64_t>(MarkerHalfSize - 1, LabelOffset - 1 + labels.heightPx);
    const double centre = options.threeCircles ? DiagramPoints::TauAbsMaxPoint(result).sigma : result.Sigma0;

    ScaleBound bound;
    for (const DiagramPoint& point : points) {
        const long double dSigma = Subtract(point.sigma, centre);
        const long double dTau = point.tau;
        const std::int64_t labelRight = std::max<std::int64_t>(
            MarkerHalfSize - 1,
            LabelOffset - 1 + labels.widthPx(DiagramPoints::Label(point, settings, options.pointLabels)));
        bound.Require(dSigma, lastColumn - cx - labelRight - RoundingSlackPx);
        bound.Require(-dSigma, cx - beforeMarker - MarginPx);
        bound.Require(dTau, cy - beforeMarker - MarginPx);
        bound.Require(-dTau, lastRow - cy - labelBelow - RoundingSlackPx);
    }
    const std::optional<long double> largest = bound.Scale();
    if (!largest) return std::nullopt;

    FittedView view;
    view.scaleText = NumberText::WriteGeneral(ThreeDigitsDown(*largest), ScaleDigits);
    // The origin is placed with the scale as the recalculation will read it back from the text.
    const double scale = StoreDouble(NumberText::ParseDecimal(view.scaleText));
    const std::int64_t centreColumn = RoundToInt64(Multiply(centre, scale));
    if (centreColumn > cx - std::numeric_limits<std::int32_t>::min() ||
        centreColumn < cx - std::numeric_limits<std::int32_t>::max())
        RaiseOverflow();
    view.centerX = static_cast<std::int32_t>(cx - centreColumn);
    view.centerY = 0;
    return view;
}

}  // namespace tensora::FitView
