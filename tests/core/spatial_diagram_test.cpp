#include "core/spatial_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/spatial_stress.h"
#include "tests/core/named_points.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

const PagePoint& PointNamed(const PageDiagram& diagram, const std::string& name) {
    const auto found =
        std::find_if(diagram.points.begin(), diagram.points.end(), [&](const PagePoint& p) { return p.name == name; });
    if (found == diagram.points.end()) throw std::logic_error("no point " + name);
    return *found;
}

// The analysis of a tensor and a normal as the spatial state's reading makes it.
SpatialAnalysis Analyse(const StressTensor& tensor, const Direction& normal) {
    SpatialAnalysis analysis;
    analysis.tensor = tensor;
    analysis.result = SolveSpatialStress(tensor);
    analysis.plane = StressOnPlane(tensor, normal);
    const auto& p = analysis.result.principal;
    analysis.firstTwoEqual = SpatialAnalyses::PrincipalEqual(tensor, p[0], p[1]);
    analysis.lastTwoEqual = SpatialAnalyses::PrincipalEqual(tensor, p[1], p[2]);
    return analysis;
}

const StressTensor kPublished{-55, 20, -65, 30, -25, -10};

// Whether (σ, τ) lies within the largest circle and outside the two smaller, within `tolerance` of a radius.
bool InShadedRegion(const PageShadedRegion& region, double sigma, double tau, double tolerance) {
    if (std::hypot(sigma - region.outerCentre, tau) > region.outerRadius + tolerance) return false;
    return std::all_of(region.holes.begin(), region.holes.end(), [&](const std::pair<double, double>& hole) {
        return std::hypot(sigma - hole.first, tau) >= hole.second - tolerance;
    });
}

// The published example, σ1 = 37,58, σ2 = −65,34, σ3 = −72,24: the largest circle first, each circle through its
// two principal stresses, the tops of the circles and the point of the plane of normal (1, 1, 1): p = (−35, 25,
// −100)/√3, σν = −110/3, τν = √(3950 − σν²).
TEST(SpatialDiagramTest, DrawsThePublishedExample) {
    const SeparatorScope comma{U','};
    const PageDiagram diagram = SpatialDiagrams::Build(Analyse(kPublished, {1, 1, 1}), DefaultDisplaySettings);
    ASSERT_EQ(diagram.circles.size(), 3u);
    const std::pair<double, double> expected[] = {{-17.33, 54.91}, {-13.88, 51.46}, {-68.79, 3.45}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(diagram.circles[i].centre, expected[i].first, 0.01) << i;
        EXPECT_NEAR(diagram.circles[i].radius, expected[i].second, 0.01) << i;
    }
    EXPECT_EQ(Named(diagram), (std::vector<NamedPoint>{{"σ1", "37,58", "0"},
                                                       {"σ2", "-65,34", "0"},
                                                       {"σ3", "-72,24", "0"},
                                                       {"τ12", "-13,88", "51,46"},
                                                       {"τ23", "-68,79", "3,453"},
                                                       {"τmax", "-17,33", "54,91"},
                                                       {"ν", "-36,67", "51,04"}}));
    ASSERT_TRUE(diagram.shadedRegion.has_value());
    EXPECT_EQ(diagram.shadedRegion->outerRadius, diagram.circles[0].radius);
    EXPECT_EQ(diagram.shadedRegion->holes.size(), 2u);
    const PagePoint& octahedral = PointNamed(diagram, "ν");
    EXPECT_TRUE(InShadedRegion(*diagram.shadedRegion, octahedral.sigma, octahedral.tau, 0));
    // Fitted like the plane state's page: the circles with a margin, the origin near enough to be in the view.
    EXPECT_LT(diagram.sigmaLow, -72.24);
    EXPECT_GT(diagram.sigmaHigh, 37.58);
    EXPECT_GT(diagram.tauHigh, 54.91);
    EXPECT_EQ(diagram.tauLow, -diagram.tauHigh);
    EXPECT_TRUE(diagram.showsTauAxis);
}

// Every plane's point lies between the circles: random tensors of sizes from 10⁻⁶ to 10⁹ with random normals.
TEST(SpatialDiagramTest, EveryPlaneLiesInTheShadedRegion) {
    std::mt19937_64 generator(20270105);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> power(-6, 9);
    int shaded = 0;
    for (int i = 0; i < 2000; ++i) {
        const double size = std::pow(10.0, power(generator));
        const StressTensor tensor{size * unit(generator), size * unit(generator), size * unit(generator),
                                  size * unit(generator), size * unit(generator), size * unit(generator)};
        const Direction normal{unit(generator), unit(generator), unit(generator)};
        const PageDiagram diagram = SpatialDiagrams::Build(Analyse(tensor, normal), DefaultDisplaySettings);
        if (!diagram.shadedRegion) continue;
        ++shaded;
        const PagePoint& plane = PointNamed(diagram, "ν");
        ASSERT_TRUE(InShadedRegion(*diagram.shadedRegion, plane.sigma, plane.tau, 1e-9 * size))
            << "tensor " << tensor.sigmaX << " " << tensor.sigmaY << " " << tensor.sigmaZ << " " << tensor.tauXY << " "
            << tensor.tauYZ << " " << tensor.tauZX << ", normal " << normal[0] << " " << normal[1] << " " << normal[2];
        for (const PageCircle& circle : diagram.circles) {
            EXPECT_LE(diagram.sigmaLow, circle.centre - circle.radius);
            EXPECT_GE(diagram.sigmaHigh, circle.centre + circle.radius);
        }
    }
    EXPECT_EQ(shaded, 2000);
}

