#pragma once

#include <QDialog>
#include <QtTest>

namespace tensora {

// A dialog of fixed size whose frame has a title and a close box only. Qt takes the frame hints as given only
// with CustomizeWindowHint; the window menu comes with the close box.
inline void CheckFixedWithCloseBoxOnly(const QDialog& dialog) {
    QCOMPARE(dialog.minimumSize(), dialog.size());
    QCOMPARE(dialog.maximumSize(), dialog.size());
    QCOMPARE(dialog.windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QCOMPARE(flags & ~Qt::WindowType_Mask,
             Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

}  // namespace tensora
