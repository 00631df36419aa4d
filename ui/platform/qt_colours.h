#pragma once

#include <QColor>
#include <QPalette>

#include "ui/output/gui_colours.h"

class QWidget;

namespace tensora {

// Gives one colour of the widget's palette: the text's (WindowText), a button's text, a field's background.
void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

// The background of the program's text panes and fields: the style's menu colour.
QColor MenuBackground();

}  // namespace tensora
