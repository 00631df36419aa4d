#include "core/recalculation.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/checked_math.h"
#include "core/errors.h"
#include "tests/core/fake_recalc_window.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

using Edits = std::vector<std::pair<TextField, std::string>>;

// Counts pen changes as well as shapes; the last of the 48 is the SetPen that turns the pen back
// to black.
constexpr std::size_t FullDrawing = 48;
constexpr std::string_view OldSigmaLine = "SigmaX = 100;  SigmaY = 80";
constexpr std::string_view NewSigmaLine = "SigmaX = 300;  SigmaY = 80";

// Runs the recalculation as the guard around the window's handlers does: an error ends it and is
// shown; what was done before stays done.
std::string RunGuarded(ProgramState& state, RecalcWindow& window) {
    // An empty result means only that neither error type was thrown. A degenerate state also
    // returns empty, since its message goes to the window's information list and not through an
    // exception.
    try {
        Recalculate(state, window);
    } catch (const ConversionError& e) {
        return e.what();
    } catch (const ArithmeticError& e) {
        return e.what();
    }
    return {};
}

// The window after one full update of σx = 100 at scales 2 and 2, then the fields set back to the
// default input: an old report, an old drawing and old scales that each row can be told apart from.
class RecalculationTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.settings = DefaultDisplaySettings;
        window.fields[TextField::SigmaX] = "100";
        window.fields[TextField::ScaleX] = "2";
        window.fields[TextField::ScaleY] = "2";
        // ASSERT and not EXPECT: a fatal failure in SetUp makes GoogleTest skip the test body, so
        // no test compares against a first run that went wrong.
        ASSERT_EQ(RunGuarded(state, window), "");
        ASSERT_EQ(window.report.size(), 26u);
        ASSERT_EQ(window.report[1], OldSigmaLine);
        ASSERT_EQ(window.canvas.ops.size(), FullDrawing);
        ASSERT_TRUE(state.diagramShown);
        // Only the fields go back to their defaults. Report, canvas, pen, scales and counters
        // stay, so one more run brings the number of clears to two.
        window.fields = FakeRecalcWindow().fields;
    }

    // Lives as long as the fixture, so the decimal comma holds in SetUp and in the test body:
    // "352,8" is written and "1.5" is refused.
    const SeparatorScope comma{U','};
    ProgramState state;
    FakeRecalcWindow window;
};

TEST_F(RecalculationTest, DefaultFieldsGiveAFullUpdate) {
    EXPECT_EQ(RunGuarded(state, window), "");
    ASSERT_EQ(window.report.size(), 26u);
    EXPECT_EQ(window.report[1], NewSigmaLine);
    EXPECT_EQ(window.report[7], "SigmaMax = 352,8;  SigmaMin = 27,21");
    EXPECT_EQ(window.report[25], "TauY1X1 = 155,3;  TauX1Y1 = -155,3");
    EXPECT_EQ(window.clears, 2);
    ASSERT_EQ(window.canvas.ops.size(), FullDrawing);
    // The centre is (300 + 80) / 2 = 190 and R is 162,79. With the origin at (20, 174) and scales
    // of 1, the box runs from 20 + 27,21 = 47 to 20 + 352,79 = 373 across, and from 174 + 162,79 =
    // 337 up to 11.
    EXPECT_EQ(window.canvas.ops.front(), Ops::Ellipse(47, 337, 373, 11));
    // The point (300; 120) maps to pixel (320, 54), and its marker reaches 4 pixels to each side.
    // The label starts one pixel beyond the lower right corner.
    EXPECT_EQ(window.canvas.ops[2], Ops::Rectangle(316, 50, 324, 58));
    EXPECT_EQ(window.canvas.ops[3], Ops::Text(325, 59, "(300;  120)"));
    EXPECT_EQ(window.canvas.ops[41], Ops::LineTo(739, 174));
    EXPECT_EQ(window.canvas.pen, Colours::Black);
    EXPECT_TRUE(window.information.empty());
    EXPECT_EQ(state.mapping.x0, 20);
    EXPECT_EQ(state.mapping.y0, 174);
    EXPECT_EQ(state.mapping.sx, 1.0);
    EXPECT_EQ(state.mapping.sy, 1.0);
    EXPECT_EQ(state.results.SigmaX, 300.0);
    EXPECT_EQ(state.results.TauXY, -120.0);
    // R is the square root of 110² + 120² = 26500, where 110 is half the difference of the two
    // normal stresses.
    EXPECT_NEAR(state.results.R, 162.78820596099706, 1e-12);
    EXPECT_TRUE(state.solved);
    EXPECT_TRUE(state.diagramShown);
}

