#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include "core/svg_drawing.h"
#include "ui/output/output_look.h"

namespace tensora {

// The fonts the windows ask for, by their pixel heights, whatever the screen's resolution. Arial and Courier New
// resolve to their metric-compatible Liberation faces; the dialog font has no substitute and gets a close sans.
QFont FontOfPixelSize(const QString& family, int pixelSize);
QFont DialogFont();  // the windows' default font, 11 px
// The font without shaping: a window whose scripts need none (Latin, Cyrillic, Greek, the symbols of formulas)
// lays out every new result cheaper in it.
QFont UnshapedFont(QFont font);

// How the main window draws when it starts, which a calculation made without a window draws as: the paint area's
// size in the window's stored layout, the diagram's and the report's fonts as the window resolves them (both
// take the window's narrowing), and the frame of the diagram with the application palette's colours.
namespace DefaultLook {

constexpr QSize PaintSize{719, 349};
QFont DiagramFont();
QFont ReportFont();
DrawingFrame DiagramFrame();
// All of it, at one pixel to the frame's pixel.
OutputLook Look();

}  // namespace DefaultLook

}  // namespace tensora
