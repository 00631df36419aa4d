#include "ui/output/default_look.h"

#include <QGuiApplication>
#include <QPalette>

#include "ui/output/gui_colours.h"

namespace tensora {

QFont FontOfPixelSize(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

// At 11 px Liberation Sans runs the dotted labels of the stress fields a pixel under the fields beside
// them; narrowed by 3 % the dots end just short of the fields.
QFont DialogFont() {
    QFont font = FontOfPixelSize(QStringLiteral("Liberation Sans"), 11);
    font.setStretch(97);
    return font;
}

namespace {

// A font as a widget of the main window resolves it: narrowed as the window's font is. Set, not merely resolved, the
// narrowing reaches the glyphs as it does in the widget.
QFont InTheWindow(QFont font) {
    font.setStretch(DialogFont().stretch());
    return font;
}

}  // namespace

QFont DefaultLook::DiagramFont() { return InTheWindow(FontOfPixelSize(QStringLiteral("Arial"), 9)); }

QFont DefaultLook::ReportFont() { return InTheWindow(FontOfPixelSize(QStringLiteral("Courier New"), 11)); }

// The pen starts black, as at the program's first drawing.
DrawingFrame DefaultLook::DiagramFrame() {
    const QPalette palette = QGuiApplication::palette();
    const QFont font = DiagramFont();
    DrawingFrame frame;
    frame.width = PaintSize.width();
    frame.height = PaintSize.height();
    frame.background = FromQColor(palette.color(QPalette::Window));
    frame.textColour = FromQColor(palette.color(QPalette::WindowText));
    frame.fontFamily = font.family().toStdString();
    frame.fontPixelSize = font.pixelSize();
    frame.bold = font.bold();
    frame.italic = font.italic();
    frame.pen = Colours::Black;
    return frame;
}

OutputLook DefaultLook::Look() { return {DiagramFrame(), DiagramFont(), 1, ReportFont()}; }

QFont UnshapedFont(QFont font) {
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

}  // namespace tensora
