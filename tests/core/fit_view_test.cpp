#include "core/fit_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/checked_math.h"
#include "core/errors.h"
#include "core/origin_row.h"
#include "core/strength_check.h"
#include "core/stress_solver.h"
#include "tests/core/default_result.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

constexpr DisplaySettings Precision4{4, 2};

// A stand-in for the paint area's font: 6 pixels a byte, 10 pixels high.
LabelMetrics SixPixelsAByte() {
    return LabelMetrics{[](const std::string& text) { return static_cast<std::int32_t>(text.size()) * 6; }, 10};
}

std::optional<FittedView> FitDefault(std::int32_t width, std::int32_t height) {
    const StressResult r = DefaultResult();
    return FitView::Fit(DiagramPoints::List(r, Precision4), r, Precision4, SixPixelsAByte(), width, height);
}

struct Box {
    std::int64_t left, top, right, bottom;  // inclusive
};

// The mapping the recalculation makes of the fitted fields, at scaleFactor times the fitted scale.
ViewMapping FittedMapping(const FittedView& view, double scaleFactor, std::int32_t height) {
    ViewMapping m;
    m.sx = m.sy = static_cast<double>(NumberText::ParseDecimal(view.scaleText)) * scaleFactor;
    m.x0 = view.centerX;
    m.y0 = OriginRow(height, view.centerY);
    return m;
}

// The marker of the point (σ, τ): 8 pixels square about it.
Box MarkerBox(const ViewMapping& m, double sigma, double tau) {
    const std::int64_t x = m.SigmaToX(sigma), y = m.TauToY(tau);
    return {x - 4, y - 4, x + 3, y + 3};
}

// The markers and labels as the drawing places them with the fitted fields.
std::vector<Box> PlacedBoxes(const StressResult& r, const FittedView& view, double scaleFactor, std::int32_t height,
                             DiagramOptions options = {}) {
    const ViewMapping m = FittedMapping(view, scaleFactor, height);
    const LabelMetrics metrics = SixPixelsAByte();
    std::vector<Box> boxes;
    for (const DiagramPoint& p : DiagramPoints::List(r, Precision4, options)) {
        const std::int64_t x = m.SigmaToX(p.sigma), y = m.TauToY(p.tau);
        boxes.push_back(MarkerBox(m, p.sigma, p.tau));
        boxes.push_back(
            {x + 5, y + 5, x + 4 + metrics.widthPx(DiagramPoints::Label(p, Precision4)), y + 4 + metrics.heightPx});
    }
    return boxes;
}

bool InsideMargin(const Box& b, std::int32_t width, std::int32_t height) {
    const std::int64_t m = FitView::MarginPx;
    return b.left >= m && b.top >= m && b.right <= width - 1 - m && b.bottom <= height - 1 - m;
}

// Everything placed at the fitted scale lies inside the margin, and at a tenth more something is pushed out:
// the fit wastes nothing.
template <class Place>
void ExpectTightFit(Place place, std::int32_t width, std::int32_t height) {
    for (const Box& b : place(1))
        EXPECT_TRUE(InsideMargin(b, width, height)) << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom;
    bool pushedOut = false;
    for (const Box& b : place(1.1)) pushedOut = pushedOut || !InsideMargin(b, width, height);
    EXPECT_TRUE(pushedOut);
}

// Worked by hand: the label of τmin, 14 bytes, hangs 14 pixels below its marker; the room under the
// centre row 174 is 349 − 1 − 10 − 174 − 14 − 1 = 149 pixels, so s ≤ 149 / 162,79 = 0,9153, cut to
// 0,915; the centre σ = 190 lands on column 359 with x0 = 359 − round(173,85) = 185.
TEST(FitViewTest, DefaultDiagramOnTheDesignedArea) {
    const SeparatorScope comma{U','};
    const std::optional<FittedView> view = FitDefault(719, 349);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->scaleText, "0,915");
    EXPECT_EQ(view->centerX, 185);
    EXPECT_EQ(view->centerY, 0);
}

TEST(FitViewTest, ScaleIsWrittenWithTheCurrentSeparator) {
    const SeparatorScope point{U'.'};
    const std::optional<FittedView> view = FitDefault(719, 349);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->scaleText, "0.915");
}

TEST(FitViewTest, AreaTooSmallForTheLabelsGivesNothing) {
    EXPECT_EQ(FitDefault(60, 349), std::nullopt);
    EXPECT_EQ(FitDefault(719, 30), std::nullopt);
    EXPECT_EQ(FitDefault(0, 0), std::nullopt);
}

