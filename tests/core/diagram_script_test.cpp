#include "core/diagram_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/checked_math.h"
#include "core/diagram_points.h"
#include "core/errors.h"
#include "core/stress_solver.h"
#include "tests/core/default_result.h"
#include "tests/core/recording_canvas.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

using namespace Ops;

constexpr DisplaySettings Precision4{4, 2};
// With this area the σ axis ends at 719 + 20 = 739, its label starts 50 pixels before the right
// edge, at 669, and the τ axis runs from row 349 up to row 0.
constexpr std::int32_t Width = 719, Height = 349;

// x0 = 20, y0 = 174 (a 349-pixel area with the Y origin field at 0), sx = sy = 1.
ViewMapping DefaultMapping() { return ViewMapping{20, 174, 1, 1}; }

// The whole drawing of the default input on a 719 × 349 area, step by step.
std::vector<DrawOp> DefaultDrawing() {
    // One numbered step of the drawing to a line.
    // clang-format off
    return {
        Ellipse(47, 337, 373, 11),                                                                        // 1
        SetPen(Colours::Green), Rectangle(316, 50, 324, 58), Text(325, 59, "(300;  120)"),                 // 2
        MoveTo(320, 54), LineTo(100, 294),                                                                 // 3
        SetPen(Colours::Green), Rectangle(96, 290, 104, 298), Text(105, 299, "(80;  -120)"),               // 4
        SetPen(Colours::Red), Rectangle(369, 170, 377, 178), Text(378, 179, "(352,8;  0)"),                // 5
        SetPen(Colours::Red), Rectangle(43, 170, 51, 178), Text(52, 179, "(27,21;  0)"),                   // 6
        SetPen(Colours::Black), Rectangle(206, 170, 214, 178), Text(215, 179, "(190;  0)"),                // 7
        SetPen(Colours::Blue), Rectangle(206, 7, 214, 15), Text(215, 16, "(190;  162,8)"),                 // 8
        SetPen(Colours::Blue), Rectangle(206, 333, 214, 341), Text(215, 342, "(190;  -162,8)"),            // 9
        SetPen(Colours::Green), Rectangle(96, 50, 104, 58), Text(105, 59, "(80;  120)"),                   // 10
        MoveTo(100, 294), LineTo(100, 54), LineTo(320, 54),                                                // 11
        SetPen(Colours::Purple), Rectangle(157, 15, 165, 23), Text(166, 24, "(141,1;  155,3)"),            // 12
        SetPen(Colours::Purple), Rectangle(255, 325, 263, 333), Text(264, 334, "(238,9;  -155,3)"),        // 13
        MoveTo(161, 19), LineTo(100, 54), LineTo(259, 329),                                                // 14
        SetPen(Colours::Navy),                                                                             // 15
        MoveTo(0, 174), LineTo(739, 174),                                                                  // 16
        Text(669, 179, "+Sigma"),                                                                          // 17
        Text(10, 159, "0"),                                                                                // 18
        MoveTo(20, 349), LineTo(20, 0),                                                                    // 19
        Text(25, 5, "+Tau"),                                                                               // 20
        SetPen(Colours::Black),                                                                            // 21
    };
    // clang-format on
}

// What the three circles add to it: the circle from 0 to σmax (radius 176,4), the one from 0 to σmin (13,61),
// and τmax абс at the top of the first, the largest; numbered on from DefaultDrawing().
std::vector<DrawOp> DefaultThreeCircles() {
    // clang-format off
    return {
        SetPen(Colours::DarkGray),                                                                         // 22
        EllipseOutline(20, 350, 373, -2), EllipseOutline(21, 349, 372, -1),                                // 23
        EllipseOutline(20, 188, 47, 160), EllipseOutline(21, 187, 46, 161),                                // 24
        SetPen(Colours::DarkGray), Rectangle(192, -6, 200, 2), Text(201, 3, "(176,4;  176,4)"),            // 25
        SetPen(Colours::Black),                                                                            // 26
    };
    // clang-format on
}

// Adds the circles that pass through σ = 0; a call without it draws the in-plane part alone.
constexpr DiagramOptions ThreeCircles{true};

// The default drawing as left by a stop after count operations. Keep count at 48 or less: resize
// would pad a longer list with default-constructed operations.
std::vector<DrawOp> Prefix(std::size_t count) {
    std::vector<DrawOp> ops = DefaultDrawing();
    ops.resize(count);
    return ops;
}

// Draws without the optional circles. An exception would destroy the canvas before it is returned,
// so tests of a drawing that stops create their own.
RecordingCanvas Draw(const StressResult& r, const ViewMapping& m, std::int32_t width = Width,
                     std::int32_t height = Height) {
    RecordingCanvas canvas;
    DiagramScript::Draw(r, m, width, height, Precision4, canvas);
    return canvas;
}

