#include "core/limit_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace tensora {
namespace {

constexpr double Relative = 1e-12;

// A state in the plane: the check reads only σmax and σmin.
StressResult StateAt(LimitPoint p) {
    StressResult result;
    result.SigmaMax = p.a;
    result.SigmaMin = p.b;
    return result;
}

TheoryVerdict VerdictAt(LimitPoint p, const MaterialLimits& limits, StrengthTheory theory) {
    return CheckStrength(StateAt(p), limits).verdicts[static_cast<std::size_t>(theory)];
}

void ExpectOnLimit(LimitPoint p, const MaterialLimits& limits, StrengthTheory theory, const std::string& what) {
    const TheoryVerdict v = VerdictAt(p, limits, theory);
    EXPECT_NEAR(v.equivalentStress / v.allowableStress, 1, Relative) << what << " at (" << p.a << ", " << p.b << ")";
}

struct PlotCase {
    const char* name;
    LimitPoint state;  // σmax ≥ σmin
    MaterialLimits limits;
};

void PrintTo(const PlotCase& c, std::ostream* os) { *os << c.name; }

class LimitCurvesTest : public ::testing::TestWithParam<PlotCase> {
protected:
    const LimitPlot m_plot = LimitCurves::Build(StateAt(GetParam().state), GetParam().limits);
};

// Where the state's ray meets a limit, the theory's σэкв is its [σ], and the point is n times the state.
TEST_P(LimitCurvesTest, TheRayMeetsEachLimitAtTheFactorOfSafety) {
    const PlotCase& c = GetParam();
    EXPECT_EQ(m_plot.state, c.state);
    for (std::size_t i = 0; i < m_plot.curves.size(); ++i) {
        const auto theory = static_cast<StrengthTheory>(i);
        EXPECT_EQ(m_plot.curves[i].theory, theory);
        const double n = VerdictAt(c.state, c.limits, theory).safetyFactor;
        EXPECT_EQ(m_plot.safetyFactors[i], n);
        if (std::isinf(n)) {
            EXPECT_FALSE(m_plot.meetings[i].has_value()) << i;
            continue;
        }
        ASSERT_TRUE(m_plot.meetings[i].has_value()) << i;
        const LimitPoint meeting = *m_plot.meetings[i];
        EXPECT_NEAR(meeting.a, n * c.state.a, std::fabs(n * c.state.a) * 1e-15) << i;
        EXPECT_NEAR(meeting.b, n * c.state.b, std::fabs(n * c.state.b) * 1e-15) << i;
        ExpectOnLimit(meeting, c.limits, theory, "meeting " + std::to_string(i));
    }
}

// Every vertex of a polygon, every point of the ellipse and of the open sides lies on its theory's limit.
TEST_P(LimitCurvesTest, EveryCurveIsItsTheorysLimit) {
    const MaterialLimits& limits = GetParam().limits;
    for (const LimitCurve& curve : m_plot.curves) {
        const std::string name = "theory " + std::to_string(static_cast<int>(curve.theory));
        for (const LimitPoint vertex : curve.vertices) ExpectOnLimit(vertex, limits, curve.theory, name);
        // The polygons' sides are straight: their midpoints are on the limit too.
        if (curve.shape == LimitShape::Polygon) {
            for (std::size_t i = 0; i < curve.vertices.size(); ++i) {
                const LimitPoint p = curve.vertices[i], q = curve.vertices[(i + 1) % curve.vertices.size()];
                ExpectOnLimit({(p.a + q.a) / 2, (p.b + q.b) / 2}, limits, curve.theory, name + " side");
            }
        }
        if (curve.shape == LimitShape::Open) {
            for (const double far : {1.0, 1e3, 1e6}) {
                const LimitPoint first = curve.vertices.front(), last = curve.vertices.back();
                ExpectOnLimit({first.a + far * curve.firstRay.a, first.b + far * curve.firstRay.b}, limits,
                              curve.theory, name + " first ray");
                ExpectOnLimit({last.a + far * curve.lastRay.a, last.b + far * curve.lastRay.b}, limits, curve.theory,
                              name + " last ray");
            }
        }
        if (curve.shape == LimitShape::Ellipse) {
            for (int step = 0; step < 24; ++step) {
                const double t = step * std::numbers::pi / 12;
                const double u = curve.alongDiagonal * std::cos(t), v = curve.acrossDiagonal * std::sin(t);
                ExpectOnLimit({(u - v) / std::numbers::sqrt2, (u + v) / std::numbers::sqrt2}, limits, curve.theory,
                              name + " ellipse");
            }
        }
    }
}

// The box shows the state, the meeting points and the bounded limits.
TEST_P(LimitCurvesTest, TheBoxHoldsTheStateAndTheLimits) {
    const auto inside = [this](LimitPoint p) {
        return p.a >= m_plot.lowest.a && p.a <= m_plot.highest.a && p.b >= m_plot.lowest.b && p.b <= m_plot.highest.b;
    };
    EXPECT_TRUE(inside(m_plot.state));
    for (const std::optional<LimitPoint>& meeting : m_plot.meetings) {
        if (meeting) {
            EXPECT_TRUE(inside(*meeting));
        }
    }
    for (const LimitCurve& curve : m_plot.curves) {
        if (curve.theory == StrengthTheory::MaxLinearStrain) {
            EXPECT_TRUE(inside(curve.vertices.front())) << "the vertex on the diagonal";
            continue;
        }
        for (const LimitPoint vertex : curve.vertices) EXPECT_TRUE(inside(vertex));
    }
}

// k = [σр]/[σс] below, at and above 1; μ = 0 (theory II unbounded), 0,3 and 0,5; states in every quadrant's
// reach, on the diagonal (a degenerate circle), and none at all.
INSTANTIATE_TEST_SUITE_P(Cases, LimitCurvesTest, ::testing::Values(
    PlotCase{"default, k = 1", {352.8, 27.21}, {160, 160, 0.3}},
    PlotCase{"tension and compression, k < 1", {100, -200}, {100, 200, 0.3}},
    PlotCase{"biaxial compression, k > 1", {-40, -100}, {200, 100, 0.5}},
    PlotCase{"biaxial compression, mu = 0", {-40, -100}, {160, 160, 0}},
    PlotCase{"tension, mu = 0", {80, 20}, {160, 100, 0}},
    PlotCase{"pure shear, mu = 0.5", {50, -50}, {120, 240, 0.5}},
    PlotCase{"equal stresses", {70, 70}, {160, 160, 0.3}},
    PlotCase{"no stress", {0, 0}, {160, 160, 0.3}}));

// The vertices of [σр] = 160, [σс] = 100, μ = 0,25 in their closed forms.
TEST(LimitCurvesClosedFormTest, ThePolygonsVerticesAreTheirClosedForms) {
    const LimitPlot plot = LimitCurves::Build(StateAt({100, -50}), {160, 100, 0.25});
    using Points = std::vector<LimitPoint>;
    EXPECT_EQ(plot.curves[0].vertices, (Points{{160, -100}, {160, 160}, {-100, 160}, {-100, -100}}));
    // [σр] / (1 − μ) = 213,3 on the diagonal, −[σр] / μ = −640 on the axes.
    EXPECT_EQ(plot.curves[1].shape, LimitShape::Polygon);
    EXPECT_EQ(plot.curves[1].vertices, (Points{{160 / 0.75, 160 / 0.75}, {-640, 0}, {0, -640}}));
    EXPECT_EQ(plot.curves[2].vertices, (Points{{160, 0}, {160, 160}, {0, 160}, {-160, 0}, {-160, -160}, {0, -160}}));
    EXPECT_EQ(plot.curves[3].shape, LimitShape::Ellipse);
    EXPECT_DOUBLE_EQ(plot.curves[3].alongDiagonal, 160 * std::numbers::sqrt2);
    EXPECT_DOUBLE_EQ(plot.curves[3].acrossDiagonal, 160 * std::sqrt(2.0 / 3));
    EXPECT_EQ(plot.curves[4].vertices, (Points{{160, 0}, {160, 160}, {0, 160}, {-100, 0}, {-100, -100}, {0, -100}}));
    // −640 lies beyond every other limit: the box keeps to them.
    EXPECT_GT(plot.lowest.a, -200);
    EXPECT_GT(plot.lowest.b, -200);
}

TEST(LimitCurvesClosedFormTest, WithoutPoissonsRatioTheoryTwoIsUnbounded) {
    const LimitCurve curve = LimitCurves::Build(StateAt({100, -50}), {160, 100, 0}).curves[1];
    EXPECT_EQ(curve.shape, LimitShape::Open);
    EXPECT_EQ(curve.vertices, (std::vector<LimitPoint>{{160, 160}}));
    EXPECT_EQ(curve.firstRay, (LimitPoint{-1, 0}));
    EXPECT_EQ(curve.lastRay, (LimitPoint{0, -1}));
}

// Round values about `count` of them, multiples of 1, 2 or 5 × 10^k, none for an empty range.
TEST(LimitCurvesTicksTest, AreRoundValuesAcrossTheRange) {
    EXPECT_EQ(LimitCurves::Ticks(-180, 240, 5), (std::vector<double>{-100, 0, 100, 200}));
    EXPECT_EQ(LimitCurves::Ticks(0, 1, 5), (std::vector<double>{0, 0.2, 0.4, 0.6000000000000001, 0.8, 1}));
    EXPECT_EQ(LimitCurves::Ticks(-2.5E6, 2.5E6, 4), (std::vector<double>{-2E6, 0, 2E6}));
    EXPECT_TRUE(LimitCurves::Ticks(5, 5, 5).empty());
    EXPECT_TRUE(LimitCurves::Ticks(-1E308, 1E308, 5).empty());
}

}  // namespace
}  // namespace tensora
