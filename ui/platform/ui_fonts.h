#pragma once

#include <QFont>

namespace tensora {

// The fonts the windows ask for, by their pixel heights. Arial and Courier New resolve to their
// metric-compatible Liberation faces; the dialog font has no substitute and gets a close sans.
QFont DialogFont();  // the windows' default font, 11 px
QFont FontOfPixelSize(const QString& family, int pixelSize);

}  // namespace tensora