TEST(DiagramScriptTest, DrawsTheDefaultInputStepByStep) {
    const SeparatorScope comma{U','};
    const RecordingCanvas canvas = Draw(DefaultResult(), DefaultMapping());
    // The ellipse's box runs from σmin to σmax and R above and below the axis, rounded to pixels:
    // columns 20 + 27,2 = 47 to 20 + 352,8 = 373, rows 174 + 162,8 = 337 to 174 − 162,8 = 11. The
    // lower edge comes first because τ grows upwards.
    EXPECT_EQ(canvas.ops, DefaultDrawing());
    EXPECT_EQ(canvas.pen, Colours::Black);
}

TEST(DiagramScriptTest, CircleIsOutlinedWithThePenThePreviousDrawingLeft) {
    const SeparatorScope comma{U','};
    RecordingCanvas canvas;
    // No SetPen precedes the ellipse, so it takes whatever colour the canvas already holds. A
    // finished drawing leaves black behind for the next one.
    canvas.pen = Colours::Purple;
    DiagramScript::Draw(DefaultResult(), DefaultMapping(), Width, Height, Precision4, canvas);
    ASSERT_FALSE(canvas.ops.empty());
    EXPECT_EQ(canvas.ops.front(), Ellipse(47, 337, 373, 11));
    EXPECT_EQ(canvas.pens.front(), Colours::Purple);
    EXPECT_EQ(canvas.pen, Colours::Black);
}

TEST(DiagramScriptTest, LabelsFollowPrecisionAndSeparator) {
    const SeparatorScope point{U'.'};
    RecordingCanvas canvas;
    DiagramScript::Draw(DefaultResult(), DefaultMapping(), Width, Height, DisplaySettings{6, 2}, canvas);
    // Steps 1 to 4 send 1 + 3 + 2 + 3 = 9 operations, so index 11 is the third of step 5, the σmax
    // label.
    ASSERT_GT(canvas.ops.size(), 11u);
    EXPECT_EQ(canvas.ops[11], Text(378, 179, "(352.788;  0)"));
}

// The σ axis always crosses the whole paint area; a positive X origin extends it past the right
// edge by x0, as the drawing has always done.
struct AxisCase {
    std::int32_t x0;
    std::int32_t width;
    // The width plus x0 when x0 is positive, otherwise the width alone.
    std::int32_t axisEnd;
};

void PrintTo(const AxisCase& c, std::ostream* os) { *os << "x0 = " << c.x0 << ", width " << c.width; }

class SigmaAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(SigmaAxisTest, ReachesTheRightEdge) {
    const SeparatorScope comma{U','};
    ViewMapping m = DefaultMapping();
    m.x0 = GetParam().x0;
    const RecordingCanvas canvas = Draw(DefaultResult(), m, GetParam().width);
    // Even the extreme origins must let the whole drawing through. Steps 1 to 15 take 40
    // operations, which puts the σ axis at indices 40 and 41.
    ASSERT_EQ(canvas.ops.size(), 48u);
    EXPECT_EQ(canvas.ops[40], MoveTo(0, 174));
    EXPECT_EQ(canvas.ops[41], LineTo(GetParam().axisEnd, 174));
}

// The end wraps at 32 bits: 2147483647 + 719 − 2^32 = −2147482930. A negative x0 is not added, so
// even INT32_MIN ends at 719.
INSTANTIATE_TEST_SUITE_P(Cases, SigmaAxisTest, ::testing::Values(
    AxisCase{20, 719, 739}, AxisCase{1, 719, 720}, AxisCase{0, 719, 719}, AxisCase{-1, 719, 719},
    AxisCase{-100, 719, 719}, AxisCase{INT32_MIN, 719, 719}, AxisCase{INT32_MAX, 719, -2147482930},
    AxisCase{100, 0, 100}));

TEST(DiagramScriptTest, AxesAndTheirLabelsFollowTheOrigin) {
    const SeparatorScope comma{U','};
    ViewMapping m = DefaultMapping();
    m.x0 = -100;
    m.y0 = 204;
    const RecordingCanvas canvas = Draw(DefaultResult(), m);
    // The last nine operations are steps 15 to 21. "+Sigma" keeps its column, 719 − 50 = 669, and
    // follows only the row, 204 + 5 = 209. "0" moves with both, to (−100 − 10, 204 − 15), while
    // the τ axis and "+Tau" follow x0 and keep their rows.
    const std::vector<DrawOp> tail(canvas.ops.end() - 9, canvas.ops.end());
    EXPECT_EQ(tail, (std::vector<DrawOp>{SetPen(Colours::Navy), MoveTo(0, 204), LineTo(719, 204),
                                         Text(669, 209, "+Sigma"), Text(-110, 189, "0"), MoveTo(-100, 349),
                                         LineTo(-100, 0), Text(-95, 5, "+Tau"), SetPen(Colours::Black)}));
}

