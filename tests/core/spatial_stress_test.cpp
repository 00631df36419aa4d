#include "core/spatial_stress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <random>

#include "core/errors.h"
#include "core/strength_check.h"
#include "core/stress_solver.h"

namespace tensora {
namespace {

double Frobenius(const StressTensor& t) {
    return std::sqrt(t.sigmaX * t.sigmaX + t.sigmaY * t.sigmaY + t.sigmaZ * t.sigmaZ +
                     2 * (t.tauXY * t.tauXY + t.tauYZ * t.tauYZ + t.tauZX * t.tauZX));
}

// T·v written out, independently of the code.
std::array<double, 3> Times(const StressTensor& t, const Direction& v) {
    return {t.sigmaX * v[0] + t.tauXY * v[1] + t.tauZX * v[2], t.tauXY * v[0] + t.sigmaY * v[1] + t.tauYZ * v[2],
            t.tauZX * v[0] + t.tauYZ * v[1] + t.sigmaZ * v[2]};
}

double DotOf(const Direction& a, const Direction& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Each direction is its stress's eigenvector, the three are orthonormal and right-handed, the stresses decrease.
void ExpectEigenpairs(const StressTensor& t, const SpatialStressResult& r) {
    const double tolerance = 1e-11 * std::max(Frobenius(t), 1.0);
    EXPECT_GE(r.principal[0], r.principal[1]);
    EXPECT_GE(r.principal[1], r.principal[2]);
    for (std::size_t k = 0; k < 3; ++k) {
        const std::array<double, 3> tv = Times(t, r.directions[k]);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(tv[i], r.principal[k] * r.directions[k][i], tolerance) << "direction " << k;
        }
        for (std::size_t j = 0; j < 3; ++j) {
            EXPECT_NEAR(DotOf(r.directions[k], r.directions[j]), k == j ? 1.0 : 0.0, 1e-12) << k << ", " << j;
        }
    }
    const Direction& a = r.directions[0];
    const Direction& b = r.directions[1];
    const Direction& c = r.directions[2];
    const double handedness =
        DotOf({a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}, c);
    EXPECT_NEAR(handedness, 1.0, 1e-12);
}

// The standard assignment: σx = −55, σy = 20, σz = −65, τxy = 30, τyz = −25, τzx = −10 MPa gives σ1 = 37,58,
// σ2 = −65,34, σ3 = −72,24.
TEST(SpatialStressTest, SolvesThePublishedAssignment) {
    const StressTensor t{-55, 20, -65, 30, -25, -10};
    const SpatialStressResult r = SolveSpatialStress(t);
    EXPECT_DOUBLE_EQ(r.i1, -100);
    EXPECT_DOUBLE_EQ(r.i2, -55.0 * 20 + 20.0 * -65 + -65.0 * -55 - 900 - 625 - 100);
    EXPECT_NEAR(r.principal[0], 37.58, 0.005);
    EXPECT_NEAR(r.principal[1], -65.34, 0.005);
    EXPECT_NEAR(r.principal[2], -72.24, 0.005);
    EXPECT_NEAR(r.principal[0] + r.principal[1] + r.principal[2], r.i1, 1e-12);
    EXPECT_NEAR(r.principal[0] * r.principal[1] * r.principal[2], r.i3, 1e-9);
    EXPECT_NEAR(r.tauMax, (r.principal[0] - r.principal[2]) / 2, 1e-13);
    EXPECT_NEAR(r.octahedralNormal, -100.0 / 3, 1e-13);
    ExpectEigenpairs(t, r);
}

// [[3, 2, 0], [2, 3, 0], [0, 0, 1]]: 5, 1, 1, σ1 along (1, 1, 0)/√2 with its first cosine positive.
TEST(SpatialStressTest, FindsARepeatedRoot) {
    const StressTensor t{3, 3, 1, 2, 0, 0};
    const SpatialStressResult r = SolveSpatialStress(t);
    EXPECT_NEAR(r.principal[0], 5, 1e-11 * Frobenius(t));
    EXPECT_NEAR(r.principal[1], 1, 1e-11 * Frobenius(t));
    EXPECT_NEAR(r.principal[2], 1, 1e-11 * Frobenius(t));
    EXPECT_NEAR(r.directions[0][0], std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(r.directions[0][1], std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(r.directions[0][2], 0, 1e-12);
    ExpectEigenpairs(t, r);
}

struct TensorCase {
    const char* what;
    StressTensor tensor;
};
void PrintTo(const TensorCase& c, std::ostream* os) { *os << c.what; }

class SpatialStressEigenTest : public ::testing::TestWithParam<TensorCase> {};

// Near repeated roots, where the cubic's trigonometric solution loses half its digits, the pairs still hold.
TEST_P(SpatialStressEigenTest, GivesOrthonormalEigenpairs) {
    ExpectEigenpairs(GetParam().tensor, SolveSpatialStress(GetParam().tensor));
}

INSTANTIATE_TEST_SUITE_P(Cases, SpatialStressEigenTest, ::testing::Values(
    TensorCase{"hydrostatic", {-80, -80, -80, 0, 0, 0}},
    TensorCase{"nearly hydrostatic", {100, 100 + 1e-9, 100 - 2e-9, 1e-10, -3e-10, 2e-10}},
    TensorCase{"two nearly equal", {50, 50 + 1e-7, 10, 1e-8, 0, 0}},
    TensorCase{"pure shear in every plane", {0, 0, 0, 40, 40, 40}},
    TensorCase{"zero", {0, 0, 0, 0, 0, 0}},
    TensorCase{"large", {1e100, -3e99, 2e99, 5e99, -1e99, 7e98}},
    TensorCase{"tiny", {1e-300, -3e-301, 2e-301, 5e-301, -1e-301, 7e-302}}));

// Tensors from a fixed generator (its raw 64-bit outputs, the same on every machine).
TEST(SpatialStressTest, RandomTensorsGiveEigenpairs) {
    std::mt19937_64 generator(20270105);
    const auto component = [&generator] {
        return static_cast<double>(static_cast<std::int64_t>(generator() >> 11) - (std::int64_t{1} << 52)) /
               static_cast<double>(std::int64_t{1} << 44);
    };
    for (int n = 0; n < 200; ++n) {
        const StressTensor t{component(), component(), component(), component(), component(), component()};
        const SpatialStressResult r = SolveSpatialStress(t);
        ExpectEigenpairs(t, r);
        EXPECT_NEAR(r.principal[0] + r.principal[1] + r.principal[2], r.i1, 1e-11 * Frobenius(t));
    }
}

// The plane state embedded: σ1, σ2, σ3 are SigmaMax, SigmaMin and 0 in order (τxy = −τyx in the plane state's sign).
TEST(SpatialStressTest, EmbedsThePlaneState) {
    for (const StressInput input :
         {StressInput{300, 80, 120, 30}, StressInput{-50, 30, 40, 30}, StressInput{-200, -100, 10, 0}}) {
        const StressResult plane = StressSolver::Solve(input).result;
        const SpatialStressResult r = SolveSpatialStress({input.sigmaX, input.sigmaY, 0, -input.tauYX, 0, 0});
        std::array<double, 3> expected{plane.SigmaMax, plane.SigmaMin, 0};
        std::ranges::sort(expected, std::greater<>());
        const double tolerance = 1e-11 * Frobenius({input.sigmaX, input.sigmaY, 0, input.tauYX, 0, 0});
        for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(r.principal[k], expected[k], tolerance) << input.sigmaX;
    }
}

// On a principal plane the stress is σk and no shear; on the octahedral plane σокт and τокт.
TEST(SpatialStressTest, StressOnPrincipalAndOctahedralPlanes) {
    const StressTensor t{-55, 20, -65, 30, -25, -10};
    const SpatialStressResult r = SolveSpatialStress(t);
    for (std::size_t k = 0; k < 3; ++k) {
        const PlaneTraction plane = StressOnPlane(t, r.directions[k]);
        EXPECT_NEAR(plane.normalStress, r.principal[k], 1e-11 * Frobenius(t));
        EXPECT_NEAR(plane.shearStress, 0, 1e-11 * Frobenius(t));
    }
    // Equally inclined to the principal directions.
    Direction equal{};
    for (std::size_t i = 0; i < 3; ++i) equal[i] = r.directions[0][i] + r.directions[1][i] + r.directions[2][i];
    const PlaneTraction octahedral = StressOnPlane(t, equal);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(DotOf(octahedral.normal, r.directions[k]), 1 / std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(octahedral.normalStress, r.octahedralNormal, 1e-12);
    EXPECT_NEAR(octahedral.shearStress, r.octahedralShear, 1e-11);
    // p = T·n on the plane x: the first column.
    const PlaneTraction x = StressOnPlane(t, {3, 0, 0});
    EXPECT_EQ(x.traction, (std::array<double, 3>{-55, 30, -10}));
    EXPECT_EQ(x.normalStress, -55);
    EXPECT_DOUBLE_EQ(x.shearStress, std::sqrt(30.0 * 30 + 10 * 10));
}

TEST(SpatialStressTest, RefusesWhatItCannotSolve) {
    EXPECT_THROW(StressOnPlane({1, 2, 3, 0, 0, 0}, {0, 0, 0}), InputError);
    EXPECT_THROW(SolveSpatialStress({std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0, 0}), ArithmeticError);
    EXPECT_THROW(SolveSpatialStress({0, std::numeric_limits<double>::infinity(), 0, 0, 0, 0}), ArithmeticError);
    // The invariants overflow where the eigensolver would report σ1 = inf as a success, and where their products
    // leave a double's range.
    EXPECT_THROW(SolveSpatialStress({1e308, 1e308, 1, 1e308, 0, 0}), ArithmeticError);
    EXPECT_THROW(SolveSpatialStress({1e300, -3e299, 2e299, 5e299, -1e299, 7e298}), ArithmeticError);
    EXPECT_THROW(StressOnPlane({1e308, 1e308, 0, 1e308, 0, 0}, {1, 1, 0}), ArithmeticError);
}

// The spatial check of a plane state's three stresses, in any order, is the plane state's check.
TEST(SpatialStressTest, PrincipalStrengthCheckIsThePlaneOne) {
    const MaterialLimits limits{160, 120, 0.3};
    const StressResult plane = StressSolver::Solve({-50, 30, 40, 30}).result;
    const StrengthCheck expected = CheckStrength(plane, limits);
    for (const auto& [a, b, c] :
         {std::array{plane.SigmaMax, plane.SigmaMin, 0.0}, std::array{0.0, plane.SigmaMin, plane.SigmaMax},
          std::array{plane.SigmaMin, 0.0, plane.SigmaMax}}) {
        const StrengthCheck check = CheckPrincipalStrength(a, b, c, limits);
        EXPECT_EQ(check.sigma1, expected.sigma1);
        EXPECT_EQ(check.sigma3, expected.sigma3);
        EXPECT_EQ(check.tauAbsMax, expected.tauAbsMax);
        for (std::size_t i = 0; i < expected.verdicts.size(); ++i) {
            EXPECT_EQ(check.verdicts[i].equivalentStress, expected.verdicts[i].equivalentStress) << i;
            EXPECT_EQ(check.verdicts[i].holds, expected.verdicts[i].holds) << i;
        }
    }
}

}  // namespace
}  // namespace tensora
