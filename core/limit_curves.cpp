#include "core/limit_curves.h"

#include <algorithm>
#include <cmath>

#include "core/checked_math.h"
#include "core/checked_number.h"

namespace tensora::LimitCurves {
namespace {

using Checked::Number;
using Checked::StoreDouble;

double Stored(Number value) { return StoreDouble(value); }

// Theory I: σ1 ≤ [σр] and −σ3 ≤ [σс], each stress on its own: a rectangle.
LimitCurve MaxNormalStress(double tension, double compression) {
    return {StrengthTheory::MaxNormalStress,
            LimitShape::Polygon,
            {{tension, -compression}, {tension, tension}, {-compression, tension}, {-compression, -compression}},
            {},
            {},
            0,
            0};
}

// Theory II: σ1 − μ(σ2 + σ3) = [σр]. Where a is σ1, a − μb; where b is, b − μa; where both are below 0, −μ(a + b).
// The first two meet on the diagonal at [σр] / (1 − μ) and reach the axes at −[σр] / μ, which the third joins: a
// triangle. With μ = 0 the third quadrant has no limit, and the first two run on to infinity.
LimitCurve MaxLinearStrain(double tension, double poisson) {
    const double diagonal = Stored(Number(tension) / (Number(1) - poisson));
    LimitCurve curve{StrengthTheory::MaxLinearStrain, LimitShape::Polygon, {}, {}, {}, 0, 0};
    if (poisson == 0) {
        curve.shape = LimitShape::Open;
        curve.vertices = {{diagonal, diagonal}};
        curve.firstRay = {-1, 0};
        curve.lastRay = {0, -1};
        return curve;
    }
    const double axis = Stored(-Number(tension) / poisson);
    curve.vertices = {{diagonal, diagonal}, {axis, 0}, {0, axis}};
    return curve;
}

// Theory III: σ1 − σ3 = [σр] over the six orders of a, b and 0: Tresca's hexagon.
LimitCurve MaxShearStress(double tension) {
    const double r = tension;
    return {StrengthTheory::MaxShearStress,
            LimitShape::Polygon,
            {{r, 0}, {r, r}, {0, r}, {-r, 0}, {-r, -r}, {0, -r}},
            {},
            {},
            0,
            0};
}

// Theory IV: a² − ab + b² = [σр]²; with u = (a + b)/√2 and v = (b − a)/√2 it is u²/2 + 3v²/2 = [σр]².
LimitCurve DistortionEnergy(double tension) {
    LimitCurve curve{StrengthTheory::DistortionEnergy, LimitShape::Ellipse, {}, {}, {}, 0, 0};
    curve.alongDiagonal = Stored(Checked::Sqrt(Number(2)) * tension);
    curve.acrossDiagonal = Stored(Checked::Sqrt(Number(2) / 3) * tension);
    return curve;
}

// Mohr: σ1 − kσ3 = [σр], k = [σр] / [σс]: the tension limit where both stresses pull, the compression limit where
// both push, and between them the lines through ([σр], 0) and (0, −[σс]).
LimitCurve Mohr(double tension, double compression) {
    const double t = tension, c = compression;
    return {
        StrengthTheory::Mohr, LimitShape::Polygon, {{t, 0}, {t, t}, {0, t}, {-c, 0}, {-c, -c}, {0, -c}}, {}, {}, 0, 0};
}

void Include(LimitPlot& plot, LimitPoint p) {
    plot.lowest = {std::min(plot.lowest.a, p.a), std::min(plot.lowest.b, p.b)};
    plot.highest = {std::max(plot.highest.a, p.a), std::max(plot.highest.b, p.b)};
}

// Theory II's triangle reaches out to −[σр]/μ, twenty times [σр] for μ = 0.05; the box takes its vertex on the
// diagonal, which lies within 2[σр], and the others where they are no farther out than the other limits.
void FitBox(LimitPlot& plot, const MaterialLimits& limits) {
    Include(plot, plot.state);
    for (const std::optional<LimitPoint>& meeting : plot.meetings) {
        if (meeting) Include(plot, *meeting);
    }
    const double reach = std::max(limits.allowableTension, limits.allowableCompression);
    for (const LimitCurve& curve : plot.curves) {
        if (curve.shape == LimitShape::Ellipse) {
            // The ellipse's extent along a and along b: 2[σр]/√3, where b = a/2.
            const double extent = Stored(Number(2) / Checked::Sqrt(Number(3)) * limits.allowableTension);
            Include(plot, {-extent, -extent});
            Include(plot, {extent, extent});
            continue;
        }
        for (std::size_t i = 0; i < curve.vertices.size(); ++i) {
            const LimitPoint vertex = curve.vertices[i];
            const bool far = std::max(std::fabs(vertex.a), std::fabs(vertex.b)) > reach;
            if (curve.theory != StrengthTheory::MaxLinearStrain || i == 0 || !far) Include(plot, vertex);
        }
    }
}

}  // namespace

LimitPlot Build(const StressResult& result, const MaterialLimits& limits) {
    const StrengthCheck check = CheckStrength(result, limits);
    LimitPlot plot;
    plot.state = {result.SigmaMax, result.SigmaMin};
    const double tension = limits.allowableTension, compression = limits.allowableCompression;
    plot.curves = {MaxNormalStress(tension, compression), MaxLinearStrain(tension, limits.poissonRatio),
                   MaxShearStress(tension), DistortionEnergy(tension), Mohr(tension, compression)};
    for (std::size_t i = 0; i < plot.curves.size(); ++i) {
        const double n = check.verdicts[i].safetyFactor;
        plot.safetyFactors[i] = n;
        if (std::isinf(n)) continue;
        plot.meetings[i] = LimitPoint{Stored(Number(n) * plot.state.a), Stored(Number(n) * plot.state.b)};
    }
    FitBox(plot, limits);
    // A view draws sides running out of the box to a few times its size: they are to be held too.
    constexpr long double Room = 16;
    Stored((Number(plot.highest.a) - plot.lowest.a) * Room);
    Stored((Number(plot.highest.b) - plot.lowest.b) * Room);
    return plot;
}

std::vector<double> Ticks(double low, double high, int count) {
    const double span = high - low;
    if (!(span > 0) || !std::isfinite(span) || count < 1) return {};
    const double raw = span / count;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * magnitude >= raw) {
            step = factor * magnitude;
            break;
        }
    }
    // Each tick from its index, so that no rounding adds up along the axis.
    const double first = std::ceil(low / step);
    std::vector<double> ticks;
    for (double index = first; index * step <= high && ticks.size() < 4 * static_cast<std::size_t>(count); ++index)
        ticks.push_back(index * step == 0 ? 0 : index * step);
    return ticks;
}

}  // namespace tensora::LimitCurves