TEST(DiagramScriptTest, SeparateScalesMakeTheCircleAnEllipse) {
    const SeparatorScope comma{U','};
    ViewMapping m = DefaultMapping();
    m.sy = 2;
    const RecordingCanvas canvas = Draw(DefaultResult(), m);
    ASSERT_FALSE(canvas.ops.empty());
    const DrawOp& box = canvas.ops.front();
    // Only the rows are stretched: R becomes 325,6 pixels, giving 174 + 325,6 = 500 and 174 −
    // 325,6 = −152.
    EXPECT_EQ(box, Ellipse(47, 500, 373, -152));
    // y1 is the lower edge and so the larger number: 500 + 152 = 652 = 2 · (373 − 47).
    EXPECT_EQ(box.y1 - box.y2, 2 * (box.x2 - box.x1));
    // The points stay on it: σx = 300, τyx = 120 at (320, 174 − 240).
    EXPECT_EQ(canvas.ops[2], Rectangle(316, -70, 324, -62));
}

TEST(DiagramScriptTest, ZeroScaleCollapsesOntoTheOriginColumn) {
    const SeparatorScope comma{U','};
    ViewMapping m = DefaultMapping();
    // Each σ now maps to x0 = 20, so the ellipse has no width. Markers keep their 8 pixels, and
    // labels still show the stresses because their text comes from the values, not from the
    // pixels.
    m.sx = 0;
    const RecordingCanvas canvas = Draw(DefaultResult(), m);
    ASSERT_EQ(canvas.ops.size(), 48u);
    EXPECT_EQ(canvas.ops[0], Ellipse(20, 337, 20, 11));
    EXPECT_EQ(canvas.ops[2], Rectangle(16, 50, 24, 58));
    EXPECT_EQ(canvas.ops[3], Text(25, 59, "(300;  120)"));
}

TEST(DiagramScriptTest, MarkerOffsetsWrapAt32Bits) {
    const SeparatorScope comma{U','};
    StressResult r = DefaultResult();
    // With the origin at 0 this σx lands exactly on the last 32-bit column, so the 4 and 5 pixels
    // added for the marker and label go past it.
    r.SigmaX = 2147483647;
    r.TauYX = -2147483648.0;
    ViewMapping m = DefaultMapping();
    m.x0 = 0;
    m.y0 = 0;
    const RecordingCanvas canvas = Draw(r, m);
    ASSERT_GT(canvas.ops.size(), 3u);
    // x = 2147483647; y = 0 − (−2^31) wraps to −2^31.
    EXPECT_EQ(canvas.ops[2], Rectangle(2147483643, 2147483644, -2147483645, -2147483644));
    // The label position wraps in the same way: 2147483647 + 5 − 2^32 = −2147483644. Its text is
    // made from the unwrapped values, which need the exponent form at four digits.
    EXPECT_EQ(canvas.ops[3], Text(-2147483644, -2147483643, "(2,147E9;  -2,147E9)"));
}

// A coordinate that cannot be mapped stops the drawing: what was sent stays, and the pen keeps the
// colour last set.
struct StopCase {
    std::string_view what;
    // The one StressResult field the test overwrites, held as a member pointer so that a single
    // test body serves all fields.
    double StressResult::*field;
    double value;
    // Operations recorded before the throw, counted from the start of DefaultDrawing().
    std::size_t opsSent;
    // The colour last sent, or the canvas's initial black when nothing was.
    Colour pen;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.what << " = " << c.value; }

class DiagramStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(DiagramStopTest, KeepsWhatWasSent) {
    const SeparatorScope comma{U','};
    StressResult r = DefaultResult();
    r.*GetParam().field = GetParam().value;
    // Declared outside the try block so that the recorded operations outlive the exception.
    RecordingCanvas canvas;
    try {
        DiagramScript::Draw(r, DefaultMapping(), Width, Height, Precision4, canvas);
        ADD_FAILURE() << "the drawing did not stop";
    } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), Checked::InvalidOperationMessage);
    }
    EXPECT_EQ(canvas.ops, Prefix(GetParam().opsSent));
    EXPECT_EQ(canvas.pen, GetParam().pen);
}

// The ellipse needs σmin, σmax and R, so a bad one stops the drawing at 0; 1e19 is already above
// 2^63 ≈ 9,22e18. A marker sets its pen before mapping its point: a bad σx leaves the ellipse and
// the green pen, 2 operations. A bad σy stops at the line from X to Y, after 1 + 3 + 1 = 5. A bad
// τxy lets that line through and stops at the Y marker, after 7, so the line's end row does not
// come from TauXY.
INSTANTIATE_TEST_SUITE_P(Cases, DiagramStopTest, ::testing::Values(
    StopCase{"SigmaMin", &StressResult::SigmaMin, -1e300, 0, Colours::Black},
    StopCase{"R", &StressResult::R, 1e300, 0, Colours::Black},
    StopCase{"SigmaMax", &StressResult::SigmaMax, 1e19, 0, Colours::Black},
    StopCase{"SigmaX", &StressResult::SigmaX, 1e300, 2, Colours::Green},
    StopCase{"TauYX", &StressResult::TauYX, -1e300, 2, Colours::Green},
    StopCase{"SigmaY", &StressResult::SigmaY, 1e300, 5, Colours::Green},
    StopCase{"TauXY", &StressResult::TauXY, 1e300, 7, Colours::Green},
    StopCase{"Sigma0", &StressResult::Sigma0, 1e300, 16, Colours::Black},
    StopCase{"TauMax", &StressResult::TauMax, 1e300, 19, Colours::Blue},
    StopCase{"TauMin", &StressResult::TauMin, -1e300, 22, Colours::Blue},
    StopCase{"SigmaX1", &StressResult::SigmaX1, 1e300, 31, Colours::Purple},
    StopCase{"TauX1Y1", &StressResult::TauX1Y1, -1e300, 34, Colours::Purple}));

