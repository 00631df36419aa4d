#include "ui/widgets/page_diagram_view.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace tensora {
namespace {

// One notch of the wheel (120 units of its angle) zooms by this factor.
constexpr double kZoomPerNotch = 1.2;
// How far the user may zoom from the fitted view, either way: beyond it the circles are lost in a point or a line.
constexpr double kMostZoomIn = 1e4, kMostZoomOut = 1e-2;
// The view's preferred size, in lines of its font.
constexpr int kPreferredWidthLines = 36, kPreferredHeightLines = 24;

}  // namespace

PageDiagramView::PageDiagramView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pbSpatialCircles"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageDiagramView::SetDiagram(std::optional<PageDiagram> diagram) {
    m_diagram = std::move(diagram);
    if (!m_diagram) {
        m_mapping.reset();
        m_movedByUser = false;
    } else if (!m_movedByUser || !m_mapping) {
        Fit();
    }
    update();
}

QSize PageDiagramView::sizeHint() const {
    const int line = QFontMetrics(font()).height();
    return {line * kPreferredWidthLines, line * kPreferredHeightLines};
}

// The axes moved onto the middles of pixels, so that their one-pixel lines stay sharp at a whole scale factor.
void PageDiagramView::Fit() {
    m_movedByUser = false;
    if (!m_diagram) return;
    m_mapping.emplace(*m_diagram, QRectF(rect()));
    const QPointF origin = (*m_mapping)(0, 0);
    if (std::isfinite(origin.x()) && std::isfinite(origin.y())) {
        m_mapping->Pan(QPointF(std::floor(origin.x()) + 0.5 - origin.x(), std::floor(origin.y()) + 0.5 - origin.y()));
    }
}

void PageDiagramView::ReportCursor(QPointF position) {
    if (m_mapping && m_mapping->Scale() > 0) {
        emit CursorAt(m_mapping->StressAt(position));
    } else {
        emit CursorAt(std::nullopt);
    }
}

void PageDiagramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_diagram || !m_mapping) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    PageDiagramPainting::Paint(painter, QRectF(rect()), *m_diagram, font(), *m_mapping);
}

void PageDiagramView::resizeEvent(QResizeEvent*) {
    if (!m_movedByUser) Fit();
}

void PageDiagramView::wheelEvent(QWheelEvent* event) {
    event->accept();
    if (!m_diagram || !m_mapping) return;
    const double factor = std::pow(kZoomPerNotch, event->angleDelta().y() / 120.0);
    const double fitted = PageDiagramPainting::Mapping(*m_diagram, QRectF(rect())).Scale();
    const double zoom = m_mapping->Scale() * factor / fitted;
    if (!(zoom >= kMostZoomOut && zoom <= kMostZoomIn)) return;
    m_mapping->ZoomAbout(event->position(), factor);
    m_movedByUser = true;
    ReportCursor(event->position());
    update();
}

void PageDiagramView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_dragFrom = event->position();
}

void PageDiagramView::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragFrom && m_mapping && (event->buttons() & Qt::LeftButton)) {
        m_mapping->Pan(event->position() - *m_dragFrom);
        m_dragFrom = event->position();
        m_movedByUser = true;
        update();
    }
    ReportCursor(event->position());
}

void PageDiagramView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_dragFrom.reset();
}

void PageDiagramView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    m_dragFrom.reset();
    Fit();
    ReportCursor(event->position());
    update();
}

void PageDiagramView::leaveEvent(QEvent*) {
    m_dragFrom.reset();
    emit CursorAt(std::nullopt);
}

}  // namespace tensora