enum class Report { Old, New };

struct FailureCase {
    std::string_view what;
    Edits edits;
    std::string_view error;        // empty: no error box
    std::string_view information;  // empty: no information box
    Report report;
    std::size_t opsDrawn;  // 0: the paint area stays cleared
    // The mapping's scales after the run. A 2 is left over from SetUp and means that this run
    // never stored its own value.
    double sx, sy;
    std::string_view newSigmaLine = NewSigmaLine;  // the report's σ line when the report is new
};

// GoogleTest finds this overload through the namespace of the argument and uses it to describe a
// failing row. The field prints as its enum number.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what << ":";
    for (const auto& [field, text] : c.edits) *os << " field " << static_cast<int>(field) << " = \"" << text << "\"";
}

// A state whose drawing stops at step 13, with the pen purple: 33 operations and the SetPen. The angle is a hair
// off -22,5, this state's AlfaSM, at which the inclined points would be the principal points exactly.
Edits ExtremePartWay() {
    // The centre is -3 and R is 695132 × √2 = 983065,1, so the circle's left edge lies at
    // -983068,1. Times the X scale that is about -9,2234E18, right at the -2^63 limit, where a
    // tiny rounding difference decides whether a coordinate still converts.
    return {{TextField::SigmaX, "695129"},
            {TextField::SigmaY, "-695135"},
            {TextField::TauYX, "695132"},
            {TextField::Alfa, "-22,5000000000001"},
            {TextField::ScaleX, "9382231015043"}};
}
// The pen change is recorded before the failing coordinates are converted, so it counts although
// the point itself is never drawn.
constexpr std::size_t StopsAtSecondInclinedPoint = 34;

class RecalculationFailureTest : public RecalculationTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RecalculationFailureTest, LeavesTheWindowAsFarAsItGot) {
    const FailureCase& c = GetParam();
    // Fields that a row does not name keep their default text, so a row lists only what it
    // changes.
    for (const auto& [field, text] : c.edits) window.fields[field] = text;

    EXPECT_EQ(RunGuarded(state, window), c.error);

    if (c.information.empty()) {
        EXPECT_TRUE(window.information.empty());
    } else {
        EXPECT_EQ(window.information, std::vector<std::string>{std::string(c.information)});
    }
    // One clear comes from SetUp and one from this run, even for rows whose first field cannot be
    // read: the old drawing is gone before the input is looked at.
    EXPECT_EQ(window.clears, 2);
    ASSERT_EQ(window.report.size(), 26u);
    EXPECT_EQ(window.reportWrites, c.report == Report::Old ? 1 : 2);
    EXPECT_EQ(window.report[1], c.report == Report::Old ? OldSigmaLine : c.newSigmaLine);
    EXPECT_EQ(window.canvas.ops.size(), c.opsDrawn);
    EXPECT_EQ(state.mapping.sx, c.sx);
    EXPECT_EQ(state.mapping.sy, c.sy);
    // Only a run without a box has drawn the whole diagram; every other run leaves none shown.
    EXPECT_EQ(state.diagramShown, c.error.empty() && c.information.empty());
    // The solve is complete exactly when the new report is written.
    EXPECT_EQ(state.solved, c.report == Report::New);
}

