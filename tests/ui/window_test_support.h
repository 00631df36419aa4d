#pragma once

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <QtGlobal>

#include "ui/message_boxes.h"

namespace tensora {

// Records the boxes a window shows instead of opening them.
class RecordingBoxes final : public MessageBoxes {
public:
    void ShowError(QWidget*, const QString& message) override { errors << message; }
    void ShowInformation(QWidget*, const QString& text) override { information << text; }
    QStringList errors;
    QStringList information;
};

// A named child of window; a missing one ends the test program, since every later step would fail.
template <typename T> T* FindChild(const QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QLatin1String(name));
    if (child == nullptr) qFatal("no child %s", name);
    return child;
}

// The lines of the main window's report pane.
inline QStringList ReportLines(const QWidget& window) {
    QStringList lines;
    for (QTextBlock block = FindChild<QTextEdit>(window, "RES")->document()->begin(); block.isValid();
         block = block.next()) {
        lines << block.text();
    }
    return lines;
}

}  // namespace tensora