TEST(DiagramScriptTest, ThreeCirclesFollowTheDefaultDrawing) {
    const SeparatorScope comma{U','};
    RecordingCanvas canvas;
    DiagramScript::Draw(DefaultResult(), DefaultMapping(), Width, Height, Precision4, canvas, ThreeCircles);
    // The circle from 0 to σmax reaches row 174 − 176,4 = −2, above the paint area, and is
    // expected unclipped. The second grey SetPen belongs to the τmax абс marker, which sends its
    // own pen like the other markers.
    std::vector<DrawOp> expected = DefaultDrawing();
    for (const DrawOp& op : DefaultThreeCircles()) expected.push_back(op);
    EXPECT_EQ(canvas.ops, expected);
    EXPECT_EQ(canvas.pen, Colours::Black);
}

// The in-plane drawing is the same with or without them; they are added after it, the circle through σmax
// first, whichever of the three circles is the largest.
struct ThreeCirclesCase {
    std::string_view what;
    StressInput input;
    // Vertical scale of the case; the horizontal one stays 1, so the columns depend on the
    // stresses alone.
    double sy;
    // What follows the in-plane part, from the grey pen to the closing black one. Boxes have their
    // left edge first even for a negative σ: with σmin = −80 the circle spans columns 20 − 80 =
    // −60 to 20, and its radius of 40 gives rows 214 and 134.
    std::vector<DrawOp> added;
};

void PrintTo(const ThreeCirclesCase& c, std::ostream* os) { *os << c.what; }

class ThreeCirclesTest : public ::testing::TestWithParam<ThreeCirclesCase> {};

TEST_P(ThreeCirclesTest, FollowTheInPlaneDrawing) {
    const SeparatorScope comma{U','};
    const SolveOutcome outcome = StressSolver::Solve(GetParam().input);
    ASSERT_FALSE(outcome.degenerate);
    ViewMapping m = DefaultMapping();
    m.sy = GetParam().sy;
    // The in-plane part comes from a drawing without the option, so a case spells out only what
    // the circles add.
    std::vector<DrawOp> expected = Draw(outcome.result, m).ops;
    for (const DrawOp& op : GetParam().added) expected.push_back(op);

    RecordingCanvas canvas;
    DiagramScript::Draw(outcome.result, m, Width, Height, Precision4, canvas, ThreeCircles);
    EXPECT_EQ(canvas.ops, expected);
    EXPECT_EQ(canvas.pen, Colours::Black);
}

// Principal stresses 352,8, 27,21 and 0 for the default input; 120, 0, −80 with both signs, where the largest
// is the in-plane circle and τmax абс lies on τmax; 0, −27,21, −352,8 in compression; 100, 0, 0 where the
// circle to σmin is a point.
INSTANTIATE_TEST_SUITE_P(Cases, ThreeCirclesTest, ::testing::Values(
    ThreeCirclesCase{"default input, sy = 2", {300, 80, 120, 30}, 2, {
        SetPen(Colours::DarkGray), EllipseOutline(20, 527, 373, -179), EllipseOutline(21, 526, 372, -178),
        EllipseOutline(20, 201, 47, 147), EllipseOutline(21, 200, 46, 148),
        SetPen(Colours::DarkGray), Rectangle(192, -183, 200, -175), Text(201, -174, "(176,4;  176,4)"),
        SetPen(Colours::Black)}},
    ThreeCirclesCase{"both signs", {80, -40, 80, 30}, 1, {
        SetPen(Colours::DarkGray), EllipseOutline(20, 234, 140, 114), EllipseOutline(21, 233, 139, 115),
        EllipseOutline(-60, 214, 20, 134), EllipseOutline(-59, 213, 19, 135),
        SetPen(Colours::DarkGray), Rectangle(36, 70, 44, 78), Text(45, 79, "(20;  100)"),
        SetPen(Colours::Black)}},
    ThreeCirclesCase{"compression", {-300, -80, -120, -30}, 1, {
        SetPen(Colours::DarkGray), EllipseOutline(-7, 188, 20, 160), EllipseOutline(-6, 187, 19, 161),
        EllipseOutline(-333, 350, 20, -2), EllipseOutline(-332, 349, 19, -1),
        SetPen(Colours::DarkGray), Rectangle(-160, -6, -152, 2), Text(-151, 3, "(-176,4;  176,4)"),
        SetPen(Colours::Black)}},
    ThreeCirclesCase{"a zero principal stress", {100, 0, 0, 0}, 1, {
        SetPen(Colours::DarkGray), EllipseOutline(20, 224, 120, 124), EllipseOutline(21, 223, 119, 125),
        EllipseOutline(20, 174, 20, 174),
        SetPen(Colours::DarkGray), Rectangle(66, 120, 74, 128), Text(75, 129, "(50;  50)"),
        SetPen(Colours::Black)}}));

