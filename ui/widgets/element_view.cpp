#include "ui/widgets/element_view.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/platform/qt_colours.h"

namespace tensora {
namespace {

const QColor GreyedColour(160, 160, 160);
constexpr double ArrowHeadLength = 8;
constexpr double ArrowHeadHalfWidth = 3.5;
constexpr double LabelGap = 3;
constexpr int ViewMargin = 4;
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

QStaticText LaidOut(const QString& text, const QFont& font) {
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font);
    return laidOut;
}

// The room for the element: the view less its margin and the widest label on each side.
QRectF ElementRoom(const QHash<QString, QStaticText>& labels, const QFontMetricsF& metrics, const QRectF& view) {
    double labelWidth = 0;
    for (const QStaticText& label : labels) labelWidth = std::max(labelWidth, label.size().width());
    const double across = labelWidth + LabelGap + ViewMargin;
    const double down = metrics.height() + LabelGap + ViewMargin;
    return view.adjusted(across, down, -across, -down);
}

}  // namespace

ElementView::ElementView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setMinimumSize(1, 1);
}

void ElementView::ShowElement(const StressElementDrawing& drawing) {
    m_drawing = drawing;
    m_note.clear();
    PrepareLabels();
    update();
}

void ElementView::PrepareLabels() {
    QHash<QString, QStaticText> kept;
    if (m_drawing) {
        for (const ElementLabel& label : m_drawing->labels) {
            const QString text = QString::fromStdString(label.text);
            const auto known = m_labels.constFind(text);
            kept.insert(text, known != m_labels.cend() ? *known : LaidOut(text, font()));
        }
    }
    m_labels = std::move(kept);
}

void ElementView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_labels.clear();
        PrepareLabels();
    }
    QWidget::changeEvent(event);
}

void ElementView::ShowUnavailable(const QString& note) {
    if (m_note == note) return;
    m_note = note;
    update();
}

void ElementView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!m_note.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(ViewMargin, ViewMargin, -ViewMargin, -ViewMargin),
                         Qt::AlignLeft | Qt::AlignTop, m_note);
    }
    if (!m_drawing) return;
    const StressElementDrawing& drawing = *m_drawing;
    const ElementMapping map(drawing, ElementRoom(m_labels, QFontMetricsF(font()), QRectF(rect())));
    ElementPainter shapes(painter, map, Greyed(), palette().color(backgroundRole()));
    for (const ElementLine& line : drawing.lines) shapes.Line(line);
    for (const ElementPolygon& polygon : drawing.polygons) shapes.Polygon(polygon);
    for (const ElementArc& arc : drawing.arcs) shapes.Arc(arc);
    for (const ElementArrow& arrow : drawing.arrows) shapes.Arrow(arrow);
    // The labels of the normal stresses, the axes and the angle keep their places, in the drawing's order; the
    // shears' labels, which may run on along their faces, make way for them.
    std::vector<QRectF>& placed = m_labelPlaces;
    placed.clear();
    for (const bool sliding : {false, true}) {
        for (const ElementLabel& label : drawing.labels) {
            if ((label.slide == ElementPoint{}) == sliding) continue;
            const QStaticText& text = m_labels[QString::fromStdString(label.text)];
            placed.push_back(shapes.Place(label, text.size(), placed));
            shapes.Label(placed.back(), text, label.colour);
        }
    }
}

void ElementView::contextMenuEvent(QContextMenuEvent* event) { emit ContextMenuRequested(event->globalPos()); }

}  // namespace tensora
