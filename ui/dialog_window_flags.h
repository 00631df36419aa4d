#pragma once

#include <QtCore/qnamespace.h>
#include <QDialog>

namespace tensora {

// The program's dialogs show a title and a close box only. CustomizeWindowHint makes Qt keep to the hints given
// instead of the default frame of a dialog.
inline constexpr Qt::WindowFlags kDialogWithCloseBoxOnly =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The program's dialogs free themselves whichever way they close. Set before the close, since a dialog that ends
// through done() is closed without a close event reaching it.
inline void FreeWhenClosed(QDialog& dialog) { dialog.setAttribute(Qt::WA_DeleteOnClose); }

}  // namespace tensora
