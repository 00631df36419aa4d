/*
 * Checks the drawing of a stressed square element against geometry worked out again from the
 * stresses. A StressInput goes through StressSolver::Solve, the result through
 * StressElement::Build, and the tests read the polygons, lines, arcs, arrows and labels that come
 * out. Coordinates are in half sides with the centre at the origin, y pointing up and angles
 * growing counterclockwise, so an unturned face lies at distance 1. FacesOf gives the expected
 * normal and stresses of the faces, and the Expect helpers compare arrows and labels with them.
 * Lines are read by position: x, y, x1, y1, then the two principal lines. One table of states
 * feeds the StressElementTest fixture, while smaller suites cover units, huge angles, rounding,
 * equal stresses and the element of a task.
 */
#include "core/stress_element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/checked_math.h"
#include "core/stress_solver.h"
#include "tests/core/separator_scope.h"

namespace tensora {
namespace {

constexpr DisplaySettings Precision4{4, 2};
// An absolute tolerance, which fits because the compared coordinates, unit vectors and lengths are
// of the order of 1. Stresses and angles in degrees can be far larger and get tolerances of their
// own where they are compared.
constexpr double Tolerance = 1e-12;
// Arrow lengths in half sides of the square.
constexpr double ShortestArrow = 0.35, LongestArrow = 0.9;

ElementPoint Minus(ElementPoint a, ElementPoint b) { return {a.x - b.x, a.y - b.y}; }
double Dot(ElementPoint a, ElementPoint b) { return a.x * b.x + a.y * b.y; }
double Length(ElementPoint p) { return std::hypot(p.x, p.y); }
// A point at the origin would give 0/0, which is NaN, and EXPECT_NEAR fails on NaN. An arrow or a
// line of zero length therefore fails its direction check instead of slipping through.
ElementPoint Unit(ElementPoint p) { return {p.x / Length(p), p.y / Length(p)}; }
// Turns counterclockwise for a positive angle in radians: (1, 0) turned by π/2 becomes (0, 1).
ElementPoint TurnedBy(ElementPoint p, double alfaRad) {
    return {p.x * std::cos(alfaRad) - p.y * std::sin(alfaRad), p.x * std::sin(alfaRad) + p.y * std::cos(alfaRad)};
}

// Exact comparison, for points that must be the very same values: a label anchored at the end of a
// line, or an end that must not depend on α. Where the test recomputes a point by another route,
// ExpectNear is the one to use, since the last digits may differ.
void ExpectSame(ElementPoint actual, ElementPoint expected, const std::string& what) {
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
}

void ExpectNear(ElementPoint actual, ElementPoint expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
}

// A face as the test sees it: the outward normal, which is also the face's midpoint, and its two stresses.
struct FaceStresses {
    // The name goes into failure messages, because the loops over the faces would otherwise not
    // tell which face failed.
    ElementFace face;
    const char* name;
    ElementPoint normal;
    double sigma, tau;
};

// Derives the faces from Alfa, which is in radians, while AlfaSM is in degrees and is converted
// wherever it is used. Opposite faces have opposite normals but the same pair of stresses. The
// order matters: LabelsNameTheStressesAtTheirArrows takes +x1 at index 0 and +y1 at index 2.
std::array<FaceStresses, 4> FacesOf(const StressResult& r) {
    const ElementPoint x1{std::cos(r.Alfa), std::sin(r.Alfa)};
    const ElementPoint y1{-x1.y, x1.x};
    return {{
        {ElementFace::PlusX1, "+x1", x1, r.SigmaX1, r.TauY1X1},
        {ElementFace::MinusX1, "-x1", {-x1.x, -x1.y}, r.SigmaX1, r.TauY1X1},
        {ElementFace::PlusY1, "+y1", y1, r.SigmaY1, r.TauX1Y1},
        {ElementFace::MinusY1, "-y1", {-y1.x, -y1.y}, r.SigmaY1, r.TauX1Y1},
    }};
}

// The sense of a positive shear on a face: its outward normal turned clockwise by 90°.
ElementPoint PositiveShearSense(ElementPoint normal) { return {normal.y, -normal.x}; }

// Zero counts as positive. The arrow checks do not depend on that, because they run for faces
// whose stress is not zero.
double SignOf(double value) { return value < 0 ? -1 : 1; }

// The pointers lead into d.arrows, so the drawing has to outlive them and its arrows must not be
// changed meanwhile. Pass a named drawing, not a temporary.
std::vector<const ElementArrow*> ArrowsOf(const StressElementDrawing& d, ElementFace face, ElementStress stress) {
    std::vector<const ElementArrow*> found;
    for (const ElementArrow& a : d.arrows) {
        if (a.face == face && a.stress == stress) found.push_back(&a);
    }
    return found;
}

// Null means that there is no such arrow or that there are several. Callers read it as a stress
// drawn without an arrow; ArrowsShowTheStressesOnEachFace counts the arrows exactly and so tells
// the two cases apart for the states of the table.
const ElementArrow* ArrowOf(const StressElementDrawing& d, ElementFace face, ElementStress stress) {
    const std::vector<const ElementArrow*> found = ArrowsOf(d, face, stress);
    return found.size() == 1 ? found.front() : nullptr;
}

// A plain prefix match on the bytes: "x" finds both "x" and "x1". Callers that need one label pass
// the prefix with " = " or compare the whole text afterwards. As with ArrowsOf, the pointers are
// good for as long as the drawing's labels are.
std::vector<const ElementLabel*> LabelsStartingWith(const StressElementDrawing& d, std::string_view prefix) {
    std::vector<const ElementLabel*> found;
    for (const ElementLabel& l : d.labels) {
        if (std::string_view(l.text).starts_with(prefix)) found.push_back(&l);
    }
    return found;
}

double ArrowLength(const ElementArrow& a) { return Length(Minus(a.head, a.tail)); }

// The states of the table, solved by the solver; the texts are those the labels show at P = 4 with a decimal
// comma.
struct ElementCase {
    std::string name;
    StressInput input;
    std::array<std::string_view, 5> texts;  // σx1, σy1, τy1x1, τx1y1, α
};

// GoogleTest finds this overload when it prints a parameter. The suites are instantiated without a
// name generator, so the test names end in a bare index, and this text is what tells which row
// failed.
void PrintTo(const ElementCase& c, std::ostream* os) { *os << c.name; }

class StressElementTest : public ::testing::TestWithParam<ElementCase> {
protected:
    // Members are initialised in the order of their declaration, and the expected texts have a
    // decimal comma. This one has to stay above m_drawing, so that the comma is in force while the
    // labels are written.
    SeparatorScope m_comma{U','};
    // Must precede m_drawing, which is built from it.
    StressResult m_result = StressSolver::Solve(GetParam().input).result;
    StressElementDrawing m_drawing = StressElement::Build(m_result, Precision4, StressUnit::MPa);
};

TEST_P(StressElementTest, TurnsTheSquareByAlfa) {
    ASSERT_EQ(m_drawing.polygons.size(), 2u);
    const ElementPolygon& unturned = m_drawing.polygons[0];
    const ElementPolygon& turned = m_drawing.polygons[1];
    EXPECT_EQ(unturned.colour, Colours::Gray);
    EXPECT_EQ(unturned.style, ElementLineStyle::Thin);
    EXPECT_EQ(turned.colour, Colours::Black);
    EXPECT_EQ(turned.style, ElementLineStyle::Solid);

    ASSERT_EQ(unturned.corners.size(), 4u);
    ASSERT_EQ(turned.corners.size(), 4u);
    // The corner at index i of the turned square has to be the corner at i of the unturned one
    // after the turn, so the order of the corners is checked along with their places.
    for (std::size_t i = 0; i < 4; ++i) {
        const ElementPoint corner = unturned.corners[i];
        const ElementPoint next = unturned.corners[(i + 1) % 4];
        EXPECT_EQ(std::fabs(corner.x), 1) << i;
        EXPECT_EQ(std::fabs(corner.y), 1) << i;
        // Neighbouring corners are exactly one side apart. A repeated corner would give 0 and a
        // diagonal 2√2, so either would fail.
        EXPECT_EQ(Length(Minus(next, corner)), 2) << "corners " << i << " and the next share a side";
        ExpectNear(turned.corners[i], TurnedBy(corner, m_result.Alfa), "turned corner " + std::to_string(i));
    }
}

// A normal arrow lies on the face's normal through its midpoint, out of the face under tension and into it
// under compression, both ends outside the face (a head pointing in stops short of the outline).
void ExpectNormalArrow(const ElementArrow& a, const FaceStresses& f) {
    EXPECT_EQ(a.colour, Colours::Purple) << f.name;
    // The sense reverses the expected direction: with σ = −200 on the right face of an unturned
    // square the arrow has to point along (−1, 0), and with σ = 300 along (1, 0).
    const double sense = SignOf(f.sigma);
    ExpectNear(Unit(Minus(a.head, a.tail)), {sense * f.normal.x, sense * f.normal.y}, f.name);
    const ElementPoint side = PositiveShearSense(f.normal);
    EXPECT_NEAR(Dot(a.tail, side), 0, Tolerance) << f.name;
    EXPECT_NEAR(Dot(a.head, side), 0, Tolerance) << f.name;
    // Dot with the normal is the distance from the centre measured outwards, and the face lies at
    // 1. The nearer of the two ends is taken, because that is the tail under tension and the head
    // under compression.
    EXPECT_GT(std::min(Dot(a.tail, f.normal), Dot(a.head, f.normal)), 1) << f.name;
}

// A shear arrow runs along the face a little outside it, centred on its midpoint, in the sense of its sign.
void ExpectShearArrow(const ElementArrow& a, const FaceStresses& f) {
    EXPECT_EQ(a.colour, Colours::Purple) << f.name;
    const ElementPoint sense = PositiveShearSense(f.normal);
    const double sign = SignOf(f.tau);
    ExpectNear(Unit(Minus(a.head, a.tail)), {sign * sense.x, sign * sense.y}, f.name);
    const ElementPoint middle{(a.tail.x + a.head.x) / 2, (a.tail.y + a.head.y) / 2};
    EXPECT_NEAR(Dot(middle, sense), 0, Tolerance) << f.name << ": centred on the face";
    // The direction check above has already put the arrow parallel to the face, so the distance of
    // its middle holds for both ends as well.
    EXPECT_GT(Dot(middle, f.normal), 1) << f.name << ": outside the face";
    EXPECT_LT(Dot(middle, f.normal), 1.3) << f.name << ": close to the face";
}

// Every face has one arrow for each of its stresses that is not zero.
TEST_P(StressElementTest, ArrowsShowTheStressesOnEachFace) {
    for (const FaceStresses& f : FacesOf(m_result)) {
        const std::vector<const ElementArrow*> normal = ArrowsOf(m_drawing, f.face, ElementStress::Normal);
        // The comparison with 0 is exact. In a state where a stress vanishes, such as the shears
        // at the angle of σmax, the result has to hold a true 0 for the count to agree; a rest of
        // rounding there would make the test expect an arrow.
        ASSERT_EQ(normal.size(), f.sigma != 0 ? 1u : 0u) << f.name;
        if (!normal.empty()) ExpectNormalArrow(*normal.front(), f);

        const std::vector<const ElementArrow*> shear = ArrowsOf(m_drawing, f.face, ElementStress::Shear);
        ASSERT_EQ(shear.size(), f.tau != 0 ? 1u : 0u) << f.name;
        if (!shear.empty()) ExpectShearArrow(*shear.front(), f);
    }
}

TEST_P(StressElementTest, ArrowLengthsGrowWithTheValue) {
    double largest = 0;
    // The scale is common to normal and shear stresses and to all four faces: the greatest
    // absolute value of the state gets the longest arrow. In the "default" state that is σy1 =
    // 238.9, so τy1x1 = 155.3 has to be shorter and σx1 = 141.1 shorter still.
    for (const FaceStresses& f : FacesOf(m_result)) largest = std::max({largest, std::fabs(f.sigma), std::fabs(f.tau)});

    struct Measured {
        double magnitude, length;
    };
    std::vector<Measured> measured;
    for (const FaceStresses& f : FacesOf(m_result)) {
        for (const auto& [stress, value] :
             {std::pair{ElementStress::Normal, f.sigma}, std::pair{ElementStress::Shear, f.tau}}) {
            const ElementArrow* a = ArrowOf(m_drawing, f.face, stress);
            // A stress of zero has no arrow and so no length to compare; the shortest arrow is the
            // floor for stresses that are drawn.
            if (a == nullptr) continue;
            const double length = ArrowLength(*a);
            EXPECT_GE(length, ShortestArrow - Tolerance) << f.name;
            EXPECT_LE(length, LongestArrow + Tolerance) << f.name;
            if (std::fabs(value) == largest) {
                EXPECT_NEAR(length, LongestArrow, Tolerance) << f.name;
            }
            measured.push_back({std::fabs(value), length});
        }
    }
    // Going over all ordered pairs lets the strict comparison look one way only, since each pair
    // comes up again swapped. Equal magnitudes turn up in every state, because opposite faces
    // carry the same stresses, and these must give equal lengths whatever the sign.
    for (const Measured& a : measured) {
        for (const Measured& b : measured) {
            if (a.magnitude < b.magnitude) {
                EXPECT_LT(a.length, b.length) << a.magnitude << " against " << b.magnitude;
            }
            if (a.magnitude == b.magnitude) {
                EXPECT_NEAR(a.length, b.length, Tolerance) << a.magnitude;
            }
        }
    }
}

// The text side of a label is the half-plane beyond its anchor in the direction `away`; the square, and the
// arrow the label names, stay out of it.
void ExpectClearOfTheSquare(const ElementLabel& label, const ElementPolygon& square) {
    // The products below are distances along `away` only if it has length 1, so this is checked
    // first.
    EXPECT_NEAR(Length(label.away), 1, Tolerance) << label.text;
    for (const ElementPoint corner : square.corners) {
        // Strictly beyond: a corner level with the anchor would let the text touch the square.
        EXPECT_GT(Dot(label.anchor, label.away), Dot(corner, label.away)) << label.text;
    }
}

// A label sits at one end of its arrow, where the product is 0 up to rounding, so this limit needs
// the tolerance that the check against the square does without. A null arrow belongs to a stress
// of zero, whose label is still drawn.
void ExpectClearOfItsArrow(const ElementLabel& label, const ElementArrow* arrow) {
    if (arrow == nullptr) return;
    for (const ElementPoint p : {arrow->tail, arrow->head}) {
        EXPECT_LE(Dot(Minus(p, label.anchor), label.away), Tolerance) << label.text;
    }
}

// The prefix finds the label, then the whole text is compared, so a wrong number, separator or
// unit fails too. The two stresses of the +x1 face and the two of the +y1 face are labelled once
// each, although their arrows are repeated on the opposite faces.
TEST_P(StressElementTest, LabelsNameTheStressesAtTheirArrows) {
    const FaceStresses plusX1 = FacesOf(m_result)[0];
    const FaceStresses plusY1 = FacesOf(m_result)[2];
    struct Expected {
        std::string_view prefix, text;
        ElementFace face;
        ElementStress stress;
    };
    const std::array<Expected, 4> expected{{
        {"σx1 = ", GetParam().texts[0], ElementFace::PlusX1, ElementStress::Normal},
        {"σy1 = ", GetParam().texts[1], ElementFace::PlusY1, ElementStress::Normal},
        {"τy1x1 = ", GetParam().texts[2], ElementFace::PlusX1, ElementStress::Shear},
        {"τx1y1 = ", GetParam().texts[3], ElementFace::PlusY1, ElementStress::Shear},
    }};
    for (const Expected& e : expected) {
        const std::vector<const ElementLabel*> found = LabelsStartingWith(m_drawing, e.prefix);
        ASSERT_EQ(found.size(), 1u) << e.prefix;
        const ElementLabel& label = *found.front();
        EXPECT_EQ(label.text, std::string(e.prefix) + std::string(e.text) + " МПа");
        EXPECT_EQ(label.colour, Colours::Purple) << label.text;
        ExpectClearOfTheSquare(label, m_drawing.polygons[1]);

        const ElementArrow* arrow = ArrowOf(m_drawing, e.face, e.stress);
        ExpectClearOfItsArrow(label, arrow);
        // A zero stress keeps its label, with the text 0, but has no arrow whose end could fix the
        // anchor, so the rest of the loop does not apply to it.
        if (arrow == nullptr) continue;
        // At the head of a shear arrow; at the outer end of a normal arrow: its head, except under
        // compression, where the head is at the face.
        const ElementPoint normal = e.face == ElementFace::PlusX1 ? plusX1.normal : plusY1.normal;
        // The product is negative when the arrow runs against the outward normal. For σx1 = −202.9
        // in "compression on both axes" the head is the inner end, so the label belongs at the
        // tail.
        const bool inward = e.stress == ElementStress::Normal && Dot(Minus(arrow->head, arrow->tail), normal) < 0;
        ExpectNear(label.anchor, inward ? arrow->tail : arrow->head, label.text);
        // A shear's text runs on past its arrow's head, away from the normal stress's arrow in the face's middle.
        const ElementPoint along = Minus(arrow->head, arrow->tail);
        const double length = Length(along);
        // A unit vector along the shear arrow, or zero for a normal stress, whose text is not
        // shifted along anything.
        const ElementPoint slide =
            e.stress == ElementStress::Shear ? ElementPoint{along.x / length, along.y / length} : ElementPoint{};
        ExpectNear(label.slide, slide, label.text);
    }
}

TEST_P(StressElementTest, AxesRunThroughTheCentreBeyondTheArrows) {
    // Indices 0 to 3 are the axes and 4 and 5 the principal lines. The assertion guards the
    // indexing below and fixes the number of lines for a state with two distinct principal
    // directions.
    ASSERT_EQ(m_drawing.lines.size(), 6u);
    const ElementPoint x1{std::cos(m_result.Alfa), std::sin(m_result.Alfa)};
    struct Axis {
        std::string_view name;
        ElementPoint direction;
        Colour colour;
    };
    const std::array<Axis, 4> axes{{
        {"x", {1, 0}, Colours::Navy},
        {"y", {0, 1}, Colours::Navy},
        {"x1", x1, Colours::Purple},
        {"y1", {-x1.y, x1.x}, Colours::Purple},
    }};
    // The greatest distance of an arrow's end from the centre. Measuring from the centre, not
    // along an axis, makes the bound hold whatever way the arrows are turned.
    double arrowsReach = 0;
    for (const ElementArrow& a : m_drawing.arrows) {
        arrowsReach = std::max({arrowsReach, Length(a.tail), Length(a.head)});
    }

    for (std::size_t i = 0; i < axes.size(); ++i) {
        const ElementLine& line = m_drawing.lines[i];
        const std::string name(axes[i].name);
        EXPECT_EQ(line.colour, axes[i].colour) << name;
        EXPECT_EQ(line.style, ElementLineStyle::Thin) << name;
        ExpectNear(Unit(line.to), axes[i].direction, name);
        // The other end is the mirror image through the origin, so the line passes through the
        // centre and is halved by it.
        ExpectNear(line.from, {-line.to.x, -line.to.y}, name);
        EXPECT_GT(Length(line.to), arrowsReach + 0.1) << name;

        const std::vector<const ElementLabel*> found = LabelsStartingWith(m_drawing, axes[i].name);
        // The search for "x" also returns "x1", and "y" also "y1", so the label is picked by its
        // full text. The assertion that follows has to come before the iterator is dereferenced.
        const auto named =
            std::find_if(found.begin(), found.end(), [&](const ElementLabel* l) { return l->text == name; });
        ASSERT_NE(named, found.end()) << name;
        ExpectSame((*named)->anchor, line.to, name);
        ExpectNear((*named)->away, axes[i].direction, name);
        ExpectClearOfTheSquare(**named, m_drawing.polygons[1]);
    }
}

TEST_P(StressElementTest, ArcShowsAlfaFromXToX1) {
    ASSERT_EQ(m_drawing.arcs.size(), 1u);
    const ElementArc& arc = m_drawing.arcs.front();
    ExpectSame(arc.centre, {0, 0}, "centre");
    EXPECT_EQ(arc.startDeg, 0);
    // The tolerance is relative, about 3e-14 at 30°. At α = 0 it is 0 as well, so the span has to
    // be exactly 0 there.
    EXPECT_NEAR(arc.spanDeg, m_result.Alfa * 180 / std::numbers::pi, std::fabs(arc.spanDeg) * 1e-15);
    EXPECT_EQ(arc.colour, Colours::Purple);

    const std::vector<const ElementLabel*> found = LabelsStartingWith(m_drawing, "α = ");
    ASSERT_EQ(found.size(), 1u);
    const ElementLabel& label = *found.front();
    EXPECT_EQ(label.text, "α = " + std::string(GetParam().texts[4]));
    // The middle of the arc lies at half the angle, for example at 45° when α = 90°. Halving works
    // for negative angles too, and it is the true middle here because the angles of the table are
    // below a full turn.
    const ElementPoint middle{std::cos(m_result.Alfa / 2), std::sin(m_result.Alfa / 2)};
    ExpectNear(label.anchor, {arc.radius * middle.x, arc.radius * middle.y}, label.text);
    ExpectNear(label.away, middle, label.text);
    ExpectClearOfTheSquare(label, m_drawing.polygons[1]);
    for (const ElementArrow& a : m_drawing.arrows) {
        EXPECT_GT(arc.radius, std::max(Length(a.tail), Length(a.head))) << "the arc passes beyond the arrows";
    }
}

TEST_P(StressElementTest, PrincipalLinesLieAlongTheFirstPrincipalDirection) {
    ASSERT_EQ(m_drawing.lines.size(), 6u);
    // AlfaSM is in degrees, unlike Alfa, hence the conversion. Leaving it out would send cos and
    // sin an angle some 57 times too large.
    const double alfaSMRad = m_result.AlfaSM * std::numbers::pi / 180;
    const ElementPoint first{std::cos(alfaSMRad), std::sin(alfaSMRad)};
    // The second direction is the first turned by 90° counterclockwise, (x, y) becoming (−y, x),
    // just as y1 follows from x1.
    const std::array<ElementPoint, 2> directions{first, {-first.y, first.x}};
    for (std::size_t i = 0; i < 2; ++i) {
        const ElementLine& line = m_drawing.lines[4 + i];
        EXPECT_EQ(line.colour, Colours::Red) << i;
        EXPECT_EQ(line.style, ElementLineStyle::Dashed) << i;
        ExpectNear(Unit(line.to), directions[i], "principal line " + std::to_string(i));
        ExpectNear(line.from, {-line.to.x, -line.to.y}, "principal line " + std::to_string(i));
    }
}

TEST_P(StressElementTest, BoxHoldsEveryPointAndLabelAnchor) {
    const StressElementDrawing& d = m_drawing;
    std::vector<ElementPoint> points;
    for (const ElementPolygon& p : d.polygons) points.insert(points.end(), p.corners.begin(), p.corners.end());
    for (const ElementLine& l : d.lines) points.insert(points.end(), {l.from, l.to});
    for (const ElementArrow& a : d.arrows) points.insert(points.end(), {a.tail, a.head});
    for (const ElementLabel& l : d.labels) points.push_back(l.anchor);
    // Points of the arc a degree apart, over at most one turn.
    for (const ElementArc& arc : d.arcs) {
        for (double deg = 0; deg <= std::min(std::fabs(arc.spanDeg), 360.0); deg += 1) {
            // The step takes the sign of the span, so a negative α is sampled clockwise. The arc
            // starts at 0°, which ArcShowsAlfaFromXToX1 checks, so the step is the angle itself.
            const double rad = std::copysign(deg, arc.spanDeg) * std::numbers::pi / 180;
            points.push_back({arc.centre.x + arc.radius * std::cos(rad), arc.centre.y + arc.radius * std::sin(rad)});
        }
    }
    for (const ElementPoint p : points) {
        EXPECT_LE(d.lowest.x, p.x);
        EXPECT_LE(d.lowest.y, p.y);
        EXPECT_GE(d.highest.x, p.x);
        EXPECT_GE(d.highest.y, p.y);
    }
    // The comparisons above would accept a box shrunk to a point if all points fell together, so
    // the box must also have a width and a height.
    EXPECT_LT(d.lowest.x, d.highest.x);
    EXPECT_LT(d.lowest.y, d.highest.y);
}

// "default" worked through: cos²30° = 0.75 and sin 60° = 0.866, so σx1 = 300·0.75 + 80·0.25 −
// 120·0.866 = 141.1, and σy1 = 380 − 141.1 = 238.9. In "near overflow" σx − σy would be 2e308,
// beyond the largest double, although both turned stresses are finite. Texts are compared byte by
// byte: they need the minus sign −, not a hyphen. The TEST_P bodies of this fixture further down
// run over this table too.
INSTANTIATE_TEST_SUITE_P(States, StressElementTest, ::testing::Values(
    ElementCase{"default", {300, 80, 120, 30}, {"141,1", "238,9", "155,3", "−155,3", "30°"}},
    ElementCase{"negative shear", {300, 80, -120, 30}, {"348,9", "31,08", "35,26", "−35,26", "30°"}},
    ElementCase{"compression on both axes", {-200, -60, 30, 20}, {"−202,9", "−57,09", "−22,01", "22,01", "20°"}},
    ElementCase{"principal axes, compression", {-200, -50, 0, 0}, {"−200", "−50", "0", "0", "0°"}},
    ElementCase{"alfa 0", {300, 80, 120, 0}, {"300", "80", "120", "−120", "0°"}},
    ElementCase{"alfa 90", {300, 80, 120, 90}, {"80", "300", "−120", "120", "90°"}},
    ElementCase{"alfa of sigma max", {300, 80, 120, -23.744776460999578}, {"352,8", "27,21", "0", "0", "−23,74°"}},
    ElementCase{"alfa of tau max", {300, 80, 120, 21.255223539000422}, {"190", "190", "162,8", "−162,8", "21,26°"}},
    ElementCase{"pure shear", {0, 0, 100, 0}, {"0", "0", "100", "−100", "0°"}},
    ElementCase{"near overflow", {1e308, -1e308, 5e307, 30}, {"6,699E306", "−6,699E306", "1,116E308", "−1,116E308", "30°"}}));

// Every stress's label names the unit the calculation is in; the angle's and the axes' do not.
TEST(StressElementUnitTest, StressLabelsNameTheUnit) {
    const SeparatorScope comma{U','};
    const StressResult r = StressSolver::Solve({300, 80, 120, 0}).result;
    for (const StressUnit unit : StressUnits::All) {
        std::vector<std::string> texts;
        for (const ElementLabel& label : StressElement::Build(r, Precision4, unit).labels) texts.push_back(label.text);
        const std::string symbol = StressUnits::Symbol(unit);
        EXPECT_EQ(texts,
                  (std::vector<std::string>{"x", "y", "x1", "y1", "α = 0°", "σx1 = 300 " + symbol,
                                            "τy1x1 = 120 " + symbol, "σy1 = 80 " + symbol, "τx1y1 = −120 " + symbol,
                                            "σmax = 352,8 " + symbol, "σmin = 27,21 " + symbol, "αSM = −23,74°"}))
            << StressUnits::Key(unit);
    }
}

// The unturned element with τyx = 120 (clockwise positive): on the right face the shear points down and on
// the left face up, a clockwise couple; on the top face (τx1y1 = −120) it points left and on the bottom face
// right, the opposite couple.
TEST(StressElementSenseTest, ShearOfTheUnturnedElementFormsTwoOppositeCouples) {
    const StressResult r = StressSolver::Solve({300, 80, 120, 0}).result;
    // The expected directions below hold for these signs alone, so the test stops here if the
    // solver gives others. At α = 0 the faces +x1, −x1, +y1 and −y1 are the right, left, top and
    // bottom ones.
    ASSERT_EQ(r.TauY1X1, 120);
    ASSERT_EQ(r.TauX1Y1, -120);
    const StressElementDrawing d = StressElement::Build(r, Precision4, StressUnit::MPa);
    struct Sense {
        ElementFace face;
        const char* name;
        ElementPoint shear;
    };
    for (const Sense& s : {Sense{ElementFace::PlusX1, "right", {0, -1}}, Sense{ElementFace::MinusX1, "left", {0, 1}},
                           Sense{ElementFace::PlusY1, "top", {-1, 0}}, Sense{ElementFace::MinusY1, "bottom", {1, 0}}}) {
        const ElementArrow* a = ArrowOf(d, s.face, ElementStress::Shear);
        ASSERT_NE(a, nullptr) << s.name;
        ExpectNear(Unit(Minus(a->head, a->tail)), s.shear, s.name);
    }
}

// σx = −100: the arrows on the right and left faces point at the element, their heads between its outline
// and their tails.
TEST(StressElementSenseTest, CompressionPointsIntoTheFaces) {
    const StressElementDrawing d =
        StressElement::Build(StressSolver::Solve({-100, 50, 0, 0}).result, Precision4, StressUnit::MPa);
    const ElementArrow* right = ArrowOf(d, ElementFace::PlusX1, ElementStress::Normal);
    const ElementArrow* left = ArrowOf(d, ElementFace::MinusX1, ElementStress::Normal);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    // A head at x > 1 is still outside the outline, and the next check puts the tail further out.
    // Together they show an arrow that points inwards without crossing the face.
    EXPECT_GT(right->head.x, 1);
    EXPECT_LT(right->head.x, right->tail.x);
    EXPECT_LT(left->head.x, -1);
    EXPECT_GT(left->head.x, left->tail.x);
    const ElementArrow* top = ArrowOf(d, ElementFace::PlusY1, ElementStress::Normal);
    ASSERT_NE(top, nullptr);
    EXPECT_GT(top->head.y, top->tail.y) << "σy = 50 pulls the top face up";
}

TEST(StressElementPrincipalTest, PrincipalLinesStayFixedWhileAlfaTurns) {
    const StressElementDrawing start =
        StressElement::Build(StressSolver::Solve({300, 80, 120, 0}).result, Precision4, StressUnit::MPa);
    ASSERT_EQ(start.lines.size(), 6u);
    // The angles cover a quarter turn, a negative angle, more than half a turn and many turns.
    for (const double alfaDeg : {17.0, 30.0, 90.0, -45.0, 200.0, 1e6}) {
        const StressElementDrawing d =
            StressElement::Build(StressSolver::Solve({300, 80, 120, alfaDeg}).result, Precision4, StressUnit::MPa);
        ASSERT_EQ(d.lines.size(), 6u);
        for (std::size_t i = 4; i < 6; ++i) {
            // The comparison is exact, so both the direction and the length of these lines have to
            // come from values that α leaves untouched. Ends worked out from the turned stresses
            // could differ in their last digits and fail here.
            ExpectSame(d.lines[i].from, start.lines[i].from, std::to_string(alfaDeg));
            ExpectSame(d.lines[i].to, start.lines[i].to, std::to_string(alfaDeg));
        }
    }
}

// At α = AlfaSM the x1 axis is the direction of σmax and the turned faces carry no shear.
TEST(StressElementPrincipalTest, AtAlfaOfSigmaMaxX1LiesOnThePrincipalLine) {
    // Solved twice on purpose: the first result supplies AlfaSM, in degrees like the input's
    // angle, and the second solves the same state turned by it.
    const StressResult first = StressSolver::Solve({300, 80, 120, 0}).result;
    const StressResult r = StressSolver::Solve({300, 80, 120, first.AlfaSM}).result;
    const StressElementDrawing d = StressElement::Build(r, Precision4, StressUnit::MPa);
    ASSERT_EQ(d.lines.size(), 6u);
    // Index 2 is the axis x1 and 4 the first principal line; 3 and 5 are y1 and the second one.
    // Unit vectors are compared because the lengths may differ.
    ExpectNear(Unit(d.lines[2].to), Unit(d.lines[4].to), "x1 on the first principal line");
    ExpectNear(Unit(d.lines[3].to), Unit(d.lines[5].to), "y1 on the second principal line");
    // Four faces with one normal arrow each; a shear left over from rounding would add to the
    // count.
    EXPECT_EQ(d.arrows.size(), 4u);
    for (const ElementArrow& a : d.arrows) EXPECT_EQ(a.stress, ElementStress::Normal);
}

// An angle beyond 2^63 radians has the solver's sine and cosine of 0: every stress on the turned faces is 0,
// so no arrow is drawn, and the drawing stays finite, up to the largest angle an entry can hold.
TEST(StressElementAngleTest, HugeAnglesBuildWithoutArrows) {
    const SeparatorScope comma{U','};
    // In radians 1e30 degrees is about 1.7e28, far beyond 2^63, which is about 9.2e18. The other
    // two are the greatest finite doubles of either sign.
    for (const double alfaDeg : {1e30, DBL_MAX, -DBL_MAX}) {
        const StressElementDrawing d =
            StressElement::Build(StressSolver::Solve({300, 80, 120, alfaDeg}).result, Precision4, StressUnit::MPa);
        EXPECT_TRUE(d.arrows.empty()) << alfaDeg;
        for (const ElementPoint p : {d.lowest, d.highest}) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << alfaDeg;
        }
    }
    const StressElementDrawing largest =
        StressElement::Build(StressSolver::Solve({300, 80, 120, DBL_MAX}).result, Precision4, StressUnit::MPa);
    const std::vector<const ElementLabel*> alfa = LabelsStartingWith(largest, "α = ");
    ASSERT_EQ(alfa.size(), 1u);
    // The label still gives the angle that was entered, although the faces are drawn with stresses
    // of zero.
    EXPECT_EQ(alfa.front()->text, "α = 1,798E308°");
}

// More than a turn is drawn as one turn and the rest, ending where the angle ends.
struct SpanCase {
    // Both in degrees: the angle entered and the span expected of the arc, which keeps the sign of
    // the angle.
    double alfaDeg, spanDeg;
};

void PrintTo(const SpanCase& c, std::ostream* os) { *os << "alfa " << c.alfaDeg; }

class StressElementSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(StressElementSpanTest, ArcSpansAtMostTwoTurns) {
    const StressElementDrawing d = StressElement::Build(StressSolver::Solve({300, 80, 120, GetParam().alfaDeg}).result,
                                                        Precision4, StressUnit::MPa);
    ASSERT_EQ(d.arcs.size(), 1u);
    EXPECT_NEAR(d.arcs.front().spanDeg, GetParam().spanDeg, 1e-9);
}

// 1000 is two full turns and 280, drawn as 360 + 280 = 640. 3645 is ten turns and 45, drawn as
// 405. Exactly 360 stays one turn, and 400 is already one turn and 40, so it is unchanged.
INSTANTIATE_TEST_SUITE_P(Angles, StressElementSpanTest, ::testing::Values(
    SpanCase{360, 360}, SpanCase{-360, -360}, SpanCase{400, 400}, SpanCase{1000, 640}, SpanCase{-1000, -640},
    SpanCase{3600 + 45, 405}));

// A normal arrow starts beyond the shear arrow of its face, so that even the head of the largest normal stress
// pointing in leaves the shortest shear arrow in sight.
TEST_P(StressElementTest, ShearArrowsLieBetweenTheFaceAndTheNormalArrows) {
    for (const FaceStresses& f : FacesOf(m_result)) {
        const ElementArrow* normal = ArrowOf(m_drawing, f.face, ElementStress::Normal);
        const ElementArrow* shear = ArrowOf(m_drawing, f.face, ElementStress::Shear);
        // The gap exists only on faces that have both arrows; states with a zero stress leave
        // nothing to compare.
        if (normal == nullptr || shear == nullptr) continue;
        // The inner end of the normal arrow against the outer end of the shear arrow, both
        // measured along the normal, so the difference is the gap whichever way the normal arrow
        // points.
        const double normalStart = std::min(Dot(normal->tail, f.normal), Dot(normal->head, f.normal));
        const double shearOut = std::max(Dot(shear->tail, f.normal), Dot(shear->head, f.normal));
        EXPECT_GE(normalStart - shearOut, 0.1) << f.name;
    }
}

// The first principal line carries σmax: the stress on the plane whose normal lies along it, by the turn's
// formula σ = σx·cos²α + σy·sin²α − τyx·sin 2α, is σmax. The lines name σmax, σmin and the angle.
TEST_P(StressElementTest, PrincipalLinesNameTheirStressesAndAngle) {
    const double alfaSMRad = m_result.AlfaSM * std::numbers::pi / 180;
    // With the first state, AlfaSM = −23.74° gives 251.4 + 13.0 + 88.5 = 352.8, the value of σmax.
    // The shear term adds because sin 2α is negative there.
    const double along = m_result.SigmaX * std::pow(std::cos(alfaSMRad), 2) +
                         m_result.SigmaY * std::pow(std::sin(alfaSMRad), 2) - m_result.TauYX * std::sin(2 * alfaSMRad);
    // Relative for large stresses, since a fixed 1e-9 would be meaningless near 1e308, and never
    // less than 1e-9, so that small values do not demand more than rounding allows.
    EXPECT_NEAR(along, m_result.SigmaMax, 1e-9 * std::max(1.0, std::fabs(m_result.SigmaMax)));

    struct Named {
        std::string_view prefix;
        double value;
        ElementPoint anchor;
    };
    const ElementLine& first = m_drawing.lines[4];
    const ElementLine& second = m_drawing.lines[5];
    // σmax and σmin stand at the `to` ends of their own lines. The angle takes the `from` end of
    // the first line, where it does not collide with σmax.
    for (const Named& n :
         {Named{"σmax = ", m_result.SigmaMax, first.to}, Named{"σmin = ", m_result.SigmaMin, second.to},
          Named{"αSM = ", m_result.AlfaSM, first.from}}) {
        const std::vector<const ElementLabel*> found = LabelsStartingWith(m_drawing, n.prefix);
        ASSERT_EQ(found.size(), 1u) << n.prefix;
        ExpectSame(found.front()->anchor, n.anchor, std::string(n.prefix));
        ExpectNear(found.front()->away, Unit(n.anchor), std::string(n.prefix));
        EXPECT_EQ(found.front()->colour, Colours::Red) << n.prefix;
    }
}

TEST(StressElementPrincipalTest, PrincipalLabelsWriteTheReportsValues) {
    const SeparatorScope comma{U','};
    const StressElementDrawing d =
        StressElement::Build(StressSolver::Solve({-50, 30, 40, 30}).result, Precision4, StressUnit::MPa);
    std::vector<std::string> texts;
    for (const std::string_view prefix : {"σmax", "σmin", "αSM"}) {
        for (const ElementLabel* label : LabelsStartingWith(d, prefix)) texts.push_back(label->text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"σmax = 46,57 МПа", "σmin = −66,57 МПа", "αSM = −67,5°"}));
}