struct FitCase {
    std::string_view what;
    StressInput input;
    std::int32_t width, height;
    std::string_view scaleText;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what << " on " << c.width << " × " << c.height; }

class FitCaseTest : public ::testing::TestWithParam<FitCase> {};

// Every marker and label ends up inside the margin, and the scale is the largest 3-digit one that
// does it: a tenth more pushes something out.
TEST_P(FitCaseTest, EverythingFitsAndNothingIsWasted) {
    const SeparatorScope comma{U','};
    const FitCase& c = GetParam();
    const SolveOutcome outcome = StressSolver::Solve(c.input);
    ASSERT_FALSE(outcome.degenerate);
    const StressResult& r = outcome.result;
    const std::optional<FittedView> view =
        FitView::Fit(DiagramPoints::List(r, Precision4), r, Precision4, SixPixelsAByte(), c.width, c.height);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->scaleText, c.scaleText);
    EXPECT_EQ(view->centerY, 0);

    ExpectTightFit([&](double scaleFactor) { return PlacedBoxes(r, *view, scaleFactor, c.height); }, c.width, c.height);

    // The circle's centre is on the area's centre column.
    ViewMapping m;
    m.sx = static_cast<double>(NumberText::ParseDecimal(view->scaleText));
    m.x0 = view->centerX;
    EXPECT_EQ(m.SigmaToX(r.Sigma0), c.width / 2);
}

// The binding limit is the room under the centre row for τmin's label (149 or 74 pixels over a radius
// of 162,79, 149 over √5 for the small circle), except on the narrow area, where σmax's label leaves
// 300 − 1 − 10 − 150 − 70 − 1 = 68 pixels right of the centre: 68 / 162,79 = 0,4177.
INSTANTIATE_TEST_SUITE_P(Cases, FitCaseTest, ::testing::Values(
    FitCase{"default input", {300, 80, 120, 30}, 719, 349, "0,915"},
    FitCase{"default input, tall area", {300, 80, 120, 30}, 300, 700, "0,417"},
    FitCase{"default input, wide area", {300, 80, 120, 30}, 2000, 200, "0,454"},
    FitCase{"compression", {-300, -80, -120, -30}, 719, 349, "0,915"},
    FitCase{"small stresses", {3e-5, 8e-6, 1.2e-5, 30}, 719, 349, "9,15E6"},
    FitCase{"large stresses", {3e9, 8e8, 1.2e9, 30}, 719, 349, "9,15E-8"},
    FitCase{"a small circle far from the origin", {1e6 + 2, 1e6 - 2, 1, 10}, 719, 349, "66,6"}));

TEST(FitViewTest, OriginBeyondTheFieldsRangeIsAnOverflow) {
    const StressResult r = StressSolver::Solve(StressInput{1e12 + 1, 1e12 - 1, 0, 0}).result;
    try {
        FitView::Fit(DiagramPoints::List(r, Precision4), r, Precision4, SixPixelsAByte(), 719, 349);
        FAIL() << "no error";
    } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), Checked::OverflowMessage);
    }
}

TEST(FitViewTest, ScaleBeyondADoubleIsAnOverflow) {
    StressResult r;
    r.SigmaMax = r.SigmaX = 1e-310;
    r.SigmaMin = r.SigmaY = -1e-310;
    r.R = r.TauMax = 1e-310;
    r.TauMin = -1e-310;
    try {
        FitView::Fit(DiagramPoints::List(r, Precision4), r, Precision4, SixPixelsAByte(), 719, 349);
        FAIL() << "no error";
    } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), Checked::OverflowMessage);
    }
}

// With the three circles the fit is of the largest circle, σ1…σ3: its centre on the area's centre column, its
// ends, top and bottom inside the margin as markers would be (at 0 and at the bottom there is none), and every
// listed marker and label, τmax абс's included, inside it too.
struct ThreeCirclesFitCase {
    std::string_view what;
    StressInput input;
    std::int32_t width, height;
    std::string_view scaleText;
    std::int32_t centerX;
};

void PrintTo(const ThreeCirclesFitCase& c, std::ostream* os) {
    *os << c.what << " on " << c.width << " × " << c.height;
}

class ThreeCirclesFitTest : public ::testing::TestWithParam<ThreeCirclesFitCase> {};

