/*
 * Takes the first code point of Qt's decimal-point string, or a comma when that string is empty.
 */
#include "ui/qtcore/system_locale.h"

#include <QList>
#include <QLocale>

namespace tensora {

char32_t SystemDecimalSeparator() {
    const QList<uint> codes = QLocale::system().decimalPoint().toUcs4();
    return codes.isEmpty() ? U',' : static_cast<char32_t>(codes.first());
}

}  // namespace tensora
