#include "ui/output/element_painting.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "ui/output/gui_colours.h"

namespace tensora::ElementPainting {
namespace {

constexpr double LabelGap = 3;
// The width of a solid line: the square's outline and the arrows' shafts.
constexpr double SolidPenWidth = 2;
// The least room between a label and a shape or another label, in pixels.
constexpr double ClearGap = 1.5;
// A label that meets a shape tries places this much farther out, in pixels, up to the last step, and turns about
// its anchor by a twelfth of a turn at each distance.
constexpr double LabelStep = 6;
constexpr int LabelSteps = 20;
constexpr int LabelTurns = 12;
// An arc is kept clear of as a polyline of this many pieces a turn.
constexpr int ArcPiecesPerTurn = 32;

// A segment the labels keep clear of, in the view's coordinates, with its box for a quick first test.
struct Segment {
    QPointF from, to;
    double left, top, right, bottom;
};

Segment Span(QPointF from, QPointF to) {
    return {from,
            to,
            std::min(from.x(), to.x()),
            std::min(from.y(), to.y()),
            std::max(from.x(), to.x()),
            std::max(from.y(), to.y())};
}

using Segments = std::vector<Segment>;

QPointF Unit(QPointF p) {
    const double length = std::hypot(p.x(), p.y());
    return length > 0 ? p / length : QPointF();
}

// The element's directions (y up) as the view's (y down).
QPointF ViewDirection(ElementPoint p) { return {p.x, -p.y}; }

// `p` turned by the angle whose cosine and sine `turn` holds.
QPointF Turned(QPointF p, QPointF turn) {
    return {p.x() * turn.x() - p.y() * turn.y(), p.x() * turn.y() + p.y() * turn.x()};
}

// The head of an arrow from `tail` to `head`: its base and its two barbs.
struct ArrowHead {
    QPointF base, left, right;
};

ArrowHead HeadOf(QPointF tail, QPointF head) {
    const QPointF along = head - tail;
    const double length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    const QPointF base = head - unit * std::min(ArrowHeadLength, length);
    return {base, base + across * ArrowHeadHalfWidth, base - across * ArrowHeadHalfWidth};
}

// Shorter arrows than a pixel are not drawn.
bool Drawable(QPointF tail, QPointF head) { return std::hypot(head.x() - tail.x(), head.y() - tail.y()) >= 1; }

// The arc's span as drawn: at most one turn either way.
double ArcSpanDeg(const ElementArc& arc) { return std::clamp(arc.spanDeg, -360.0, 360.0); }

Segments ShapeSegments(const StressElementDrawing& drawing, const QTransform& map) {
    Segments segments;
    for (const ElementLine& line : drawing.lines)
        segments.push_back(Span(map.map(QPointF(line.from.x, line.from.y)), map.map(QPointF(line.to.x, line.to.y))));
    for (const ElementPolygon& polygon : drawing.polygons) {
        const std::size_t corners = polygon.corners.size();
        for (std::size_t i = 0; i < corners; ++i) {
            const ElementPoint from = polygon.corners[i];
            const ElementPoint to = polygon.corners[(i + 1) % corners];
            segments.push_back(Span(map.map(QPointF(from.x, from.y)), map.map(QPointF(to.x, to.y))));
        }
    }
    for (const ElementArrow& arrow : drawing.arrows) {
        const QPointF tail = map.map(QPointF(arrow.tail.x, arrow.tail.y));
        const QPointF head = map.map(QPointF(arrow.head.x, arrow.head.y));
        if (!Drawable(tail, head)) continue;
        const ArrowHead h = HeadOf(tail, head);
        segments.push_back(Span(tail, head));
        segments.push_back(Span(h.left, head));
        segments.push_back(Span(h.right, head));
        segments.push_back(Span(h.left, h.right));
    }
    for (const ElementArc& arc : drawing.arcs) {
        const double spanDeg = ArcSpanDeg(arc);
        const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(spanDeg) / 360 * ArcPiecesPerTurn)));
        const auto at = [&](int piece) {
            const double rad = (arc.startDeg + spanDeg * piece / pieces) * std::numbers::pi / 180;
            return map.map(
                QPointF(arc.centre.x + arc.radius * std::cos(rad), arc.centre.y + arc.radius * std::sin(rad)));
        };
        if (spanDeg == 0) continue;
        for (int piece = 0; piece < pieces; ++piece) segments.push_back(Span(at(piece), at(piece + 1)));
    }
    return segments;
}

