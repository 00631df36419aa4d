/*
 * Converts colours between the core's three 8-bit channels and Qt's QColor; alpha is dropped on
 * the way back.
 */
#pragma once

#include <QColor>

#include "core/colours.h"

namespace tensora {

inline QColor ToQColor(Colour c) { return QColor(c.red, c.green, c.blue); }
inline Colour FromQColor(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

}  // namespace tensora
