#pragma once

#include <QFont>
#include <QtGlobal>

#include "core/svg_drawing.h"

namespace tensora {

// How the outputs look like the window that shows the calculation: the frame and the font its diagram was drawn in,
// its pixel ratio, and the font of its report.
struct OutputLook {
    DrawingFrame frame;
    QFont diagramFont;
    qreal pixelRatio = 1;
    QFont reportFont;
};

}  // namespace tensora