// Liang–Barsky: whether any point of the segment lies in the rectangle.
bool Meets(const QRectF& box, const Segment& segment) {
    if (segment.right < box.left() || segment.left > box.right() || segment.bottom < box.top() ||
        segment.top > box.bottom())
        return false;
    const QPointF a = segment.from;
    const QPointF b = segment.to;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const std::array<double, 4> p{-dx, dx, -dy, dy};
    const std::array<double, 4> q{a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    double enter = 0;
    double leave = 1;
    for (std::size_t i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        if (enter > leave) return false;
    }
    return true;
}

// Where a box of `size` goes when it lies wholly beyond the line through `anchor` across `direction` (a unit
// vector in the view), `distance` farther on.
QRectF BoxBeyond(QPointF anchor, QPointF direction, QSizeF size, double distance) {
    const double reach = size.width() / 2 * std::abs(direction.x()) + size.height() / 2 * std::abs(direction.y());
    const QPointF centre = anchor + direction * (reach + LabelGap + distance);
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

// The turns a label tries at each distance, in order: 0, +1, −1, +2, −2, … twelfths of a turn, as cosine and sine.
using Turns = std::array<QPointF, LabelTurns + 1>;

Turns MakeTurns() {
    Turns turns;
    for (int turn = 0; turn <= LabelTurns; ++turn) {
        const int parts = (turn + 1) / 2 * (turn % 2 == 1 ? 1 : -1);
        const double rad = parts * 2 * std::numbers::pi / LabelTurns;
        turns[static_cast<std::size_t>(turn)] = QPointF(std::cos(rad), std::sin(rad));
    }
    return turns;
}

// Whether two boxes share a point; QRectF's own test is not inlined, and the search makes many.
bool Overlap(const QRectF& a, const QRectF& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The box moved the least way that brings it inside the room, where it fits.
QRectF MovedInto(const QRectF& box, const QRectF& room) {
    const double dx = std::max(room.left() - box.left(), 0.0) + std::min(room.right() - box.right(), 0.0);
    const double dy = std::max(room.top() - box.top(), 0.0) + std::min(room.bottom() - box.bottom(), 0.0);
    return box.translated(dx, dy);
}

bool Within(const QRectF& box, const QRectF& room) {
    return box.left() >= room.left() && box.right() <= room.right() && box.top() >= room.top() &&
           box.bottom() <= room.bottom();
}

class LabelPlacer {
public:
    LabelPlacer(const QRectF& view, Segments shapes) : m_view(view), m_shapes(std::move(shapes)) {}

    // The first place that is clear: where the anchor puts the text, then farther out step by step, at each
    // distance in the label's direction first and then turning to either side. A label that finds no clear place
    // keeps the first.
    QRectF Place(const ElementLabel& label, QPointF anchor, QSizeF size) {
        const QPointF away = ViewDirection(label.away);
        const QPointF slide = ViewDirection(label.slide);
        const QRectF first = MovedInto(BoxBeyond(anchor, away, size, 0).translated(Offset(slide, size)), m_view);
        QRectF found = first;
        if (!Clear(first)) {
            const QPointF direction = Unit(away + slide).isNull() ? QPointF(0, -1) : Unit(away + slide);
            found = Search(anchor, direction, size).value_or(first);
        }
        m_placed.push_back(found);
        return found;
    }

private:
    static QPointF Offset(QPointF direction, QSizeF size) {
        if (direction.isNull()) return {};
        return direction *
               (size.width() / 2 * std::abs(direction.x()) + size.height() / 2 * std::abs(direction.y()) + LabelGap);
    }
    std::optional<QRectF> Search(QPointF anchor, QPointF direction, QSizeF size) const {
        static const Turns turns = MakeTurns();
        Turns ways;
        for (std::size_t turn = 0; turn < ways.size(); ++turn) ways[turn] = Turned(direction, turns[turn]);
        for (int step = 0; step <= LabelSteps; ++step) {
            for (const QPointF way : ways) {
                const QRectF box = MovedInto(BoxBeyond(anchor, way, size, step * LabelStep), m_view);
                if (Clear(box)) return box;
            }
        }
        return std::nullopt;
    }
    bool Clear(const QRectF& box) const {
        if (!Within(box, m_view)) return false;
        const QRectF kept = box.adjusted(-ClearGap, -ClearGap, ClearGap, ClearGap);
        return std::none_of(m_placed.begin(), m_placed.end(),
                            [&](const QRectF& other) { return Overlap(other, kept); }) &&
               std::none_of(m_shapes.begin(), m_shapes.end(), [&](const Segment& s) { return Meets(kept, s); });
    }

    QRectF m_view;
    Segments m_shapes;
    std::vector<QRectF> m_placed;
};

class ElementPainter {
public:
    ElementPainter(QPainter& painter, const QTransform& map) : m_painter(painter), m_map(map) {}

    void Polygon(const ElementPolygon& polygon) {
        m_painter.setPen(Pen(polygon.colour, polygon.style));
        // Drawn side by side as lines, which cost a third of the polygon's outline.
        const std::size_t corners = polygon.corners.size();
        for (std::size_t i = 0; i < corners; ++i)
            m_painter.drawLine(At(polygon.corners[i]), At(polygon.corners[(i + 1) % corners]));
    }
    void Line(const ElementLine& line) {
        m_painter.setPen(Pen(line.colour, line.style));
        m_painter.drawLine(At(line.from), At(line.to));
    }
    // The shaft, as wide as a solid line, and the head in one outline: one fill instead of a stroke and a fill.
    void Arrow(const ElementArrow& arrow) {
        const QPointF tail = At(arrow.tail);
        const QPointF head = At(arrow.head);
        if (!Drawable(tail, head)) return;
        const ArrowHead h = HeadOf(tail, head);
        const QPointF shaft = (h.left - h.base) * (SolidPenWidth / 2 / ArrowHeadHalfWidth);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(ToQColor(arrow.colour));
        const std::array<QPointF, 7> outline{tail + shaft, h.base + shaft, h.left,      head,
                                             h.right,      h.base - shaft, tail - shaft};
        m_painter.drawPolygon(outline.data(), static_cast<int>(outline.size()));
    }
    void Arc(const ElementArc& arc) {
        const double radius = arc.radius * m_map.m11();
        const QPointF centre = At(arc.centre);
        m_painter.setPen(Pen(arc.colour, ElementLineStyle::Thin));
        m_painter.setBrush(Qt::NoBrush);
        // Qt's angles run counter-clockwise on the screen, as the element's do with y pointing up.
        m_painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                          static_cast<int>(std::lround(arc.startDeg * 16)),
                          static_cast<int>(std::lround(ArcSpanDeg(arc) * 16)));
    }
    // Without a background of its own: the place keeps clear of every shape.
    void Label(const QRectF& place, const QStaticText& text, tensora::Colour colour) {
        m_painter.setPen(ToQColor(colour));
        m_painter.drawStaticText(place.topLeft(), text);
    }
    QPointF At(ElementPoint p) const { return m_map.map(QPointF(p.x, p.y)); }

private:
    static QPen Pen(tensora::Colour colour, ElementLineStyle style) {
        QPen pen(ToQColor(colour), style == ElementLineStyle::Solid ? SolidPenWidth : 1.0);
        if (style == ElementLineStyle::Dashed) pen.setStyle(Qt::DashLine);
        return pen;
    }

    QPainter& m_painter;
    const QTransform& m_map;
};

// The room for the element: the view less its margin and the widest label on each side.
QRectF ElementRoom(const LaidOutLabels& labels, const QFontMetricsF& metrics, const QRectF& view) {
    double labelWidth = 0;
    for (const QStaticText& label : labels) labelWidth = std::max(labelWidth, label.size().width());
    const double across = labelWidth + LabelGap + ViewMargin;
    const double down = metrics.height() + LabelGap + ViewMargin;
    return view.adjusted(across, down, -across, -down);
}

}  // namespace

QStaticText LaidOut(const QString& text, const QFont& font) {
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font);
    return laidOut;
}

