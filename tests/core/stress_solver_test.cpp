#include "core/stress_solver.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <string_view>

#include "core/checked_math.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

constexpr double RelativeTolerance = 1e-15;
// A difference of nearly equal values keeps the error of its extended-precision operands, about 1e-19
// near 1, as an absolute error.
constexpr double AbsoluteTolerance = 1e-19;

void ExpectClose(double actual, double expected, std::string_view field) {
    EXPECT_NEAR(actual, expected, std::fmax(std::fabs(expected) * RelativeTolerance, AbsoluteTolerance)) << field;
}

StressResult SolveComplete(const StressInput& input) {
    const SolveOutcome outcome = StressSolver::Solve(input);
    EXPECT_FALSE(outcome.degenerate);
    return outcome.result;
}

// Reference values computed to 40 digits from the exact entries.
TEST(StressSolverTest, DefaultInputGivesEveryQuantity) {
    const StressResult r = SolveComplete({300, 80, 120, 30});

    EXPECT_EQ(r.SigmaX, 300);
    EXPECT_EQ(r.SigmaY, 80);
    EXPECT_EQ(r.TauYX, 120);
    EXPECT_EQ(r.TauXY, -120);
    EXPECT_EQ(r.Sigma0, 190);
    ExpectClose(r.Alfa, 0.5235987755982988730771072305465838, "Alfa");
    ExpectClose(r.R, 162.7882059609970638735301590998383, "R");
    ExpectClose(r.TauMax, 162.7882059609970638735301590998383, "TauMax");
    ExpectClose(r.TauMin, -162.7882059609970638735301590998383, "TauMin");
    ExpectClose(r.SigmaMax, 352.7882059609970638735301590998383, "SigmaMax");
    ExpectClose(r.SigmaMin, 27.21179403900293612646984090016167, "SigmaMin");
    ExpectClose(r.AlfaSM, -23.74477646099957792538505837814281, "AlfaSM");
    ExpectClose(r.AlfaTM, 21.25522353900042207461494162185719, "AlfaTM");
    ExpectClose(r.SigmaX1, 141.0769515458673623883532195096477, "SigmaX1");
    ExpectClose(r.SigmaY1, 238.9230484541326376116467804903523, "SigmaY1");
    ExpectClose(r.TauY1X1, 155.2627944162882511440095487828230, "TauY1X1");
    ExpectClose(r.TauX1Y1, -155.2627944162882511440095487828230, "TauX1Y1");
}

TEST(StressSolverTest, ZeroAngleLeavesTheGivenStressesOnTheTurnedPlanes) {
    const StressResult r = SolveComplete({300, 80, 120, 0});

    EXPECT_EQ(r.Alfa, 0);
    EXPECT_EQ(r.SigmaX1, 300);
    EXPECT_EQ(r.SigmaY1, 80);
    EXPECT_EQ(r.TauY1X1, 120);
    EXPECT_EQ(r.TauX1Y1, -120);
}

// The circle and its principal points, including the states where the divisor of the principal angle,
// the stored SigmaMax minus sigmaY, is zero and the angle takes the limit of its formula.
struct PrincipalCase {
    StressInput input;
    double sigmaMax, sigmaMin, r, alfaSMDeg, alfaTMDeg;
};

void PrintTo(const PrincipalCase& c, std::ostream* os) {
    *os << "sigmaX " << c.input.sigmaX << ", sigmaY " << c.input.sigmaY << ", tauYX " << c.input.tauYX;
}

class StressSolverPrincipalTest : public ::testing::TestWithParam<PrincipalCase> {};

TEST_P(StressSolverPrincipalTest, FindsPrincipalStressesAndTheirPlanes) {
    const PrincipalCase& c = GetParam();
    const StressResult r = SolveComplete(c.input);

    ExpectClose(r.SigmaMax, c.sigmaMax, "SigmaMax");
    ExpectClose(r.SigmaMin, c.sigmaMin, "SigmaMin");
    ExpectClose(r.R, c.r, "R");
    ExpectClose(r.TauMax, c.r, "TauMax");
    ExpectClose(r.TauMin, -c.r, "TauMin");
    ExpectClose(r.Sigma0, (c.input.sigmaX + c.input.sigmaY) / 2, "Sigma0");
    ExpectClose(r.AlfaSM, c.alfaSMDeg, "AlfaSM");
    ExpectClose(r.AlfaTM, c.alfaTMDeg, "AlfaTM");
}

