/*
 * Checks the circle, points and σ range that StrainCircles::Build draws from a strain rosette.
 * Gauge texts go through RosetteAnalyses::Read to an analysis, then through Build to a diagram,
 * which is inspected by number, label and angle. The texts hold decimal points, so each test sets
 * the point separator before reading.
 */
#include "core/strain_circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "separator_scope.h"

namespace tensora {
namespace {

// A failed read records its message and goes on with an empty analysis: ASSERT_TRUE needs a void
// function, and this one returns a value.
RosetteAnalysis Analysed(const RosetteTexts& rosette) {
    const RosetteReading reading = RosetteAnalyses::Read(rosette, {"160", "160", "0.3", "200000"}, StressUnit::MPa);
    EXPECT_TRUE(reading.analysis) << reading.message;
    return reading.analysis.value_or(RosetteAnalysis{});
}

// The pointer refers into diagram.points, so the diagram must outlive it; nullptr when no point
// has the name.
const PagePoint* Named(const PageDiagram& diagram, const std::string& name) {
    for (const PagePoint& point : diagram.points) {
        if (point.name == name) return &point;
    }
    return nullptr;
}

// 770, 1180, −350 µε: εx = 770, εy = −350, γxy = 1940; centre 210, radius 1120; x's point (770, −970).
TEST(StrainCircleTest, drawsThePublishedRosettesCircleWithItsGaugesOnIt) {
    const SeparatorScope point(U'.');
    const PageDiagram diagram = StrainCircles::Build(Analysed(CalculationFile::DefaultRosette()), {4, 2});
    ASSERT_EQ(diagram.circles.size(), 1U);
    EXPECT_NEAR(diagram.circles[0].centre, 210, 1e-9);
    // √(560² + 970²) = √1254500, from half of εx − εy and half of γxy.
    EXPECT_NEAR(diagram.circles[0].radius, 1120.0446, 1e-4);
    std::vector<std::string> shown;
    for (const PagePoint& p : diagram.points) shown.push_back(p.name + " " + p.sigmaText + " " + p.tauText);
    EXPECT_EQ(shown, (std::vector<std::string>{"ε1 1330 0", "ε2 -910 0", "γmax/2 210 1120", "a 770 -970", "b 1180 560",
                                               "c -350 970"}));
}

// Turning a direction by θ counterclockwise turns its point by 2θ counterclockwise, ε1's point lying on the ε axis to
// the right: the published gauges at 0°, 45° and 90° with θ1 = 30° lie at −60°, 30° and 120° about the centre.
TEST(StrainCircleTest, aGaugeTurnedByThetaFromEpsilon1LiesTwoThetaCounterclockwiseFromIt) {
    const SeparatorScope point(U'.');
    const RosetteAnalysis analysis = Analysed(CalculationFile::DefaultRosette());
    const PageDiagram diagram = StrainCircles::Build(analysis, {4, 2});
    ASSERT_EQ(diagram.circles.size(), 1U);
    const PageCircle& circle = diagram.circles[0];
    for (std::size_t i = 0; i < 3; ++i) {
        const PagePoint* gauge = Named(diagram, RosetteAnalyses::GaugeName(i));
        ASSERT_TRUE(gauge);
        const double expectedDeg = 2 * (analysis.gauges.anglesDeg[i] - analysis.principal.angleDeg);
        // atan2 gives −180° to 180° and the expected angles lie inside that, so no wrapping is
        // needed.
        EXPECT_NEAR(std::atan2(gauge->tau, gauge->sigma - circle.centre) * 180 / std::acos(-1.0), expectedDeg, 1e-9)
            << gauge->name;
        EXPECT_NEAR(std::hypot(gauge->sigma - circle.centre, gauge->tau), circle.radius, 1e-9) << gauge->name;
    }
}

TEST(StrainCircleTest, equalPrincipalStrainsDrawOnePoint) {
    const SeparatorScope point(U'.');
    // Three equal readings leave no shear and a radius of 0.
    const PageDiagram diagram = StrainCircles::Build(Analysed({RosetteType::Delta, {}, {"100", "100", "100"}}), {4, 2});
    EXPECT_TRUE(diagram.circles.empty());
    ASSERT_EQ(diagram.points.size(), 1U);
    EXPECT_EQ(diagram.points[0].name, "ε1 = ε2");
    EXPECT_NEAR(diagram.points[0].sigma, 100, 1e-9);
    // The range takes in the origin as well as the point, with room beyond both.
    EXPECT_LT(diagram.sigmaLow, 0);
    EXPECT_GT(diagram.sigmaHigh, 100);
}

}  // namespace
}  // namespace tensora
