#include "ui/output/element_painting.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/output/gui_colours.h"

namespace tensora::ElementPainting {
namespace {

const QColor GreyedColour(160, 160, 160);
constexpr double ArrowHeadLength = 8;
constexpr double ArrowHeadHalfWidth = 3.5;
constexpr double LabelGap = 3;
// How a label that would cover another moves on, in pixels, and how far at most.
constexpr double LabelStep = 3;
constexpr int MaxLabelSteps = 40;

// Element coordinates to the view's: the element's box fitted into the room its labels leave, y pointing down.
class ElementMapping {
public:
    ElementMapping(const StressElementDrawing& drawing, const QRectF& room) {
        const double width = std::max(drawing.highest.x - drawing.lowest.x, 1e-9);
        const double height = std::max(drawing.highest.y - drawing.lowest.y, 1e-9);
        m_scale = std::max(std::min(room.width() / width, room.height() / height), 0.0);
        const QPointF middle((drawing.lowest.x + drawing.highest.x) / 2, (drawing.lowest.y + drawing.highest.y) / 2);
        m_offset = room.center() - QPointF(middle.x() * m_scale, -middle.y() * m_scale);
    }
    QPointF operator()(ElementPoint p) const { return m_offset + QPointF(p.x * m_scale, -p.y * m_scale); }
    double Length(double length) const { return length * m_scale; }

private:
    double m_scale = 1;
    QPointF m_offset;
};

class ElementPainter {
public:
    ElementPainter(QPainter& painter, const ElementMapping& map, bool greyed, const QColor& background)
        : m_painter(painter), m_map(map), m_greyed(greyed), m_background(background) {}

    void Polygon(const ElementPolygon& polygon) {
        m_painter.setPen(Pen(polygon.colour, polygon.style));
        // Drawn side by side as lines, which cost a third of the polygon's outline.
        const std::size_t corners = polygon.corners.size();
        for (std::size_t i = 0; i < corners; ++i)
            m_painter.drawLine(m_map(polygon.corners[i]), m_map(polygon.corners[(i + 1) % corners]));
    }
    void Line(const ElementLine& line) {
        m_painter.setPen(Pen(line.colour, line.style));
        m_painter.drawLine(m_map(line.from), m_map(line.to));
    }
    void Arrow(const ElementArrow& arrow) {
        const QPointF tail = m_map(arrow.tail);
        const QPointF head = m_map(arrow.head);
        const QPointF along = head - tail;
        const double length = std::hypot(along.x(), along.y());
        if (length < 1) return;
        const QPointF unit = along / length;
        const QPointF across(-unit.y(), unit.x());
        const QPointF base = head - unit * std::min(ArrowHeadLength, length);
        m_painter.setPen(Pen(arrow.colour, ElementLineStyle::Solid));
        m_painter.drawLine(tail, base);
        m_painter.setBrush(Colour(arrow.colour));
        m_painter.setPen(Qt::NoPen);
        m_painter.drawPolygon(QPolygonF{head, base + across * ArrowHeadHalfWidth, base - across * ArrowHeadHalfWidth});
    }
    void Arc(const ElementArc& arc) {
        const double radius = m_map.Length(arc.radius);
        const QPointF centre = m_map(arc.centre);
        m_painter.setPen(Pen(arc.colour, ElementLineStyle::Thin));
        m_painter.setBrush(Qt::NoBrush);
        // Qt's angles run counter-clockwise on the screen, as the element's do with y pointing up.
        m_painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                          static_cast<int>(std::lround(arc.startDeg * 16)),
                          static_cast<int>(std::lround(std::clamp(arc.spanDeg, -360.0, 360.0) * 16)));
    }
    // The text's box lies wholly beyond the line through the anchor across `away` (and the one across `slide`);
    // where it would cover a text already placed, it moves on along `slide` (or `away`) until it is clear.
    QRectF Place(const ElementLabel& label, QSizeF size, const std::vector<QRectF>& placed) const {
        const QPointF centre = m_map(label.anchor) + Beyond(label.away, size) + Beyond(label.slide, size);
        QRectF place(centre - QPointF(size.width() / 2, size.height() / 2), size);
        const ElementPoint way = label.slide == ElementPoint{} ? label.away : label.slide;
        QPointF onwards(way.x, -way.y);
        const double length = std::hypot(onwards.x(), onwards.y());
        onwards = length > 0 ? onwards * (LabelStep / length) : QPointF(0, -LabelStep);
        for (int step = 0; step < MaxLabelSteps && Covers(place, placed); ++step) place.translate(onwards);
        return place;
    }
    void Label(const QRectF& place, const QStaticText& text, tensora::Colour colour) {
        // On the view's background, so that the lines the text crosses do not strike it through.
        m_painter.fillRect(place, m_background);
        m_painter.setPen(Colour(colour));
        m_painter.drawStaticText(place.topLeft(), text);
    }

private:
    static bool Covers(const QRectF& place, const std::vector<QRectF>& placed) {
        return std::any_of(placed.begin(), placed.end(), [&](const QRectF& other) { return other.intersects(place); });
    }
    // How far a box's centre must go along `direction` (in element coordinates) to clear the line across it.
    static QPointF Beyond(ElementPoint direction, const QSizeF& box) {
        const QPointF unit(direction.x, -direction.y);
        if (unit.isNull()) return {};
        return unit * (box.width() / 2 * std::abs(unit.x()) + box.height() / 2 * std::abs(unit.y()) + LabelGap);
    }
    QColor Colour(tensora::Colour colour) const { return m_greyed ? GreyedColour : ToQColor(colour); }
    QPen Pen(tensora::Colour colour, ElementLineStyle style) const {
        QPen pen(Colour(colour), style == ElementLineStyle::Solid ? 2.0 : 1.0);
        if (style == ElementLineStyle::Dashed) pen.setStyle(Qt::DashLine);
        return pen;
    }

    QPainter& m_painter;
    const ElementMapping& m_map;
    bool m_greyed;
    QColor m_background;
};

// The room for the element: the view less its margin and the widest label on each side.
QRectF ElementRoom(const QHash<QString, QStaticText>& labels, const QFontMetricsF& metrics, const QRectF& view) {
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

std::vector<QRectF> Paint(QPainter& painter, const QRectF& view, const StressElementDrawing& drawing,
                          const QHash<QString, QStaticText>& labels, const QFont& font, const QColor& background,
                          bool greyed) {
    const ElementMapping map(drawing, ElementRoom(labels, QFontMetricsF(font), view));
    ElementPainter shapes(painter, map, greyed, background);
    for (const ElementLine& line : drawing.lines) shapes.Line(line);
    for (const ElementPolygon& polygon : drawing.polygons) shapes.Polygon(polygon);
    for (const ElementArc& arc : drawing.arcs) shapes.Arc(arc);
    for (const ElementArrow& arrow : drawing.arrows) shapes.Arrow(arrow);
    std::vector<QRectF> placed;
    for (const bool sliding : {false, true}) {
        for (const ElementLabel& label : drawing.labels) {
            if ((label.slide == ElementPoint{}) == sliding) continue;
            const QStaticText text = labels.value(QString::fromStdString(label.text));
            placed.push_back(shapes.Place(label, text.size(), placed));
            shapes.Label(placed.back(), text, label.colour);
        }
    }
    return placed;
}

}  // namespace tensora::ElementPainting
