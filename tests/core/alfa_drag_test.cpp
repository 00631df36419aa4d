/*
 * Checks the arithmetic behind turning α by hand: from a press near the stress circle to the point
 * gripped, from a cursor pixel to an angle, from a number of steps to an angle, and from the angle
 * to its text. Angles come out as whole tenths of a degree above −90° and up to 90°, because a
 * plane turned by 180° is the same plane. The pixels in the tables hold only for the default
 * result and mapping, so a change to either means working them out again.
 */
#include "core/alfa_drag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/checked_math.h"
#include "core/input_rules.h"
#include "tests/core/default_result.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

using AlfaDrag::Grip;

constexpr DisplaySettings Precision4{4, 2};

ViewMapping Mapping(std::int32_t x0, std::int32_t y0, double sx, double sy) { return ViewMapping{x0, y0, sx, sy}; }

ViewMapping DefaultMapping() { return Mapping(20, 174, 1, 1); }

struct CursorCase {
    std::string_view what;
    std::int32_t x, y;
    Grip grip;
    // Nullopt where the cursor gives no angle.
    std::optional<std::int32_t> tenths;
};

void PrintTo(const CursorCase& c, std::ostream* os) {
    *os << c.what << " at (" << c.x << ", " << c.y << ") " << (c.grip == Grip::PlaneX1 ? "X1" : "Y1");
}

class CursorAlfaTest : public ::testing::TestWithParam<CursorCase> {};

// Default input: centre (190; 0), X point (300; 120) at 47,49° about it; the pixel (x, y) is
// σ = x − 20, τ = 174 − y.
TEST_P(CursorAlfaTest, HalfTheTurnFromThePlaneXPoint) {
    const CursorCase& c = GetParam();
    // A plane turned by α moves its point by 2α around the circle, anticlockwise with τ upwards.
    // At (210, 74) the stresses are σ = 190, τ = 100, straight above the centre at 90°: (90 −
    // 47.49) / 2 = 21.26°, so 213 tenths.
    EXPECT_EQ(AlfaDrag::AlfaTenthsAt(DefaultResult(), DefaultMapping(), c.x, c.y, c.grip), c.tenths);
}

// Y1 belongs to the plane at right angles to X1, so its α is 90° less: 21.255 − 90 = −68.745 gives
// −687. The marker rows hold whole pixels, and rounding has to absorb their error: (161, 19) is σ
// = 141, τ = 155, which works out at 30.03° and must give 300.
INSTANTIATE_TEST_SUITE_P(DefaultInput, CursorAlfaTest, ::testing::Values(
    CursorCase{"straight above the centre: the plane of τmax", 210, 74, Grip::PlaneX1, 213},
    CursorCase{"above the centre, second point", 210, 74, Grip::PlaneY1, -687},
    CursorCase{"on the X point", 320, 54, Grip::PlaneX1, 0},
    CursorCase{"on the Y point: a half turn is 90, not -90", 100, 294, Grip::PlaneX1, 900},
    CursorCase{"on the Y point, second point", 100, 294, Grip::PlaneY1, 0},
    CursorCase{"below the centre", 210, 274, Grip::PlaneX1, -687},
    CursorCase{"left of the centre", 110, 174, Grip::PlaneX1, 663},
    CursorCase{"left of the centre, second point", 110, 174, Grip::PlaneY1, -237},
    CursorCase{"on the drawn X1 marker", 161, 19, Grip::PlaneX1, 300},
    CursorCase{"on the drawn Y1 marker", 259, 329, Grip::PlaneY1, 300},
    CursorCase{"on the centre", 210, 174, Grip::PlaneX1, std::nullopt}));

// With a zero scale all stresses of that axis fall on one column or row, so no cursor can be
// mapped back. One such axis is enough, and the answer is nullopt rather than a division error.
TEST(AlfaDragTest, ZeroScaleGivesNoAngle) {
    EXPECT_EQ(AlfaDrag::AlfaTenthsAt(DefaultResult(), Mapping(20, 174, 0, 1), 210, 74, Grip::PlaneX1), std::nullopt);
    EXPECT_EQ(AlfaDrag::AlfaTenthsAt(DefaultResult(), Mapping(20, 174, 1, 0), 210, 74, Grip::PlaneX1), std::nullopt);
}

