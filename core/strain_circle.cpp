#include "core/strain_circle.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/checked_math.h"
#include "core/checked_number.h"

namespace tensora::StrainCircles {
namespace {

using Checked::Number;

// Relative to the strains' size, the radius below which the circle is the reduction's rounding: three equal
// readings of a 0°/60°/120° rosette leave one of a few units in the last place.
constexpr long double kPointRadius = 1e-11L;

// The principal strains are named below the axis; γmax/2 right of the circle's top, clear of the γ/2 axis's name.
constexpr std::pair<double, double> kBelow{0, -1}, kRight{1, 0};

void AddPoint(PageDiagram& diagram, std::string name, double eps, double halfGamma, Colour colour,
              const DisplaySettings& settings, std::optional<std::pair<double, double>> nameWay = std::nullopt) {
    diagram.points.push_back({std::move(name), eps, halfGamma, NumberText::WriteGeneral(eps, settings),
                              NumberText::WriteGeneral(halfGamma, settings), colour, nameWay});
}

// The point of the direction θ from x: the centre plus x's point turned by 2θ counterclockwise about it.
std::pair<double, double> DirectionPoint(const PlaneStrain& e, double angleDeg) {
    const Number half = (Number(e.epsX) - e.epsY) * 0.5L, halfShear = Number(e.gammaXY) * 0.5L;
    const Number twoTheta = Number(Checked::Pi) * angleDeg / 90;
    const Number c = Checked::Cos(twoTheta.Value()), s = Checked::Sin(twoTheta.Value());
    const Number centre = (Number(e.epsX) + e.epsY) * 0.5L;
    return {Checked::StoreDouble(centre + half * c + halfShear * s), Checked::StoreDouble(half * s - halfShear * c)};
}

}  // namespace

PageDiagram Build(const RosetteAnalysis& analysis, const DisplaySettings& settings) {
    const PrincipalStrains& p = analysis.principal;
    const PlaneStrain& e = analysis.strain;
    PageDiagram diagram;
    diagram.namesClearOfMarkers = true;
    diagram.horizontalName = "ε";
    diagram.verticalName = "γ/2";
    const Number size = Number(std::fabs(p.eps1)) + std::fabs(p.eps2);
    if (p.gammaMax <= (size * kPointRadius).Value()) {
        AddPoint(diagram, "ε1 = ε2", p.eps1, 0, Colours::Red, settings, kBelow);
        if (p.eps1 == 0) {
            PageDiagrams::Fit(diagram, -1, 1);
        } else {
            PageDiagrams::Fit(diagram, std::min(p.eps1, 0.0), std::max(p.eps1, 0.0));
        }
        return diagram;
    }
    const double centre = Checked::StoreDouble((Number(p.eps1) + p.eps2) * 0.5L);
    const double radius = Checked::StoreDouble(Number(p.gammaMax) * 0.5L);
    diagram.circles.push_back({centre, radius, Colours::Black, PageLineStyle::Solid});
    AddPoint(diagram, "ε1", p.eps1, 0, Colours::Red, settings, kBelow);
    AddPoint(diagram, "ε2", p.eps2, 0, Colours::Red, settings, kBelow);
    AddPoint(diagram, "γmax/2", centre, radius, Colours::Blue, settings, kRight);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto [eps, halfGamma] = DirectionPoint(e, analysis.gauges.anglesDeg[i]);
        AddPoint(diagram, RosetteAnalyses::GaugeName(i), eps, halfGamma, Colours::Green, settings);
    }
    PageDiagrams::Fit(diagram, p.eps2, p.eps1);
    return diagram;
}

}  // namespace tensora::StrainCircles
