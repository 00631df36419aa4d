/*
 * Builds the list of labelled markers for the circle drawing, words their labels and tooltips, and
 * finds the markers under a pixel. List's order is the painting order, and At relies on it to
 * report the topmost marker first. The stresses come from a finished StressResult; the functions
 * keep no state between calls.
 */
#include "core/diagram_points.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/strength_check.h"
#include "core/texts.h"

namespace tensora::DiagramPoints {
namespace {

DiagramPoint Point(DiagramPointKind kind, double sigma, double tau, Colour colour, std::string name) {
    return DiagramPoint{kind, sigma, tau, colour, std::move(name)};
}

}  // namespace

std::vector<DiagramPoint> List(const StressResult& r, const DisplaySettings& settings, DiagramOptions options) {
    const std::string alfaDeg = NumberText::WriteGeneral(Checked::Degrees(r.Alfa), settings);
    // DiagramScript::Draw paints these same ten points in this same order from its own calls, so a
    // point added, moved or changed here needs the same change there.
    std::vector<DiagramPoint> points{
        Point(DiagramPointKind::PlaneX, r.SigmaX, r.TauYX, Colours::Green, TENSORA_TR("DiagramPoints", "Площадка X")),
        Point(DiagramPointKind::PlaneY, r.SigmaY, r.TauXY, Colours::Green, TENSORA_TR("DiagramPoints", "Площадка Y")),
        Point(DiagramPointKind::SigmaMax, r.SigmaMax, 0, Colours::Red, "σmax"),
        Point(DiagramPointKind::SigmaMin, r.SigmaMin, 0, Colours::Red, "σmin"),
        Point(DiagramPointKind::Centre, r.Sigma0, 0, Colours::Black, TENSORA_TR("DiagramPoints", "Центр круга")),
        Point(DiagramPointKind::TauMax, r.Sigma0, r.TauMax, Colours::Blue, "τmax"),
        Point(DiagramPointKind::TauMin, r.Sigma0, r.TauMin, Colours::Blue, "τmin"),
        Point(DiagramPointKind::Pole, r.SigmaY, r.TauYX, Colours::Green, TENSORA_TR("DiagramPoints", "Полюс")),
        Point(DiagramPointKind::PlaneX1, r.SigmaX1, r.TauY1X1, Colours::Purple,
              Texts::Fill(TENSORA_TR("DiagramPoints", "Наклонная площадка X1 (α = %1°)"), {alfaDeg})),
        Point(DiagramPointKind::PlaneY1, r.SigmaY1, r.TauX1Y1, Colours::Purple,
              Texts::Fill(TENSORA_TR("DiagramPoints", "Наклонная площадка Y1 (α = %1°)"), {alfaDeg})),
    };
    // Painted after the in-plane drawing, so on top of any marker it covers.
    if (options.threeCircles) points.push_back(TauAbsMaxPoint(r));
    // Runs after the optional point is added, so that one is renamed too. The inclined planes lose
    // the α in their names.
    if (options.pointLabels == PointLabels::Symbols) {
        for (DiagramPoint& point : points) point.name = PointNames::Symbol(point.kind);
    }
    return points;
}

// The centre and the radius are stored as doubles like the other points' values, so that the label, the
// tooltip and the strength check's τmax абс show the same numbers.
DiagramPoint TauAbsMaxPoint(const StressResult& r) {
    const PrincipalStresses principal = OrderPrincipalStresses(r);
    // The sum is formed in extended precision, so two stresses near the largest double do not
    // overflow before the halving. With σ1 = 300 and σ3 = 0 the centre is 150.
    const double centre = Checked::StoreDouble((Checked::Number(principal.sigma1) + principal.sigma3) * 0.5L);
    return Point(DiagramPointKind::TauAbsMax, centre, principal.tauAbsMax, Colours::DarkGray,
                 TENSORA_TR("DiagramPoints", "τmax абс"));
}

// The name is the symbol whatever labelling is chosen, as there are no options to ask here.
DiagramPoint PointCirclePoint(const StressResult& r) {
    return Point(DiagramPointKind::PointCircle, r.SigmaMax, 0, Colours::DarkGray,
                 PointNames::Symbol(DiagramPointKind::PointCircle));
}

// The product cannot overflow: 1e−12 times the largest double is far inside the range.
double WithoutRoundingRest(double stress, const StressResult& r) {
    // With 300 as the largest given stress the limit is 3e−10: a rest of 5e−14 becomes 0, while
    // 1e−9 is kept. When all three are zero the limit is zero, and the strict comparison returns
    // the stress unchanged.
    const double largest = std::max({std::fabs(r.SigmaX), std::fabs(r.SigmaY), std::fabs(r.TauYX)});
    return std::fabs(stress) < 1e-12 * largest ? 0.0 : stress;
}

std::string Label(long double sigma, long double tau, const DisplaySettings& settings) {
    return "(" + NumberText::WriteGeneral(sigma, settings) + ";  " + NumberText::WriteGeneral(tau, settings) + ")";
}

std::string Label(const DiagramPoint& point, const DisplaySettings& settings, PointLabels labels) {
    // The symbol is taken from the kind, not from point.name, which may hold the full meaning
    // instead.
    if (labels == PointLabels::Symbols) return PointNames::Symbol(point.kind);
    return Label(point.sigma, point.tau, settings);
}

// The first line is whatever name List gave the point, so the tooltip follows the labelling chosen
// there; the values are written in both cases.
std::string Description(const DiagramPoint& point, const DisplaySettings& settings) {
    return point.name + "\nσ = " + NumberText::WriteGeneral(point.sigma, settings) +
           ";  τ = " + NumberText::WriteGeneral(point.tau, settings);
}

// The pixel differences are taken in 64 bits, so that markers near the ends of the 32-bit range
// neither overflow nor wrap onto the cursor.
std::vector<std::size_t> At(const std::vector<DiagramPoint>& points, const ViewMapping& mapping, std::int32_t x,
                            std::int32_t y, std::int32_t tolerancePx) {
    // The hits are indices into `points`, so they hold only for that list in that order. The
    // mapping has to be the one the drawing used, or the squares tested are not those on the
    // screen.
    std::vector<std::size_t> hits;
    // The test comes before the decrement, so the body sees size − 1 down to 0 and an empty list
    // ends at once without the unsigned index wrapping.
    for (std::size_t i = points.size(); i-- > 0;) {
        const std::int64_t dx = std::int64_t{x} - mapping.SigmaToX(points[i].sigma);
        const std::int64_t dy = std::int64_t{y} - mapping.TauToY(points[i].tau);
        // The range is half-open like the painted square: with no tolerance dx runs from −4 to 3,
        // with a tolerance of 2 from −6 to 5.
        const bool inColumns = dx >= -MarkerHalfSize - tolerancePx && dx < MarkerHalfSize + tolerancePx;
        const bool inRows = dy >= -MarkerHalfSize - tolerancePx && dy < MarkerHalfSize + tolerancePx;
        if (inColumns && inRows) hits.push_back(i);
    }
    return hits;
}

}  // namespace tensora::DiagramPoints
