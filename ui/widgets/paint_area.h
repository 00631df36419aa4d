#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QWidget>

#include "core/svg_drawing.h"
#include "ui/output/gdi_canvas.h"

namespace tensora {

// The diagram's paint area. The drawing goes into a backing image that the paint event shows, so the
// picture survives being covered and uncovered; a recalculation clears it before drawing anew. The image has
// the screen's resolution (its device pixel ratio); every position the area reports stays logical. The area
// also keeps the frame its drawing was made on, so that the outputs can make the calculation's drawing again
// exactly as it was painted.
class PaintArea : public QWidget {
    Q_OBJECT
public:
    explicit PaintArea(QWidget* parent = nullptr);

    // Paints the background over the whole area and readies the canvas: the area's font and colour
    // for texts, its background as the brush. The pen keeps its colour.
    void Clear();
    // Paints each operation into the picture.
    Canvas& DrawingCanvas() { return m_canvas; }
    const QImage& Picture() const { return m_picture; }

    // The area as the last Clear left it for the drawing: its logical size, background, text font and colour,
    // and the pen the drawing started with.
    DrawingFrame Frame() const;
    // The font the texts since the last Clear were drawn in.
    const QFont& DrawingFont() const { return m_frameFont; }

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
    // The frame as Clear found it; Frame() turns it into the core's terms only when asked.
    QSize m_frameSize;
    QColor m_frameBackground, m_frameTextColour, m_framePen;
    QFont m_frameFont;
    QColor m_textColour;
    int m_wheelEighths = 0;
    bool m_resolutionChangeSent = false;  // wheel turn not yet making a whole notch, in eighths of a degree
};

}  // namespace tensora