// Read each row as the step at which the run stops. A bad stress or angle leaves the old report
// and both scales at 2. A bad X scale leaves the new report with the scales still at 2; with X = 3
// and an empty Y the scales end as 3 and 2. With 1E300 both scales are stored, but the first
// coordinate already fails, so nothing is drawn.
INSTANTIATE_TEST_SUITE_P(Rows, RecalculationFailureTest, ::testing::Values(
    FailureCase{"empty sigmaX", {{TextField::SigmaX, ""}}, "'' is not a valid floating point value", "",
                Report::Old, 0, 2, 2},
    FailureCase{"lone minus in sigmaY", {{TextField::SigmaY, "-"}}, "'-' is not a valid floating point value", "",
                Report::Old, 0, 2, 2},
    FailureCase{"point in tauYX", {{TextField::TauYX, "1.5"}}, "'1.5' is not a valid floating point value", "",
                Report::Old, 0, 2, 2},
    FailureCase{"digit before a minus in alfa", {{TextField::Alfa, "5-"}}, "'5-' is not a valid floating point value",
                "", Report::Old, 0, 2, 2},
    FailureCase{"the first bad field is reported", {{TextField::SigmaY, "a"}, {TextField::Alfa, "b"}},
                "'a' is not a valid floating point value", "", Report::Old, 0, 2, 2},
    FailureCase{"a stress beyond a double", {{TextField::SigmaX, "1E400"}}, Checked::OverflowMessage, "", Report::Old,
                0, 2, 2},
    FailureCase{"degenerate state", {{TextField::SigmaX, "50"}, {TextField::SigmaY, "50"}, {TextField::TauYX, "0"}},
                "", DegenerateMessage, Report::Old, 0, 2, 2},
    FailureCase{"tau = 0 with sigmaX < sigmaY",
                {{TextField::SigmaX, "80"}, {TextField::SigmaY, "300"}, {TextField::TauYX, "0"}}, "", "", Report::New,
                FullDrawing, 1, 1, "SigmaX = 80;  SigmaY = 300"},
    FailureCase{"X scale not a number", {{TextField::ScaleX, "x"}}, "'x' is not a valid floating point value", "",
                Report::New, 0, 2, 2},
    FailureCase{"Y scale not a number: the X scale is taken", {{TextField::ScaleX, "3"}, {TextField::ScaleY, ""}},
                "'' is not a valid floating point value", "", Report::New, 0, 3, 2},
    FailureCase{"X scale beyond a double", {{TextField::ScaleX, "1E400"}}, Checked::OverflowMessage, "", Report::New,
                0, 2, 2},
    FailureCase{"zero X scale draws onto the origin column", {{TextField::ScaleX, "0"}}, "", "", Report::New,
                FullDrawing, 0, 1},
    FailureCase{"extreme coordinates from the first one on", {{TextField::ScaleX, "1E300"}},
                Checked::InvalidOperationMessage, "", Report::New, 0, 1e300, 1},
    // Rounding leaves the second inclined-plane point just outside the circle's box, whose edge
    // maps to the last representable pixel: the drawing stops at that point.
    FailureCase{"extreme coordinates part-way", ExtremePartWay(), Checked::InvalidOperationMessage, "", Report::New,
                StopsAtSecondInclinedPoint, 9382231015043.0, 1, "SigmaX = 6,951E5;  SigmaY = -6,951E5"}));

// The circle is drawn before the first SetPen of a drawing, so it takes whatever colour the canvas
// still holds. Clearing removes the operations but not the pen.
TEST_F(RecalculationTest, PenOfAStoppedDrawingOutlinesTheNextCircle) {
    for (const auto& [field, text] : ExtremePartWay()) window.fields[field] = text;
    EXPECT_EQ(RunGuarded(state, window), Checked::InvalidOperationMessage);
    ASSERT_EQ(window.canvas.ops.size(), StopsAtSecondInclinedPoint);
    EXPECT_EQ(window.canvas.ops.back(), Ops::SetPen(Colours::Purple));

    window.fields = FakeRecalcWindow().fields;
    EXPECT_EQ(RunGuarded(state, window), "");
    ASSERT_EQ(window.canvas.ops.size(), FullDrawing);
    EXPECT_EQ(window.canvas.ops.front(), Ops::Ellipse(47, 337, 373, 11));
    // pens holds the colour in force at each operation, so its first entry is the one the circle
    // was outlined with.
    EXPECT_EQ(window.canvas.pens.front(), Colours::Purple);
    EXPECT_EQ(window.canvas.pen, Colours::Black);
}

// The report is written before either scale is read, so a bad Y scale cannot hold it back.
TEST_F(RecalculationTest, NewReportShownWhenTheScaleFails) {
    window.fields[TextField::ScaleY] = "-";
    EXPECT_EQ(RunGuarded(state, window), "'-' is not a valid floating point value");
    ASSERT_EQ(window.report.size(), 26u);
    EXPECT_EQ(window.report[1], NewSigmaLine);
}

// The literals join into one string with a space on both sides of the carriage return; the
// comparison covers these characters too.
TEST_F(RecalculationTest, DegenerateMessageHasACarriageReturn) {
    EXPECT_EQ(DegenerateMessage,
              "Случай всестороннего растяжения (сжатия)! Круг Мора вырождается в точку. "
              "\r"
              " SigmaMax = SigmaMin = Sigma0");
}

