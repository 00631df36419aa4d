#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include "ui/gdi_canvas.h"

namespace tensora {

// The diagram's paint area. The drawing goes into a backing image that the paint event shows, so the
// picture survives being covered and uncovered; a recalculation clears it before drawing anew.
class PaintArea : public QWidget {
    Q_OBJECT
public:
    explicit PaintArea(QWidget* parent = nullptr);

    // Paints the background over the whole area and readies the canvas: the area's font and colour
    // for texts, its background as the brush. The pen keeps its colour.
    void Clear();
    Canvas& DrawingCanvas() { return m_canvas; }
    const QImage& Picture() const { return m_picture; }

    // The font of the diagram's texts and its colour.
    QFont TextFont() const { return font(); }
    QColor TextColour() const { return m_textColour; }
    void SetTextFont(const QFont& font, const QColor& colour);

signals:
    void MouseMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QColor BackgroundColour() const;

    QImage m_picture;
    GdiCanvas m_canvas;
    QColor m_textColour;
};

}  // namespace tensora
