/*
 * Changes one role in a copy of a widget's palette and sets it back; looks up the menus' window
 * colour.
 */
#include "ui/platform/qt_colours.h"

#include <QApplication>
#include <QWidget>

namespace tensora {

void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

QColor MenuBackground() { return QApplication::palette("QMenu").color(QPalette::Window); }

}  // namespace tensora
