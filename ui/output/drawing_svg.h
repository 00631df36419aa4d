#pragma once

#include <QByteArray>
#include <QFont>

#include "core/svg_drawing.h"
#include "ui/output/drawn_picture.h"

namespace tensora {

// Texts measured in the font as the raster canvas measures them for its pictures.
TextMeasure MeasureIn(const QFont& font);

// The drawing as an SVG document on its frame.
QByteArray DrawingSvg(const DrawnPicture& picture);

}  // namespace tensora