INSTANTIATE_TEST_SUITE_P(Cases, StressSolverPrincipalTest, ::testing::Values(
    PrincipalCase{{300, 80, 0, 0}, 300, 80, 110, 0, 45},
    PrincipalCase{{100, 100, 50, 0}, 150, 50, 50, -45, 0},
    PrincipalCase{{100, 100, -50, 0}, 150, 50, 50, 45, 90},
    PrincipalCase{{-20, 60, 30, 0}, 70, -30, 50, -71.56505117707798935157219372045329, -26.56505117707798935157219372045329},
    // SigmaMax equals sigmaY exactly: tauYX = 0 with sigmaX below sigmaY ...
    PrincipalCase{{80, 300, 0, 0}, 300, 80, 110, 90, 135},
    PrincipalCase{{80, 300, -0.0, 0}, 300, 80, 110, 90, 135},
    // ... or a tauYX too small to move the stored SigmaMax off sigmaY; its sign picks the side of the limit.
    PrincipalCase{{0, 1, 1e-8, 0}, 1, -1e-16, 0.5, -90, -45},
    PrincipalCase{{0, 1, -1e-8, 0}, 1, -1e-16, 0.5, 90, 135}));

TEST(StressSolverTest, UniaxialStateWithoutShearHasANegativeZeroPrincipalAngle) {
    const StressResult r = SolveComplete({300, 80, 0, 0});

    EXPECT_EQ(r.AlfaSM, 0);
    EXPECT_TRUE(std::signbit(r.AlfaSM));
    EXPECT_EQ(r.AlfaTM, 45);
}

TEST(StressSolverTest, EqualNormalStressesWithoutShearAreDegenerate) {
    const SolveOutcome outcome = StressSolver::Solve({50, 50, 0, 30});

    ASSERT_TRUE(outcome.degenerate);
    const StressResult& r = outcome.result;
    EXPECT_EQ(r.SigmaX, 50);
    EXPECT_EQ(r.SigmaY, 50);
    EXPECT_EQ(r.TauYX, 0);
    EXPECT_EQ(r.TauXY, 0);
    ExpectClose(r.Alfa, 0.5235987755982988730771072305465838, "Alfa");
    EXPECT_EQ(r.SigmaMax, 50);
    EXPECT_EQ(r.SigmaMin, 50);
    // Nothing after the test is formed.
    EXPECT_EQ(r.Sigma0, 0);
    EXPECT_EQ(r.R, 0);
    EXPECT_EQ(r.AlfaSM, 0);
    EXPECT_EQ(r.AlfaTM, 0);
    EXPECT_EQ(r.TauMax, 0);
    EXPECT_EQ(r.SigmaX1, 0);
    EXPECT_EQ(r.TauX1Y1, 0);
}

// The test is made on the stored doubles: a radius that vanishes in the stored extremes is degenerate,
// one that moves them is not.
TEST(StressSolverTest, DegenerateTestReadsTheStoredExtremes) {
    EXPECT_TRUE(StressSolver::Solve({50, 50, 1e-20, 0}).degenerate);
    EXPECT_TRUE(StressSolver::Solve({0, 0, 0, 0}).degenerate);

    const SolveOutcome moved = StressSolver::Solve({50, 50, 1e-14, 0});
    ASSERT_FALSE(moved.degenerate);
    EXPECT_GT(moved.result.SigmaMax, 50);
    EXPECT_LT(moved.result.SigmaMin, 50);
    EXPECT_TRUE(std::isfinite(moved.result.AlfaSM));
}

// The actions that turn the planes onto the principal planes or those of the extreme shear write AlfaSM
// or AlfaTM into the angle field at 18 digits; read back, the text gives the stored angle itself.
enum class SpecialAngle { AlfaSM, AlfaTM };

struct SpecialAngleCase {
    StressInput state;  // its alfaDeg is replaced by the special angle
    SpecialAngle angle;
    std::string_view alfaText;  // the angle field's text; empty: the stored double itself
};

void PrintTo(const SpecialAngleCase& c, std::ostream* os) {
    *os << "sigmaX " << c.state.sigmaX << ", sigmaY " << c.state.sigmaY << ", tauYX " << c.state.tauYX << ", at "
        << (c.angle == SpecialAngle::AlfaSM ? "AlfaSM" : "AlfaTM");
    if (!c.alfaText.empty()) *os << " typed \"" << c.alfaText << '"';
}

double AngleOf(const StressResult& r, SpecialAngle angle) {
    return angle == SpecialAngle::AlfaSM ? r.AlfaSM : r.AlfaTM;
}

