/*
 * Checks the list of diagram points against the recorded drawing and against what a cursor
 * position finds. A stress result, fixed or fresh from the solver, goes through List; the points
 * are then mapped to pixels and compared with the canvas operations, or handed to At together with
 * a mapping. At answers with indices into that same list, topmost marker first, so list order
 * stands for painting order throughout. Tests that compare numeric text hold a SeparatorScope
 * while they format, because the decimal separator is state shared by the labels, the descriptions
 * and the drawing.
 */
#include "core/diagram_points.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/diagram_script.h"
#include "core/strength_check.h"
#include "core/stress_solver.h"
#include "tests/core/default_result.h"
#include "tests/core/recording_canvas.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

// Four significant digits: 352.788 is written 352,8 and 27.2118 is written 27,21.
constexpr DisplaySettings Precision4{4, 2};

// σ maps to column 20 + σ and τ to row 174 − τ, as rows grow downwards. The pole at σ = 80, τ =
// 120 lands on pixel (100, 54).
ViewMapping DefaultMapping() { return ViewMapping{20, 174, 1, 1}; }

// Keeps the order of the indices, so a comparison also checks which marker comes first. The
// indices must come from this same list, as they are used unchecked.
std::vector<DiagramPointKind> KindsOf(const std::vector<DiagramPoint>& points, const std::vector<std::size_t>& at) {
    std::vector<DiagramPointKind> kinds;
    for (const std::size_t i : at) kinds.push_back(points[i].kind);
    return kinds;
}

// Every marker of the list is one the drawing paints, in the same order, colour, place and label: a
// tooltip can never name a point the user does not see, nor show other numbers than its label.
TEST(DiagramPointsTest, MarkersAreThoseTheDrawingPaints) {
    // Needs a name: an unnamed temporary would be destroyed at the semicolon, before the drawing
    // and the labels are formatted.
    const SeparatorScope comma{U','};
    RecordingCanvas canvas;
    DiagramScript::Draw(DefaultResult(), DefaultMapping(), 719, 349, Precision4, canvas);
    std::vector<DrawOp> drawn;
    // Relies on the drawing sending pen, marker and label as three neighbouring operations. The
    // first marker is operation 2, its green pen 1 and its label 3. An operation before and after
    // each marker must exist, or the indexing leaves the vector.
    for (std::size_t i = 0; i < canvas.ops.size(); ++i) {
        if (canvas.ops[i].kind != DrawOp::Kind::Rectangle) continue;
        drawn.push_back(canvas.ops[i - 1]);  // the pen
        drawn.push_back(canvas.ops[i]);      // the marker
        drawn.push_back(canvas.ops[i + 1]);  // the label
    }

    const ViewMapping m = DefaultMapping();
    std::vector<DrawOp> listed;
    for (const DiagramPoint& p : DiagramPoints::List(DefaultResult(), Precision4)) {
        // The marker reaches 4 pixels from its centre and the label starts 5 pixels right and
        // below. Plane X (300; 120) has its centre at (320, 54), giving Rectangle(316, 50, 324,
        // 58) and a label at (325, 59).
        const std::int32_t x = m.SigmaToX(p.sigma), y = m.TauToY(p.tau);
        listed.push_back(Ops::SetPen(p.colour));
        listed.push_back(Ops::Rectangle(x - 4, y - 4, x + 4, y + 4));
        listed.push_back(Ops::Text(x + 5, y + 5, DiagramPoints::Label(p, Precision4)));
    }
    EXPECT_EQ(listed, drawn);
}

struct DescriptionCase {
    DiagramPointKind kind;
    std::string_view text;
};

// GoogleTest finds this overload through the parameter's namespace and prints the kind in place of
// the raw bytes of the struct.
void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << "kind " << static_cast<int>(c.kind); }

class DescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

// Collects the descriptions of all points of the wanted kind and compares them with a list of one,
// so a missing point fails just as a duplicate does.
TEST_P(DescriptionTest, NamesThePointAndGivesItsValues) {
    const SeparatorScope comma{U','};
    const std::vector<DiagramPoint> points = DiagramPoints::List(DefaultResult(), Precision4);
    ASSERT_EQ(points.size(), 10u);
    std::vector<std::string> found;
    for (const DiagramPoint& p : points) {
        if (p.kind == GetParam().kind) found.push_back(DiagramPoints::Description(p, Precision4));
    }
    EXPECT_EQ(found, std::vector<std::string>{std::string(GetParam().text)});
}

