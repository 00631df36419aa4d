#include "core/spatial_diagram.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/checked_math.h"
#include "core/checked_number.h"

namespace tensora::SpatialDiagrams {
namespace {

using Checked::Number;

struct Circle {
    double centre = 0, radius = 0;
};

// The circle through two principal stresses a ≥ b: centre (a + b) / 2, radius (a − b) / 2.
Circle Through(double a, double b) {
    return {Checked::StoreDouble((Number(a) + b) * 0.5L), Checked::StoreDouble((Number(a) - b) * 0.5L)};
}

// The principal stresses are named below the axis, where their neighbours on it leave room; τmax above its top, and
// the tops of the smaller circles, right of it (τ12) and left of it (τ23) and lower, on their sides away from it.
constexpr std::pair<double, double> kBelow{0, -1}, kAbove{0, 1}, kRight{1, 0}, kLeft{-1, 0};

void AddPoint(PageDiagram& diagram, std::string name, double sigma, double tau, Colour colour,
              const DisplaySettings& settings, std::optional<std::pair<double, double>> nameWay = std::nullopt) {
    diagram.points.push_back({std::move(name), sigma, tau, NumberText::WriteGeneral(sigma, settings),
                              NumberText::WriteGeneral(tau, settings), colour, nameWay});
}

void AddPrincipal(PageDiagram& diagram, std::string name, double sigma, const DisplaySettings& settings) {
    AddPoint(diagram, std::move(name), sigma, 0, Colours::Red, settings, kBelow);
}

void AddCircle(PageDiagram& diagram, const Circle& circle) {
    diagram.circles.push_back({circle.centre, circle.radius, Colours::Black, PageLineStyle::Solid});
}

void AddTop(PageDiagram& diagram, std::string name, const Circle& circle, std::pair<double, double> nameWay,
            const DisplaySettings& settings) {
    AddPoint(diagram, std::move(name), circle.centre, circle.radius, Colours::Blue, settings, nameWay);
}

}  // namespace

PageDiagram Build(const SpatialAnalysis& analysis, const DisplaySettings& settings) {
    const double s1 = analysis.result.principal[0], s2 = analysis.result.principal[1],
                 s3 = analysis.result.principal[2];
    PageDiagram diagram;
    diagram.namesClearOfMarkers = true;
    if (analysis.firstTwoEqual && analysis.lastTwoEqual) {
        // The origin in the view gives the point a place on the axis; at the origin itself, a unit box about it.
        AddPrincipal(diagram, "σ1 = σ2 = σ3", s1, settings);
        if (s1 == 0) {
            PageDiagrams::Fit(diagram, -1, 1);
        } else {
            PageDiagrams::Fit(diagram, std::min(s1, 0.0), std::max(s1, 0.0));
        }
        return diagram;
    }
    const Circle largest = Through(s1, s3);
    AddCircle(diagram, largest);
    if (analysis.firstTwoEqual) {
        AddPrincipal(diagram, "σ1 = σ2", s1, settings);
        AddPrincipal(diagram, "σ3", s3, settings);
    } else if (analysis.lastTwoEqual) {
        AddPrincipal(diagram, "σ1", s1, settings);
        AddPrincipal(diagram, "σ2 = σ3", s3, settings);
    } else {
        const Circle first = Through(s1, s2), last = Through(s2, s3);
        AddCircle(diagram, first);
        AddCircle(diagram, last);
        diagram.shadedRegion = PageShadedRegion{largest.centre,
                                                largest.radius,
                                                {{first.centre, first.radius}, {last.centre, last.radius}},
                                                Colours::PaleBlue};
        AddPrincipal(diagram, "σ1", s1, settings);
        AddPrincipal(diagram, "σ2", s2, settings);
        AddPrincipal(diagram, "σ3", s3, settings);
        AddTop(diagram, "τ12", first, kRight, settings);
        AddTop(diagram, "τ23", last, kLeft, settings);
    }
    AddTop(diagram, "τmax", largest, kAbove, settings);
    AddPoint(diagram, "ν", analysis.plane.normalStress, analysis.plane.shearStress, Colours::Green, settings);
    PageDiagrams::Fit(diagram, s3, s1);
    return diagram;
}

}  // namespace tensora::SpatialDiagrams
