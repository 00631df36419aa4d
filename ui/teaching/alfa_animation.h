#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>
#include <chrono>
#include <functional>

namespace tensora {

// Turns α from where it stands through 180° and back again, a frame about every 16 ms: each frame hands the frame
// function the α to show, the last one the start again. A key press or a mouse click anywhere stops it, and only
// stops it: that key or click goes no further. A frame function that fails stops the animation itself before it
// says so, so that no further frame runs under its box.
class AlfaAnimation : public QObject {
    Q_OBJECT
public:
    // α of a frame, in degrees; `last` when the animation has ended with it.
    using Frame = std::function<void(double alfaDeg, bool last)>;

    static constexpr std::chrono::milliseconds HalfTurn{6000};
    static constexpr std::chrono::milliseconds FrameInterval{16};

    AlfaAnimation(QObject* parent, Frame frame, std::chrono::milliseconds halfTurn = HalfTurn);
    ~AlfaAnimation() override;

    void Start(double fromDeg);
    void Stop();
    bool Running() const { return m_timer.isActive(); }

    // The α shown `elapsed` after the start: up by 180° over the first half turn, down again over the second.
    static double AlfaAt(double fromDeg, std::chrono::milliseconds elapsed, std::chrono::milliseconds halfTurn);

signals:
    void Stopped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void RemoveFilterWhenDone();

    Frame m_frame;
    std::chrono::milliseconds m_halfTurn;
    double m_fromDeg = 0;
    QBasicTimer m_timer;
    QElapsedTimer m_clock;
    // What is still to be swallowed of the key or click that stopped the animation.
    int m_pendingKey = 0;
    bool m_pendingRelease = false;
};

}  // namespace tensora
