#include "ui/strength/limit_curves_painting.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "core/colours.h"
#include "ui/output/gui_colours.h"

namespace tensora::LimitCurvesPainting {
namespace {

// The room around the curves, as a share of the box, and the count of round values an axis aims at.
constexpr double BoxMargin = 0.08;
constexpr int TicksPerAxis = 5;
constexpr qreal SelectedPx = 2.5, PointPx = 4, MeetingPx = 3, TickPx = 4;

constexpr std::array<Colour, 5> CurveColours{Colours::Blue, Colours::Green, Colours::Orange, Colours::Purple,
                                             Colours::Brown};

QColor ColourOf(StrengthTheory theory) { return ToQColor(CurveColours[static_cast<std::size_t>(theory)]); }

// A curve is a line of one device pixel, which the raster engine draws antialiased on its fast path, the selected one
// a wide line. Mohr's limit is dashed: with [σр] = [σс] it is Tresca's hexagon, and both stay in sight.
// A thin line on the raster engine's fast path.
QPen Hairline(Colour colour, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(ToQColor(colour), 1, style);
    pen.setCosmetic(true);
    return pen;
}

QPen CurvePen(StrengthTheory theory, const Texts& texts) {
    const bool selected = texts.selected == theory;
    QPen pen(ColourOf(theory), selected ? SelectedPx : 1);
    pen.setCosmetic(!selected);
    if (theory == StrengthTheory::Mohr) pen.setStyle(Qt::DashLine);
    return pen;
}

// Plot coordinates to the view's, one scale for both axes, y up.
struct Mapping {
    QTransform transform;
    QRectF frame;
    double lowA = 0, highA = 0, lowB = 0, highB = 0;

