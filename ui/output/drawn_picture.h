#pragma once

#include <QFont>
#include <QImage>
#include <QtGlobal>
#include <vector>

#include "core/diagram_script.h"
#include "core/svg_drawing.h"

namespace tensora {

// A whole drawing of the diagram as every output makes it again: the frame it was drawn on, the font its texts were
// drawn in, its operations, and how many pixels of a raster picture make one of the frame's (the screen's ratio).
struct DrawnPicture {
    DrawingFrame frame;
    QFont font;
    std::vector<DrawOp> ops;
    qreal pixelRatio = 1;
};

// The drawing in pixels, by the rules the paint area draws with: the frame's background, the pen the drawing started
// with, then every operation.
QImage RasterImage(const DrawnPicture& picture);

}  // namespace tensora