class ThreeCirclesStopTest : public ::testing::TestWithParam<StopCase> {};

// An in-plane drawing that stops part-way sends none of the three circles.
TEST_P(ThreeCirclesStopTest, InPlaneDrawingThatStopsSendsNoneOfThem) {
    const SeparatorScope comma{U','};
    StressResult r = DefaultResult();
    r.*GetParam().field = GetParam().value;
    RecordingCanvas canvas;
    EXPECT_THROW(DiagramScript::Draw(r, DefaultMapping(), Width, Height, Precision4, canvas, ThreeCircles),
                 ArithmeticError);
    // The counts are the same as in DiagramStopTest, because the exception leaves before the first
    // grey pen is sent.
    EXPECT_EQ(canvas.ops, Prefix(GetParam().opsSent));
    EXPECT_EQ(canvas.pen, GetParam().pen);
}

// One stop at the ellipse, one at the first marker and one at the last in-plane marker.
INSTANTIATE_TEST_SUITE_P(Cases, ThreeCirclesStopTest, ::testing::Values(
    StopCase{"SigmaMin", &StressResult::SigmaMin, -1e300, 0, Colours::Black},
    StopCase{"TauYX", &StressResult::TauYX, -1e300, 2, Colours::Green},
    StopCase{"TauX1Y1", &StressResult::TauX1Y1, -1e300, 34, Colours::Purple}));

// At sy = 5,5E16 the in-plane drawing's rows stay below 2^63 (R = 162,8) but the top of the largest circle
// (176,4) does not: the drawing stops at the circle that reaches it, with the pen grey.
struct ThreeCirclesFaultCase {
    std::string_view what;
    StressInput input;
    // Operations sent after the 48 in-plane ones: the grey pen, plus the first circle when it
    // still fits.
    std::size_t addedSent;
};

void PrintTo(const ThreeCirclesFaultCase& c, std::ostream* os) { *os << c.what; }

class ThreeCirclesFaultTest : public ::testing::TestWithParam<ThreeCirclesFaultCase> {};

TEST_P(ThreeCirclesFaultTest, StopsAtTheCircleBeyondThePixelRange) {
    const SeparatorScope comma{U','};
    const StressResult r = StressSolver::Solve(GetParam().input).result;
    ViewMapping m = DefaultMapping();
    m.sy = 5.5e16;
    const std::vector<DrawOp> inPlane = Draw(r, m).ops;

    RecordingCanvas canvas;
    try {
        DiagramScript::Draw(r, m, Width, Height, Precision4, canvas, ThreeCircles);
        ADD_FAILURE() << "the drawing did not stop";
    } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), Checked::InvalidOperationMessage);
    }
    ASSERT_EQ(inPlane.size(), 48u);
    ASSERT_EQ(canvas.ops.size(), 48 + GetParam().addedSent);
    EXPECT_EQ(std::vector<DrawOp>(canvas.ops.begin(), canvas.ops.begin() + 48), inPlane);
    EXPECT_EQ(canvas.ops[48], SetPen(Colours::DarkGray));
    EXPECT_EQ(canvas.pen, Colours::DarkGray);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreeCirclesFaultTest, ::testing::Values(
    ThreeCirclesFaultCase{"the first circle is the largest", {300, 80, 120, 30}, 1},
    ThreeCirclesFaultCase{"the second circle is the largest", {-300, -80, -120, -30}, 3}));

// With the symbols each point's label is its name, in the cell where its coordinates would start; every other
// operation, the labels of the axes among them, stays as the coordinates draw it.
struct SymbolsCase {
    std::string_view what;
    StressInput input;
    DiagramOptions options;
    std::vector<std::string_view> symbols;
};

void PrintTo(const SymbolsCase& c, std::ostream* os) { *os << c.what; }

class SymbolsTest : public ::testing::TestWithParam<SymbolsCase> {};

// The Text operation after each marker's Rectangle is its label.
bool IsPointLabel(const std::vector<DrawOp>& ops, std::size_t i) {
    return i > 0 && ops[i].kind == DrawOp::Kind::Text && ops[i - 1].kind == DrawOp::Kind::Rectangle;
}