    QPointF operator()(LimitPoint p) const { return transform.map(QPointF(p.a, p.b)); }
};

// The plot's box is held sixteen times over (LimitCurves::Build sees to it), so that its sizes and the sides run out
// of it stay finite.
Mapping MappingOf(const LimitPlot& plot, const QRectF& frame) {
    double width = plot.highest.a - plot.lowest.a, height = plot.highest.b - plot.lowest.b;
    const double size = std::max({width, height, 1e-300});
    width = std::max(width, size * 0.1);
    height = std::max(height, size * 0.1);
    const double centreA = (plot.lowest.a + plot.highest.a) / 2, centreB = (plot.lowest.b + plot.highest.b) / 2;
    const double scale =
        std::min(frame.width() / (width * (1 + 2 * BoxMargin)), frame.height() / (height * (1 + 2 * BoxMargin)));
    Mapping mapping;
    mapping.frame = frame;
    mapping.transform =
        QTransform(scale, 0, 0, -scale, frame.center().x() - scale * centreA, frame.center().y() + scale * centreB);
    const QTransform back = mapping.transform.inverted();
    const QPointF topLeft = back.map(frame.topLeft()), bottomRight = back.map(frame.bottomRight());
    mapping.lowA = topLeft.x();
    mapping.highA = bottomRight.x();
    mapping.lowB = bottomRight.y();
    mapping.highB = topLeft.y();
    return mapping;
}

// A text with its baseline's left end at `at`.
void DrawText(QPainter& painter, LaidOutTexts& laidOut, QPointF at, const QString& text) {
    const QStaticText& laid = laidOut.Of(text, painter.font());
    painter.drawStaticText(QPointF(at.x(), at.y() - laidOut.Ascent(painter.font())), laid);
}

qreal WidthOf(LaidOutTexts& laidOut, const QString& text, const QFont& font) {
    return laidOut.Of(text, font).size().width();
}

QString Number(double value, const DisplaySettings& settings) {
    return QString::fromStdString(NumberText::WriteGeneral(value, settings));
}

// The axes through the origin where it shows, round values along the frame's left and bottom edges.
void PaintAxes(QPainter& painter, const Mapping& map, const Texts& texts, LaidOutTexts& laidOut) {
    const QFontMetricsF metrics(painter.font());
    painter.setPen(Hairline(Colours::Gray));
    const QPointF origin = map({0, 0});
    if (map.frame.left() <= origin.x() && origin.x() <= map.frame.right())
        painter.drawLine(QPointF(origin.x(), map.frame.top()), QPointF(origin.x(), map.frame.bottom()));
    if (map.frame.top() <= origin.y() && origin.y() <= map.frame.bottom())
        painter.drawLine(QPointF(map.frame.left(), origin.y()), QPointF(map.frame.right(), origin.y()));
    painter.setPen(Hairline(Colours::Black));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(map.frame);
    for (const double a : LimitCurves::Ticks(map.lowA, map.highA, TicksPerAxis)) {
        const qreal x = map({a, 0}).x();
        painter.drawLine(QPointF(x, map.frame.bottom()), QPointF(x, map.frame.bottom() - TickPx));
        const QString label = Number(a, texts.settings);
        DrawText(painter, laidOut,
                 QPointF(x - WidthOf(laidOut, label, painter.font()) / 2, map.frame.bottom() + metrics.ascent() + 2),
                 label);
    }
    for (const double b : LimitCurves::Ticks(map.lowB, map.highB, TicksPerAxis)) {
        const qreal y = map({0, b}).y();
        painter.drawLine(QPointF(map.frame.left(), y), QPointF(map.frame.left() + TickPx, y));
        const QString label = Number(b, texts.settings);
        DrawText(painter, laidOut,
                 QPointF(map.frame.left() - WidthOf(laidOut, label, painter.font()) - 3,
                         y + (metrics.ascent() - metrics.descent()) / 2),
                 label);
    }
    DrawText(painter, laidOut,
             QPointF(map.frame.right() - WidthOf(laidOut, texts.across, painter.font()),
                     map.frame.bottom() + 2 * metrics.height()),
             texts.across);
    DrawText(painter, laidOut, QPointF(map.frame.left(), map.frame.top() - metrics.descent() - 2), texts.up);
}

void PaintCurve(QPainter& painter, const Mapping& map, const LimitCurve& curve, const Texts& texts) {
    painter.setPen(CurvePen(curve.theory, texts));
    painter.setBrush(Qt::NoBrush);
    switch (curve.shape) {
    case LimitShape::Polygon: {
        QPolygonF polygon;
        for (const LimitPoint p : curve.vertices) polygon << map(p);
        painter.drawPolygon(polygon);
        return;
    }
    case LimitShape::Ellipse: {
        QPainterPath ellipse;
        ellipse.addEllipse(QPointF(0, 0), curve.alongDiagonal, curve.acrossDiagonal);
        painter.drawPath(map.transform.map(QTransform().rotate(45).map(ellipse)));
        return;
    }
    case LimitShape::Open: {
        // The sides run out of the frame, which clips them.
        const double far = 4 * std::max(map.highA - map.lowA, map.highB - map.lowB);
        const LimitPoint first = curve.vertices.front(), last = curve.vertices.back();
        QPolygonF line;
        line << map({first.a + far * curve.firstRay.a, first.b + far * curve.firstRay.b});
        for (const LimitPoint p : curve.vertices) line << map(p);
        line << map({last.a + far * curve.lastRay.a, last.b + far * curve.lastRay.b});
        painter.drawPolyline(line);
        return;
    }
    }
}

// The ray from the origin through the state to its farthest meeting (or the state, beyond them all), or out of the
// frame where a limit is never met.
void PaintRay(QPainter& painter, const Mapping& map, const LimitPlot& plot) {
    if (plot.state == LimitPoint{}) return;
    LimitPoint end = plot.state;
    double farthest = 1;
    bool endless = false;
    for (std::size_t i = 0; i < plot.meetings.size(); ++i) {
        if (!plot.meetings[i]) {
            endless = true;
        } else if (plot.safetyFactors[i] > farthest) {
            farthest = plot.safetyFactors[i];
            end = *plot.meetings[i];
        }
    }
    if (endless) {
        const double length = std::max(std::fabs(plot.state.a), std::fabs(plot.state.b));
        const double reach = 4 * std::max(map.highA - map.lowA, map.highB - map.lowB);
        end = {plot.state.a / length * reach, plot.state.b / length * reach};
    }
    painter.setPen(Hairline(Colours::DarkGray, Qt::DashLine));
    painter.drawLine(map({0, 0}), map(end));
}

void PaintDot(QPainter& painter, QPointF at, qreal radius, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(at, radius, radius);
}

// Each theory's line in its colour with its factor, then the state's dot and the ray, over a white ground.
void PaintLegend(QPainter& painter, const Mapping& map, const Texts& texts, LaidOutTexts& laidOut) {
    QFont bold = painter.font();
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    qreal width = 0;
    for (const QString& line : texts.theories) width = std::max(width, WidthOf(laidOut, line, bold));
    width = std::max({width, WidthOf(laidOut, texts.state, bold), WidthOf(laidOut, texts.ray, bold)});
    const qreal swatch = metrics.height() * 1.5, line = metrics.lineSpacing(), pad = 4;
    const QRectF box(map.frame.left() + pad, map.frame.top() + pad, swatch + width + 3 * pad, 7 * line + 2 * pad);
    painter.setPen(Hairline(Colours::Gray));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    const QFont normal = painter.font();
    for (std::size_t i = 0; i < texts.theories.size(); ++i) {
        const auto theory = static_cast<StrengthTheory>(i);
        const qreal middle = box.top() + pad + line * (static_cast<qreal>(i) + 0.5);
        painter.setPen(CurvePen(theory, texts));
        painter.drawLine(QPointF(box.left() + pad, middle), QPointF(box.left() + pad + swatch, middle));
        painter.setFont(texts.selected == theory ? bold : normal);
        painter.setPen(ToQColor(Colours::Black));
        DrawText(painter, laidOut,
                 QPointF(box.left() + 2 * pad + swatch, middle + (metrics.ascent() - metrics.descent()) / 2),
                 texts.theories[i]);
    }
    painter.setFont(normal);
    const qreal stateMiddle = box.top() + pad + line * 5.5, rayMiddle = box.top() + pad + line * 6.5;
    PaintDot(painter, QPointF(box.left() + pad + swatch / 2, stateMiddle), PointPx, ToQColor(Colours::Black));
    painter.setPen(Hairline(Colours::DarkGray, Qt::DashLine));
    painter.drawLine(QPointF(box.left() + pad, rayMiddle), QPointF(box.left() + pad + swatch, rayMiddle));
    painter.setPen(ToQColor(Colours::Black));
    const qreal shift = (metrics.ascent() - metrics.descent()) / 2;
    DrawText(painter, laidOut, QPointF(box.left() + 2 * pad + swatch, stateMiddle + shift), texts.state);
    DrawText(painter, laidOut, QPointF(box.left() + 2 * pad + swatch, rayMiddle + shift), texts.ray);
}

}  // namespace

const QStaticText& LaidOutTexts::Of(const QString& text, const QFont& font) {
    // Two fonts are used, the painter's and its bold; a text is kept for each.
    const QString key = font.bold() ? QLatin1Char('*') + text : text;
    // Typing in a field gives new numbers: the old ones go once there are many.
    constexpr qsizetype Most = 256;
    if (m_texts.size() > Most) m_texts.clear();
    auto found = m_texts.find(key);
    if (found == m_texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        found = m_texts.insert(key, laid);
    }
    return *found;
}

qreal LaidOutTexts::Ascent(const QFont& font) {
    auto found = m_ascents.find(font.bold());
    if (found == m_ascents.end()) found = m_ascents.insert(font.bold(), QFontMetricsF(font).ascent());
    return *found;
}

void Paint(QPainter& painter, const QRectF& view, const LimitPlot& plot, const Texts& texts, LaidOutTexts& laidOut) {
    const QFontMetricsF metrics(painter.font());
    qreal labelWidth = 0;
    for (const double value : {plot.lowest.b, plot.highest.b})
        labelWidth = std::max(labelWidth, WidthOf(laidOut, Number(value, texts.settings), painter.font()));
    const QRectF frame = view.adjusted(labelWidth + 8, metrics.height() + 6, -8, -(2 * metrics.height() + 6));
    if (frame.width() <= 0 || frame.height() <= 0) return;
    const Mapping map = MappingOf(plot, frame);
    painter.save();
    // The axes are upright lines, crisp without antialiasing, which the curves need.
    PaintAxes(painter, map, texts, laidOut);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(frame);
    // The selected curve last, over the others.
    for (const LimitCurve& curve : plot.curves) {
        if (texts.selected != curve.theory) PaintCurve(painter, map, curve, texts);
    }
    for (const LimitCurve& curve : plot.curves) {
        if (texts.selected == curve.theory) PaintCurve(painter, map, curve, texts);
    }
    PaintRay(painter, map, plot);
    for (std::size_t i = 0; i < plot.meetings.size(); ++i) {
        if (plot.meetings[i]) PaintDot(painter, map(*plot.meetings[i]), MeetingPx, ColourOf(plot.curves[i].theory));
    }
    PaintDot(painter, map(plot.state), PointPx, ToQColor(Colours::Black));
    painter.setClipping(false);
    PaintLegend(painter, map, texts, laidOut);
    painter.restore();
}

}  // namespace tensora::LimitCurvesPainting
