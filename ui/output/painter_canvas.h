#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <cstdint>

#include "core/diagram_script.h"
#include "core/svg_drawing.h"

class QPainter;

namespace tensora {

// A Canvas that draws the diagram's operations with a QPainter as vector shapes, in the frame's pixels (the
// painter's current coordinates), so that a drawing prints sharp at any size. Each shape covers what the paint
// area's pixels show for it: an outline one pixel wide through the centres of the outermost pixels of its box,
// the inside in the frame's background; a line from its first pixel to its last; a text over its opaque cell in
// the frame's font. The drawing is clipped to the frame, and what lies far beyond it is cut short before it
// reaches the painter: any 32-bit coordinate draws its true path inside the frame (an ellipse as a fine
// polygon, never as the few curves that would stray from a large circle), and a PDF gets no coordinate it
// cannot hold.
class PainterCanvas final : public Canvas {
public:
    // Sets the painter's clip to the frame; the pen starts as the frame's.
    PainterCanvas(QPainter& painter, const DrawingFrame& frame);
    void Apply(const DrawOp& op) override;

private:
    void DrawLine(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY);
    void DrawBox(const DrawOp& op);
    void DrawText(std::int32_t x, std::int32_t y, const std::string& text);

    QPainter& m_painter;
    // The frame with a margin: geometry is cut to it, and what it leaves on its border is outside the clip.
    QRectF m_reach;
    QColor m_pen, m_background, m_textColour;
    QFont m_font;
    bool m_hasFont = false;
    std::int32_t m_x = 0, m_y = 0;
};

}  // namespace tensora
