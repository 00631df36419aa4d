#pragma once

#include <cstdint>
#include <string>

#include "core/colours.h"
#include "core/diagram_script.h"
#include "core/text_extent.h"

namespace tensora {

// The paint area as a drawing starts on it.
struct DrawingFrame {
    std::int32_t width = 0, height = 0;
    // The area's background, which is also the brush of rectangles, ellipses and texts' backgrounds.
    Colour background;
    Colour textColour;
    std::string fontFamily;
    std::int32_t fontPixelSize = 0;
    bool bold = false, italic = false;
    // The pen the drawing starts with: the canvas keeps it from the drawing before.
    Colour pen;
};

// A Canvas that writes the diagram as an SVG document: each operation becomes the element that draws what the
// paint area shows for it, at the same pixels and in the same colours (a line leaves out its end pixel as the
// paint area's lines do; a text is drawn over its opaque background cell with its spaces kept).
class SvgCanvas final : public Canvas {
public:
    SvgCanvas(DrawingFrame frame, TextMeasure measure);
    void Apply(const DrawOp& op) override;
    // The whole document: the background, then every operation's element in the order of the operations.
    std::string Document() const;

private:
    DrawingFrame m_frame;
    TextMeasure m_measure;
    Colour m_pen;
    std::int32_t m_x = 0, m_y = 0;
    std::string m_body;
};

}  // namespace tensora
