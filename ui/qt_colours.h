/*
 * Converts the core's colour to an opaque Qt one.
 */
#pragma once

#include <QColor>

#include "core/colours.h"

namespace tensora {

inline QColor ToQColor(Colour c) { return QColor(c.red, c.green, c.blue); }

}  // namespace tensora