// Centre 190 and R = 110 give a box from 20 + 80 = 100 to 20 + 300 = 320 across and 174 ± 110 in
// height. The larger stress is SigmaY, hence the angle of 90.
TEST_F(RecalculationTest, MendedShearFreeCaseDrawsTheCircleBetweenTheStresses) {
    window.fields[TextField::SigmaX] = "80";
    window.fields[TextField::SigmaY] = "300";
    window.fields[TextField::TauYX] = "0";
    EXPECT_EQ(RunGuarded(state, window), "");
    ASSERT_EQ(window.canvas.ops.size(), FullDrawing);
    EXPECT_EQ(window.canvas.ops.front(), Ops::Ellipse(100, 284, 320, 64));
    EXPECT_EQ(state.results.AlfaSM, 90.0);
}

// SetUp left the origin at its default place, so finding the new values after a failed read proves
// that this run stored them first.
TEST_F(RecalculationTest, OriginIsTakenBeforeAnythingCanFail) {
    window.fields[TextField::SigmaX] = "";
    window.centerX = -100;
    window.centerY = -30;
    EXPECT_NE(RunGuarded(state, window), "");
    EXPECT_EQ(state.mapping.x0, -100);
    EXPECT_EQ(state.mapping.y0, 204);
}

struct OriginCase {
    std::int32_t height, centerY, y0;
};

void PrintTo(const OriginCase& c, std::ostream* os) { *os << "height " << c.height << ", Y field " << c.centerY; }

class OriginRowTest : public RecalculationTest, public ::testing::WithParamInterface<OriginCase> {};

// The run's result is ignored on purpose: the origin is set before any step that can fail, so y0
// is valid to check even if the drawing stops.
TEST_P(OriginRowTest, PositiveYFieldMovesTheOriginUp) {
    window.height = GetParam().height;
    window.centerY = GetParam().centerY;
    RunGuarded(state, window);
    EXPECT_EQ(state.mapping.y0, GetParam().y0);
}

// y0 is height / 2 rounded down, minus the Y field, in 32 bits that wrap around. So 349 and -30
// give 174 + 30 = 204, while 349 and INT32_MIN give 174 + 2147483648, which wraps to -2147483474.
INSTANTIATE_TEST_SUITE_P(Cases, OriginRowTest, ::testing::Values(
    OriginCase{349, 0, 174}, OriginCase{349, -30, 204}, OriginCase{349, 30, 144}, OriginCase{350, 0, 175},
    OriginCase{0, 0, 0}, OriginCase{1, 0, 0}, OriginCase{349, INT32_MIN, -2147483474},
    OriginCase{0, INT32_MIN, INT32_MIN}, OriginCase{349, INT32_MAX, -2147483473}));

// With the three circles on, their nine operations follow a completed in-plane drawing; the degenerate state draws
// their one circle alone.
struct ThreeCirclesRunCase {
    std::string_view what;
    Edits edits;
    std::string_view error;
    std::size_t opsDrawn;
    Colour pen;
    bool shown;
};

void PrintTo(const ThreeCirclesRunCase& c, std::ostream* os) { *os << c.what; }

class RecalculationThreeCirclesTest : public RecalculationTest,
                                      public ::testing::WithParamInterface<ThreeCirclesRunCase> {};

