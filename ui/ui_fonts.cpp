#include "ui/ui_fonts.h"

namespace tensora {

QFont FontOfPixelSize(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

// Liberation Sans at 11 px runs the dotted labels of the stress fields a pixel under their fields;
// narrowed by 3 % it leaves them a gap, as the original bitmap face did.
QFont DialogFont() {
    QFont font = FontOfPixelSize(QStringLiteral("Liberation Sans"), 11);
    font.setStretch(97);
    return font;
}

}  // namespace tensora