// The inclined planes show α in degrees although the result stores it in radians: 0.5236 becomes
// 30°. The pole takes σ from plane Y and τ from plane X, hence 80 and 120.
INSTANTIATE_TEST_SUITE_P(DefaultInput, DescriptionTest, ::testing::Values(
    DescriptionCase{DiagramPointKind::PlaneX, "Площадка X\nσ = 300;  τ = 120"},
    DescriptionCase{DiagramPointKind::PlaneY, "Площадка Y\nσ = 80;  τ = -120"},
    DescriptionCase{DiagramPointKind::SigmaMax, "σmax\nσ = 352,8;  τ = 0"},
    DescriptionCase{DiagramPointKind::SigmaMin, "σmin\nσ = 27,21;  τ = 0"},
    DescriptionCase{DiagramPointKind::Centre, "Центр круга\nσ = 190;  τ = 0"},
    DescriptionCase{DiagramPointKind::TauMax, "τmax\nσ = 190;  τ = 162,8"},
    DescriptionCase{DiagramPointKind::TauMin, "τmin\nσ = 190;  τ = -162,8"},
    DescriptionCase{DiagramPointKind::Pole, "Полюс\nσ = 80;  τ = 120"},
    DescriptionCase{DiagramPointKind::PlaneX1, "Наклонная площадка X1 (α = 30°)\nσ = 141,1;  τ = 155,3"},
    DescriptionCase{DiagramPointKind::PlaneY1, "Наклонная площадка Y1 (α = 30°)\nσ = 238,9;  τ = -155,3"}));

TEST(DiagramPointsTest, DescriptionFollowsPrecisionAndSeparator) {
    const SeparatorScope point{U'.'};
    const std::vector<DiagramPoint> points = DiagramPoints::List(DefaultResult(), DisplaySettings{6, 2});
    // Index 2 is σmax and index 8 below is plane X1; both depend on the order of the list. Six
    // significant digits turn 352.788206 into 352.788.
    EXPECT_EQ(DiagramPoints::Description(points[2], DisplaySettings{6, 2}), "σmax\nσ = 352.788;  τ = 0");
    EXPECT_EQ(points[8].name, "Наклонная площадка X1 (α = 30°)");
}

struct HitCase {
    std::string_view what;
    std::int32_t x, y, tolerance;
    std::vector<DiagramPointKind> kinds;
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.what << " at (" << c.x << ", " << c.y << ") tolerance " << c.tolerance;
}

class HitTest : public ::testing::TestWithParam<HitCase> {};

// The pole is drawn as Rectangle(96, 50, 104, 58): columns 96 to 103, rows 50 to 57.
TEST_P(HitTest, FindsTheMarkersUnderThePixel) {
    const std::vector<DiagramPoint> points = DiagramPoints::List(DefaultResult(), Precision4);
    EXPECT_EQ(
        KindsOf(points, DiagramPoints::At(points, DefaultMapping(), GetParam().x, GetParam().y, GetParam().tolerance)),
        GetParam().kinds);
}

// A tolerance of 2 widens the pole's columns 96 to 103 into 94 to 105 and its rows 50 to 57 into
// 48 to 59, so column 105 hits and 106 misses. Plane X1 is centred on 20 + 141.08 and 174 −
// 155.26, rounded to (161, 19). The last case lies within the circle but on no marker, which must
// give an empty result.
INSTANTIATE_TEST_SUITE_P(DefaultDrawing, HitTest, ::testing::Values(
    HitCase{"pole centre", 100, 54, 0, {DiagramPointKind::Pole}},
    HitCase{"pole top-left pixel", 96, 50, 0, {DiagramPointKind::Pole}},
    HitCase{"pole bottom-right pixel", 103, 57, 0, {DiagramPointKind::Pole}},
    HitCase{"excluded right edge", 104, 54, 0, {}},
    HitCase{"excluded bottom edge", 100, 58, 0, {}},
    HitCase{"right edge within the tolerance", 105, 54, 2, {DiagramPointKind::Pole}},
    HitCase{"beyond the tolerance", 106, 54, 2, {}},
    HitCase{"above within the tolerance", 100, 48, 2, {DiagramPointKind::Pole}},
    HitCase{"first inclined plane", 161, 19, 2, {DiagramPointKind::PlaneX1}},
    HitCase{"second inclined plane", 259, 329, 2, {DiagramPointKind::PlaneY1}},
    HitCase{"centre of the circle", 210, 174, 2, {DiagramPointKind::Centre}},
    HitCase{"empty inside of the circle", 250, 120, 2, {}}));