TEST_P(SymbolsTest, NameThePointsWhereTheirCoordinatesStand) {
    const SeparatorScope comma{U','};
    const SymbolsCase& c = GetParam();
    const SolveOutcome outcome = StressSolver::Solve(c.input);
    ASSERT_FALSE(outcome.degenerate);
    DiagramOptions coordinatesOptions = c.options;
    coordinatesOptions.pointLabels = PointLabels::Coordinates;
    DiagramOptions symbolsOptions = c.options;
    symbolsOptions.pointLabels = PointLabels::Symbols;
    RecordingCanvas coordinates, symbols;
    DiagramScript::Draw(outcome.result, DefaultMapping(), Width, Height, Precision4, coordinates, coordinatesOptions);
    DiagramScript::Draw(outcome.result, DefaultMapping(), Width, Height, Precision4, symbols, symbolsOptions);

    ASSERT_EQ(symbols.ops.size(), coordinates.ops.size());
    std::vector<std::string_view> labels;
    for (std::size_t i = 0; i < symbols.ops.size(); ++i) {
        DrawOp expected = coordinates.ops[i];
        if (IsPointLabel(coordinates.ops, i)) {
            labels.push_back(symbols.ops[i].text);
            expected.text = symbols.ops[i].text;
        }
        EXPECT_EQ(symbols.ops[i], expected) << "operation " << i;
    }
    EXPECT_EQ(labels, c.symbols);
    EXPECT_EQ(symbols.pen, Colours::Black);
}

const std::vector<std::string_view> InPlaneSymbols{"X", "Y", "σmax", "σmin", "σ0", "τmax", "τmin", "P", "X1", "Y1"};
const std::vector<std::string_view> AllSymbols{"X",    "Y", "σmax", "σmin", "σ0",      "τmax",
                                               "τmin", "P", "X1",   "Y1",   "τmax абс"};

// A negative shear puts X below the σ axis and the pole under Y; without shear X lies on σmax and the pole on Y
// and σmin; a shear of 1e-8 all but closes the circle, and a zero principal stress makes a point of a circle.
INSTANTIATE_TEST_SUITE_P(Cases, SymbolsTest, ::testing::Values(
    SymbolsCase{"default input", {300, 80, 120, 30}, {}, InPlaneSymbols},
    SymbolsCase{"negative shear", {300, 80, -120, 30}, {}, InPlaneSymbols},
    SymbolsCase{"no shear", {300, 80, 0, 0}, {}, InPlaneSymbols},
    SymbolsCase{"nearly a point", {0, 1, 1e-8, 0}, {}, InPlaneSymbols},
    SymbolsCase{"three circles, default input", {300, 80, 120, 30}, ThreeCircles, AllSymbols},
    SymbolsCase{"three circles, a zero principal stress", {100, 0, 0, 0}, ThreeCircles, AllSymbols}));

// The places of the default drawing's labels, five pixels right of and below each marker's centre.
TEST(DiagramScriptTest, SymbolsOfTheDefaultInputStandWhereItsCoordinatesDo) {
    const SeparatorScope comma{U','};
    RecordingCanvas canvas;
    DiagramScript::Draw(DefaultResult(), DefaultMapping(), Width, Height, Precision4, canvas,
                        DiagramOptions{false, PointLabels::Symbols});
    std::vector<DrawOp> labels;
    for (std::size_t i = 0; i < canvas.ops.size(); ++i) {
        if (IsPointLabel(canvas.ops, i)) labels.push_back(canvas.ops[i]);
    }
    EXPECT_EQ(labels, (std::vector<DrawOp>{Text(325, 59, "X"), Text(105, 299, "Y"), Text(378, 179, "σmax"),
                                           Text(52, 179, "σmin"), Text(215, 179, "σ0"), Text(215, 16, "τmax"),
                                           Text(215, 342, "τmin"), Text(105, 59, "P"), Text(166, 24, "X1"),
                                           Text(264, 334, "Y1")}));
}

// A font of fixed width: 6 pixels a character, cells 10 pixels high.
TextExtent FixedWidthExtent(const std::string& text) {
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return TextExtent{static_cast<std::int32_t>(6 * characters), 10, 8};
}

struct Cell {
    std::int64_t left, top, right, bottom;
};

// The cell an operation covers: a marker's square or a text's background, in the fixed-width font.
Cell CellOf(const DrawOp& op) {
    if (op.kind == DrawOp::Kind::Text) {
        const TextExtent extent = FixedWidthExtent(op.text);
        return {op.x1, op.y1, std::int64_t{op.x1} + extent.advance, std::int64_t{op.y1} + extent.height};
    }
    return {std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2)};
}

