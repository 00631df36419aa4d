#pragma once

#include <QPointF>
#include <QWidget>
#include <optional>
#include <utility>

#include "core/page_diagram.h"
#include "ui/output/page_diagram_painting.h"

namespace tensora {

// A diagram as the printed page draws it (the spatial state's three Mohr circles, the strain circle of a rosette),
// in a view the user zooms with the wheel (about the cursor), pans by dragging with the left button and fits again
// by a double click. A new diagram is fitted while the user has not moved the view, so that typing keeps the
// circles in sight without undoing a zoom.
class PageDiagramView : public QWidget {
    Q_OBJECT

public:
    explicit PageDiagramView(QWidget* parent = nullptr);

    // None: an empty white area.
    void SetDiagram(std::optional<PageDiagram> diagram);
    QSize sizeHint() const override;

signals:
    // σ and τ under the cursor; none when it leaves the view or there is nothing drawn.
    void CursorAt(std::optional<std::pair<double, double>> sigmaTau);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Fit();
    void ReportCursor(QPointF position);

    std::optional<PageDiagram> m_diagram;
    // The mapping painted with; fitted to the diagram and the view until the user zooms or pans.
    std::optional<PageDiagramPainting::Mapping> m_mapping;
    bool m_movedByUser = false;
    std::optional<QPointF> m_dragFrom;
};

}  // namespace tensora
