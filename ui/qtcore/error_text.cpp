/*
 * Settles the final punctuation of an error message by its last code point.
 */
#include "ui/qtcore/error_text.h"

#include <QList>

namespace tensora {

QString ErrorBoxText(const QString& message) {
    if (message.isEmpty()) return message;
    // Two UTF-16 units are taken so that a surrogate pair at the end converts to one code.
    const QList<uint> codes = message.right(2).toUcs4();
    return codes.last() > u'.' ? message + QLatin1Char('.') : message;
}

}  // namespace tensora
