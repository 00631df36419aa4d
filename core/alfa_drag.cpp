#include "core/alfa_drag.h"

#include <cmath>
#include <cstdlib>

#include "core/checked_math.h"

namespace tensora::AlfaDrag {
namespace {

using namespace Checked;

constexpr std::int64_t TenthsPerHalfTurn = 1800;

// The direction of (dσ, dτ) in degrees, in (−180, 180]; none for the zero vector. The arctangent
// is only taken of a quotient of magnitude at most 1, so that no division can overflow.
std::optional<long double> Direction(long double dSigma, long double dTau) {
    if (dSigma == 0 && dTau == 0) return std::nullopt;
    long double radians = 0;
    if (std::fabs(dSigma) >= std::fabs(dTau)) {
        radians = ArcTan(Divide(dTau, dSigma));
        if (dSigma < 0) radians = dTau >= 0 ? Add(radians, Pi) : Subtract(radians, Pi);
    } else {
        radians = Subtract(dTau > 0 ? Pi / 2 : -Pi / 2, ArcTan(Divide(dSigma, dTau)));
    }
    return Degrees(radians);
}

// Into (−900, 900]: a turn of α by 180° gives the same pair of planes.
std::int32_t NormalisedTenths(std::int64_t tenths) {
    std::int64_t reduced = tenths % TenthsPerHalfTurn;
    if (reduced <= -TenthsPerHalfTurn / 2) reduced += TenthsPerHalfTurn;
    if (reduced > TenthsPerHalfTurn / 2) reduced -= TenthsPerHalfTurn;
    return static_cast<std::int32_t>(reduced);
}

std::int64_t PixelDistanceSquared(std::int64_t dx, std::int64_t dy) { return dx * dx + dy * dy; }

}  // namespace

std::optional<Grip> GripAt(const std::vector<DiagramPoint>& points, const StressResult& r, const ViewMapping& m,
                           std::int32_t x, std::int32_t y) {
    for (const std::size_t i : DiagramPoints::At(points, m, x, y, MarkerTolerancePx)) {
        if (points[i].kind == DiagramPointKind::PlaneX1) return Grip::PlaneX1;
        if (points[i].kind == DiagramPointKind::PlaneY1) return Grip::PlaneY1;
    }

    // The outline is the ellipse the drawing inscribes in the box of σmin, σmax and ±R. The distance
    // to it is taken along the ray from its centre: |1 − 1/ρ| × |d|, where ρ = √((dx/a)² + (dy/b)²).
    const long double left = m.SigmaToX(r.SigmaMin), right = m.SigmaToX(r.SigmaMax);
    const long double top = m.TauToY(r.R), bottom = m.TauToY(-static_cast<long double>(r.R));
    const long double a = std::fabs(Subtract(right, left)) / 2, b = std::fabs(Subtract(bottom, top)) / 2;
    if (a < 1 || b < 1) return std::nullopt;
    const long double dx = Subtract(x, Add(left, right) / 2), dy = Subtract(y, Add(top, bottom) / 2);
    const long double length = Sqrt(Add(Multiply(dx, dx), Multiply(dy, dy)));
    if (length == 0) return std::nullopt;
    const long double rho = Sqrt(Add(Multiply(Divide(dx, a), Divide(dx, a)), Multiply(Divide(dy, b), Divide(dy, b))));
    if (std::fabs(Multiply(Subtract(1, Divide(1, rho)), length)) > OutlineTolerancePx) return std::nullopt;

    const auto distanceTo = [&](DiagramPointKind kind) {
        for (const DiagramPoint& p : points) {
            if (p.kind == kind)
                return PixelDistanceSquared(std::int64_t{x} - m.SigmaToX(p.sigma), std::int64_t{y} - m.TauToY(p.tau));
        }
        return INT64_MAX;
    };
    return distanceTo(DiagramPointKind::PlaneY1) < distanceTo(DiagramPointKind::PlaneX1) ? Grip::PlaneY1
                                                                                         : Grip::PlaneX1;
}

// α = (θcursor − θX) / 2 for X1; Y1 lies a half turn further, which adds 90° to α.
std::optional<std::int32_t> AlfaTenthsAt(const StressResult& r, const ViewMapping& m, std::int32_t x, std::int32_t y,
                                         Grip grip) {
    if (m.sx == 0 || m.sy == 0) return std::nullopt;
    const long double sigma = Divide(static_cast<long double>(std::int64_t{x} - m.x0), m.sx);
    const long double tau = Divide(static_cast<long double>(std::int64_t{m.y0} - y), m.sy);
    const std::optional<long double> cursor = Direction(Subtract(sigma, r.Sigma0), tau);
    const std::optional<long double> planeX = Direction(Subtract(r.SigmaX, r.Sigma0), r.TauYX);
    if (!cursor || !planeX) return std::nullopt;
    long double alfaDeg = Subtract(*cursor, *planeX) / 2;
    if (grip == Grip::PlaneY1) alfaDeg = Add(alfaDeg, 90);
    return NormalisedTenths(RoundToInt64(Multiply(alfaDeg, 10)));
}

// The shown α is first brought into (−180, 180) (fmod is exact), so that any α the field could hold steps.
std::int32_t SteppedAlfaTenths(const StressResult& r, std::int32_t steps) {
    const long double alfaDeg = std::fmod(Degrees(r.Alfa), 180.0L);
    return NormalisedTenths(RoundToInt64(Multiply(Add(alfaDeg, steps % 180), 10)));
}

std::string AlfaText(std::int32_t tenths) {
    return NumberText::WriteGeneral(Divide(tenths, 10), DisplaySettings{4, 2});
}

}  // namespace tensora::AlfaDrag