// What the turn's rounding leaves of a zero, below 1e−12 of the largest given stress, is drawn as 0: no arrow,
// the label 0. A stress above that share is drawn, however small.
struct RestCase {
    std::string name;
    StressInput input;
    ElementFace face;
    ElementStress stress;
    std::string label;
};

void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class StressElementRestTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(StressElementRestTest, RoundingRestsAreDrawnAsZero) {
    const SeparatorScope comma{U','};
    const RestCase& c = GetParam();
    const StressElementDrawing d =
        StressElement::Build(StressSolver::Solve(c.input).result, Precision4, StressUnit::MPa);
    // Cuts the label after " = ", so "σx1 = 0 МПа" gives the prefix "σx1 = ". The positions are in
    // bytes, which is right for the Greek letters too, because the separator is found and cut in
    // the same string.
    const std::string prefix = c.label.substr(0, c.label.find(" = ") + 3);
    const std::vector<const ElementLabel*> found = LabelsStartingWith(d, prefix);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->text, c.label);
    const bool zero = c.label == prefix + "0 МПа";
    // Label and arrow have to agree: a text of 0 goes with no arrow, and another value with
    // exactly one.
    EXPECT_EQ(ArrowOf(d, c.face, c.stress) == nullptr, zero);
}

// The last two rows lie on either side of the limit: with σx = 1e6 it is 1e6·1e−12 = 1e−6, so a
// shear of 1e−5 is drawn and one of 1e−7 is not. In the first row sin 180° comes out near 1.2e−16,
// leaving about 6e−15 of σx1, well below the limit of 5e−11.
INSTANTIATE_TEST_SUITE_P(Rests, StressElementRestTest, ::testing::Values(
    RestCase{"pure shear at 90, sigma x1", {0, 0, 50, 90}, ElementFace::PlusX1, ElementStress::Normal, "σx1 = 0 МПа"},
    RestCase{"pure shear at 90, sigma y1", {0, 0, 50, 90}, ElementFace::MinusY1, ElementStress::Normal, "σy1 = 0 МПа"},
    RestCase{"pure shear at 90, shear", {0, 0, 50, 90}, ElementFace::PlusX1, ElementStress::Shear, "τy1x1 = −50 МПа"},
    RestCase{"tension at 90, shear", {100, 0, 0, 90}, ElementFace::PlusY1, ElementStress::Shear, "τx1y1 = 0 МПа"},
    RestCase{"tension at 90, sigma x1", {100, 0, 0, 90}, ElementFace::PlusX1, ElementStress::Normal, "σx1 = 0 МПа"},
    RestCase{"small shear kept", {1e6, 0, 1e-5, 0}, ElementFace::PlusX1, ElementStress::Shear, "τy1x1 = 1E−5 МПа"},
    RestCase{"smaller shear is a rest", {1e6, 0, 1e-7, 0}, ElementFace::PlusX1, ElementStress::Shear, "τy1x1 = 0 МПа"}));

