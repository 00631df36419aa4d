#include "ui/output/page_diagram_painting.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "ui/output/gui_colours.h"

namespace tensora::PageDiagramPainting {

Mapping::Mapping(const PageDiagram& d, const QRectF& area) {
    const double width = std::max(d.sigmaHigh - d.sigmaLow, 1e-300);
    const double height = std::max(d.tauHigh - d.tauLow, 1e-300);
    m_scale = std::min(area.width() / width, area.height() / height);
    m_sigmaMiddle = d.sigmaLow / 2 + d.sigmaHigh / 2;
    m_tauMiddle = d.tauLow / 2 + d.tauHigh / 2;
    m_centre = area.center();
}

void Mapping::ZoomAbout(QPointF fixed, double factor) {
    const auto [sigma, tau] = StressAt(fixed);
    m_scale *= factor;
    m_sigmaMiddle = sigma - (fixed.x() - m_centre.x()) / m_scale;
    m_tauMiddle = tau + (fixed.y() - m_centre.y()) / m_scale;
}

void Mapping::Pan(QPointF by) {
    m_sigmaMiddle -= by.x() / m_scale;
    m_tauMiddle += by.y() / m_scale;
}

namespace {

constexpr qreal kCirclePen = 1.6, kLinePen = 1.1, kAxisPen = 1, kFramePen = 0.7;
constexpr qreal kMarkerRadius = 2.8, kArrowLength = 8, kArrowHalfWidth = 3, kLabelGap = 3;
// How a name that would cover another moves on, and how far at most.
constexpr qreal kLabelStep = 3;
constexpr int kMaxLabelSteps = 30;
const QColor kAxisColour = ToQColor(Colours::Navy);

QPen PenOf(Colour colour, PageLineStyle style, qreal width) {
    QPen pen(ToQColor(colour), width);
    switch (style) {
    case PageLineStyle::Solid: break;
    case PageLineStyle::Dashed: pen.setDashPattern({6, 3}); break;
    case PageLineStyle::DashDotted: pen.setDashPattern({7, 2.5, 1.5, 2.5}); break;
    case PageLineStyle::Dotted: pen.setDashPattern({1.5, 2}); break;
    }
    return pen;
}

void Arrow(QPainter& painter, QPointF from, QPointF to) {
    painter.drawLine(from, to);
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    if (length < 1) return;
    const QPointF unit = along / length, across(-unit.y(), unit.x());
    const QPointF base = to - unit * kArrowLength;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAxisColour);
    painter.drawPolygon(QPolygonF{to, base + across * kArrowHalfWidth, base - across * kArrowHalfWidth});
    painter.restore();
}

// Draws a text with its box's top left at `topLeft`; returns the box.
QRectF TextAt(QPainter& painter, const QFontMetricsF& metrics, QPointF topLeft, const QString& text) {
    const QRectF box(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
    painter.drawText(QPointF(box.left(), box.top() + metrics.ascent()), text);
    return box;
}

// The axes with their names; returns the names' boxes, which the points' names keep clear of.
std::vector<QRectF> Axes(QPainter& painter, const QRectF& area, const PageDiagram& d, const Mapping& map,
                         const QFont& font) {
    painter.setPen(QPen(kAxisColour, kAxisPen));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const qreal y = map(0, 0).y();
    Arrow(painter, QPointF(area.left(), y), QPointF(area.right(), y));
    const QString sigma = QString::fromStdString(d.horizontalName), tau = QString::fromStdString(d.verticalName),
                  zero = QStringLiteral("0");
    std::vector<QRectF> boxes{
        TextAt(painter, metrics, QPointF(area.right() - metrics.horizontalAdvance(sigma) - 2, y - metrics.height() - 3),
               sigma)};
    if (!d.showsTauAxis) return boxes;
    const qreal x = map(0, 0).x();
    Arrow(painter, QPointF(x, area.bottom()), QPointF(x, area.top()));
    boxes.push_back(TextAt(painter, metrics, QPointF(x + 5, area.top() + 2), tau));
    boxes.push_back(TextAt(painter, metrics, QPointF(x - metrics.horizontalAdvance(zero) - 3, y + 2), zero));
    return boxes;
}

bool Covers(const QRectF& place, const std::vector<QRectF>& placed) {
    return std::any_of(placed.begin(), placed.end(), [&](const QRectF& other) { return other.intersects(place); });
}

// Beyond the point in a direction, moved on that way while it covers a name placed before; nothing when it leaves
// the area first.
std::optional<QRectF> NameToward(QPointF point, QPointF way, QSizeF size, const std::vector<QRectF>& placed,
                                 const QRectF& area) {
    const qreal reach =
        size.width() / 2 * std::abs(way.x()) + size.height() / 2 * std::abs(way.y()) + kLabelGap + kMarkerRadius;
    QRectF place(point + way * reach - QPointF(size.width() / 2, size.height() / 2), size);
    for (int step = 0; step < kMaxLabelSteps && Covers(place, placed); ++step) place.translate(way * kLabelStep);
    if (!area.contains(place) || Covers(place, placed)) return std::nullopt;
    return place;
}

// Beyond the point `away` (below and to the right when that is no way); where that way leads out of the area or onto
// other names, the ways turned from it by 45° at a time in turn; in the end the first way's place, kept within the
// area.
QRectF PlaceName(QPointF point, QPointF away, QSizeF size, const std::vector<QRectF>& placed, const QRectF& area) {
    const qreal length = std::hypot(away.x(), away.y());
    away = length > 0.5 ? away / length : QPointF(0.6, 0.8);
    const qreal angle = std::atan2(away.y(), away.x());
    for (const int turn : {0, 1, -1, 2, -2, 3, -3, 4}) {
        const qreal turned = angle + turn * std::numbers::pi / 4;
        if (const auto place = NameToward(point, QPointF(std::cos(turned), std::sin(turned)), size, placed, area)) {
            return *place;
        }
    }
    QRectF place(point + away * (kLabelGap + kMarkerRadius) - QPointF(size.width() / 2, size.height() / 2), size);
    place.moveLeft(std::clamp(place.left(), area.left(), area.right() - size.width()));
    place.moveTop(std::clamp(place.top(), area.top(), area.bottom() - size.height()));
    return place;
}

// Inside the outer circle and outside the inner ones: the inner circles lie within the outer and apart from each
// other, so that the odd-even rule leaves them out. Filled without antialiasing, which costs more than the rest of
// the diagram on a screen: the circles' pens cover the fill's edges, within half a pixel of them.
void ShadeRegion(QPainter& painter, const PageShadedRegion& region, const Mapping& map) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const qreal outer = map.Length(region.outerRadius);
    path.addEllipse(map(region.outerCentre, 0), outer, outer);
    for (const auto& [centre, radius] : region.holes) {
        const qreal inner = map.Length(radius);
        path.addEllipse(map(centre, 0), inner, inner);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(path, ToQColor(region.fill));
    painter.restore();
}

}  // namespace

std::vector<QRectF> Paint(QPainter& painter, const QRectF& area, const PageDiagram& d, const QFont& font) {
    return Paint(painter, area, d, font, Mapping(d, area));
}

std::vector<QRectF> Paint(QPainter& painter, const QRectF& area, const PageDiagram& d, const QFont& font,
                          const Mapping& map) {
    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setClipRect(area);
    if (d.shadedRegion) ShadeRegion(painter, *d.shadedRegion, map);
    const std::vector<QRectF> axisNames = Axes(painter, area, d, map, font);
    painter.setBrush(Qt::NoBrush);
    for (const PageCircle& circle : d.circles) {
        painter.setPen(
            PenOf(circle.colour, circle.style, circle.style == PageLineStyle::Solid ? kCirclePen : kLinePen));
        const qreal radius = map.Length(circle.radius);
        painter.drawEllipse(map(circle.centre, 0), radius, radius);
    }
    for (const PagePolyline& line : d.lines) {
        painter.setPen(PenOf(line.colour, line.style, kLinePen));
        QPolygonF points;
        for (const auto& [sigma, tau] : line.points) points << map(sigma, tau);
        painter.drawPolyline(points);
    }
    for (const PagePoint& point : d.points) {
        painter.setPen(QPen(Qt::black, 0.6));
        painter.setBrush(ToQColor(point.colour));
        painter.drawEllipse(map(point.sigma, point.tau), kMarkerRadius, kMarkerRadius);
    }
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QPointF centre = d.circles.empty() ? area.center() : map(d.circles.front().centre, 0);
    std::vector<QRectF> placed = axisNames;
    if (d.namesClearOfMarkers) {
        for (const PagePoint& point : d.points) {
            const QPointF at = map(point.sigma, point.tau);
            placed.emplace_back(at - QPointF(kMarkerRadius, kMarkerRadius),
                                QSizeF(2 * kMarkerRadius, 2 * kMarkerRadius));
        }
    }
    std::vector<QRectF> names;
    for (const PagePoint& point : d.points) {
        const QString name = QString::fromStdString(point.name);
        const QSizeF size(metrics.horizontalAdvance(name), metrics.height());
        const QPointF at = map(point.sigma, point.tau);
        const QPointF away = point.nameWay ? QPointF(point.nameWay->first, -point.nameWay->second) : at - centre;
        names.push_back(PlaceName(at, away, size, placed, area));
        placed.push_back(names.back());
        // On white, so that the lines it crosses do not strike it through.
        painter.fillRect(names.back(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(names.back().left(), names.back().top() + metrics.ascent()), name);
    }
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, kFramePen));
    painter.drawRect(area);
    painter.restore();
    return names;
}

}  // namespace tensora::PageDiagramPainting
