#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <QtGlobal>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/number_text.h"
#include "ui/platform/message_boxes.h"
#include "ui/un_more.h"

namespace tensora {

// Records the boxes a window shows instead of opening them. A test takes the boxes it expects; a box
// left over at its end was not expected, and VerifyNoUnexpectedBoxes (in cleanup()) fails the test.
class RecordingBoxes final : public MessageBoxes {
public:
    void ShowError(QWidget*, const QString& message) override {
        errors << message;
        WhileOpen();
    }
    void ShowInformation(QWidget*, const QString& text) override {
        information << text;
        WhileOpen();
    }
    QStringList TakeErrors() { return std::exchange(errors, {}); }
    QStringList TakeInformation() { return std::exchange(information, {}); }

    QStringList errors;
    QStringList information;
    // Runs while a box is up, as the window system goes on resizing and activating windows under a
    // modal box; it is not run again for a box that opens meanwhile.
    std::function<void()> whileOpen;

private:
    void WhileOpen() {
        if (!whileOpen || m_open) return;
        m_open = true;
        whileOpen();
        m_open = false;
    }
    bool m_open = false;
};

inline void VerifyNoUnexpectedBoxes(const RecordingBoxes& boxes) {
    QCOMPARE(boxes.errors, QStringList{});
    QCOMPARE(boxes.information, QStringList{});
}

// The main window as a test opens it in init(): the default input, a decimal comma (or `separator`), its boxes
// recorded, shown (at `position` when given) and drawn once.
inline void OpenMainWindow(std::unique_ptr<TForm1>& window, RecordingBoxes& boxes,
                           std::optional<QPoint> position = std::nullopt, char32_t separator = U',') {
    NumberText::SetDecimalSeparator(separator);
    SetMessageBoxes(&boxes);
    boxes = {};
    window = std::make_unique<TForm1>();
    if (position) window->move(*position);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
}

// Its counterpart in cleanup(): no box the test did not take, then the window closed.
inline void CloseMainWindow(std::unique_ptr<TForm1>& window, const RecordingBoxes& boxes) {
    VerifyNoUnexpectedBoxes(boxes);
    window.reset();
    SetMessageBoxes(nullptr);
}

// A named child of window; a missing one ends the test program, since every later step would fail.
template <typename T>
T* FindChild(const QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QLatin1String(name));
    if (child == nullptr) qFatal("no child %s", name);
    return child;
}

// What a test of the main window holds: the window (OpenMainWindow in init(), CloseMainWindow in cleanup()) and
// the boxes it showed.
class MainWindowFixture {
protected:
    // A named child of the main window (FindChild).
    template <typename T>
    T* Find(const char* name) const {
        return FindChild<T>(*m_window, name);
    }

    RecordingBoxes m_boxes;
    std::unique_ptr<TForm1> m_window;
};

// The program's colours as the screen shows them, written out here rather than taken from the program.
namespace ScreenColours {
inline const QColor Black(0, 0, 0);
inline const QColor Green(0, 128, 0);
inline const QColor Red(255, 0, 0);
inline const QColor Blue(0, 0, 255);
inline const QColor Navy(0, 0, 128);
inline const QColor Purple(128, 0, 128);
inline const QColor Grey(128, 128, 128);
}  // namespace ScreenColours

// The stress fields set without their own redraws, then one recalculation by the draw button.
inline void DrawStresses(const QWidget& window, const QString& sigmaX, const QString& sigmaY, const QString& tauYX) {
    for (const auto& [name, text] : {std::pair{"edSigmaX", sigmaX}, {"edSigmaY", sigmaY}, {"edTauYX", tauYX}}) {
        auto* field = FindChild<QLineEdit>(window, name);
        const QSignalBlocker quiet(field);
        field->setText(text);
    }
    FindChild<QPushButton>(window, "BitBtn1")->click();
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