// The cursor is read through the mapping: with other scales and origin the same stresses give the same α.
TEST(AlfaDragTest, CursorIsMappedBackWithTheCurrentScales) {
    // Both cursors below stand for σ = 190, τ = 100 again, hence the same 213; in the mirrored
    // case (210 − 400) / −1 = 190.
    const ViewMapping m = Mapping(-100, 300, 2, 0.5);
    // σ = 190, τ = 100: column −100 + 380, row 300 − 50.
    EXPECT_EQ(AlfaDrag::AlfaTenthsAt(DefaultResult(), m, 280, 250, Grip::PlaneX1), 213);
    // A mirrored σ axis: σ = (x − x0) / sx with sx = −1.
    EXPECT_EQ(AlfaDrag::AlfaTenthsAt(DefaultResult(), Mapping(400, 174, -1, 1), 210, 74, Grip::PlaneX1), 213);
}

// Wherever the solver puts the inclined points for α, dragging to them gives α back; the fine scale
// keeps the pixel grid from blurring the angle by more than the rounding to tenths.
TEST(AlfaDragTest, DraggingToTheSolvedPointsGivesTheirAlfa) {
    // The circle's radius is about 162.8 units. At one pixel per unit, half a pixel along it would
    // shift α by about 0.09°, nearly a whole tenth; at 100 pixels per unit it shifts α by less
    // than 0.001°.
    const ViewMapping m = Mapping(0, 0, 100, 100);
    for (std::int32_t tenths = -895; tenths <= 900; tenths += 35) {
        const StressResult r = StressSolver::Solve(StressInput{300, 80, 120, static_cast<double>(tenths) / 10}).result;
        // Each grip needs its own pair of stresses: the two points are opposite ends of a
        // diameter, so a swapped pair would put α off by 90°.
        for (const auto& [grip, sigma, tau] :
             {std::tuple{Grip::PlaneX1, r.SigmaX1, r.TauY1X1}, std::tuple{Grip::PlaneY1, r.SigmaY1, r.TauX1Y1}}) {
            const std::optional<std::int32_t> found =
                AlfaDrag::AlfaTenthsAt(r, m, m.SigmaToX(sigma), m.TauToY(tau), grip);
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, tenths) << "grip " << (grip == Grip::PlaneX1 ? "X1" : "Y1");
        }
    }
}

struct GripCase {
    std::string_view what;
    std::int32_t x, y;
    std::optional<Grip> grip;
};

void PrintTo(const GripCase& c, std::ostream* os) { *os << c.what << " at (" << c.x << ", " << c.y << ")"; }

class GripTest : public ::testing::TestWithParam<GripCase> {};

TEST_P(GripTest, PressTakesHoldOfAnInclinedPoint) {
    const StressResult r = DefaultResult();
    const std::vector<DiagramPoint> points = DiagramPoints::List(r, Precision4);
    // Away from the markers, a press on the outline takes the nearer inclined point. Two rows
    // bracket the reach: (292, 31) is 164.8 pixels from the centre, about 2 outside, and grips;
    // (293, 30) is 166.2 away and does not.
    EXPECT_EQ(AlfaDrag::GripAt(points, r, DefaultMapping(), GetParam().x, GetParam().y), GetParam().grip);
}

// The circle is Ellipse(47, 337, 373, 11): centre (210, 174), radius 163 pixels.
INSTANTIATE_TEST_SUITE_P(DefaultDrawing, GripTest, ::testing::Values(
    GripCase{"first purple marker", 161, 19, Grip::PlaneX1},
    GripCase{"near the first purple marker", 158, 17, Grip::PlaneX1},
    GripCase{"second purple marker", 259, 329, Grip::PlaneY1},
    GripCase{"outline at 120°, nearer the first point", 129, 33, Grip::PlaneX1},
    GripCase{"outline at 300°, nearer the second point", 291, 315, Grip::PlaneY1},
    GripCase{"two pixels outside the outline at 60°", 292, 31, Grip::PlaneX1},
    GripCase{"three and a bit pixels outside the outline at 60°", 293, 30, std::nullopt},
    GripCase{"seven pixels outside the outline at 60°", 295, 27, std::nullopt},
    GripCase{"inside the circle", 250, 120, std::nullopt},
    GripCase{"on the centre", 210, 174, std::nullopt},
    GripCase{"far outside", 600, 300, std::nullopt}));

