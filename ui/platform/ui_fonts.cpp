#include "ui/platform/ui_fonts.h"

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

}  // namespace tensora
