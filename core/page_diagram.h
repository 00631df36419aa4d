#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/colours.h"
#include "core/number_text.h"
#include "core/stress_solver.h"

namespace tensora {

// The Mohr circle as a printed page shows it, in stress coordinates (σ to the right, τ up): the view is fitted to
// the circles rather than taken from the window, and every line has a style of its own so that it stays told apart
// in grey print.
enum class PageLineStyle { Solid, Dashed, DashDotted, Dotted };

struct PageCircle {
    double centre = 0, radius = 0;
    Colour colour;
    PageLineStyle style = PageLineStyle::Solid;
};

// A polyline through the points, in order.
struct PagePolyline {
    std::vector<std::pair<double, double>> points;
    Colour colour;
    PageLineStyle style = PageLineStyle::Solid;
};

// The region of all planes of a spatial state: inside the outer circle and outside the inner ones, filled below the
// circles and the lines.
struct PageShadedRegion {
    double outerCentre = 0, outerRadius = 0;
    std::vector<std::pair<double, double>> holes;  // centre and radius
    Colour fill;
};

// A point named by its meaning, with its coordinates in the program's number format.
struct PagePoint {
    std::string name;
    double sigma = 0, tau = 0;
    std::string sigmaText, tauText;
    Colour colour;
    // The way its name goes first, σ and τ as on the diagram (σ to the right, τ up); none: away from the first
    // circle's centre.
    std::optional<std::pair<double, double>> nameWay;
};

struct PageDiagram {
    std::vector<PageCircle> circles;
    std::vector<PagePolyline> lines;
    std::vector<PagePoint> points;
    std::optional<PageShadedRegion> shadedRegion;
    // The box the view fits, with a margin about the circles; it holds the origin when the origin is near enough
    // not to shrink the circles much, and then the τ axis is drawn.
    double sigmaLow = 0, sigmaHigh = 0, tauLow = 0, tauHigh = 0;
    bool showsTauAxis = false;
    // The axes' names: a strain circle's are ε and γ/2.
    std::string horizontalName = "σ", verticalName = "τ";
    // The names keep clear of every point's marker too, where small circles crowd their points together.
    bool namesClearOfMarkers = false;
};

namespace PageDiagrams {

// The points are named as the window names them by their symbols (X, Y, P for the pole, σmax, σmin, σ0 for the
// centre, τmax, τmin, X1, Y1, and τmax абс with the three circles), in the order the window labels them.
// The diagram of a complete result: the circle, the diameter through X and Y, the lines from Y through the pole to
// X and from X1 through the pole to Y1, the points; with `threeCircles` also the circles of σ1 − σ2 and σ2 − σ3
// and the point of τmax абс on the largest. Throws ArithmeticError where a coordinate overflows.
PageDiagram Build(const StressResult& result, bool threeCircles, const DisplaySettings& settings);
// The box about circles that span σ from `low` to `high`, as Build fits it. Throws ArithmeticError where a bound
// overflows.
void Fit(PageDiagram& diagram, double low, double high);

}  // namespace PageDiagrams
}  // namespace tensora