TEST(AlfaDragTest, CollapsedCircleHasNoOutlineToGrip) {
    const StressResult r = DefaultResult();
    const std::vector<DiagramPoint> points = DiagramPoints::List(r, Precision4);
    // A zero σ scale flattens the circle into column 20. Its top, τ = 163, falls on row 11 but is
    // no longer an outline to grip, while the X1 marker at τ = 155, row 174 − 155 = 19, still is.
    const ViewMapping m = Mapping(20, 174, 0, 1);
    EXPECT_EQ(AlfaDrag::GripAt(points, r, m, 20, 11), std::nullopt);
    EXPECT_EQ(AlfaDrag::GripAt(points, r, m, 20, 19), Grip::PlaneX1);
}

struct StepCase {
    double alfaDeg;
    std::int32_t steps;
    std::int32_t tenths;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.alfaDeg << "° by " << c.steps; }

class StepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTest, StepsWholeDegreesWithinTheHalfTurn) {
    StressResult r = DefaultResult();
    // The result keeps α in radians, the table in degrees.
    r.Alfa = static_cast<double>(Checked::Divide(Checked::Multiply(GetParam().alfaDeg, Checked::Pi), 180));
    EXPECT_EQ(AlfaDrag::SteppedAlfaTenths(r, GetParam().steps), GetParam().tenths);
}

// Sums outside the half turn wrap by 180°: 90 + 1 = 91 becomes −89, and −90 itself becomes 90. The
// largest negative step must not overflow: −2147483648 leaves −128 after whole half turns, and
// −128 + 180 = 52.
INSTANTIATE_TEST_SUITE_P(Cases, StepTest, ::testing::Values(
    StepCase{30, 1, 310}, StepCase{30, -1, 290}, StepCase{30, 3, 330}, StepCase{90, 1, -890},
    StepCase{-89.5, -1, 895}, StepCase{-90, 0, 900}, StepCase{30.24, 1, 312}, StepCase{1e6, 1, -790},
    StepCase{0, 360, 0}, StepCase{0, INT32_MIN, 520}));

struct TextCase {
    char32_t separator;
    std::int32_t tenths;
    std::string_view text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.tenths << " tenths"; }

class AlfaTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(AlfaTextTest, WritesTenthsWithTheCurrentSeparator) {
    const SeparatorScope separator{GetParam().separator};
    EXPECT_EQ(AlfaDrag::AlfaText(GetParam().tenths), GetParam().text);
}

// A zero tenth is dropped together with its separator, and the minus must survive a whole part of
// zero, as in "-0,5".
INSTANTIATE_TEST_SUITE_P(Cases, AlfaTextTest, ::testing::Values(
    TextCase{U',', 234, "23,4"}, TextCase{U',', -50, "-5"}, TextCase{U',', 300, "30"}, TextCase{U',', 900, "90"},
    TextCase{U',', 0, "0"}, TextCase{U',', 5, "0,5"}, TextCase{U',', -5, "-0,5"}, TextCase{U',', -899, "-89,9"},
    TextCase{U'.', 234, "23.4"}));

// Every angle the drag can write could have been typed key by key, and reads back as itself.
TEST(AlfaDragTest, EveryTextPassesTheKeyFilterAndParsesBack) {
    const SeparatorScope comma{U','};
    // Starts at −899 because −900 is the same plane as 900 and is written as 90.
    for (std::int32_t tenths = -899; tenths <= 900; ++tenths) {
        const std::string text = AlfaDrag::AlfaText(tenths);
        std::string typed;
        for (const char c : text) {
            // The filter judges a key by the text typed before it, so typed grows only after the
            // check.
            ASSERT_TRUE(InputRules::AdmitKey(static_cast<char32_t>(c), typed)) << text;
            typed += c;
        }
        // Rounding is needed because a decimal such as 23,4 has no exact binary value.
        EXPECT_EQ(std::lround(NumberText::ParseDecimal(text) * 10), tenths) << text;
    }
}

}  // namespace
}  // namespace tensora