struct RepeatedCase {
    std::string_view what;
    StressTensor tensor;
    std::vector<NamedPoint> points;
    std::pair<double, double> circle;  // the one circle's centre and radius
};
void PrintTo(const RepeatedCase& c, std::ostream* os) { *os << c.what; }

class SpatialDiagramRepeatedTest : public ::testing::TestWithParam<RepeatedCase> {};

// Two equal principal stresses: one circle, drawn once, with one point for the two and nothing shaded; the plane's
// point on the circle.
TEST_P(SpatialDiagramRepeatedTest, DrawsTheCoincidentCirclesOnce) {
    const SeparatorScope comma{U','};
    const RepeatedCase& c = GetParam();
    const PageDiagram diagram = SpatialDiagrams::Build(Analyse(c.tensor, {1, 2, 2}), DefaultDisplaySettings);
    ASSERT_EQ(diagram.circles.size(), 1u);
    EXPECT_NEAR(diagram.circles[0].centre, c.circle.first, 1e-12);
    EXPECT_NEAR(diagram.circles[0].radius, c.circle.second, 1e-12);
    EXPECT_FALSE(diagram.shadedRegion.has_value());
    std::vector<NamedPoint> points = Named(diagram);
    ASSERT_EQ(points.size(), c.points.size() + 1);
    EXPECT_EQ(points.back().name, "ν");
    points.pop_back();
    EXPECT_EQ(points, c.points);
    const PagePoint& plane = diagram.points.back();
    EXPECT_NEAR(std::hypot(plane.sigma - c.circle.first, plane.tau), c.circle.second, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpatialDiagramRepeatedTest, ::testing::Values(
    RepeatedCase{"σ1 = σ2", {50, 50, -30, 0, 0, 0}, {{"σ1 = σ2", "50", "0"}, {"σ3", "-30", "0"}, {"τmax", "10", "40"}},
                 {10, 40}},
    RepeatedCase{"σ2 = σ3", {10, -20, -20, 0, 0, 0}, {{"σ1", "10", "0"}, {"σ2 = σ3", "-20", "0"}, {"τmax", "-5", "15"}},
                 {-5, 15}},
    // σ1 = σ2 = 7 in the plane x = y, σ3 = 1 along (1, −1, 0)/√2.
    RepeatedCase{"σ1 = σ2 with shears", {4, 4, 7, 3, 0, 0},
                 {{"σ1 = σ2", "7", "0"}, {"σ3", "1", "0"}, {"τmax", "4", "3"}}, {4, 3}}));

// A hydrostatic state is one point, with the origin in the view to give it a place, and a box of its own at zero.
TEST(SpatialDiagramTest, DrawsAHydrostaticStateAsOnePoint) {
    const SeparatorScope comma{U','};
    for (const double sigma : {-40.0, 0.0, 2.5e-7}) {
        const PageDiagram diagram =
            SpatialDiagrams::Build(Analyse({sigma, sigma, sigma, 0, 0, 0}, {0, 0, 1}), DefaultDisplaySettings);
        EXPECT_TRUE(diagram.circles.empty());
        EXPECT_FALSE(diagram.shadedRegion.has_value());
        ASSERT_EQ(diagram.points.size(), 1u);
        EXPECT_EQ(diagram.points[0].name, "σ1 = σ2 = σ3");
        EXPECT_EQ(diagram.points[0].sigma, sigma);
        EXPECT_LT(diagram.sigmaLow, std::min(sigma, 0.0));
        EXPECT_GT(diagram.sigmaHigh, std::max(sigma, 0.0));
        EXPECT_GT(diagram.tauHigh, 0);
        EXPECT_TRUE(diagram.showsTauAxis);
    }
}

// Stresses near the largest double: the width of the view is beyond it.
TEST(SpatialDiagramTest, OverflowingCoordinatesThrow) {
    SpatialAnalysis analysis;
    analysis.result.principal = {1.5e308, 0, -1.5e308};
    EXPECT_THROW(SpatialDiagrams::Build(analysis, DefaultDisplaySettings), ArithmeticError);
}

}  // namespace
}  // namespace tensora
