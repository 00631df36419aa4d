/*
 * Keeps a drawing in a backing image and copies that image to the widget on each paint event.
 * Clear() sizes the image and points the canvas at it, so it comes before any drawing and after a
 * resize.
 */
#include "ui/paint_area.h"

#include <QMouseEvent>
#include <QPainter>

namespace tensora {

PaintArea::PaintArea(QWidget* parent) : QWidget(parent), m_textColour(palette().color(QPalette::WindowText)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor PaintArea::BackgroundColour() const { return palette().color(QPalette::Window); }

void PaintArea::Clear() {
    const QSize area = size();
    // The old image is reused while the size stays the same.
    if (m_picture.size() != area) m_picture = QImage(area, QImage::Format_RGB32);
    m_picture.fill(BackgroundColour());
    m_canvas.SetImage(&m_picture);
    m_canvas.SetFont(font(), m_textColour);
    m_canvas.SetBrushColour(BackgroundColour());
    update();
}

void PaintArea::SetTextFont(const QFont& textFont, const QColor& colour) {
    setFont(textFont);
    m_textColour = colour;
}

void PaintArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The opaque attribute stops Qt erasing first, and after enlarging, the image leaves a margin
    // uncovered.
    painter.fillRect(rect(), BackgroundColour());
    // Drawn at its own size; on a scaled screen the pixels are enlarged without smoothing.
    painter.drawImage(QRect(QPoint(0, 0), m_picture.size()), m_picture);
}

void PaintArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    emit MouseMoved(position.x(), position.y());
}

}  // namespace tensora