bool Meet(const Cell& a, const Cell& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The labels the three circles add stand clear of every marker and label drawn before them, inside the paint area
// where there is room: on τmax абс, which covers τmax when the in-plane circle is the largest; by the top of the
// largest circle above the area; at the window's fitted view, where the in-plane place lies on τmax's label.
struct OwnLabelCase {
    std::string_view what;
    StressInput input;
    ViewMapping mapping;
    DiagramOptions options;
    bool inside;
};

void PrintTo(const OwnLabelCase& c, std::ostream* os) { *os << c.what; }

class OwnLabelsTest : public ::testing::TestWithParam<OwnLabelCase> {};

TEST_P(OwnLabelsTest, StandClearOfTheInPlaneDrawing) {
    const SeparatorScope comma{U','};
    const OwnLabelCase& c = GetParam();
    const StressResult r = StressSolver::Solve(c.input).result;
    DiagramOptions inPlaneOptions = c.options;
    inPlaneOptions.threeCircles = false;
    RecordingCanvas inPlane, canvas;
    inPlane.measure = canvas.measure = FixedWidthExtent;
    DiagramScript::Draw(r, c.mapping, Width, Height, Precision4, inPlane, inPlaneOptions);
    DiagramScript::Draw(r, c.mapping, Width, Height, Precision4, canvas, c.options);
    ASSERT_GT(canvas.ops.size(), inPlane.ops.size());
    // The in-plane drawing stays as it is.
    EXPECT_EQ(std::vector<DrawOp>(canvas.ops.begin(), canvas.ops.begin() + std::ssize(inPlane.ops)), inPlane.ops);

    std::vector<Cell> taken;
    for (std::size_t i = 0; i < canvas.ops.size(); ++i) {
        const DrawOp& op = canvas.ops[i];
        if (op.kind != DrawOp::Kind::Text && op.kind != DrawOp::Kind::Rectangle) continue;
        const Cell cell = CellOf(op);
        if (i >= inPlane.ops.size() && op.kind == DrawOp::Kind::Text) {
            for (const Cell& other : taken) EXPECT_FALSE(Meet(cell, other)) << "the label " << op.text;
            if (c.inside) {
                EXPECT_TRUE(cell.left >= 0 && cell.top >= 0 && cell.right <= Width && cell.bottom <= Height)
                    << "the label " << op.text;
            }
        }
        taken.push_back(cell);
    }
}

constexpr DiagramOptions ThreeCircleSymbols{true, PointLabels::Symbols};

INSTANTIATE_TEST_SUITE_P(Cases, OwnLabelsTest, ::testing::Values(
    OwnLabelCase{"default input", {300, 80, 120, 30}, DefaultMapping(), ThreeCircles, true},
    OwnLabelCase{"default input, by the symbols", {300, 80, 120, 30}, DefaultMapping(), ThreeCircleSymbols, true},
    OwnLabelCase{"the window's fitted view", {300, 80, 120, 30}, ViewMapping{200, 174, 0.901, 0.901}, ThreeCircles,
                 true},
    OwnLabelCase{"both signs: τmax абс on τmax", {80, -40, 80, 30}, DefaultMapping(), ThreeCircles, true},
    OwnLabelCase{"both signs, by the symbols", {80, -40, 80, 30}, DefaultMapping(), ThreeCircleSymbols, true},
    OwnLabelCase{"the top far above the area", {300, 80, 120, 30}, ViewMapping{20, 174, 1, 2}, ThreeCircles, false},
    OwnLabelCase{"compression", {-300, -80, -120, -30}, ViewMapping{400, 174, 1, 1}, ThreeCircles, true}));

// Without the font the canvas cannot tell where a label would meet another: it stands where the in-plane drawing's
// labels stand.
TEST(DiagramScriptTest, OwnLabelsOfACanvasWithoutItsFontStandAsTheInPlaneOnes) {
    const SeparatorScope comma{U','};
    RecordingCanvas canvas;
    DiagramScript::Draw(DefaultResult(), DefaultMapping(), Width, Height, Precision4, canvas, ThreeCircles);
    ASSERT_FALSE(canvas.ops.empty());
    EXPECT_EQ(canvas.ops[canvas.ops.size() - 2], Text(201, 3, "(176,4;  176,4)"));
    canvas.ops.clear();
    canvas.measure = FixedWidthExtent;
    DiagramScript::Draw(DefaultResult(), DefaultMapping(), Width, Height, Precision4, canvas, ThreeCircles);
    // To the left below its marker, clear of τmax's marker and inside the area.
    EXPECT_EQ(canvas.ops[canvas.ops.size() - 2], Text(101, 3, "(176,4;  176,4)"));
}

// A stress below 1e-12 of the largest entry is the rounding rest of a zero in the labels of the three circles,
// whatever the report writes; one above it keeps its digits.
struct RoundingRestCase {
    std::string_view what;
    StressInput input;
    std::string_view label;
};

void PrintTo(const RoundingRestCase& c, std::ostream* os) { *os << c.what; }

class RoundingRestTest : public ::testing::TestWithParam<RoundingRestCase> {};

TEST_P(RoundingRestTest, IsLabelledZeroOnTheThreeCircles) {
    const SeparatorScope comma{U','};
    const StressResult r = StressSolver::Solve(GetParam().input).result;
    RecordingCanvas canvas;
    DiagramScript::Draw(r, DefaultMapping(), Width, Height, Precision4, canvas, ThreeCircles);
    ASSERT_GE(canvas.ops.size(), 2u);
    const DrawOp& label = canvas.ops[canvas.ops.size() - 2];
    ASSERT_EQ(label.kind, DrawOp::Kind::Text);
    EXPECT_EQ(label.text, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundingRestTest, ::testing::Values(
    RoundingRestCase{"a centre of 5E-14 beside 100", {1e-13, 0, 100, 0}, "(0;  100)"},
    RoundingRestCase{"a centre of 5E-10 beside 100", {1e-9, 0, 100, 0}, "(5E-10;  100)"},
    RoundingRestCase{"a centre of 5E-14 beside 1E-13", {1e-13, 0, 1e-13, 0}, "(5E-14;  1,118E-13)"}));

TEST(DiagramScriptTest, WithoutRoundingRestScalesWithTheLargestEntry) {
    StressResult r;
    r.SigmaX = 3;
    r.SigmaY = -1e6;
    r.TauYX = 2;
    EXPECT_EQ(DiagramPoints::WithoutRoundingRest(9e-7, r), 0.0);
    EXPECT_EQ(DiagramPoints::WithoutRoundingRest(-9e-7, r), 0.0);
    EXPECT_EQ(DiagramPoints::WithoutRoundingRest(1e-6, r), 1e-6);
    EXPECT_EQ(DiagramPoints::WithoutRoundingRest(0, StressResult{}), 0.0);
}

// The degenerate state: with the three circles their one circle through 0 and σ, outlined twice, the point σ and
// the circle's top labelled, the pen black at the end; without them nothing.
struct PointCircleCase {
    std::string_view what;
    StressInput input;
    DiagramOptions options;
    std::vector<DrawOp> drawing;
};

void PrintTo(const PointCircleCase& c, std::ostream* os) { *os << c.what; }

class PointCircleTest : public ::testing::TestWithParam<PointCircleCase> {};

TEST_P(PointCircleTest, DrawsTheOneCircleOfTheThree) {
    const SeparatorScope comma{U','};
    const SolveOutcome outcome = StressSolver::Solve(GetParam().input);
    ASSERT_TRUE(outcome.degenerate);
    RecordingCanvas canvas;
    DiagramScript::DrawPointCircle(outcome.result, DefaultMapping(), Width, Height, Precision4, canvas,
                                   GetParam().options);
    EXPECT_EQ(canvas.ops, GetParam().drawing);
    EXPECT_EQ(canvas.pen, Colours::Black);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointCircleTest, ::testing::Values(
    PointCircleCase{"tension", {100, 100, 0, 30}, ThreeCircles, {
        SetPen(Colours::DarkGray), EllipseOutline(20, 224, 120, 124), EllipseOutline(21, 223, 119, 125),
        SetPen(Colours::DarkGray), Rectangle(116, 170, 124, 178), Text(125, 179, "(100;  0)"),
        SetPen(Colours::DarkGray), Rectangle(66, 120, 74, 128), Text(75, 129, "(50;  50)"),
        SetPen(Colours::Black)}},
    PointCircleCase{"compression", {-50, -50, 0, 0}, ThreeCircles, {
        SetPen(Colours::DarkGray), EllipseOutline(-30, 199, 20, 149), EllipseOutline(-29, 198, 19, 150),
        SetPen(Colours::DarkGray), Rectangle(-34, 170, -26, 178), Text(-25, 179, "(-50;  0)"),
        SetPen(Colours::DarkGray), Rectangle(-9, 145, -1, 153), Text(0, 154, "(-25;  25)"),
        SetPen(Colours::Black)}},
    PointCircleCase{"by the symbols", {100, 100, 0, 30}, ThreeCircleSymbols, {
        SetPen(Colours::DarkGray), EllipseOutline(20, 224, 120, 124), EllipseOutline(21, 223, 119, 125),
        SetPen(Colours::DarkGray), Rectangle(116, 170, 124, 178), Text(125, 179, "σmax = σmin"),
        SetPen(Colours::DarkGray), Rectangle(66, 120, 74, 128), Text(75, 129, "τmax абс"),
        SetPen(Colours::Black)}},
    PointCircleCase{"no stress: the circle is a point", {0, 0, 0, 0}, ThreeCircles, {
        SetPen(Colours::DarkGray), EllipseOutline(20, 174, 20, 174),
        SetPen(Colours::DarkGray), Rectangle(16, 170, 24, 178), Text(25, 179, "(0;  0)"),
        SetPen(Colours::DarkGray), Rectangle(16, 170, 24, 178), Text(25, 179, "(0;  0)"),
        SetPen(Colours::Black)}},
    PointCircleCase{"without the three circles", {100, 100, 0, 30}, {}, {}}));

}  // namespace
}  // namespace tensora
