// Identities of the Mohr circle that every solution must keep, checked over a fixed-seed table of random
// states in several ranges of magnitude. Differences are measured against the scale of the state, the
// largest magnitude among its entries: every stored value carries an error of a few units in the last
// place of that scale, so Tolerance × scale leaves a wide margin while a wrong formula misses by about
// the scale itself.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/stress_solver.h"

namespace tensora {
namespace {

constexpr long double Tolerance = 1e-13L;
constexpr int StatesPerRange = 400;

// Decimal exponents of the magnitudes drawn for the normal stresses and for the shear stress.
struct MagnitudeRange {
    std::string name;
    int sigmaFrom, sigmaTo, tauFrom, tauTo;
    std::uint64_t seed;
};

void PrintTo(const MagnitudeRange& range, std::ostream* os) { *os << range.name; }

void PrintTo(const StressInput& input, std::ostream* os) {
    os->precision(17);
    *os << "sigmaX = " << input.sigmaX << ", sigmaY = " << input.sigmaY << ", tauYX = " << input.tauYX
        << ", alfaDeg = " << input.alfaDeg;
}

std::string Describe(const StressInput& input) {
    std::ostringstream text;
    PrintTo(input, &text);
    return text.str();
}

// Raw bits of the 64-bit Mersenne twister are the same everywhere; the library's distributions are not.
class StateSource {
public:
    explicit StateSource(std::uint64_t seed) : m_bits(seed) {}

    // ± (1 to 2) × 10^(from..to); one value in sixteen is zero and one in sixteen a whole number below 1000.
    double Value(int from, int to) {
        const std::uint64_t kind = m_bits() % 16;
        const bool negative = (m_bits() & 1) != 0;
        double magnitude = 0;
        if (kind == 1) {
            magnitude = static_cast<double>(m_bits() % 1000);
        } else if (kind != 0) {
            const long double mantissa = 1 + std::ldexp(static_cast<long double>(m_bits() >> 11), -53);
            const auto decade = static_cast<int>(m_bits() % static_cast<std::uint64_t>(to - from + 1)) + from;
            magnitude = static_cast<double>(mantissa * std::pow(10.0L, decade));
        }
        return negative ? -magnitude : magnitude;
    }

