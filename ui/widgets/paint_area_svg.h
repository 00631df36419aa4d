#pragma once

#include <QByteArray>
#include <QFont>

#include "core/svg_drawing.h"

namespace tensora {

class PaintArea;

// Texts measured in the font as the paint area's canvas measures them for its pictures.
TextMeasure MeasureIn(const QFont& font);

// The paint area's last drawing as an SVG document: the operations recorded since its last Clear, written on
// the frame that Clear left.
QByteArray PaintAreaSvg(const PaintArea& area);

}  // namespace tensora
