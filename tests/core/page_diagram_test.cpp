#include "core/page_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/core/named_points.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

// The points of the default state named by their meaning as the window's symbols, in the window's order, at the
// drawing's coordinates: X on the X plane, Y on the Y
// plane, the pole P at (σy, τyx), X1 and Y1 on the turned planes.
TEST(PageDiagramTest, NamesThePointsByTheirMeaning) {
    const SeparatorScope comma{U','};
    const PageDiagram diagram =
        PageDiagrams::Build(StressSolver::Solve({300, 80, 120, 30}).result, false, DefaultDisplaySettings);
    EXPECT_EQ(Named(diagram), (std::vector<NamedPoint>{{"X", "300", "120"},
                                                       {"Y", "80", "-120"},
                                                       {"σmax", "352,8", "0"},
                                                       {"σmin", "27,21", "0"},
                                                       {"σ0", "190", "0"},
                                                       {"τmax", "190", "162,8"},
                                                       {"τmin", "190", "-162,8"},
                                                       {"P", "80", "120"},
                                                       {"X1", "141,1", "155,3"},
                                                       {"Y1", "238,9", "-155,3"}}));
    ASSERT_EQ(diagram.circles.size(), 1u);
    EXPECT_EQ(diagram.circles[0].centre, 190);
    EXPECT_NEAR(diagram.circles[0].radius, 162.788205960997, 1e-9);
    // The diameter X–Y, the lines from Y through P to X and from X1 through P to Y1, each of its own style.
    ASSERT_EQ(diagram.lines.size(), 3u);
    EXPECT_NE(diagram.lines[0].style, diagram.lines[1].style);
    EXPECT_NE(diagram.lines[1].style, diagram.lines[2].style);
    EXPECT_EQ(diagram.lines[1].points[1], (std::pair<double, double>{80, 120}));
}

struct FitCase {
    std::string_view what;
    StressInput input;
    bool threeCircles;
    std::vector<std::pair<double, double>> circles;  // centre and radius after the in-plane one
    bool showsTauAxis;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class PageDiagramFitTest : public ::testing::TestWithParam<FitCase> {};

// The view holds every circle with a margin, at any size of stress, and the origin only where it is near.
TEST_P(PageDiagramFitTest, FitsTheCircles) {
    const FitCase& c = GetParam();
    const PageDiagram diagram = PageDiagrams::Build(StressSolver::Solve(c.input).result, c.threeCircles, {4, 2});
    ASSERT_EQ(diagram.circles.size(), c.circles.size() + 1);
    double low = INFINITY, high = -INFINITY, largest = 0;
    for (std::size_t i = 0; i < diagram.circles.size(); ++i) {
        const PageCircle& circle = diagram.circles[i];
        if (i > 0) {
            EXPECT_NEAR(circle.centre, c.circles[i - 1].first, 1e-9 * std::fabs(c.circles[i - 1].first) + 1e-12);
            EXPECT_NEAR(circle.radius, c.circles[i - 1].second, 1e-9 * c.circles[i - 1].second + 1e-12);
        }
        low = std::min(low, circle.centre - circle.radius);
        high = std::max(high, circle.centre + circle.radius);
        largest = std::max(largest, circle.radius);
    }
    EXPECT_LT(diagram.sigmaLow, low);
    EXPECT_GT(diagram.sigmaHigh, high);
    EXPECT_GT(diagram.tauHigh, largest);
    EXPECT_EQ(diagram.tauLow, -diagram.tauHigh);
    EXPECT_EQ(diagram.showsTauAxis, c.showsTauAxis);
    if (c.showsTauAxis) {
        EXPECT_LT(diagram.sigmaLow, 0);
        EXPECT_GT(diagram.sigmaHigh, 0);
    }
    // The circles fill the view: the margin is a small share of it.
    EXPECT_GT(2 * largest / (diagram.sigmaHigh - diagram.sigmaLow), c.showsTauAxis ? 0.4 : 0.7);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageDiagramFitTest, ::testing::Values(
    FitCase{"default", {300, 80, 120, 30}, false, {}, true},
    FitCase{"a million", {1e6, -3e5, 2e5, 30}, false, {}, true},
    FitCase{"far from the origin", {1000, 1001, 0.5, 30}, false, {}, false},
    // σ1 = 352,8, σ2 = 27,21, σ3 = 0: the circles on σ2 – σ3 and σ1 – σ3.
    FitCase{"three circles in tension", {300, 80, 120, 30}, true,
            {{13.605897019501, 13.605897019501}, {176.394102980499, 176.394102980499}}, true},
    // σmax = 50, σmin = -50 about the zero stress: the circles on σ1 – σ2 and σ2 – σ3.
    FitCase{"three circles about zero", {0, 0, 50, 30}, true, {{25, 25}, {-25, 25}}, true},
    FitCase{"three circles in compression", {-200, -100, 0, 30}, true, {{-50, 50}, {-100, 100}}, true}));

}  // namespace
}  // namespace tensora