// σx = σy with τ = 0: every plane is principal; the element shows σmax = σmin on all four faces at any α, out of
// them under tension and into them under compression, and no principal line.
struct EqualCase {
    StressInput input;
    std::string label;
};

void PrintTo(const EqualCase& c, std::ostream* os) { *os << c.label; }

class StressElementEqualTest : public ::testing::TestWithParam<EqualCase> {};

TEST_P(StressElementEqualTest, EqualStressesOnAllFourFaces) {
    const SeparatorScope comma{U','};
    // The whole outcome is kept and passed to Build, not just its result as elsewhere, because the
    // degenerate flag belongs to the outcome.
    const SolveOutcome outcome = StressSolver::Solve(GetParam().input);
    ASSERT_TRUE(outcome.degenerate);
    const StressElementDrawing d = StressElement::Build(outcome, Precision4, StressUnit::MPa);
    // The four axes remain; without the two principal lines, indices 4 and 5 do not exist in this
    // drawing.
    EXPECT_EQ(d.lines.size(), 4u);
    ASSERT_EQ(d.arrows.size(), 4u);
    const double sigma = GetParam().input.sigmaX;
    for (const FaceStresses& f : FacesOf(outcome.result)) {
        const ElementArrow* a = ArrowOf(d, f.face, ElementStress::Normal);
        ASSERT_NE(a, nullptr) << f.name;
        // The expected stresses come from the input, not from the result: with σx = σy = σ the
        // turn gives σ(cos²α + sin²α) = σ at any angle, and the shear is 0.
        ExpectNormalArrow(*a, {f.face, f.name, f.normal, sigma, 0});
        // All four magnitudes are equal, so each one is the largest and takes the full length, for
        // 0.5 as well as for 200.
        EXPECT_NEAR(ArrowLength(*a), LongestArrow, Tolerance) << f.name;
    }
    std::vector<std::string> texts;
    for (const ElementLabel& label : d.labels) texts.push_back(label.text);
    // The sign is written separately because the labels use the minus sign −; for −60 this gives
    // "α = −60°".
    const std::string alfa = "α = " + std::string(GetParam().input.alfaDeg < 0 ? "−" : "") +
                             NumberText::WriteGeneral(std::fabs(GetParam().input.alfaDeg), Precision4) + "°";
    EXPECT_EQ(texts, (std::vector<std::string>{"x", "y", "x1", "y1", alfa, GetParam().label, "τy1x1 = 0 МПа",
                                               "σy1" + GetParam().label.substr(std::string_view("σx1").size()),
                                               "τx1y1 = 0 МПа"}));
}

