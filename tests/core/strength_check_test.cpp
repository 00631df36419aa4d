#include "core/strength_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>

#include "core/checked_math.h"
#include "core/errors.h"
#include "core/stress_solver.h"

namespace tensora {
namespace {

constexpr std::size_t I = 0, II = 1, III = 2, IV = 3, Mohr = 4;
constexpr std::array<const char*, 5> TheoryNames = {"I", "II", "III", "IV", "Mohr"};

constexpr double RelativeTolerance = 1e-15;

void ExpectClose(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * RelativeTolerance) << what;
}

void PrintTo(const StressInput& input, std::ostream* os) {
    os->precision(17);
    *os << "sigmaX " << input.sigmaX << ", sigmaY " << input.sigmaY << ", tauYX " << input.tauYX;
}

void PrintTo(const MaterialLimits& limits, std::ostream* os) {
    os->precision(17);
    *os << "[sigma t] " << limits.allowableTension << ", [sigma c] " << limits.allowableCompression << ", mu "
        << limits.poissonRatio;
}

// Every row is tagged with its theory, in order, and its utilisation and verdict follow from its σэкв and [σ].
void ExpectRowsInOrder(const StrengthCheck& check) {
    for (std::size_t i = 0; i < check.verdicts.size(); ++i) {
        const TheoryVerdict& v = check.verdicts[i];
        EXPECT_EQ(v.theory, static_cast<StrengthTheory>(i)) << TheoryNames[i];
        EXPECT_DOUBLE_EQ(v.utilisation, v.equivalentStress / v.allowableStress) << TheoryNames[i];
        EXPECT_EQ(v.holds, v.utilisation <= 1) << TheoryNames[i];
    }
}

// A beam element: σy = 0, normal stress σ and shear τ, solved by the solver. The textbook closed forms, with
// r = √(σ² + 4τ²): III = r, IV = √(σ² + 3τ²), II = (1 − μ)/2·σ + (1 + μ)/2·r, Mohr = (1 − k)/2·σ + (1 + k)/2·r.
struct BeamCase {
    double sigma, tau;
    MaterialLimits limits;
};

void PrintTo(const BeamCase& c, std::ostream* os) {
    *os << "sigma " << c.sigma << ", tau " << c.tau << ", ";
    PrintTo(c.limits, os);
}

class StrengthCheckBeamTest : public ::testing::TestWithParam<BeamCase> {};

TEST_P(StrengthCheckBeamTest, MatchesTheClosedForms) {
    const BeamCase& c = GetParam();
    const StrengthCheck check = CheckStrength(StressSolver::Solve({c.sigma, 0, c.tau, 0}).result, c.limits);

    const long double sigma = c.sigma;
    const long double tau = c.tau;
    const long double mu = c.limits.poissonRatio;
    const long double k = static_cast<long double>(c.limits.allowableTension) / c.limits.allowableCompression;
    const long double r = std::sqrt(sigma * sigma + 4 * tau * tau);
    // The stored principal stresses carry errors of the order of r, the scale of the state.
    const double tolerance = static_cast<double>(r) * 1e-14;

    EXPECT_NEAR(check.sigma1, static_cast<double>((sigma + r) / 2), tolerance);
    EXPECT_EQ(check.sigma2, 0);
    EXPECT_NEAR(check.sigma3, static_cast<double>((sigma - r) / 2), tolerance);
    EXPECT_NEAR(check.tauAbsMax, static_cast<double>(r / 2), tolerance);

    const std::array<long double, 5> expected = {
        0,  // I is checked on its own below
        (1 - mu) / 2 * sigma + (1 + mu) / 2 * r,
        r,
        std::sqrt(sigma * sigma + 3 * tau * tau),
        (1 - k) / 2 * sigma + (1 + k) / 2 * r,
    };
    for (const std::size_t i : {II, III, IV, Mohr}) {
        EXPECT_NEAR(check.verdicts[i].equivalentStress, static_cast<double>(expected[i]), tolerance) << TheoryNames[i];
        EXPECT_EQ(check.verdicts[i].allowableStress, c.limits.allowableTension) << TheoryNames[i];
    }
    ExpectRowsInOrder(check);
}

// [σр] ≠ [σс] and μ ≠ 0 in every row with shear, so that μ and k = [σр]/[σс] show in II and Mohr, and k
// taken the other way up misses.
INSTANTIATE_TEST_SUITE_P(Cases, StrengthCheckBeamTest, ::testing::Values(
    BeamCase{100, 40, {160, 480, 0.3}},
    BeamCase{-120, 50, {100, 300, 0.25}},
    BeamCase{0, 80, {150, 200, 0.5}},
    BeamCase{150, 0, {160, 400, 0.3}},
    BeamCase{-150, 0, {160, 400, 0.3}},
    BeamCase{235e6, -95e6, {160e6, 600e6, 0.28}},
    // Squares of these underflow a double.
    BeamCase{3e-200, 2e-200, {1e-199, 4e-199, 0.3}}));

// States whose principal stresses are known exactly, checked with [σр] = 160, [σс] = 400, μ = 0.25, k = 0.4.
// With both in-plane stresses of one sign the zero normal stress is σ1 or σ3, and the largest shear is half
// the largest magnitude, not half the in-plane difference.
constexpr MaterialLimits PrincipalLimits{160, 400, 0.25};
constexpr double RootOf30000 = 173.2050807568877293527446341505872;

struct PrincipalCase {
    std::string name;
    StressInput input;
    bool degenerate;
    double sigma1, sigma2, sigma3, tauAbsMax;
    std::array<double, 5> equivalent;
    double allowableI;
};

void PrintTo(const PrincipalCase& c, std::ostream* os) { *os << c.name; }

class StrengthCheckPrincipalTest : public ::testing::TestWithParam<PrincipalCase> {};

TEST_P(StrengthCheckPrincipalTest, OrdersThePrincipalStressesAndChecksEachTheory) {
    const PrincipalCase& c = GetParam();
    // A degenerate outcome still holds the principal stresses, which is all the check reads.
    const SolveOutcome outcome = StressSolver::Solve(c.input);
    ASSERT_EQ(outcome.degenerate, c.degenerate);
    const StrengthCheck check = CheckStrength(outcome.result, PrincipalLimits);

    ExpectClose(check.sigma1, c.sigma1, "sigma1");
    ExpectClose(check.sigma2, c.sigma2, "sigma2");
    ExpectClose(check.sigma3, c.sigma3, "sigma3");
    ExpectClose(check.tauAbsMax, c.tauAbsMax, "tauAbsMax");
    for (std::size_t i = 0; i < c.equivalent.size(); ++i) {
        ExpectClose(check.verdicts[i].equivalentStress, c.equivalent[i], TheoryNames[i]);
        const double allowable = i == I ? c.allowableI : PrincipalLimits.allowableTension;
        EXPECT_EQ(check.verdicts[i].allowableStress, allowable) << TheoryNames[i];
    }
    ExpectRowsInOrder(check);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrengthCheckPrincipalTest, ::testing::Values(
    PrincipalCase{"both positive", {200, 100, 0, 0}, false, 200, 100, 0, 100, {200, 175, 200, RootOf30000, 200}, 160},
    PrincipalCase{"both negative", {-200, -100, 0, 0}, false, 0, -100, -200, 100, {200, 75, 200, RootOf30000, 80}, 400},
    PrincipalCase{"pure shear", {0, 0, 100, 0}, false, 100, 0, -100, 100, {100, 125, 200, RootOf30000, 140}, 160},
    PrincipalCase{"degenerate, tension", {50, 50, 0, 0}, true, 50, 50, 0, 25, {50, 37.5, 50, 50, 50}, 160},
    PrincipalCase{"degenerate, compression", {-50, -50, 0, 0}, true, 0, -50, -50, 25, {50, 25, 50, 50, 20}, 400},
    PrincipalCase{"no stress", {0, 0, 0, 0}, true, 0, 0, 0, 0, {0, 0, 0, 0, 0}, 160}));

// Theory I holds σ1 against [σр] and −σ3 against [σс] and shows the one nearer its limit, which need not be
// the larger stress; tension on a tie.
struct GoverningCase {
    StressInput input;
    double tension, compression;
    double equivalent, allowable, utilisation;
    bool holds;
};

void PrintTo(const GoverningCase& c, std::ostream* os) {
    PrintTo(c.input, os);
    *os << ", [sigma t] " << c.tension << ", [sigma c] " << c.compression;
}

class StrengthCheckGoverningTest : public ::testing::TestWithParam<GoverningCase> {};

TEST_P(StrengthCheckGoverningTest, ShowsTheStressNearerItsLimit) {
    const GoverningCase& c = GetParam();
    const TheoryVerdict v =
        CheckStrength(StressSolver::Solve(c.input).result, {c.tension, c.compression, 0.3}).verdicts[I];

    EXPECT_EQ(v.theory, StrengthTheory::MaxNormalStress);
    EXPECT_EQ(v.equivalentStress, c.equivalent);
    EXPECT_EQ(v.allowableStress, c.allowable);
    ExpectClose(v.utilisation, c.utilisation, "utilisation");
    EXPECT_EQ(v.holds, c.holds);
}

// σ1 = 200, σ3 = −100, then σ1 = 100, σ3 = −200.
INSTANTIATE_TEST_SUITE_P(Cases, StrengthCheckGoverningTest, ::testing::Values(
    GoverningCase{{200, -100, 0, 0}, 250, 400, 200, 250, 0.8, true},
    GoverningCase{{200, -100, 0, 0}, 400, 150, 100, 150, 2.0 / 3, true},
    GoverningCase{{200, -100, 0, 0}, 200, 100, 200, 200, 1, true},
    GoverningCase{{200, -100, 0, 0}, 400, 100, 100, 100, 1, true},
    GoverningCase{{200, -100, 0, 0}, 400, std::nextafter(100.0, 0.0), 100, std::nextafter(100.0, 0.0), 1, false},
    GoverningCase{{100, -200, 0, 0}, 125, 400, 100, 125, 0.8, true},
    GoverningCase{{100, -200, 0, 0}, 100, 100, 200, 100, 2, false}));

// The safety factor is [σ] / σэкв of each row: theory I's against [σс] when compression governs; infinite where
// the theory's σэкв is 0 (no stress; theory II with μ = 0 under biaxial compression) or the factor exceeds a double.
struct SafetyCase {
    const char* name;
    StressInput input;
    MaterialLimits limits;
    std::array<double, 5> factors;
};

void PrintTo(const SafetyCase& c, std::ostream* os) { *os << c.name; }

class StrengthCheckSafetyTest : public ::testing::TestWithParam<SafetyCase> {};

TEST_P(StrengthCheckSafetyTest, IsTheAllowableOverTheEquivalentStress) {
    const SafetyCase& c = GetParam();
    const StrengthCheck check = CheckStrength(StressSolver::Solve(c.input).result, c.limits);
    for (std::size_t i = 0; i < c.factors.size(); ++i) {
        const double factor = check.verdicts[i].safetyFactor;
        if (std::isinf(c.factors[i])) {
            EXPECT_TRUE(std::isinf(factor) && factor > 0) << TheoryNames[i] << ": " << factor;
        } else {
            ExpectClose(factor, c.factors[i], TheoryNames[i]);
        }
    }
}

constexpr double Infinite = HUGE_VAL;

// Uniaxial tension 80 against 160: n = 2 for all. σ1 = 100, σ3 = −200 against [σр] = 400, [σс] = 250: theory I
// governed by compression, n = 250/200; II: 100 + 0.3·200 = 160; III: 300; IV: √(100² + 100·200 + 200²) = √70000;
// Mohr: 100 + 1.6·200 = 420. Biaxial compression −100, −50 with μ = 0: I 160/100, II 0/∞, III 160/100, IV
// √7500, Mohr k = 1: 100.
INSTANTIATE_TEST_SUITE_P(Cases, StrengthCheckSafetyTest, ::testing::Values(
    SafetyCase{"tension", {80, 0, 0, 0}, {160, 160, 0.3}, {2, 2, 2, 2, 2}},
    SafetyCase{"compression governs", {100, -200, 0, 0}, {400, 250, 0.3},
               {1.25, 2.5, 400.0 / 300, 400 / std::sqrt(70000.0), 400.0 / 420}},
    SafetyCase{"biaxial compression", {-100, -50, 0, 0}, {160, 160, 0},
               {1.6, Infinite, 1.6, 160 / std::sqrt(7500.0), 1.6}},
    SafetyCase{"no stress", {0, 0, 0, 0}, {160, 160, 0.3}, {Infinite, Infinite, Infinite, Infinite, Infinite}},
    SafetyCase{"beyond the doubles", {1E-320, 0, 0, 0}, {1E300, 1E300, 0.3},
               {Infinite, Infinite, Infinite, Infinite, Infinite}}));

// Uniaxial tension σ against [σр]: every theory gives σэкв = σ, so each row reaches a utilisation of exactly 1,
// and one unit in the last place beyond.
enum class AgainstOne { Below, Exactly, Above };

struct BoundaryCase {
    double sigma, tension;
    AgainstOne utilisation;
};

void PrintTo(const BoundaryCase& c, std::ostream* os) {
    os->precision(17);
    *os << "sigma " << c.sigma << ", [sigma t] " << c.tension;
}

class StrengthCheckBoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(StrengthCheckBoundaryTest, HoldsUpToAUtilisationOfOne) {
    const BoundaryCase& c = GetParam();
    StressResult result;
    result.SigmaMax = c.sigma;
    const StrengthCheck check = CheckStrength(result, {c.tension, 400, 0.3});