// With τ = 0 the X plane lies on σmax and the pole on the Y plane and σmin: the topmost comes first.
TEST(DiagramPointsTest, OverlappingMarkersComeTopmostFirst) {
    // TauYX and TauXY keep their defaults, and the expected hits need them to be zero. The other
    // values fit α = 30°: the radius is (300 − 80) / 2 = 110, σx1 = 190 + 110·cos 60° = 245 and
    // the shear is 110·sin 60° = 95.26.
    StressResult r;
    r.SigmaX = 300;
    r.SigmaY = 80;
    r.Sigma0 = 190;
    r.R = r.TauMax = 110;
    r.TauMin = -110;
    r.SigmaMax = 300;
    r.SigmaMin = 80;
    r.SigmaX1 = 245;
    r.SigmaY1 = 135;
    r.TauY1X1 = 95.26;
    r.TauX1Y1 = -95.26;
    const std::vector<DiagramPoint> points = DiagramPoints::List(r, Precision4);
    // Both markers are centred on (320, 174). σmax stands at index 2 and plane X at index 0, so
    // the later one covers the earlier and is reported first.
    EXPECT_EQ(KindsOf(points, DiagramPoints::At(points, DefaultMapping(), 320, 174, 0)),
              (std::vector<DiagramPointKind>{DiagramPointKind::SigmaMax, DiagramPointKind::PlaneX}));
    EXPECT_EQ(
        KindsOf(points, DiagramPoints::At(points, DefaultMapping(), 100, 174, 0)),
        (std::vector<DiagramPointKind>{DiagramPointKind::Pole, DiagramPointKind::SigmaMin, DiagramPointKind::PlaneY}));
}

// A marker mapped next to the 32-bit edge is not confused with a cursor on the opposite edge.
TEST(DiagramPointsTest, MarkersAtTheEndsOfThePixelRangeDoNotWrapOntoTheCursor) {
    StressResult r = DefaultResult();
    ViewMapping m = DefaultMapping();
    // Plane X, at σ = 300, is now centred exactly on INT32_MAX in row 54, so its right half lies
    // beyond the 32-bit range. In wrapping arithmetic INT32_MAX + 1 is INT32_MIN, the very column
    // asked for first below.
    m.x0 = INT32_MAX - 300;
    const std::vector<DiagramPoint> points = DiagramPoints::List(r, Precision4);
    EXPECT_TRUE(DiagramPoints::At(points, m, INT32_MIN, 54, 2).empty());
    // The pole's column is INT32_MAX − 300 + 80; a marker wholly inside the range is still found.
    EXPECT_EQ(KindsOf(points, DiagramPoints::At(points, m, INT32_MAX - 220, 54, 0)),
              std::vector<DiagramPointKind>{DiagramPointKind::Pole});
}

// The pen, marker and label of every point as the list says the drawing paints them.
std::vector<DrawOp> MarkersOf(const std::vector<DiagramPoint>& points, const ViewMapping& m) {
    // Labels are written as coordinates and with the separator in force at the call, so the caller
    // must hold the same scope here as while drawing.
    std::vector<DrawOp> ops;
    for (const DiagramPoint& p : points) {
        const std::int32_t x = m.SigmaToX(p.sigma), y = m.TauToY(p.tau);
        ops.push_back(Ops::SetPen(p.colour));
        ops.push_back(Ops::Rectangle(x - 4, y - 4, x + 4, y + 4));
        ops.push_back(Ops::Text(x + 5, y + 5, DiagramPoints::Label(p, Precision4)));
    }
    return ops;
}

// Sets just the three circles; the point labels stay at their default, the coordinates.
constexpr DiagramOptions ThreeCircles{true};

// With the three circles the list gains τmax абс last, as the drawing paints it last, on the largest circle's
// top; without them it is the in-plane list as it was.
struct TauAbsMaxCase {
    std::string_view what;
    StressInput input;
    std::string_view description;
};

void PrintTo(const TauAbsMaxCase& c, std::ostream* os) { *os << c.what; }

class TauAbsMaxPointTest : public ::testing::TestWithParam<TauAbsMaxCase> {};

