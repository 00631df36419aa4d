#include "ui/platform/form_activation_watcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

#include "ui/platform/run_guarded.h"

namespace tensora {
namespace {

// The desktop's dialogs for files and printing, by class name: printing's live in a library this room does
// not link.
bool IsCommonDialog(const QWidget& widget) {
    for (const char* name : {"QFileDialog", "QAbstractPrintDialog", "QPrintPreviewDialog", "QPageSetupDialog"}) {
        if (widget.inherits(name)) return true;
    }
    return false;
}

}  // namespace

FormActivationWatcher::FormActivationWatcher(QWidget* mainWindow, std::function<void()> onActivate)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_onActivate(std::move(onActivate)) {
    // Both signals, because each misses some moves: a window without a focusable child changes only the
    // focus window, and QApplication::setActiveWindow changes only the focus widget. The tracker ignores
    // a repeated report of the same form.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &FormActivationWatcher::FocusMovedTo);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr) {
            FocusMovedTo(now->window()->windowHandle());
        }
    });
}

ActivationTracker::FormKind FormActivationWatcher::Classify(QWindow* window, const QWidget* mainWindow) {
    using FormKind = ActivationTracker::FormKind;
    if (window == nullptr) {
        return FormKind::None;
    }
    if (window == mainWindow->windowHandle()) {
        return FormKind::MainWindow;
    }
    const QList<QWidget*> topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        if (widget->windowHandle() != window) {
            continue;
        }
        if (qobject_cast<QMessageBox*>(widget) != nullptr) {
            return FormKind::MessageBox;
        }
        if (IsCommonDialog(*widget)) {
            return FormKind::CommonDialog;
        }
        const Qt::WindowType type = widget->windowType();
        return type == Qt::Window || type == Qt::Dialog ? FormKind::Dialog : FormKind::None;
    }
    return FormKind::None;
}

void FormActivationWatcher::FocusMovedTo(QWindow* window) {
    if (!m_tracker.FocusChanged(Classify(window, m_mainWindow))) {
        return;
    }
    // The handler may open a modal box; it runs from the event loop rather than inside Qt's focus
    // change. The tracker has already taken the main window, so the box closing does not run it again.
    QMetaObject::invokeMethod(
        this, [this] { RunGuarded(m_mainWindow, m_onActivate); }, Qt::QueuedConnection);
}

}  // namespace tensora