QTransform Mapping(const QRectF& view, const StressElementDrawing& drawing, const LaidOutLabels& labels,
                   const QFont& font) {
    const QRectF room = ElementRoom(labels, QFontMetricsF(font), view);
    const double width = std::max(drawing.highest.x - drawing.lowest.x, 1e-9);
    const double height = std::max(drawing.highest.y - drawing.lowest.y, 1e-9);
    const double scale = std::max(std::min(room.width() / width, room.height() / height), 0.0);
    const QPointF middle((drawing.lowest.x + drawing.highest.x) / 2, (drawing.lowest.y + drawing.highest.y) / 2);
    const QPointF offset = room.center() - QPointF(middle.x() * scale, -middle.y() * scale);
    return {scale, 0, 0, -scale, offset.x(), offset.y()};
}

std::vector<QRectF> Paint(QPainter& painter, const QRectF& view, const StressElementDrawing& drawing,
                          const LaidOutLabels& labels, const QFont& font) {
    const QTransform map = Mapping(view, drawing, labels, font);
    ElementPainter shapes(painter, map);
    for (const ElementLine& line : drawing.lines) shapes.Line(line);
    for (const ElementPolygon& polygon : drawing.polygons) shapes.Polygon(polygon);
    for (const ElementArc& arc : drawing.arcs) shapes.Arc(arc);
    for (const ElementArrow& arrow : drawing.arrows) shapes.Arrow(arrow);
    LabelPlacer placer(view.adjusted(ViewMargin, ViewMargin, -ViewMargin, -ViewMargin), ShapeSegments(drawing, map));
    std::vector<QRectF> places(drawing.labels.size());
    const std::size_t laidOut = std::min(drawing.labels.size(), labels.size());
    for (const bool sliding : {false, true}) {
        for (std::size_t i = 0; i < laidOut; ++i) {
            const ElementLabel& label = drawing.labels[i];
            if ((label.slide == ElementPoint{}) == sliding) continue;
            const QStaticText& text = labels[i];
            places[i] = placer.Place(label, shapes.At(label.anchor), text.size());
            shapes.Label(places[i], text, label.colour);
        }
    }
    return places;
}

}  // namespace tensora::ElementPainting
