#include "core/stress_element.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/diagram_points.h"

namespace tensora::StressElement {
namespace {

using Checked::Number;

// Arrow lengths, in half sides of the square.
constexpr double ShortestArrow = 0.35;
constexpr double LongestArrow = 0.9;
// Shear arrows run along their face this far outside it, so that they do not sit on the outline.
constexpr double ShearArrowOffset = 0.15;
// A normal arrow starts beyond the shear arrow of its face, so that a head pointing in neither reaches the
// outline nor covers a short shear arrow.
constexpr double NormalArrowGap = 0.3;
// The longest normal arrow ends 1 + 0.3 + 0.9 = 2.2 from the centre; the arc and the axes reach beyond it.
// The fixed axes and the turned ones end at different distances, so that at α = 0 "x" and "x1" do not meet.
constexpr double ArcRadius = 2.4;
constexpr double FixedAxisReach = 2.6;
constexpr double TurnedAxisReach = 2.9;

constexpr ElementPoint Centre{0, 0};

ElementPoint operator+(ElementPoint a, ElementPoint b) { return {a.x + b.x, a.y + b.y}; }
ElementPoint operator-(ElementPoint a, ElementPoint b) { return {a.x - b.x, a.y - b.y}; }
ElementPoint operator*(double k, ElementPoint p) { return {k * p.x, k * p.y}; }
ElementPoint operator-(ElementPoint p) { return {-p.x, -p.y}; }

// The unit vector at angleRad counter-clockwise from x, with the sine and cosine the solver takes: beyond
// 2^63 radians both are 0, the turned square shrinks to its centre, and every stress on it is 0.
ElementPoint Direction(Number angleRad) {
    return {static_cast<double>(Checked::Cos(angleRad).Value()), static_cast<double>(Checked::Sin(angleRad).Value())};
}

ElementPoint TurnedCounterClockwise(ElementPoint p) { return {-p.y, p.x}; }
// A positive ("clockwise") shear on a face acts along its outward normal turned clockwise by 90°.
ElementPoint TurnedClockwise(ElementPoint p) { return {p.y, -p.x}; }

ElementPoint Turned(ElementPoint p, ElementPoint x1) { return {p.x * x1.x - p.y * x1.y, p.x * x1.y + p.y * x1.x}; }

// The midpoint of a face is its outward normal, the half side being 1.
struct Face {
    ElementFace face;
    ElementPoint normal;
    double sigma, tau;
};

// The stresses on the turned faces as the element draws them.
struct TurnedStresses {
    double sigmaX1, sigmaY1, tauY1X1, tauX1Y1;
};

std::array<Face, 4> Faces(const TurnedStresses& s, ElementPoint x1) {
    const ElementPoint y1 = TurnedCounterClockwise(x1);
    return {{
        {ElementFace::PlusX1, x1, s.sigmaX1, s.tauY1X1},
        {ElementFace::MinusX1, -x1, s.sigmaX1, s.tauY1X1},
        {ElementFace::PlusY1, y1, s.sigmaY1, s.tauX1Y1},
        {ElementFace::MinusY1, -y1, s.sigmaY1, s.tauX1Y1},
    }};
}

// What the turn's rounding leaves of a zero (σx1 = −6,1E−15 for pure shear at α = 90°) is drawn as 0: no arrow,
// and the label 0, as the three circles label it.
TurnedStresses Drawn(const StressResult& r) {
    using DiagramPoints::WithoutRoundingRest;
    return {WithoutRoundingRest(r.SigmaX1, r), WithoutRoundingRest(r.SigmaY1, r), WithoutRoundingRest(r.TauY1X1, r),
            WithoutRoundingRest(r.TauX1Y1, r)};
}

double Sense(double value) { return value < 0 ? -1 : 1; }

// Linear in |value| / largest from the shortest to the longest arrow. A zero value has no arrow; its label
// stands where the shortest arrow would end.
double ArrowLength(double value, double largest) {
    if (largest == 0) return ShortestArrow;
    const double ratio = Checked::StoreDouble(Number(std::fabs(value)) / largest);
    return ShortestArrow + (LongestArrow - ShortestArrow) * ratio;
}

ElementPoint NormalNearEnd(const Face& f) { return (1 + NormalArrowGap) * f.normal; }
ElementPoint NormalFarEnd(const Face& f, double length) { return (1 + NormalArrowGap + length) * f.normal; }

ElementPoint ShearCentre(const Face& f) { return (1 + ShearArrowOffset) * f.normal; }
ElementPoint ShearHead(const Face& f, double length) {
    return ShearCentre(f) + (Sense(f.tau) * length * 0.5) * TurnedClockwise(f.normal);
}

// Tension points out of the face, compression into it.
ElementArrow NormalArrow(const Face& f, double length) {
    const ElementPoint nearEnd = NormalNearEnd(f);
    const ElementPoint farEnd = NormalFarEnd(f, length);
    if (f.sigma > 0) return {f.face, ElementStress::Normal, nearEnd, farEnd, Colours::Purple};
    return {f.face, ElementStress::Normal, farEnd, nearEnd, Colours::Purple};
}

ElementArrow ShearArrow(const Face& f, double length) {
    const ElementPoint head = ShearHead(f, length);
    const ElementPoint tail = ShearCentre(f) - (head - ShearCentre(f));
    return {f.face, ElementStress::Shear, tail, head, Colours::Purple};
}

void AddArrows(StressElementDrawing& drawing, const Face& f, double largest) {
    if (f.sigma != 0) drawing.arrows.push_back(NormalArrow(f, ArrowLength(f.sigma, largest)));
    if (f.tau != 0) drawing.arrows.push_back(ShearArrow(f, ArrowLength(f.tau, largest)));
}

// Drawn texts write the typographic minus, as the solution's formulas do.
std::string WithTypographicMinus(const std::string& text) {
    std::string drawn;
    for (const char c : text) {
        if (c == '-') {
            drawn += "−";
        } else {
            drawn += c;
        }
    }
    return drawn;
}

std::string Written(long double value, const DisplaySettings& settings) {
    return WithTypographicMinus(NumberText::WriteGeneral(value, settings));
}

std::string Named(const char* name, long double value, const DisplaySettings& settings, StressUnit unit) {
    return std::string(name) + " = " + StressUnits::WithSymbol(Written(value, settings), unit);
}

// The labels go out along the face's normal: beyond the far end of the normal arrow (its head under
// tension, its tail under compression) and beyond the shear arrow's head, so that no text lies on the
// square or on the arrow it names; a shear's text also runs on in its arrow's sense, clear of the normal arrow.
void AddStressLabels(StressElementDrawing& drawing, const Face& f, const char* sigmaName, const char* tauName,
                     double largest, const DisplaySettings& settings, StressUnit unit) {
    const ElementPoint sigmaAt = NormalFarEnd(f, ArrowLength(f.sigma, largest));
    drawing.labels.push_back({Named(sigmaName, f.sigma, settings, unit), sigmaAt, f.normal, {}, Colours::Purple});
    const ElementPoint tauAt = ShearHead(f, ArrowLength(f.tau, largest));
    const ElementPoint tauSense = Sense(f.tau) * TurnedClockwise(f.normal);
    drawing.labels.push_back({Named(tauName, f.tau, settings, unit), tauAt, f.normal, tauSense, Colours::Purple});
}

// A line through the centre along `direction`, named at its positive end.
void AddAxis(StressElementDrawing& drawing, ElementPoint direction, double reach, const char* name, Colour colour) {
    const ElementPoint end = reach * direction;
    drawing.lines.push_back({-end, end, colour, ElementLineStyle::Thin});
    drawing.labels.push_back({name, end, direction, {}, colour});
}

// The principal directions at AlfaSM (σmax) and AlfaSM + 90° (σmin): fixed in space while α turns the element.
void AddPrincipalLines(StressElementDrawing& drawing, double alfaSMDeg) {
    const ElementPoint first = FixedAxisReach * Direction(Number(alfaSMDeg) * Checked::Pi / 180);
    const ElementPoint second = TurnedCounterClockwise(first);
    drawing.lines.push_back({-first, first, Colours::Red, ElementLineStyle::Dashed});
    drawing.lines.push_back({-second, second, Colours::Red, ElementLineStyle::Dashed});
}

// σmax and σmin at the principal lines' positive ends, the angle at the negative end of σmax's line.
void AddPrincipalLabels(StressElementDrawing& drawing, const StressResult& r, const DisplaySettings& settings,
                        StressUnit unit) {
    const ElementLine& first = drawing.lines[drawing.lines.size() - 2];
    const ElementLine& second = drawing.lines.back();
    const ElementPoint firstWay = (1 / FixedAxisReach) * first.to;
    const ElementPoint secondWay = (1 / FixedAxisReach) * second.to;
    drawing.labels.push_back({Named("σmax", r.SigmaMax, settings, unit), first.to, firstWay, {}, Colours::Red});
    drawing.labels.push_back({Named("σmin", r.SigmaMin, settings, unit), second.to, secondWay, {}, Colours::Red});
    drawing.labels.push_back({"αSM = " + Written(r.AlfaSM, settings) + "°", first.from, -firstWay, {}, Colours::Red});
}

// More than one turn is drawn as one turn and what is left over, which looks the same and keeps the span
// within two turns whatever the angle (the degrees of the largest entries do not even fit a double).
double ArcSpanDeg(Number alfaDeg) {
    const long double magnitude = std::fabs(alfaDeg.Value());
    if (magnitude <= 360) return Checked::StoreDouble(alfaDeg);
    const double span = Checked::StoreDouble(Number(360) + std::fmod(magnitude, 360.0L));
    return alfaDeg.Value() < 0 ? -span : span;
}

// The arc from x to x1, named at its middle.
void AddAngle(StressElementDrawing& drawing, double alfaRad, const DisplaySettings& settings) {
    const Number alfaDeg = Checked::Degrees(alfaRad);
    drawing.arcs.push_back({Centre, ArcRadius, 0, ArcSpanDeg(alfaDeg), Colours::Purple});
    const ElementPoint middle = Direction(Number(alfaRad) * 0.5L);
    drawing.labels.push_back(
        {"α = " + Written(alfaDeg.Value(), settings) + "°", ArcRadius * middle, middle, {}, Colours::Purple});
}

void Include(StressElementDrawing& drawing, ElementPoint p) {
    drawing.lowest = {std::min(drawing.lowest.x, p.x), std::min(drawing.lowest.y, p.y)};
    drawing.highest = {std::max(drawing.highest.x, p.x), std::max(drawing.highest.y, p.y)};
}

// The box starts at the centre, which the axes pass through. An arc lies within the box of its circle.
void FitBox(StressElementDrawing& drawing) {
    for (const ElementPolygon& polygon : drawing.polygons) {
        for (const ElementPoint p : polygon.corners) Include(drawing, p);
    }
    for (const ElementLine& line : drawing.lines) {
        for (const ElementPoint p : {line.from, line.to}) Include(drawing, p);
    }
    for (const ElementArrow& arrow : drawing.arrows) {
        for (const ElementPoint p : {arrow.tail, arrow.head}) Include(drawing, p);
    }
    for (const ElementArc& arc : drawing.arcs) {
        const ElementPoint corner{arc.radius, arc.radius};
        for (const ElementPoint p : {arc.centre - corner, arc.centre + corner}) Include(drawing, p);
    }
    for (const ElementLabel& label : drawing.labels) Include(drawing, label.anchor);
}

// The element turned by α with the stresses on its faces, the principal lines when there are any.
StressElementDrawing Element(const StressResult& result, const TurnedStresses& stresses,
                             const DisplaySettings& settings, StressUnit unit, bool principalLines) {
    StressElementDrawing drawing;
    const ElementPoint x1 = Direction(result.Alfa);
    const std::vector<ElementPoint> unturned{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::vector<ElementPoint> turned;
    turned.reserve(unturned.size());
    for (const ElementPoint p : unturned) turned.push_back(Turned(p, x1));
    drawing.polygons.push_back({unturned, Colours::Gray, ElementLineStyle::Thin});
    drawing.polygons.push_back({turned, Colours::Black, ElementLineStyle::Solid});

    AddAxis(drawing, {1, 0}, FixedAxisReach, "x", Colours::Navy);
    AddAxis(drawing, {0, 1}, FixedAxisReach, "y", Colours::Navy);
    AddAxis(drawing, x1, TurnedAxisReach, "x1", Colours::Purple);
    AddAxis(drawing, TurnedCounterClockwise(x1), TurnedAxisReach, "y1", Colours::Purple);
    if (principalLines) AddPrincipalLines(drawing, result.AlfaSM);

    const std::array<Face, 4> faces = Faces(stresses, x1);
    const double largest = std::max({std::fabs(stresses.sigmaX1), std::fabs(stresses.sigmaY1),
                                     std::fabs(stresses.tauY1X1), std::fabs(stresses.tauX1Y1)});
    for (const Face& f : faces) AddArrows(drawing, f, largest);

    AddAngle(drawing, result.Alfa, settings);
    AddStressLabels(drawing, faces[0], "σx1", "τy1x1", largest, settings, unit);
    AddStressLabels(drawing, faces[2], "σy1", "τx1y1", largest, settings, unit);
    if (principalLines) AddPrincipalLabels(drawing, result, settings, unit);

    FitBox(drawing);
    return drawing;
}

}  // namespace

StressElementDrawing Build(const StressResult& result, const DisplaySettings& settings, StressUnit unit) {
    return Element(result, Drawn(result), settings, unit, true);
}

// Every plane is principal: one stress on every face and no shear, the element drawn at α all the same.
StressElementDrawing Build(const SolveOutcome& outcome, const DisplaySettings& settings, StressUnit unit) {
    if (!outcome.degenerate) return Build(outcome.result, settings, unit);
    const double sigma = outcome.result.SigmaMax;
    return Element(outcome.result, {sigma, sigma, 0, 0}, settings, unit, false);
}

// The faces of the unturned square carry the given stresses (τxy = −τyx); the axis x1 and the arc of α show which
// planes the task turns to, without what acts on them.
StressElementDrawing BuildGiven(const StressInput& input, const DisplaySettings& settings, StressUnit unit) {
    StressElementDrawing drawing;
    drawing.polygons.push_back({{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, Colours::Black, ElementLineStyle::Solid});
    AddAxis(drawing, {1, 0}, FixedAxisReach, "x", Colours::Navy);
    AddAxis(drawing, {0, 1}, FixedAxisReach, "y", Colours::Navy);
    const double alfaRad = Checked::StoreDouble(Number(input.alfaDeg) * Checked::Pi / 180);
    const ElementPoint x1 = Direction(alfaRad);
    const ElementPoint end = TurnedAxisReach * x1;
    drawing.lines.push_back({{0, 0}, end, Colours::Purple, ElementLineStyle::Dashed});
    drawing.labels.push_back({"x1", end, x1, {}, Colours::Purple});

    const TurnedStresses stresses{input.sigmaX, input.sigmaY, input.tauYX, -input.tauYX};
    const std::array<Face, 4> faces = Faces(stresses, {1, 0});
    const double largest = std::max({std::fabs(input.sigmaX), std::fabs(input.sigmaY), std::fabs(input.tauYX)});
    for (const Face& f : faces) AddArrows(drawing, f, largest);
    AddAngle(drawing, alfaRad, settings);
    AddStressLabels(drawing, faces[0], "σx", "τyx", largest, settings, unit);
    AddStressLabels(drawing, faces[2], "σy", "τxy", largest, settings, unit);
    FitBox(drawing);
    return drawing;
}

}  // namespace tensora::StressElement