TEST_P(TauAbsMaxPointTest, IsListedAndDrawnOnlyWithTheThreeCircles) {
    const SeparatorScope comma{U','};
    const StressResult r = StressSolver::Solve(GetParam().input).result;
    const std::vector<DiagramPoint> inPlane = DiagramPoints::List(r, Precision4);
    const std::vector<DiagramPoint> points = DiagramPoints::List(r, Precision4, ThreeCircles);
    // These sizes guard the loop, which indexes both lists, and the use of the last point after
    // it.
    ASSERT_EQ(inPlane.size(), 10u);
    ASSERT_EQ(points.size(), 11u);
    for (std::size_t i = 0; i < inPlane.size(); ++i) {
        EXPECT_EQ(points[i].kind, inPlane[i].kind);
        EXPECT_EQ(DiagramPoints::Description(points[i], Precision4),
                  DiagramPoints::Description(inPlane[i], Precision4));
    }
    const DiagramPoint& top = points.back();
    EXPECT_EQ(top.kind, DiagramPointKind::TauAbsMax);
    EXPECT_EQ(top.colour, Colours::DarkGray);
    EXPECT_EQ(DiagramPoints::Description(top, Precision4), GetParam().description);
    // The number the strength check reports as τmax абс.
    EXPECT_EQ(top.tau, OrderPrincipalStresses(r).tauAbsMax);

    RecordingCanvas canvas;
    DiagramScript::Draw(r, DefaultMapping(), 719, 349, Precision4, canvas, ThreeCircles);
    std::vector<DrawOp> drawn;
    for (std::size_t i = 0; i < canvas.ops.size(); ++i) {
        if (canvas.ops[i].kind != DrawOp::Kind::Rectangle) continue;
        // The end of the range is exclusive: i − 1 up to i + 2 copies the pen, the marker and the
        // label. The casts keep the iterator offsets signed.
        drawn.insert(drawn.end(), canvas.ops.begin() + static_cast<std::ptrdiff_t>(i) - 1,
                     canvas.ops.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    }
    EXPECT_EQ(MarkersOf(points, DefaultMapping()), drawn);
}

// The default input has principal stresses 352.8, 27.21 and 0, so the largest circle runs from 0
// to 352.8 and its top is at 176.4 both ways. With both signs they are 120, 0 and −80: centre 20,
// radius 100. Compression mirrors σ, while τ stays positive.
INSTANTIATE_TEST_SUITE_P(Cases, TauAbsMaxPointTest, ::testing::Values(
    TauAbsMaxCase{"default input", {300, 80, 120, 30}, "τmax абс\nσ = 176,4;  τ = 176,4"},
    TauAbsMaxCase{"both signs", {80, -40, 80, 30}, "τmax абс\nσ = 20;  τ = 100"},
    TauAbsMaxCase{"compression", {-300, -80, -120, -30}, "τmax абс\nσ = -176,4;  τ = 176,4"}));

// With both signs τmax абс is τmax, painted over it: the tooltip names both, the grey one first.
TEST(DiagramPointsTest, TauAbsMaxOnTauMaxComesFirst) {
    const StressResult r = StressSolver::Solve(StressInput{80, -40, 80, 30}).result;
    const std::vector<DiagramPoint> points = DiagramPoints::List(r, Precision4, ThreeCircles);
    // τmax and τmax абс both lie at σ = 20, τ = 100, which maps to pixel (40, 74).
    EXPECT_EQ(KindsOf(points, DiagramPoints::At(points, DefaultMapping(), 40, 74, 0)),
              (std::vector<DiagramPointKind>{DiagramPointKind::TauAbsMax, DiagramPointKind::TauMax}));
}

// With the symbols the hover names are the labels the drawing writes, and the values stay as they are.
TEST(DiagramPointsTest, WithSymbolsTheNamesAreTheDrawnLabels) {
    const SeparatorScope comma{U','};
    constexpr DiagramOptions symbols{true, PointLabels::Symbols};
    const std::vector<DiagramPoint> byMeaning = DiagramPoints::List(DefaultResult(), Precision4, ThreeCircles);
    const std::vector<DiagramPoint> points = DiagramPoints::List(DefaultResult(), Precision4, symbols);
    ASSERT_EQ(points.size(), byMeaning.size());

    RecordingCanvas canvas;
    DiagramScript::Draw(DefaultResult(), DefaultMapping(), 719, 349, Precision4, canvas, symbols);
    std::vector<std::string> drawn;
    // Starts at 1 because each step looks back one operation; the text that directly follows a
    // marker is its label, which leaves out the labels of the axes.
    for (std::size_t i = 1; i < canvas.ops.size(); ++i) {
        if (canvas.ops[i - 1].kind == DrawOp::Kind::Rectangle) drawn.push_back(canvas.ops[i].text);
    }
    std::vector<std::string> names, labels;
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].kind, byMeaning[i].kind);
        EXPECT_EQ(points[i].sigma, byMeaning[i].sigma);
        EXPECT_EQ(points[i].tau, byMeaning[i].tau);
        names.push_back(points[i].name);
        labels.push_back(DiagramPoints::Label(points[i], Precision4, PointLabels::Symbols));
    }
    EXPECT_EQ(names, drawn);
    EXPECT_EQ(labels, drawn);
    // Description is given no label choice: the name was settled when List built the point, so it
    // reads P here. Label, in contrast, takes the choice at each call, as the last check shows.
    EXPECT_EQ(DiagramPoints::Description(points[7], Precision4), "P\nσ = 80;  τ = 120");
    EXPECT_EQ(DiagramPoints::Description(points[8], Precision4), "X1\nσ = 141,1;  τ = 155,3");
    // A point listed by its meaning is labelled by its symbol all the same.
    EXPECT_EQ(DiagramPoints::Label(byMeaning[4], Precision4, PointLabels::Symbols), "σ0");
}

}  // namespace
}  // namespace tensora
