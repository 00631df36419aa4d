#pragma once

#include <string>
#include <vector>

#include "core/colours.h"
#include "core/number_text.h"
#include "core/stress_solver.h"
#include "core/stress_units.h"

namespace tensora {

// The stress element at α as a list of shapes that a view paints. Coordinates: the element's centre at
// (0, 0), x to the right, y up, the square's half side 1; angles counter-clockwise from the x axis.
struct ElementPoint {
    double x = 0, y = 0;
    friend bool operator==(ElementPoint, ElementPoint) = default;
};

enum class ElementLineStyle { Solid, Thin, Dashed };

// The faces of the turned square: the outward normal of PlusX1 is x1, of PlusY1 is y1.
enum class ElementFace { PlusX1, MinusX1, PlusY1, MinusY1 };
enum class ElementStress { Normal, Shear };

struct ElementPolygon {
    std::vector<ElementPoint> corners;
    Colour colour;
    ElementLineStyle style = ElementLineStyle::Solid;
};

struct ElementLine {
    ElementPoint from, to;
    Colour colour;
    ElementLineStyle style = ElementLineStyle::Solid;
};

// An arrow from `tail` to `head`, its head drawn at `head`.
struct ElementArrow {
    ElementFace face{};
    ElementStress stress{};
    ElementPoint tail, head;
    Colour colour;
};

// An arc about `centre` from `startDeg` through `spanDeg` (counter-clockwise when positive); the span stays
// within two turns.
struct ElementArc {
    ElementPoint centre;
    double radius = 0, startDeg = 0, spanDeg = 0;
    Colour colour;
};

// A text placed beyond `anchor` in the direction `away` (a unit vector), so that it stays clear of the shape
// it names; when `slide` is not zero, also beyond the anchor along `slide` (a unit vector across `away`), which
// keeps the text of a shear clear of the normal stress's arrow beside it.
struct ElementLabel {
    std::string text;
    ElementPoint anchor, away, slide;
    Colour colour;
};

struct StressElementDrawing {
    std::vector<ElementPolygon> polygons;
    std::vector<ElementLine> lines;
    std::vector<ElementArrow> arrows;
    std::vector<ElementArc> arcs;
    std::vector<ElementLabel> labels;
    // The box around every shape and label anchor, for the view to fit.
    ElementPoint lowest, highest;
};

namespace StressElement {
// The element of a complete result, its stresses labelled with their values in `unit`, the principal directions
// with σmax, σmin and αSM. Throws ArithmeticError where a step overflows.
StressElementDrawing Build(const StressResult& result, const DisplaySettings& settings, StressUnit unit);
// The same for a degenerate outcome too: σmax = σmin on all four faces, without principal directions.
StressElementDrawing Build(const SolveOutcome& outcome, const DisplaySettings& settings, StressUnit unit);
// The element of a task: the given stresses on the unturned square and the angle α to the planes asked for.
// Throws ArithmeticError where a step overflows.
StressElementDrawing BuildGiven(const StressInput& input, const DisplaySettings& settings, StressUnit unit);
}  // namespace StressElement

}  // namespace tensora
