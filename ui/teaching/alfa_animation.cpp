/*
 * Drives a callback with an angle that rises by 180° and returns, timed by a clock rather than by
 * counting frames. Start installs an application-wide event filter that stops the run at a key or
 * click; the filter outlives the timer until the rest of that key or click has been swallowed.
 */
#include "ui/teaching/alfa_animation.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimerEvent>
#include <algorithm>

namespace tensora {

AlfaAnimation::AlfaAnimation(QObject* parent, Frame frame, std::chrono::milliseconds halfTurn)
    : QObject(parent), m_frame(std::move(frame)), m_halfTurn(halfTurn) {}

AlfaAnimation::~AlfaAnimation() { QCoreApplication::instance()->removeEventFilter(this); }

double AlfaAnimation::AlfaAt(double fromDeg, std::chrono::milliseconds elapsed, std::chrono::milliseconds halfTurn) {
    const auto clamped = std::clamp(elapsed, std::chrono::milliseconds(0), 2 * halfTurn);
    // Past the half turn the time is mirrored: with a half turn of 6000 ms, 9000 ms counts as
    // 12000 - 9000 = 3000, which gives fromDeg + 90. halfTurn must be above zero, as it is the
    // divisor.
    const auto turned = clamped <= halfTurn ? clamped : 2 * halfTurn - clamped;
    return fromDeg + 180.0 * static_cast<double>(turned.count()) / static_cast<double>(halfTurn.count());
}

void AlfaAnimation::Start(double fromDeg) {
    m_fromDeg = fromDeg;
    m_pendingKey = 0;
    m_pendingRelease = false;
    QCoreApplication::instance()->installEventFilter(this);
    m_clock.start();
    m_timer.start(static_cast<int>(FrameInterval.count()), Qt::PreciseTimer, this);
}

void AlfaAnimation::Stop() {
    if (!m_timer.isActive()) return;
    m_timer.stop();
    RemoveFilterWhenDone();
    emit Stopped();
}

void AlfaAnimation::RemoveFilterWhenDone() {
    if (!m_timer.isActive() && m_pendingKey == 0 && !m_pendingRelease)
        QCoreApplication::instance()->removeEventFilter(this);
}

void AlfaAnimation::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer.timerId()) return QObject::timerEvent(event);
    const std::chrono::milliseconds elapsed(m_clock.elapsed());
    const bool last = elapsed >= 2 * m_halfTurn;
    // Stopped before the callback, so Running() is already false when the last frame is handed
    // over.
    if (last) Stop();
    m_frame(AlfaAt(m_fromDeg, elapsed, m_halfTurn), last);
}

// A key arrives first as a shortcut override, claimed here so that no shortcut fires, then as its press.
bool AlfaAnimation::eventFilter(QObject* watched, QEvent* event) {
    bool swallow = false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (m_timer.isActive()) {
            event->accept();
            m_pendingKey = static_cast<QKeyEvent*>(event)->key();
            swallow = true;
        }
        break;
    case QEvent::KeyPress:
        // The override has already stopped the timer, so its press is recognised by the remembered
        // key.
        swallow = m_timer.isActive() || static_cast<QKeyEvent*>(event)->key() == m_pendingKey;
        if (swallow) m_pendingKey = 0;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_timer.isActive()) m_pendingRelease = swallow = true;
        break;
    case QEvent::MouseButtonRelease:
        swallow = m_pendingRelease;
        m_pendingRelease = false;
        break;
    default: break;
    }
    if (!swallow) return QObject::eventFilter(watched, event);
    Stop();
    RemoveFilterWhenDone();
    return true;
}

}  // namespace tensora
