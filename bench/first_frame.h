#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace tensora {

// Ends a start-up probe once a widget has shown a complete first frame. It watches the widget's paint
// events; at the first one for which `complete` holds, it queues the end, so that the paint and the
// flush of the window to the screen finish first. At the end it prints, on one line,
//   first_frame_us=<µs since the start> window=<width>x<height> maxrss_kb=<peak resident memory>
// and quits the event loop. The start is the moment in TENSORA_PROBE_START_NS (CLOCK_MONOTONIC, set
// by bench/startup_timer just before it starts the probe), or else the process's start as the kernel
// records it, which is only good to a clock tick.
class FirstFrameWatcher final : public QObject {
public:
    FirstFrameWatcher(QWidget& watched, QWidget& window, std::function<bool()> complete);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish();

    QWidget& m_window;
    std::function<bool()> m_complete;
    bool m_finishing = false;
};

// Quits with exit code 2 when no complete frame came within the limit.
void LimitProbeTime(int milliseconds);

}  // namespace tensora
