/*
 * Filters the application's events between Arm and Disarm; the first key press or mouse release on
 * a widget of the window disarms the filter and queues the callback.
 */
#include "ui/platform/next_user_action.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tensora {

NextUserAction::NextUserAction(QWidget* window, std::function<void()> callback)
    : QObject(window), m_window(window), m_callback(std::move(callback)) {}

void NextUserAction::Arm() {
    if (m_armed) return;
    m_armed = true;
    qApp->installEventFilter(this);
}

void NextUserAction::Disarm() {
    if (!m_armed) return;
    m_armed = false;
    qApp->removeEventFilter(this);
}

// A click counts at the release, when a button under the mouse has done its work.
bool NextUserAction::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonRelease) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == m_window) {
            Disarm();
            // Queued, so that the callback runs from the event loop and not inside this delivery;
            // with this object as the context, a pending call is dropped if the object dies first.
            QMetaObject::invokeMethod(this, m_callback, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tensora
