#pragma once

#include <QString>

namespace tensora {

// The text of the error box, also where an error is told without one: the message with a full stop added when its
// last character's code is above that of '.'.
QString ErrorBoxText(const QString& message);

}  // namespace tensora
