#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include "ui/widgets/gdi_canvas.h"

namespace tensora {

// The diagram's paint area. The drawing goes into a backing image that the paint event shows, so the
// picture survives being covered and uncovered; a recalculation clears it before drawing anew. The image has
// the screen's resolution (its device pixel ratio); every position the area reports stays logical.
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
    void MouseLeft();
    void MousePressed(int x, int y, Qt::MouseButton button);
    void MouseReleased(int x, int y, Qt::MouseButton button);
    void DoubleClicked(int x, int y, Qt::MouseButton button);
    // Whole notches of the wheel, positive away from the user; finer wheels add up to notches.
    void WheelTurned(int steps);
    void ContextMenuRequested(const QPoint& globalPosition);
    // A tooltip is due for the point (x, y); the receiver shows one or none.
    void ToolTipRequested(int x, int y, const QPoint& globalPosition);
    // The area now shows on a screen of another device pixel ratio than its picture's: draw it anew.
    void ResolutionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QColor BackgroundColour() const;

    QImage m_picture;
    GdiCanvas m_canvas;
    QColor m_textColour;
    int m_wheelEighths = 0;
    bool m_resolutionChangeSent = false;  // wheel turn not yet making a whole notch, in eighths of a degree
};

}  // namespace tensora