    // Whole and fractional degrees within two turns either way.
    double Angle() {
        const double whole = static_cast<double>(m_bits() % 1441) - 720;
        return (m_bits() & 1) != 0 ? whole : whole + std::ldexp(static_cast<double>(m_bits() >> 11), -53);
    }

private:
    std::mt19937_64 m_bits;
};

std::vector<StressInput> States(const MagnitudeRange& range) {
    StateSource source(range.seed);
    std::vector<StressInput> states;
    for (int i = 0; i < StatesPerRange; ++i) {
        StressInput input;
        input.sigmaX = source.Value(range.sigmaFrom, range.sigmaTo);
        input.sigmaY = source.Value(range.sigmaFrom, range.sigmaTo);
        input.tauYX = source.Value(range.tauFrom, range.tauTo);
        input.alfaDeg = source.Angle();
        states.push_back(input);
    }
    return states;
}

long double Scale(const StressInput& input) {
    return std::fmax(std::fmax(std::fabs(input.sigmaX), std::fabs(input.sigmaY)), std::fabs(input.tauYX));
}

// The distance of (sigma, tau) from the centre of the circle, in extended precision, where the squares
// of the largest stresses still fit.
long double DistanceFromCentre(const StressResult& r, long double sigma, long double tau) {
    return std::sqrt((sigma - r.Sigma0) * (sigma - r.Sigma0) + tau * tau);
}

// AlfaSM = arctan(-tauYX / d) with d = SigmaMax - sigmaY reads the stored SigmaMax, which is off by up to
// an ulp of the scale. Where SigmaMax lies close to sigmaY (sigmaX < sigmaY and a shear small against their
// difference) that rounding is most of d, and the angle moves by up to |tau| δ / ((|d| - δ)^2 + tau^2)
// radians for a rounding δ; the shear on the turned plane grows by 2R per radian of it, the normal stress
// by 2R per radian squared. When the rounding could be all of d, the formula has no angle to give (the
// limit of the other plane or its opposite), and the state is left out: nothing.
std::optional<long double> PrincipalAngleError(const StressInput& input, const StressResult& r) {
    const long double rounding = std::ldexp(Scale(input), -51);  // two ulps
    const long double d = std::fabs(r.SigmaMax - static_cast<long double>(input.sigmaY));
    if (d <= rounding) return std::nullopt;
    const long double tau = input.tauYX;
    return std::fabs(tau) * rounding / ((d - rounding) * (d - rounding) + tau * tau);
}

class StressInvariantsTest : public ::testing::TestWithParam<MagnitudeRange> {};

TEST_P(StressInvariantsTest, MohrCircleIdentitiesHold) {
    int solved = 0, principalChecked = 0;
    for (const StressInput& input : States(GetParam())) {
        SCOPED_TRACE(Describe(input));
        const SolveOutcome outcome = StressSolver::Solve(input);
        // The circle is a point only when the radius is lost against the centre in the stored values.
        if (outcome.degenerate) continue;
        ++solved;
        const StressResult& r = outcome.result;
        const long double scale = Scale(input), allowed = Tolerance * scale;
        const long double sum = static_cast<long double>(r.SigmaX) + r.SigmaY;

        EXPECT_LE(std::fabs(r.SigmaMax + static_cast<long double>(r.SigmaMin) - sum), allowed) << "principal sum";
        EXPECT_LE(std::fabs(r.SigmaX1 + static_cast<long double>(r.SigmaY1) - sum), allowed) << "turned sum";
        // The two shear formulas differ only in signs, which IEEE arithmetic keeps exactly.
        EXPECT_EQ(r.TauY1X1, -r.TauX1Y1);
        EXPECT_LE(std::fabs(DistanceFromCentre(r, r.SigmaX1, r.TauY1X1) - r.R), allowed) << "X1 on the circle";
        EXPECT_LE(std::fabs(DistanceFromCentre(r, r.SigmaY1, r.TauX1Y1) - r.R), allowed) << "Y1 on the circle";
        // sqrt is monotonic and correctly rounded, and so is the store: exact, no tolerance.
        EXPECT_GE(r.R, std::fabs(r.TauYX));
        EXPECT_GE(r.SigmaMax, r.SigmaMin);
        EXPECT_TRUE(r.AlfaSM >= -90 && r.AlfaSM <= 90) << r.AlfaSM;

        // The planes turned by AlfaSM carry SigmaMax and no shear, to within what the angle's formula allows.
        const std::optional<long double> turn = PrincipalAngleError(input, r);
        if (!turn) continue;
        ++principalChecked;
        const SolveOutcome principal = StressSolver::Solve({input.sigmaX, input.sigmaY, input.tauYX, r.AlfaSM});
        ASSERT_FALSE(principal.degenerate);
        const long double diameter = 2 * static_cast<long double>(r.R);
        EXPECT_LE(std::fabs(principal.result.SigmaX1 - static_cast<long double>(r.SigmaMax)),
                  allowed + diameter * *turn * *turn)
            << "SigmaMax on the principal plane";
        EXPECT_LE(std::fabs(principal.result.TauY1X1), allowed + diameter * *turn) << "no shear on the principal plane";
    }
    // Nearly every state of the table is a true circle, and most have a principal angle (wide ranges draw
    // many states with sigmaX < sigmaY and a shear far below their difference); the identities above were
    // not checked vacuously.
    EXPECT_GE(solved, StatesPerRange * 9 / 10);
    EXPECT_GE(principalChecked, StatesPerRange / 2);
}

INSTANTIATE_TEST_SUITE_P(
    RandomStates, StressInvariantsTest,
    ::testing::Values(MagnitudeRange{"Everyday", -2, 4, -2, 4, 0x5eed0001},
                      MagnitudeRange{"Large", 100, 300, 100, 300, 0x5eed0002},
                      MagnitudeRange{"Tiny", -300, -100, -300, -100, 0x5eed0003},
                      MagnitudeRange{"LargeNormalsTinyShear", 5, 15, -10, 0, 0x5eed0004},
                      MagnitudeRange{"TinyNormalsLargeShear", -10, 0, 5, 15, 0x5eed0005},
                      MagnitudeRange{"AnyMagnitude", -300, 300, -300, 300, 0x5eed0006}),
    [](const ::testing::TestParamInfo<MagnitudeRange>& info) { return info.param.name; });

}  // namespace
}  // namespace tensora