    for (std::size_t i = 0; i < check.verdicts.size(); ++i) {
        const TheoryVerdict& v = check.verdicts[i];
        EXPECT_EQ(v.equivalentStress, c.sigma) << TheoryNames[i];
        EXPECT_EQ(v.allowableStress, c.tension) << TheoryNames[i];
        switch (c.utilisation) {
        case AgainstOne::Below: EXPECT_LT(v.utilisation, 1) << TheoryNames[i]; break;
        case AgainstOne::Exactly: EXPECT_EQ(v.utilisation, 1) << TheoryNames[i]; break;
        case AgainstOne::Above: EXPECT_GT(v.utilisation, 1) << TheoryNames[i]; break;
        }
        EXPECT_EQ(v.holds, c.utilisation != AgainstOne::Above) << TheoryNames[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StrengthCheckBoundaryTest, ::testing::Values(
    BoundaryCase{160, 160, AgainstOne::Exactly},
    BoundaryCase{std::nextafter(160.0, 0.0), 160, AgainstOne::Below},
    BoundaryCase{std::nextafter(160.0, 200.0), 160, AgainstOne::Above},
    BoundaryCase{160, std::nextafter(160.0, 0.0), AgainstOne::Above}));

// The largest stresses whose results all fit are checked: IV's squares would overflow a double.
struct LargestCase {
    std::string name;
    StressInput input;
    double sigma1, sigma2, sigma3;
    std::array<double, 5> equivalent;
};

void PrintTo(const LargestCase& c, std::ostream* os) { *os << c.name; }

class StrengthCheckLargestTest : public ::testing::TestWithParam<LargestCase> {};

TEST_P(StrengthCheckLargestTest, ChecksStressesWhoseResultsFit) {
    const LargestCase& c = GetParam();
    const StrengthCheck check = CheckStrength(StressSolver::Solve(c.input).result, {DBL_MAX, DBL_MAX, 0.5});

    EXPECT_EQ(check.sigma1, c.sigma1);
    EXPECT_EQ(check.sigma2, c.sigma2);
    EXPECT_EQ(check.sigma3, c.sigma3);
    ExpectClose(check.tauAbsMax, DBL_MAX / 2, "tauAbsMax");
    for (std::size_t i = 0; i < c.equivalent.size(); ++i) {
        ExpectClose(check.verdicts[i].equivalentStress, c.equivalent[i], TheoryNames[i]);
    }
}

const double ThreeQuarters = DBL_MAX / 4 * 3;
const double RootOfThreeQuarters = static_cast<double>(DBL_MAX * std::sqrt(0.75L));

INSTANTIATE_TEST_SUITE_P(Cases, StrengthCheckLargestTest, ::testing::Values(
    LargestCase{"tension", {DBL_MAX, DBL_MAX / 2, 0, 0}, DBL_MAX, DBL_MAX / 2, 0, {DBL_MAX, ThreeQuarters, DBL_MAX, RootOfThreeQuarters, DBL_MAX}},
    LargestCase{"compression", {-DBL_MAX, -DBL_MAX / 2, 0, 0}, 0, -DBL_MAX / 2, -DBL_MAX, {DBL_MAX, ThreeQuarters, DBL_MAX, RootOfThreeQuarters, DBL_MAX}},
    LargestCase{"degenerate", {DBL_MAX, DBL_MAX, 0, 0}, DBL_MAX, DBL_MAX, 0, {DBL_MAX, DBL_MAX / 2, DBL_MAX, DBL_MAX, DBL_MAX}}));

// Steps that overflow, and the divisions by a zero limit, which the window never passes but which must still
// fault with the program's message rather than give an infinity.
struct FaultCase {
    std::string name;
    StressInput input;
    MaterialLimits limits;
    std::string message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class StrengthCheckFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(StrengthCheckFaultTest, RaisesTheProgramsMessage) {
    const FaultCase& c = GetParam();
    const StressResult result = StressSolver::Solve(c.input).result;
    try {
        CheckStrength(result, c.limits);
        ADD_FAILURE() << "no error";
    } catch (const ArithmeticError& e) {
        EXPECT_EQ(e.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StrengthCheckFaultTest, ::testing::Values(
    FaultCase{"III: sigma1 - sigma3 beyond a double", {DBL_MAX, -DBL_MAX, 0, 0}, {DBL_MAX, DBL_MAX, 0}, Checked::OverflowMessage},
    FaultCase{"Mohr: k sigma3 beyond a double", {0, -1, 0, 0}, {1e10, 1e-300, 0.3}, Checked::OverflowMessage},
    FaultCase{"utilisation beyond a double", {1e300, 0, 0, 0}, {1e-10, 1e300, 0.3}, Checked::OverflowMessage},
    FaultCase{"zero [sigma t]", {100, 0, 0, 0}, {0, 400, 0.3}, Checked::DivisionByZeroMessage},
    FaultCase{"zero [sigma c]", {-100, 0, 0, 0}, {160, 0, 0.3}, Checked::DivisionByZeroMessage},
    FaultCase{"zero [sigma t], no stress", {0, 0, 0, 0}, {0, 400, 0.3}, Checked::InvalidOperationMessage}));

}  // namespace
}  // namespace tensora
