#pragma once

#include <QString>

namespace tensora {

// Names the program in the task bar and titles every error box.
inline QString ApplicationTitle() { return QStringLiteral("Tensora v.1.0"); }

}  // namespace tensora
