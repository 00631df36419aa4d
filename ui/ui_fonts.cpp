#include "ui/ui_fonts.h"

namespace tensora {

QFont FontOfPixelSize(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

QFont DialogFont() { return FontOfPixelSize(QStringLiteral("Liberation Sans"), 11); }

}  // namespace tensora