INSTANTIATE_TEST_SUITE_P(States, StressElementEqualTest, ::testing::Values(
    EqualCase{{100, 100, 0, 0}, "σx1 = 100 МПа"}, EqualCase{{100, 100, 0, 30}, "σx1 = 100 МПа"},
    EqualCase{{-200, -200, 0, -60}, "σx1 = −200 МПа"}, EqualCase{{0.5, 0.5, 0, 45}, "σx1 = 0,5 МПа"}));

}  // namespace
}  // namespace tensora

namespace tensora {
namespace {

// A task's element: the given stresses on the unturned square, drawn as the element of a result at α = 0 draws them,
// and α only as the arc and the axis x1; nothing of the answers.
TEST(StressElementGivenTest, ShowsTheGivenStressesAndTheAngleToTurnBy) {
    struct Given {
        StressInput input;
        const char* tauXY;
    };
    // The shear is given as τyx and the label shows τxy, which has the opposite sign: −130 becomes
    // 130 and 60 becomes −60. The expected texts have no decimals, so this test needs no
    // SeparatorScope.
    for (const Given& g : {Given{{-150, 130, -130, -15}, "τxy = 130 МПа"}, Given{{170, -120, -90, 45}, "τxy = 90 МПа"},
                           Given{{0, 40, 60, 75}, "τxy = −60 МПа"}}) {
        const std::string name = std::to_string(g.input.sigmaX) + " at " + std::to_string(g.input.alfaDeg);
        const StressElementDrawing given = StressElement::BuildGiven(g.input, Precision4, StressUnit::MPa);
        // The reference drawing has the same stresses with the angle replaced by 0. Its arrows
        // have to match one by one, in the same order and exactly, whatever α the task asks for.
        const StressElementDrawing atZero =
            StressElement::Build(StressSolver::Solve({g.input.sigmaX, g.input.sigmaY, g.input.tauYX, 0}).result,
                                 Precision4, StressUnit::MPa);
        ASSERT_EQ(given.arrows.size(), atZero.arrows.size()) << name;
        for (std::size_t i = 0; i < given.arrows.size(); ++i) {
            ExpectSame(given.arrows[i].tail, atZero.arrows[i].tail, name);
            ExpectSame(given.arrows[i].head, atZero.arrows[i].head, name);
        }
        ASSERT_EQ(given.polygons.size(), 1U);
        // The unturned square alone, counterclockwise from its lower left corner.
        EXPECT_EQ(given.polygons[0].corners, (std::vector<ElementPoint>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}));
        ASSERT_EQ(given.arcs.size(), 1U);
        EXPECT_DOUBLE_EQ(given.arcs[0].spanDeg, g.input.alfaDeg) << name;
        // In this drawing the dashed line is x1, whereas Build draws x1 thin and keeps dashes for
        // the principal lines, so x1 is found by its style.
        const auto x1 = std::find_if(given.lines.begin(), given.lines.end(),
                                     [](const ElementLine& line) { return line.style == ElementLineStyle::Dashed; });
        ASSERT_NE(x1, given.lines.end());
        // atan2 returns angles from −180° to 180°, so a new row needs an α within that range for
        // this comparison to hold.
        EXPECT_NEAR(std::atan2(x1->to.y, x1->to.x) * 180 / std::numbers::pi, g.input.alfaDeg, 1e-12) << name;
        std::vector<std::string> texts;
        for (const ElementLabel& label : given.labels) texts.push_back(label.text);
        EXPECT_NE(std::find(texts.begin(), texts.end(), g.tauXY), texts.end()) << name;
        // Symbols of the results without " = ", so a label that starts with one of them fails
        // whatever follows. The given stresses do not match, because "σx = " does not begin with
        // "σx1".
        for (const char* answer : {"σx1", "σy1", "τy1x1", "σmax", "σmin", "αSM"}) {
            EXPECT_TRUE(LabelsStartingWith(given, answer).empty()) << name << ": " << answer;
        }
    }
}

}  // namespace
}  // namespace tensora
