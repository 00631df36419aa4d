/*
 * Runs a callback whenever one window receives a LanguageChange event, through an event filter
 * whose lifetime hangs on a separate owner object.
 */
#include "ui/platform/language_follower.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace tensora {
namespace {

class LanguageFollower : public QObject {
public:
    LanguageFollower(QObject& owner, QWidget& window, std::function<void()> retranslate)
        : QObject(&owner), m_window(window), m_retranslate(std::move(retranslate)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::LanguageChange) m_retranslate();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
    std::function<void()> m_retranslate;
};

}  // namespace

void FollowLanguage(QObject& owner, QWidget& window, std::function<void()> retranslate) {
    // No pointer is kept: as its QObject parent, owner deletes the follower, and Qt then drops the
    // filter from window.
    new LanguageFollower(owner, window, std::move(retranslate));
}

}  // namespace tensora
