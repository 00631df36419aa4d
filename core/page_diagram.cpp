#include "core/page_diagram.h"

#include <algorithm>
#include <cmath>

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/diagram_points.h"
#include "core/strength_check.h"

namespace tensora::PageDiagrams {
namespace {

using Checked::Number;

// The margin about the circles, as a share of the largest diameter.
constexpr double kMargin = 0.12;
// The origin is taken into the view when it lies within this many diameters of the circles.
constexpr double kOriginReach = 0.6;

}  // namespace

void Fit(PageDiagram& diagram, double low, double high) {
    const double half = Checked::StoreDouble((Number(high) - low) * 0.5L);
    const double diameter = Checked::StoreDouble(Number(half) * 2);
    const double distanceToOrigin = low > 0 ? low : (high < 0 ? -high : 0);
    diagram.showsTauAxis = distanceToOrigin <= kOriginReach * diameter;
    const double margin = Checked::StoreDouble(Number(std::max(diameter, 0.0)) * kMargin);
    diagram.sigmaLow = Checked::StoreDouble(Number(diagram.showsTauAxis ? std::min(low, 0.0) : low) - margin);
    diagram.sigmaHigh = Checked::StoreDouble(Number(diagram.showsTauAxis ? std::max(high, 0.0) : high) + margin);
    diagram.tauHigh = Checked::StoreDouble(Number(half) + margin);
    diagram.tauLow = -diagram.tauHigh;
}

PageDiagram Build(const StressResult& r, bool threeCircles, const DisplaySettings& settings) {
    PageDiagram diagram;
    diagram.circles.push_back({r.Sigma0, r.R, Colours::Black, PageLineStyle::Solid});
    diagram.lines.push_back({{{r.SigmaX, r.TauYX}, {r.SigmaY, r.TauXY}}, Colours::Green, PageLineStyle::Solid});
    diagram.lines.push_back(
        {{{r.SigmaY, r.TauXY}, {r.SigmaY, r.TauYX}, {r.SigmaX, r.TauYX}}, Colours::Green, PageLineStyle::Dashed});
    diagram.lines.push_back({{{r.SigmaX1, r.TauY1X1}, {r.SigmaY, r.TauYX}, {r.SigmaY1, r.TauX1Y1}},
                             Colours::Purple,
                             PageLineStyle::DashDotted});
    double low = r.SigmaMin, high = r.SigmaMax;
    if (threeCircles) {
        // The in-plane circle is one of the three; the other two pass through the zero stress.
        const PrincipalStresses p = OrderPrincipalStresses(r);
        for (const auto& [a, b] : {std::pair{p.sigma1, p.sigma2}, {p.sigma2, p.sigma3}, {p.sigma1, p.sigma3}}) {
            if (a == r.SigmaMax && b == r.SigmaMin) continue;
            diagram.circles.push_back({Checked::StoreDouble((Number(a) + b) * 0.5L),
                                       Checked::StoreDouble((Number(a) - b) * 0.5L), Colours::DarkGray,
                                       PageLineStyle::Dotted});
        }
        low = std::min(low, p.sigma3);
        high = std::max(high, p.sigma1);
    }
    Fit(diagram, low, high);

    // Named as the window names them by their symbols, in the order it labels them.
    for (const DiagramPoint& point : DiagramPoints::List(r, settings, {threeCircles, PointLabels::Symbols})) {
        diagram.points.push_back({point.name, point.sigma, point.tau, NumberText::WriteGeneral(point.sigma, settings),
                                  NumberText::WriteGeneral(point.tau, settings), point.colour, std::nullopt});
    }
    return diagram;
}

}  // namespace tensora::PageDiagrams