struct TurnedStresses {
    long double sigmaX1, sigmaY1, tauY1X1, tauX1Y1;
};

// The turned planes' formulas, evaluated here in extended precision at the stored angle Alfa: what the
// special angles' exact values stand in for.
TurnedStresses FormulasAt(const StressResult& r) {
    const long double alfa = r.Alfa, sigmaX = r.SigmaX, sigmaY = r.SigmaY, tau = r.TauYX;
    const long double sinAlfa = std::sin(alfa), cosAlfa = std::cos(alfa);
    const long double sinDouble = std::sin(2 * alfa), cosDouble = std::cos(2 * alfa);
    const long double halfDifference = (sigmaX - sigmaY) / 2;
    return {cosAlfa * cosAlfa * sigmaX + sinAlfa * sinAlfa * sigmaY - sinDouble * tau,
            sinAlfa * sinAlfa * sigmaX + cosAlfa * cosAlfa * sigmaY + sinDouble * tau,
            sinDouble * halfDifference + cosDouble * tau, -(sinDouble * halfDifference) - cosDouble * tau};
}

double Ulp(double x) { return std::nextafter(x, INFINITY) - x; }

class StressSolverSpecialAngleTest : public ::testing::TestWithParam<SpecialAngleCase> {};

TEST_P(StressSolverSpecialAngleTest, TurnedPlanesTakeTheExactValuesOfTheirFormulas) {
    const SpecialAngleCase& c = GetParam();
    const SeparatorScope comma{U','};
    const double specialDeg = AngleOf(SolveComplete(c.state), c.angle);
    StressInput input = c.state;
    input.alfaDeg = c.alfaText.empty() ? specialDeg : Checked::StoreDouble(NumberText::ParseDecimal(c.alfaText));
    ASSERT_EQ(input.alfaDeg, specialDeg) << "the text does not give the stored angle";

    const StressResult r = SolveComplete(input);

    if (c.angle == SpecialAngle::AlfaSM) {
        EXPECT_EQ(r.SigmaX1, r.SigmaMax);
        EXPECT_EQ(r.SigmaY1, r.SigmaMin);
        EXPECT_EQ(r.TauY1X1, 0);
        EXPECT_EQ(r.TauX1Y1, 0);
        EXPECT_FALSE(std::signbit(r.TauY1X1) || std::signbit(r.TauX1Y1)) << "plus zero, written as 0";
    } else {
        EXPECT_EQ(r.SigmaX1, r.Sigma0);
        EXPECT_EQ(r.SigmaY1, r.Sigma0);
        EXPECT_EQ(r.TauY1X1, r.TauMax);
        EXPECT_EQ(r.TauX1Y1, r.TauMin);
    }
    // The formulas' own values there, but for a rest of a few units in the last place of R.
    const TurnedStresses formulas = FormulasAt(r);
    const double rest = 4 * Ulp(r.R);
    EXPECT_NEAR(r.SigmaX1, formulas.sigmaX1, rest) << "SigmaX1";
    EXPECT_NEAR(r.SigmaY1, formulas.sigmaY1, rest) << "SigmaY1";
    EXPECT_NEAR(r.TauY1X1, formulas.tauY1X1, rest) << "TauY1X1";
    EXPECT_NEAR(r.TauX1Y1, formulas.tauX1Y1, rest) << "TauX1Y1";
}

INSTANTIATE_TEST_SUITE_P(Cases, StressSolverSpecialAngleTest, ::testing::Values(
    SpecialAngleCase{{300, 80, 120, 0}, SpecialAngle::AlfaSM, "-23,7447764609995779"},
    SpecialAngleCase{{300, 80, 120, 0}, SpecialAngle::AlfaTM, "21,2552235390004221"},
    SpecialAngleCase{{300, 80, 120, 0}, SpecialAngle::AlfaSM, ""},
    SpecialAngleCase{{300, 80, 120, 0}, SpecialAngle::AlfaTM, ""},
    SpecialAngleCase{{300, 80, -120, 0}, SpecialAngle::AlfaSM, "23,7447764609995779"},
    SpecialAngleCase{{300, 80, -120, 0}, SpecialAngle::AlfaTM, "68,7447764609995744"},
    // AlfaSM = -0 (and α = 0 is that angle), AlfaTM = 45.
    SpecialAngleCase{{300, 80, 0, 0}, SpecialAngle::AlfaSM, ""},
    SpecialAngleCase{{300, 80, 0, 0}, SpecialAngle::AlfaTM, ""},
    // The limit of the principal angle's formula: AlfaSM = 90, AlfaTM = 135.
    SpecialAngleCase{{80, 300, 0, 0}, SpecialAngle::AlfaSM, ""},
    SpecialAngleCase{{80, 300, 0, 0}, SpecialAngle::AlfaTM, ""},
    // AlfaSM = -45, AlfaTM = 0.
    SpecialAngleCase{{100, 100, 50, 0}, SpecialAngle::AlfaSM, ""},
    SpecialAngleCase{{100, 100, 50, 0}, SpecialAngle::AlfaTM, ""},
    SpecialAngleCase{{1.5e307, -4e306, 9e306, 0}, SpecialAngle::AlfaSM, ""},
    SpecialAngleCase{{1.5e307, -4e306, 9e306, 0}, SpecialAngle::AlfaTM, ""}));

