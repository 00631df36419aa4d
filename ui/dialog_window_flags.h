#pragma once

#include <QtCore/qnamespace.h>

namespace tensora {

// The program's dialogs show a title and a close box only. CustomizeWindowHint makes Qt keep to the hints given
// instead of the default frame of a dialog.
inline constexpr Qt::WindowFlags kDialogWithCloseBoxOnly =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace tensora
