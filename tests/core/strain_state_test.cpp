/*
 * Checks the strain calculations against published examples, random round trips and the edges of
 * their input. Stress becomes strain and energy through Hooke's law, and strain becomes stress
 * again; gauge readings are reduced to a plane strain, which then yields principal strains and
 * plane stresses. The last test separates input that describes no material or rosette (InputError)
 * from values that are not finite or overflow (ArithmeticError).
 */
#include "core/strain_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/errors.h"

namespace tensora {
namespace {

// A block under σx = 12 000, σy = −4 000, σz = −1 000 psi, E = 10 400 ksi, μ = 0.33: εx = 1312.5 × 10⁻⁶,
// θ = 228.8 × 10⁻⁶, u = 9.517 psi (in·lb/in³).
TEST(StrainStateTest, thePublishedBlockGivesItsStrainsAndEnergy) {
    // E is in psi like the stresses, so the strains come out as plain ratios: εx = (12000 + 0.33 ·
    // 5000) / 10.4e6 = 1312.5e-6.
    const ElasticConstants material{10.4e6, 0.33};
    const StressTensor stress{12000, -4000, -1000, 0, 0, 0};
    const StrainTensor strain = StrainFromStress(stress, material);
    EXPECT_NEAR(strain.epsX, 1312.5e-6, 1e-15);
    EXPECT_NEAR(strain.epsY, -7630 / 10.4e6, 1e-15);
    EXPECT_NEAR(strain.epsZ, -350e-6, 1e-15);
    const StrainEnergy energy = StrainEnergyOf(stress, material);
    // The exact value is 0.34 · 7000 / 10.4e6 = 228.846e-6; the tolerance only just covers the
    // rounding of the published 228.8.
    EXPECT_NEAR(energy.volumetricStrain, 228.8e-6, 0.05e-6);
    EXPECT_NEAR(energy.total, 9.517, 0.0005);
    // (1 − 2μ)(σx + σy + σz)² / (6E) = 0.34 · 7000² / 62.4e6.
    EXPECT_NEAR(energy.volumeChange, 0.34 * 49e6 / 62.4e6, 1e-12);
    EXPECT_NEAR(energy.shapeChange, energy.total - energy.volumeChange, 1e-12);
}

// A 0°/45°/90° rosette reading 770, 1180, −350 µε on a material of E = 70 GPa, μ = 0.33: ε1 = 1330.0 µε at 30.0°,
// σ1 = 80.89 MPa.
TEST(StrainStateTest, thePublishedRosetteGivesItsPrincipalStrainsAndStresses) {
    const PlaneStrain strain = ReduceRosette({{0, 45, 90}, {770e-6, 1180e-6, -350e-6}});
    EXPECT_NEAR(strain.epsX, 770e-6, 1e-15);
    EXPECT_NEAR(strain.epsY, -350e-6, 1e-15);
    // For gauges at 0°, 45° and 90° the shear is 2·1180 − 770 − (−350) = 1940 µε.
    EXPECT_NEAR(strain.gammaXY, 1940e-6, 1e-15);
    const PrincipalStrains principal = PrincipalStrainsOf(strain);
    EXPECT_NEAR(principal.eps1, 1330.0e-6, 0.05e-6);
    // The principal strains keep the sum εx + εy = 770 − 350 = 420 µε.
    EXPECT_NEAR(principal.eps2, 420e-6 - principal.eps1, 1e-15);
    EXPECT_NEAR(principal.gammaMax, principal.eps1 - principal.eps2, 1e-15);
    EXPECT_NEAR(principal.angleDeg, 30.0, 0.05);
    // E in MPa gives stresses in MPa. The centre is 70000 · 210e-6 / 0.67 = 21.94 and the radius
    // 70000 · 1120.04e-6 / 1.33 = 58.95, together 80.89.
    const StressTensor stress = PlaneStressFromStrain(strain, {70000, 0.33});
    const double centre = (stress.sigmaX + stress.sigmaY) / 2;
    const double radius = std::hypot((stress.sigmaX - stress.sigmaY) / 2, stress.tauXY);
    EXPECT_NEAR(centre + radius, 80.89, 0.005);
    EXPECT_EQ(stress.sigmaZ, 0);
}

// Any three directions give back the strain they read, the 0°/60°/120° delta rosette among them.
TEST(StrainStateTest, aRosetteAtAnyAnglesReadsBackItsStrain) {
    // The fixed seed lets a failing trial, named by its number, be run again.
    std::mt19937_64 random(29);
    std::uniform_real_distribution<double> strainOf(-3e-3, 3e-3), angleOf(-360, 360);
    for (int trial = 0; trial < 500; ++trial) {
        const PlaneStrain given{strainOf(random), strainOf(random), strainOf(random)};
        RosetteGauges gauges;
        gauges.anglesDeg = trial == 0 ? std::array<double, 3>{0, 60, 120}
                                      : std::array<double, 3>{angleOf(random), angleOf(random), angleOf(random)};
        // The angle between two gauge lines, 0° to 90°: a gauge reads the same when turned by
        // 180°. For 350° and 10° the difference 340 leaves 160, and the smaller of 160 and 20 is
        // 20.
        const auto apart = [](double a, double b) {
            const double d = std::fmod(std::fabs(a - b), 180.0);
            return std::min(d, 180 - d);
        };
        // Nearly parallel gauges give nearly the same equation, which magnifies rounding beyond
        // the 1e-12 allowed below.
        if (apart(gauges.anglesDeg[0], gauges.anglesDeg[1]) < 10 ||
            apart(gauges.anglesDeg[1], gauges.anglesDeg[2]) < 10 ||
            apart(gauges.anglesDeg[0], gauges.anglesDeg[2]) < 10)
            continue;
        for (std::size_t i = 0; i < 3; ++i) {
            const double t = gauges.anglesDeg[i] * std::acos(-1.0) / 180;
            // The strain along direction t, with the full γxy: at 45° it is (εx + εy + γxy) / 2.
            gauges.strains[i] = given.epsX * std::cos(t) * std::cos(t) + given.epsY * std::sin(t) * std::sin(t) +
                                given.gammaXY * std::sin(t) * std::cos(t);
        }
        const PlaneStrain read = ReduceRosette(gauges);
        EXPECT_NEAR(read.epsX, given.epsX, 1e-12) << trial;
        EXPECT_NEAR(read.epsY, given.epsY, 1e-12) << trial;
        EXPECT_NEAR(read.gammaXY, given.gammaXY, 1e-12) << trial;
    }
}

// Hooke's law both ways over random states, and u = ½σ:ε written out.
TEST(StrainStateTest, hookesLawGoesBothWays) {
    std::mt19937_64 random(30);
    // The ratios stop short of −1 and 0.5, where 1 + μ and 1 − 2μ reach zero and stress no longer
    // follows from strain.
    std::uniform_real_distribution<double> stressOf(-500, 500), ratioOf(-0.9, 0.49);
    for (int trial = 0; trial < 500; ++trial) {
        const StressTensor s{stressOf(random), stressOf(random), stressOf(random),
                             stressOf(random), stressOf(random), stressOf(random)};
        const ElasticConstants material{200000, ratioOf(random)};
        const StrainTensor e = StrainFromStress(s, material);
        const StressTensor back = StressFromStrain(e, material);
        // The first element spells out std::pair so that the list's type can be deduced; bare
        // braces have none.
        for (const auto& [a, b] : {std::pair{s.sigmaX, back.sigmaX},
                                   {s.sigmaY, back.sigmaY},
                                   {s.sigmaZ, back.sigmaZ},
                                   {s.tauXY, back.tauXY},
                                   {s.tauYZ, back.tauYZ},
                                   {s.tauZX, back.tauZX}}) {
            // The way back divides by 1 − 2μ, so the tolerance widens towards 0.5: at μ = 0.49 it
            // is 51e-9.
            EXPECT_NEAR(a, b, 1e-9 * (1 + 1 / (1 - 2 * material.poissonRatio))) << trial;
        }
        // The γ values are full shear angles, twice the tensor's shear components, so each shear
        // product enters once.
        const double work = s.sigmaX * e.epsX + s.sigmaY * e.epsY + s.sigmaZ * e.epsZ + s.tauXY * e.gammaXY +
                            s.tauYZ * e.gammaYZ + s.tauZX * e.gammaZX;
        EXPECT_NEAR(StrainEnergyOf(s, material).total, work / 2, 1e-12) << trial;
    }
}

// Equal principal strains leave the direction free: ε1 is taken along x. Along y when εy is the larger.
TEST(StrainStateTest, principalDirectionsAtTheEdgesOfTheirRange) {
    EXPECT_EQ(PrincipalStrainsOf({100e-6, 100e-6, 0}).angleDeg, 0);
    EXPECT_EQ(PrincipalStrainsOf({100e-6, 300e-6, 0}).angleDeg, 90);
    // The sign of a zero shear matters to atan2: with a negative εx − εy, −0.0 gives −180°, which
    // halves to −90° instead of 90°.
    EXPECT_EQ(PrincipalStrainsOf({100e-6, 300e-6, -0.0}).angleDeg, 90);
    EXPECT_NEAR(PrincipalStrainsOf({0, 0, 200e-6}).angleDeg, 45, 1e-12);
    EXPECT_NEAR(PrincipalStrainsOf({0, 0, -200e-6}).angleDeg, -45, 1e-12);
    // A shear that is a rounding rest below zero along y: ε1 is still at 90°, never at −90°.
    for (const double rest : {-1e-30, -1e-300, -5e-324})
        EXPECT_EQ(PrincipalStrainsOf({100e-6, 300e-6, rest}).angleDeg, 90);
}

TEST(StrainStateTest, refusesWhatDoesNotDescribeAMaterialOrARosette) {
    const StressTensor stress{100, 0, 0, 0, 0, 0};
    for (const ElasticConstants bad :
         {ElasticConstants{0, 0.3}, ElasticConstants{-1, 0.3}, ElasticConstants{1, -1}, ElasticConstants{1, 0.51}}) {
        EXPECT_THROW(StrainFromStress(stress, bad), InputError) << bad.youngModulus << " " << bad.poissonRatio;
        EXPECT_THROW(PlaneStressFromStrain({}, bad), InputError);
    }
    // Incompressible: the strains follow from the stresses, not the other way.
    EXPECT_NO_THROW(StrainFromStress(stress, {1, 0.5}));
    // Plane stress divides by 1 − μ², which is 0.75 here, so the incompressible material is
    // accepted.
    EXPECT_NO_THROW(PlaneStressFromStrain({1e-3, 0, 0}, {1, 0.5}));
    EXPECT_THROW(StressFromStrain({}, {1, 0.5}), InputError);
    // Two gauges too close in direction are refused: 0° and 0.5°; 0° and 180.5°, again 0.5° apart;
    // 10° and −170°, the same line.
    for (const std::array<double, 3> angles : {std::array<double, 3>{0, 0.5, 90}, std::array<double, 3>{0, 45, 180.5},
                                               std::array<double, 3>{10, 100, -170}}) {
        EXPECT_THROW(ReduceRosette({angles, {0, 0, 0}}), InputError) << angles[1] << " " << angles[2];
    }
    // 1.5° apart is accepted, so the limit lies between 0.5° and 1.5°.
    EXPECT_NO_THROW(ReduceRosette({{0, 1.5, 90}, {0, 0, 0}}));
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(StrainFromStress({nan, 0, 0, 0, 0, 0}, {1, 0.3}), ArithmeticError);
    EXPECT_THROW(ReduceRosette({{0, 45, 90}, {inf, 0, 0}}), ArithmeticError);
    // Finite input can overflow too: the sum of two of these stresses, 2e308, is beyond a double.
    EXPECT_THROW(StrainFromStress({1e308, 1e308, 1e308, 0, 0, 0}, {1e-300, 0.3}), ArithmeticError);
    // A ratio that is not a number counts as an arithmetic fault, unlike the out-of-range ratios
    // above.
    EXPECT_THROW(StrainFromStress(stress, {nan, 0.3}), ArithmeticError);
}

}  // namespace
}  // namespace tensora
