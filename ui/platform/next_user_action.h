#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace tensora {

// Calls back once after the user's next key press or mouse click in a window, when the event has been
// handled. It watches the application's events only while armed.
class NextUserAction : public QObject {
    Q_OBJECT
public:
    // Watches for the life of window, which becomes the parent.
    NextUserAction(QWidget* window, std::function<void()> callback);

    void Arm();
    void Disarm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<void()> m_callback;
    bool m_armed = false;
};

}  // namespace tensora
