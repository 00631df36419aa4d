#include "ui/output/painter_canvas.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "ui/output/gui_colours.h"

namespace tensora {
namespace {

// How far the geometry reaches beyond the frame: enough that a pen on the border of the reach stays outside.
constexpr qreal kReachMarginPx = 4;
// An ellipse's arc inside the reach is drawn with chords at most a pixel long and at most 2° of its
// parameter apart, and with no more than this many chords an arc.
constexpr qreal kLongestChordPx = 1;
constexpr qreal kWidestStepRad = std::numbers::pi / 90;
constexpr qreal kMostSteps = 16384;
constexpr qreal kTwoPi = 2 * std::numbers::pi;

std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

QPointF Clamped(QPointF point, const QRectF& rect) {
    return {std::clamp(point.x(), rect.left(), rect.right()), std::clamp(point.y(), rect.top(), rect.bottom())};
}

// The part of the segment from a to b inside the rectangle (Liang–Barsky), or nothing when none is.
std::optional<QLineF> ClipSegment(QPointF a, QPointF b, const QRectF& rect) {
    qreal enter = 0, leave = 1;
    // Keeps the part of the segment where p·t ≤ q.
    const auto keep = [&enter, &leave](qreal p, qreal q) {
        if (p == 0) return q >= 0;
        const qreal t = q / p;
        if (p < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        return enter <= leave;
    };
    const qreal dx = b.x() - a.x(), dy = b.y() - a.y();
    if (!keep(-dx, a.x() - rect.left()) || !keep(dx, rect.right() - a.x()) || !keep(-dy, a.y() - rect.top()) ||
        !keep(dy, rect.bottom() - a.y())) {
        return std::nullopt;
    }
    return QLineF(a + (b - a) * enter, a + (b - a) * leave);
}

// The ellipse (x − cx)² / rx² + (y − cy)² / ry² = 1 by its parameter: (cx + rx cos t, cy + ry sin t).
struct EllipseCurve {
    QPointF centre;
    qreal rx = 0, ry = 0;

    QPointF At(qreal t) const { return {centre.x() + rx * std::cos(t), centre.y() + ry * std::sin(t)}; }
    // |dp/dt| = √(rx² sin²t + ry² cos²t)
    qreal Speed(qreal t) const { return std::hypot(rx * std::sin(t), ry * std::cos(t)); }
};

// The parameters, 0 and 2π among them, where the ellipse crosses the lines of the rectangle's sides: between
// two of them the curve lies wholly inside the rectangle or wholly in one of the eight regions around it.
std::vector<qreal> Crossings(const EllipseCurve& ellipse, const QRectF& rect) {
    std::vector<qreal> cuts{0, kTwoPi};
    for (const qreal x : {rect.left(), rect.right()}) {
        const qreal c = (x - ellipse.centre.x()) / ellipse.rx;
        if (std::abs(c) >= 1) continue;
        const qreal t = std::acos(c);
        cuts.insert(cuts.end(), {t, kTwoPi - t});
    }
    for (const qreal y : {rect.top(), rect.bottom()}) {
        const qreal s = (y - ellipse.centre.y()) / ellipse.ry;
        if (std::abs(s) >= 1) continue;
        const qreal t = std::asin(s);
        cuts.insert(cuts.end(), {t < 0 ? t + kTwoPi : t, std::numbers::pi - t});
    }
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

// The fastest the point moves on [t0, t1]: rx² sin²t + ry² cos²t peaks at an end or at a multiple of π/2.
qreal FastestOn(const EllipseCurve& ellipse, qreal t0, qreal t1) {
    qreal fastest = std::max(ellipse.Speed(t0), ellipse.Speed(t1));
    for (int quarter = 1; quarter < 4; ++quarter) {
        const qreal t = quarter * std::numbers::pi / 2;
        if (t > t0 && t < t1) fastest = std::max(fastest, ellipse.Speed(t));
    }
    return fastest;
}

int StepsOn(const EllipseCurve& ellipse, qreal t0, qreal t1) {
    const qreal steps = std::max(FastestOn(ellipse, t0, t1) * (t1 - t0) / kLongestChordPx, (t1 - t0) / kWidestStepRad);
    return static_cast<int>(steps < kMostSteps ? std::max<qreal>(std::ceil(steps), 1) : kMostSteps);
}

// The ellipse as a closed polygon whose points beyond the rectangle are moved onto its border: inside the
// rectangle it is the true curve, finely divided; outside, the border the curve's shadow runs along, which
// adds nothing inside, so that filled it covers exactly the ellipse's part of the rectangle. Only the arcs
// inside are divided, which keeps an ellipse millions of pixels across to a few thousand points.
QPolygonF EllipsePolygon(const EllipseCurve& ellipse, const QRectF& rect) {
    const std::vector<qreal> cuts = Crossings(ellipse, rect);
    QPolygonF polygon;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const qreal t0 = cuts[i], t1 = cuts[i + 1];
        if (!(t1 > t0)) continue;
        // Outside, the start and the middle of the arc pin down the part of the border it runs along.
        const int steps = rect.contains(ellipse.At((t0 + t1) / 2)) ? StepsOn(ellipse, t0, t1) : 2;
        for (int step = 0; step < steps; ++step) polygon << Clamped(ellipse.At(t0 + (t1 - t0) * step / steps), rect);
    }
    return polygon;
}

QPen OutlinePen(const QColor& colour, Qt::PenJoinStyle join) {
    return QPen(QBrush(colour), 1, Qt::SolidLine, Qt::SquareCap, join);
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, const DrawingFrame& frame)
    : m_painter(painter),
      m_reach(QRectF(0, 0, frame.width, frame.height)
                  .adjusted(-kReachMarginPx, -kReachMarginPx, kReachMarginPx, kReachMarginPx)),
      m_pen(ToQColor(frame.pen)),
      m_background(ToQColor(frame.background)),
      m_textColour(ToQColor(frame.textColour)),
      m_hasFont(frame.fontPixelSize > 0) {
    m_painter.setClipRect(QRectF(0, 0, frame.width, frame.height), Qt::IntersectClip);
    if (m_hasFont) {
        m_font = QFont(QString::fromStdString(frame.fontFamily));
        m_font.setPixelSize(frame.fontPixelSize);
        m_font.setBold(frame.bold);
        m_font.setItalic(frame.italic);
    }
}

void PainterCanvas::Apply(const DrawOp& op) {
    switch (op.kind) {
    case DrawOp::Kind::SetPen: m_pen = ToQColor(op.colour); break;
    case DrawOp::Kind::MoveTo:
        m_x = op.x1;
        m_y = op.y1;
        break;
    case DrawOp::Kind::LineTo:
        DrawLine(m_x, m_y, op.x1, op.y1);
        m_x = op.x1;
        m_y = op.y1;
        break;
    case DrawOp::Kind::Rectangle:
    case DrawOp::Kind::Ellipse:
    case DrawOp::Kind::EllipseOutline: DrawBox(op); break;
    case DrawOp::Kind::Text: DrawText(op.x1, op.y1, op.text); break;
    }
}

// The paint area's line covers, along its major axis, every pixel from the first up to the end one, left out.
// Here it runs from the centre of the first pixel to the point of the true line one step short of the end,
// with square caps half a pixel long, which covers the band of those pixels.
void PainterCanvas::DrawLine(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY) {
    const std::int64_t dx = std::int64_t{toX} - fromX, dy = std::int64_t{toY} - fromY;
    const std::int64_t length = std::max(std::abs(dx), std::abs(dy));
    if (length == 0) return;
    const QPointF first(fromX + 0.5, fromY + 0.5);
    if (length == 1) {
        if (m_reach.contains(first)) m_painter.fillRect(QRectF(fromX, fromY, 1, 1), m_pen);
        return;
    }
    const qreal share = static_cast<qreal>(length - 1) / static_cast<qreal>(length);
    const QPointF last = first + QPointF(static_cast<qreal>(dx), static_cast<qreal>(dy)) * share;
    const std::optional<QLineF> visible = ClipSegment(first, last, m_reach);
    if (!visible) return;
    m_painter.setPen(OutlinePen(m_pen, Qt::MiterJoin));
    m_painter.drawLine(*visible);
}

// The box's columns left … right − 1 and rows top … bottom − 1: the outline through the centres of its
// outermost pixels, the inside in the background; a box one or two pixels wide or high is a bar in the pen,
// and one of no width or height draws nothing.
void PainterCanvas::DrawBox(const DrawOp& op) {
    const qreal left = std::min(op.x1, op.x2), right = std::max(op.x1, op.x2);
    const qreal top = std::min(op.y1, op.y2), bottom = std::max(op.y1, op.y2);
    const qreal width = right - left, height = bottom - top;
    if (width == 0 || height == 0) return;
    if (width <= 2 || height <= 2) {
        const QRectF bar = QRectF(left, top, width, height).intersected(m_reach);
        if (!bar.isEmpty()) m_painter.fillRect(bar, m_pen);
        return;
    }
    m_painter.setBrush(op.kind == DrawOp::Kind::EllipseOutline ? QBrush(Qt::NoBrush) : QBrush(m_background));
    if (op.kind == DrawOp::Kind::Rectangle) {
        const QRectF outline = QRectF(left + 0.5, top + 0.5, width - 1, height - 1).intersected(m_reach);
        if (outline.isEmpty()) return;
        m_painter.setPen(OutlinePen(m_pen, Qt::MiterJoin));
        m_painter.drawRect(outline);
        return;
    }
    const EllipseCurve ellipse{{(left + right) / 2, (top + bottom) / 2}, (width - 1) / 2, (height - 1) / 2};
    m_painter.setPen(OutlinePen(m_pen, Qt::RoundJoin));
    m_painter.drawPolygon(EllipsePolygon(ellipse, m_reach), Qt::WindingFill);
}

// The cell, advance by height, in the background, the glyphs on it with their baseline at the ascent below
// its top; the position moves on by the advance, held to 32 bits as the paint area holds it.
void PainterCanvas::DrawText(std::int32_t x, std::int32_t y, const std::string& text) {
    m_x = x;
    m_y = y;
    if (!m_hasFont) return;
    const QString string = QString::fromStdString(text);
    const QFontMetricsF metrics(m_font, m_painter.device());
    const qreal advance = metrics.horizontalAdvance(string);
    // A text's advance is far inside 32 bits; the bound keeps the conversion defined whatever the font says.
    m_x = Saturate(std::int64_t{x} + std::llround(std::clamp<qreal>(advance, 0, 1e9)));
    const QRectF cell(x, y, advance, metrics.height());
    if (!cell.intersects(m_reach)) return;
    m_painter.fillRect(cell, m_background);
    m_painter.setFont(m_font);
    m_painter.setPen(m_textColour);
    m_painter.drawText(QPointF(x, y + metrics.ascent()), string);
}

}  // namespace tensora
