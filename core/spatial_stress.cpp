/*
 * Finds what a symmetric stress tensor amounts to at a point, and resolves it on one plane.
 * SolveSpatialStress and StressOnPlane are separate entries that keep no state between calls; both
 * reject components that are not finite before computing. The first fills one result in stages:
 * the octahedral normal stress needs the stored I1, and the shears need the principal stresses
 * already sorted.
 */
#include "core/spatial_stress.h"

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/errors.h"
#include "core/texts.h"

namespace tensora {
namespace {

using Checked::Number;

// A direction cosine this small counts as zero when the sign of a direction is chosen.
constexpr double kZeroCosine = 1e-12;

// NaN and infinity raise different errors: an invalid operation for the first, an overflow for the
// second.
void RequireFinite(double value) {
    if (std::isnan(value)) Checked::RaiseInvalidOperation();
    if (std::isinf(value)) Checked::RaiseOverflow();
}

void RequireFinite(const StressTensor& t) {
    for (const double value : {t.sigmaX, t.sigmaY, t.sigmaZ, t.tauXY, t.tauYZ, t.tauZX}) RequireFinite(value);
}

// The rows of T.
std::array<std::array<double, 3>, 3> Rows(const StressTensor& t) {
    return {{{t.sigmaX, t.tauXY, t.tauZX}, {t.tauXY, t.sigmaY, t.tauYZ}, {t.tauZX, t.tauYZ, t.sigmaZ}}};
}

Number Dot(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return Number(a[0]) * b[0] + Number(a[1]) * b[1] + Number(a[2]) * b[2];
}

// The first cosine that is not zero made positive, so that the same tensor always gives the same direction.
Direction Signed(Direction d) {
    // Without the threshold, rounding noise would choose the sign: (1e-17, −0.6, 0.8) skips its
    // first cosine and becomes (−1e-17, 0.6, −0.8).
    const auto first = std::find_if(d.begin(), d.end(), [](double c) { return std::fabs(c) > kZeroCosine; });
    if (first != d.end() && *first < 0) {
        for (double& c : d) c = -c;
    }
    return d;
}

Direction Cross(const Direction& a, const Direction& b) {
    return {Checked::StoreDouble(Number(a[1]) * b[2] - Number(a[2]) * b[1]),
            Checked::StoreDouble(Number(a[2]) * b[0] - Number(a[0]) * b[2]),
            Checked::StoreDouble(Number(a[0]) * b[1] - Number(a[1]) * b[0])};
}

void Invariants(SpatialStressResult& r, const StressTensor& t) {
    const Number x = t.sigmaX, y = t.sigmaY, z = t.sigmaZ, xy = t.tauXY, yz = t.tauYZ, zx = t.tauZX;
    r.i1 = Checked::StoreDouble(x + y + z);
    r.i2 = Checked::StoreDouble(x * y + y * z + z * x - xy * xy - yz * yz - zx * zx);
    r.i3 = Checked::StoreDouble(x * y * z + Number(2) * xy * yz * zx - x * yz * yz - y * zx * zx - z * xy * xy);
}

// The eigenpairs in decreasing order; the first two directions signed, the third their cross product, so that
// the three are right-handed.
void Principal(SpatialStressResult& r, const StressTensor& t) {
    Eigen::Matrix3d matrix;
    const auto rows = Rows(t);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) matrix(i, j) = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }
    // The solver reads only the lower triangle, which suffices because Rows is symmetric. Its
    // eigenvectors are unit and mutually orthogonal even when principal stresses repeat.
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(matrix);
    if (solver.info() != Eigen::Success) Checked::RaiseInvalidOperation();
    for (int k = 0; k < 3; ++k) {
        // Eigen gives them in increasing order.
        const int column = 2 - k;
        r.principal[static_cast<std::size_t>(k)] = solver.eigenvalues()(column);
        for (int i = 0; i < 3; ++i) {
            r.directions[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = solver.eigenvectors()(i, column);
        }
    }
    for (const double value : r.principal) RequireFinite(value);
    for (const Direction& d : r.directions) {
        for (const double c : d) RequireFinite(c);
    }
    r.directions[0] = Signed(r.directions[0]);
    r.directions[1] = Signed(r.directions[1]);
    // The product of two orthogonal unit vectors is again unit and lies along the solver's third
    // vector, so it stays an eigenvector. Its sign follows from the first two and may leave a
    // negative leading cosine; passing it through Signed could break the right-handed order.
    r.directions[2] = Cross(r.directions[0], r.directions[1]);
}

}  // namespace

SpatialStressResult SolveSpatialStress(const StressTensor& tensor) {
    RequireFinite(tensor);
    SpatialStressResult r;
    Invariants(r, tensor);
    Principal(r, tensor);
    const Number s1 = r.principal[0], s2 = r.principal[1], s3 = r.principal[2];
    // The descending order makes this the largest half-difference, never negative. For principal
    // stresses 100, 20, −40 it is 70, and the octahedral stresses are 80 / 3 ≈ 26.67 and √29600 /
    // 3 ≈ 57.35.
    r.tauMax = Checked::StoreDouble((s1 - s3) * 0.5L);
    r.octahedralNormal = Checked::StoreDouble(Number(r.i1) / 3);
    const Number d12 = s1 - s2, d23 = s2 - s3, d31 = s3 - s1;
    r.octahedralShear = Checked::StoreDouble(Checked::Sqrt(d12 * d12 + d23 * d23 + d31 * d31) / 3);
    return r;
}

PlaneTraction StressOnPlane(const StressTensor& tensor, const Direction& normal) {
    RequireFinite(tensor);
    for (const double c : normal) RequireFinite(c);
    // The normal may have any length but zero: (1, 2, 2) has length 3 and becomes (1/3, 2/3, 2/3).
    // The zero test must precede the division.
    const Number length = Checked::Sqrt(Dot(normal, normal));
    if (length.Value() == 0) throw InputError(TENSORA_TR("SpatialStress", "Нормаль площадки не может быть нулевой"));
    PlaneTraction plane;
    for (std::size_t i = 0; i < 3; ++i) plane.normal[i] = Checked::StoreDouble(Number(normal[i]) / length);
    const auto rows = Rows(tensor);
    for (std::size_t i = 0; i < 3; ++i) plane.traction[i] = Checked::StoreDouble(Dot(rows[i], plane.normal));
    const Number sigma = Dot(plane.traction, plane.normal);
    plane.normalStress = Checked::StoreDouble(sigma);
    Number shearSquared = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // What remains of the traction once its normal part is removed. For σx = 100 alone and n =
        // (0.6, 0.8, 0), p = (60, 0, 0) and σν = 36; the remainders 38.4, −28.8 and 0 give τν =
        // 48.
        const Number part = Number(plane.traction[i]) - sigma * plane.normal[i];
        shearSquared = shearSquared + part * part;
    }
    plane.shearStress = Checked::StoreDouble(Checked::Sqrt(shearSquared));
    return plane;
}

}  // namespace tensora