std::vector<Box> PlacedThreeCircles(const StressResult& r, const FittedView& view, double scaleFactor,
                                    std::int32_t height) {
    std::vector<Box> boxes = PlacedBoxes(r, view, scaleFactor, height, DiagramOptions{true});
    const ViewMapping m = FittedMapping(view, scaleFactor, height);
    const PrincipalStresses principal = OrderPrincipalStresses(r);
    const double centre = (principal.sigma1 + principal.sigma3) / 2;
    boxes.push_back(MarkerBox(m, principal.sigma1, 0));
    boxes.push_back(MarkerBox(m, principal.sigma3, 0));
    boxes.push_back(MarkerBox(m, centre, principal.tauAbsMax));
    boxes.push_back(MarkerBox(m, centre, -principal.tauAbsMax));
    return boxes;
}

TEST_P(ThreeCirclesFitTest, FitsTheLargestCircle) {
    const SeparatorScope comma{U','};
    const ThreeCirclesFitCase& c = GetParam();
    const StressResult r = StressSolver::Solve(c.input).result;
    const std::optional<FittedView> view =
        FitView::Fit(DiagramPoints::List(r, Precision4, DiagramOptions{true}), r, Precision4, SixPixelsAByte(), c.width,
                     c.height, DiagramOptions{true});
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->scaleText, c.scaleText);
    EXPECT_EQ(view->centerX, c.centerX);
    EXPECT_EQ(view->centerY, 0);

    ExpectTightFit([&](double scaleFactor) { return PlacedThreeCircles(r, *view, scaleFactor, c.height); }, c.width,
                   c.height);
}

// Worked by hand for the default input: the top of the largest circle, τ = 176,39 with its marker 5 pixels above,
// leaves 174 − 5 − 10 = 159 pixels over the centre row: 159 / 176,39 = 0,9014, cut to 0,901; its centre
// σ = 176,39 lands on column 359 with x0 = 359 − round(158,93) = 200. On the narrow area σmax's label leaves 68
// pixels right of the centre: 68 / 176,39 = 0,3855. With both signs the largest circle is the in-plane one and
// τmax абс lies on τmax with the same label: the fit is the in-plane fit, bound by τmin's label (149 / 100).
INSTANTIATE_TEST_SUITE_P(Cases, ThreeCirclesFitTest, ::testing::Values(
    ThreeCirclesFitCase{"default input", {300, 80, 120, 30}, 719, 349, "0,901", 200},
    ThreeCirclesFitCase{"default input, tall area", {300, 80, 120, 30}, 300, 700, "0,385", 82},
    ThreeCirclesFitCase{"compression", {-300, -80, -120, -30}, 719, 349, "0,901", 518},
    ThreeCirclesFitCase{"both signs", {80, -40, 80, 30}, 719, 349, "1,49", 329}));

TEST(FitViewTest, WithBothSignsTheThreeCirclesFitAsTheInPlaneCircle) {
    const SeparatorScope comma{U','};
    const StressResult r = StressSolver::Solve(StressInput{80, -40, 80, 30}).result;
    const std::optional<FittedView> inPlane =
        FitView::Fit(DiagramPoints::List(r, Precision4), r, Precision4, SixPixelsAByte(), 719, 349);
    ASSERT_TRUE(inPlane.has_value());
    EXPECT_EQ(inPlane->scaleText, "1,49");
    EXPECT_EQ(inPlane->centerX, 329);
}

// With the symbols the labels measured are the symbols: on the narrow area, where σmax's label binds, its
// "σmax" of 5 bytes (30 pixels) leaves 300 − 1 − 10 − 150 − 34 − 1 = 104 pixels right of the centre, in place of
// the 68 its coordinates leave: 104 / 162,79 = 0,6389.
TEST(FitViewTest, WithSymbolsTheSymbolsAreMeasured) {
    const SeparatorScope comma{U','};
    const StressResult r = DefaultResult();
    constexpr DiagramOptions symbols{false, PointLabels::Symbols};
    std::vector<std::string> measured;
    const LabelMetrics metrics{[&](const std::string& text) {
                                   measured.push_back(text);
                                   return static_cast<std::int32_t>(text.size()) * 6;
                               },
                               10};
    const std::optional<FittedView> view =
        FitView::Fit(DiagramPoints::List(r, Precision4, symbols), r, Precision4, metrics, 300, 700, symbols);
    EXPECT_EQ(measured, (std::vector<std::string>{"X", "Y", "σmax", "σmin", "σ0", "τmax", "τmin", "P", "X1", "Y1"}));
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->scaleText, "0,638");
}

}  // namespace
}  // namespace tensora
