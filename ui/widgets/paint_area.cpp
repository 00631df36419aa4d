#include "ui/widgets/paint_area.h"

#include <QContextMenuEvent>
#include <QFontInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <cmath>
#include <cstdint>

namespace tensora {
namespace {

Colour ColourOf(const QColor& colour) {
    const QRgb rgb = colour.rgb();
    return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
            static_cast<std::uint8_t>(qBlue(rgb))};
}

}  // namespace

PaintArea::PaintArea(QWidget* parent) : QWidget(parent), m_textColour(palette().color(QPalette::WindowText)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor PaintArea::BackgroundColour() const { return palette().color(QPalette::Window); }

// The picture has the screen's own resolution: the area's size times the device pixel ratio, rounded up.
void PaintArea::Clear() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(pixels, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
    }
    m_resolutionChangeSent = false;
    m_canvas.SetImage(&m_picture);
    m_canvas.Clear(BackgroundColour());
    m_canvas.SetFont(font(), m_textColour);
    m_canvas.SetBrushColour(BackgroundColour());
    m_frameSize = size();
    m_frameBackground = BackgroundColour();
    m_frameTextColour = m_textColour;
    m_frameFont = font();
    m_framePen = m_canvas.PenColour();
    update();
}

// A font given in points has the pixel size the picture's resolution makes of it, as the texts were drawn.
DrawingFrame PaintArea::Frame() const {
    DrawingFrame frame;
    frame.width = m_frameSize.width();
    frame.height = m_frameSize.height();
    frame.background = ColourOf(m_frameBackground);
    frame.textColour = ColourOf(m_frameTextColour);
    frame.fontFamily = m_frameFont.family().toStdString();
    const QFont drawn = m_picture.isNull() ? m_frameFont : QFont(m_frameFont, &m_picture);
    frame.fontPixelSize = m_frameFont.pixelSize() > 0 ? m_frameFont.pixelSize() : QFontInfo(drawn).pixelSize();
    frame.bold = m_frameFont.bold();
    frame.italic = m_frameFont.italic();
    frame.pen = ColourOf(m_framePen);
    return frame;
}

void PaintArea::SetTextFont(const QFont& textFont, const QColor& colour) {
    setFont(textFont);
    m_textColour = colour;
}

// Only the asked-for part is drawn, and only what the picture does not cover (after a resize, before the
// recalculation) takes the background. A picture made for another resolution (the window moved to a screen
// with another ratio) is shown stretched once more and asked to be drawn anew.
void PaintArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal ratio = m_picture.devicePixelRatio();
    const QRect picture(QPoint(0, 0), (QSizeF(m_picture.size()) / ratio).toSize());
    for (const QRect& uncovered : QRegion(event->rect()).subtracted(picture)) {
        painter.fillRect(uncovered, BackgroundColour());
    }
    const QRect shown = event->rect() & picture;
    if (!shown.isEmpty()) {
        const QRectF source(shown.x() * ratio, shown.y() * ratio, shown.width() * ratio, shown.height() * ratio);
        painter.drawImage(QRectF(shown), m_picture, source);
    }
    if (!m_picture.isNull() && ratio != devicePixelRatioF() && !m_resolutionChangeSent) {
        m_resolutionChangeSent = true;
        // Not from inside the paint event: the redraw paints again.
        QMetaObject::invokeMethod(this, &PaintArea::ResolutionChanged, Qt::QueuedConnection);
    }
}

void PaintArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    emit MouseMoved(position.x(), position.y());
}

void PaintArea::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit MouseLeft();
}

void PaintArea::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    emit MousePressed(position.x(), position.y(), event->button());
}

void PaintArea::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    emit MouseReleased(position.x(), position.y(), event->button());
}

void PaintArea::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    emit DoubleClicked(position.x(), position.y(), event->button());
}

// A notch is 15 degrees, reported as 120 eighths of a degree.
void PaintArea::wheelEvent(QWheelEvent* event) {
    constexpr std::int64_t EighthsPerNotch = 120;
    const std::int64_t eighths = std::int64_t{m_wheelEighths} + event->angleDelta().y();
    const auto steps = static_cast<int>(eighths / EighthsPerNotch);
    m_wheelEighths = static_cast<int>(eighths % EighthsPerNotch);
    if (steps != 0) emit WheelTurned(steps);
    event->accept();
}

void PaintArea::contextMenuEvent(QContextMenuEvent* event) {
    emit ContextMenuRequested(event->globalPos());
    event->accept();
}

bool PaintArea::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        emit ToolTipRequested(help->pos().x(), help->pos().y(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

}  // namespace tensora
