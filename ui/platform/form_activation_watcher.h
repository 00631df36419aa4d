#pragma once

#include <QObject>
#include <functional>

#include "ui/platform/activation_tracker.h"

class QWidget;
class QWindow;

namespace tensora {

// Runs the main window's activation handler when the program's focus comes to the main window from
// another of its forms (see ActivationTracker), judged from the focus changes Qt reports. Where the
// platform moves no focus (offscreen after a modal window closes, X11 without a window manager), no
// change is reported and the handler does not run; the main window recalculates after its dialogs
// itself.
class FormActivationWatcher : public QObject {
    Q_OBJECT
public:
    // Watches for the life of mainWindow, which becomes the parent. The handler runs from the event loop
    // soon after the focus change, guarded so that an error in it shows the error box.
    FormActivationWatcher(QWidget* mainWindow, std::function<void()> onActivate);

    // The kind of form a focus window belongs to: the main window, a message box, a dialog of the
    // desktop's for files or printing, another ordinary window or dialog of the program, or None for no
    // window and for popups, tool tips and windows that are not ours.
    static ActivationTracker::FormKind Classify(QWindow* window, const QWidget* mainWindow);

private:
    void FocusMovedTo(QWindow* window);

    QWidget* m_mainWindow;
    std::function<void()> m_onActivate;
    ActivationTracker m_tracker;
};

}  // namespace tensora