// Where the formulas are exact at a special angle (α = 0 is AlfaSM of a state without shear, and AlfaTM of
// equal normal stresses), the exact values are theirs to the last bit.
TEST(StressSolverTest, SpecialAngleZeroGivesWhatTheFormulasGive) {
    const StressResult principal = SolveComplete({300, 80, 0, 0});
    ASSERT_EQ(principal.AlfaSM, 0);
    EXPECT_EQ(principal.SigmaX1, 300);
    EXPECT_EQ(principal.SigmaY1, 80);
    EXPECT_EQ(principal.TauY1X1, 0);
    EXPECT_EQ(principal.TauX1Y1, 0);

    const StressResult extremeShear = SolveComplete({100, 100, 50, 0});
    ASSERT_EQ(extremeShear.AlfaTM, 0);
    EXPECT_EQ(extremeShear.SigmaX1, 100);
    EXPECT_EQ(extremeShear.SigmaY1, 100);
    EXPECT_EQ(extremeShear.TauY1X1, 50);
    EXPECT_EQ(extremeShear.TauX1Y1, -50);
}

// Only the stored angles themselves are special: one unit in the last place away, the formulas run and
// leave their rest.
TEST(StressSolverTest, AnAngleOneUlpOffASpecialAngleGoesThroughTheFormulas) {
    const StressResult r = SolveComplete({300, 80, 120, 30});

    for (const double direction : {-INFINITY, INFINITY}) {
        const StressResult nearPrincipal = SolveComplete({300, 80, 120, std::nextafter(r.AlfaSM, direction)});
        EXPECT_NE(nearPrincipal.TauY1X1, 0) << direction;
        EXPECT_LE(std::fabs(nearPrincipal.TauY1X1), 4 * Ulp(r.R)) << direction;
        EXPECT_EQ(nearPrincipal.TauX1Y1, -nearPrincipal.TauY1X1) << direction;

        const StressResult nearExtremeShear = SolveComplete({300, 80, 120, std::nextafter(r.AlfaTM, direction)});
        EXPECT_NE(nearExtremeShear.SigmaX1, r.Sigma0) << direction;
        EXPECT_LE(std::fabs(nearExtremeShear.SigmaX1 - r.Sigma0), 4 * Ulp(r.R)) << direction;
    }
}

struct OverflowCase {
    StressInput input;
};

void PrintTo(const OverflowCase& c, std::ostream* os) {
    *os << "sigmaX " << c.input.sigmaX << ", sigmaY " << c.input.sigmaY << ", tauYX " << c.input.tauYX << ", alfaDeg "
        << c.input.alfaDeg;
}

class StressSolverOverflowTest : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(StressSolverOverflowTest, HugeEntriesOverflow) {
    try {
        StressSolver::Solve(GetParam().input);
        ADD_FAILURE() << "no error";
    } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), Checked::OverflowMessage);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StressSolverOverflowTest, ::testing::Values(
    OverflowCase{{1.7e308, -1.7e308, 1.7e308, 30}},
    OverflowCase{{DBL_MAX, DBL_MAX, 1e300, 0}},
    OverflowCase{{-DBL_MAX, -DBL_MAX, 1e300, 0}},
    OverflowCase{{DBL_MAX, 0, DBL_MAX, 45}}));

TEST(StressSolverTest, LargestEntriesThatFitSolve) {
    const StressResult r = SolveComplete({DBL_MAX, -DBL_MAX, 0, 0});

    EXPECT_EQ(r.SigmaMax, DBL_MAX);
    EXPECT_EQ(r.SigmaMin, -DBL_MAX);
    EXPECT_EQ(r.Sigma0, 0);
    EXPECT_EQ(r.R, DBL_MAX);
}

}  // namespace
}  // namespace tensora
