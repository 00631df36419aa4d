#pragma once

#include <QColor>
#include <QPalette>

#include "core/colours.h"

class QWidget;

namespace tensora {

inline QColor ToQColor(Colour c) { return QColor(c.red, c.green, c.blue); }
inline Colour FromQColor(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

// Gives one colour of the widget's palette: the text's (WindowText), a button's text, a field's background.
void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

// The background of the program's text panes and fields: the style's menu colour.
QColor MenuBackground();

}  // namespace tensora