TEST_P(RecalculationThreeCirclesTest, DrawsThemAfterACompletedDrawing) {
    const ThreeCirclesRunCase& c = GetParam();
    state.threeCircles = true;
    for (const auto& [field, text] : c.edits) window.fields[field] = text;

    EXPECT_EQ(RunGuarded(state, window), c.error);
    ASSERT_EQ(window.canvas.ops.size(), c.opsDrawn);
    if (c.opsDrawn > FullDrawing) {
        EXPECT_EQ(window.canvas.ops[FullDrawing - 1], Ops::SetPen(Colours::Black));
        EXPECT_EQ(window.canvas.ops[FullDrawing], Ops::SetPen(Colours::DarkGray));
    }
    EXPECT_EQ(window.canvas.pen, c.pen);
    EXPECT_EQ(state.diagramShown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, RecalculationThreeCirclesTest, ::testing::Values(
    ThreeCirclesRunCase{"default input", {}, "", FullDrawing + 9, Colours::Black, true},
    ThreeCirclesRunCase{"degenerate state: the circle through 0 and σ",
                        {{TextField::SigmaX, "50"}, {TextField::SigmaY, "50"}, {TextField::TauYX, "0"}}, "", 10,
                        Colours::Black, false},
    ThreeCirclesRunCase{"in-plane drawing stopped part-way", ExtremePartWay(), Checked::InvalidOperationMessage,
                        StopsAtSecondInclinedPoint, Colours::Purple, false},
    // The in-plane rows stay below 2^63 at this scale (R = 162,8), the largest circle's top (176,4) does not.
    ThreeCirclesRunCase{"largest circle beyond the pixel range", {{TextField::ScaleY, "5,5E16"}},
                        Checked::InvalidOperationMessage, FullDrawing + 1, Colours::DarkGray, false}));

// The degenerate state with the three circles on: the information box, then their circle through 0 and σ at the
// scales taken for it, the report left as it was. A scale that is no number or a circle beyond the pixel range
// leaves the drawing as far as it got, with no box beside the information; with the three circles off the
// scales keep their values and nothing is drawn.
struct DegenerateDrawingCase {
    std::string_view what;
    bool threeCircles;
    std::string scaleX;
    std::size_t opsDrawn;
    double sx;
};

void PrintTo(const DegenerateDrawingCase& c, std::ostream* os) { *os << c.what; }

class RecalculationDegenerateTest : public RecalculationTest,
                                    public ::testing::WithParamInterface<DegenerateDrawingCase> {};

TEST_P(RecalculationDegenerateTest, DrawsTheCircleOfTheThreeOnly) {
    const DegenerateDrawingCase& c = GetParam();
    state.threeCircles = c.threeCircles;
    window.fields[TextField::SigmaX] = "50";
    window.fields[TextField::SigmaY] = "50";
    window.fields[TextField::TauYX] = "0";
    window.fields[TextField::ScaleX] = c.scaleX;

    EXPECT_EQ(RunGuarded(state, window), "");
    EXPECT_EQ(window.information, std::vector<std::string>{DegenerateText()});
    ASSERT_EQ(window.report.size(), 26u);
    EXPECT_EQ(window.report[1], OldSigmaLine);
    ASSERT_EQ(window.canvas.ops.size(), c.opsDrawn);
    if (c.opsDrawn > 1) {
        EXPECT_EQ(window.canvas.ops[1], Ops::EllipseOutline(20, 199, 70, 149));
    }
    EXPECT_EQ(state.mapping.sx, c.sx);
    EXPECT_FALSE(state.solved);
    EXPECT_FALSE(state.diagramShown);
}

INSTANTIATE_TEST_SUITE_P(Rows, RecalculationDegenerateTest, ::testing::Values(
    DegenerateDrawingCase{"three circles", true, "1,0", 10, 1.0},
    DegenerateDrawingCase{"three circles, a scale that is no number", true, "abc", 0, 2.0},
    DegenerateDrawingCase{"three circles beyond the pixel range", true, "1E300", 1, 1e300},
    DegenerateDrawingCase{"in-plane circle alone", false, "1,0", 0, 2.0}));

// Only what the degenerate solve formed; an earlier state's centre, radius and planes are not among it.
TEST_F(RecalculationTest, DegenerateValuesKeepOnlyWhatTheSolveFormed) {
    window.fields[TextField::SigmaX] = "50";
    window.fields[TextField::SigmaY] = "50";
    window.fields[TextField::TauYX] = "0";
    ASSERT_EQ(RunGuarded(state, window), "");
    ASSERT_NE(state.results.R, 0.0);  // the kept values of the state before
    const StressResult formed = DegenerateValues(state.results);
    EXPECT_EQ(formed.SigmaX, 50.0);
    EXPECT_EQ(formed.SigmaY, 50.0);
    EXPECT_EQ(formed.SigmaMax, 50.0);
    EXPECT_EQ(formed.SigmaMin, 50.0);
    EXPECT_EQ(formed.Alfa, state.results.Alfa);
    for (const double value : {formed.Sigma0, formed.R, formed.AlfaSM, formed.AlfaTM, formed.TauMax, formed.TauMin,
                               formed.SigmaX1, formed.SigmaY1, formed.TauY1X1, formed.TauX1Y1}) {
        EXPECT_EQ(value, 0.0);
    }
}

}  // namespace
}  // namespace tensora
