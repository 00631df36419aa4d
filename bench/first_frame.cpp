/*
 * Measures the time from the start of the process to a widget's first complete paint. The watcher
 * filters the widget's events, queues Finish once at the first paint that meets the condition, and
 * Finish prints the figures and quits the event loop; LimitProbeTime sets a timer that ends the
 * loop with an error if that takes too long.
 */
#include "bench/first_frame.h"

#include <sys/resource.h>
#include <unistd.h>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace tensora {
namespace {

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before multiplying: in 32 bits, 3 s would already overflow.
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Field 22 of /proc/self/stat: the start in clock ticks since boot, which matches CLOCK_MONOTONIC on a
// machine that has never been suspended.
std::int64_t ProcessStartNs() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The command name, field 2, is in parentheses and may hold spaces.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // The text after the parenthesis begins at field 3, so twenty reads leave field 22 in `field`.
    for (int number = 3; number <= 22 && fields >> field; ++number) {}
    // At 100 ticks a second, one tick is 10,000,000 ns.
    return std::stoll(field) * (1'000'000'000 / sysconf(_SC_CLK_TCK));
}

std::int64_t StartNs() {
    if (const char* given = std::getenv("TENSORA_PROBE_START_NS")) return std::stoll(given);
    return ProcessStartNs();
}

}  // namespace

FirstFrameWatcher::FirstFrameWatcher(QWidget& watched, QWidget& window, std::function<bool()> complete)
    : QObject(&watched), m_window(window), m_complete(std::move(complete)) {
    watched.installEventFilter(this);
}

bool FirstFrameWatcher::eventFilter(QObject*, QEvent* event) {
    // The flag is tested before the condition, so later paints neither evaluate it again nor queue
    // a second Finish.
    if (event->type() == QEvent::Paint && !m_finishing && m_complete()) {
        m_finishing = true;
        QMetaObject::invokeMethod(this, &FirstFrameWatcher::Finish, Qt::QueuedConnection);
    }
    // The event is passed on, or the widget would not paint.
    return false;
}

void FirstFrameWatcher::Finish() {
    // Taken first, so that gathering and printing the figures is not counted.
    const std::int64_t elapsedNs = MonotonicNs() - StartNs();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first_frame_us=%lld window=%dx%d maxrss_kb=%ld\n", static_cast<long long>(elapsedNs / 1000),
                m_window.width(), m_window.height(), usage.ru_maxrss);
    std::fflush(stdout);
    QApplication::quit();
}

void LimitProbeTime(int milliseconds) {
    QTimer::singleShot(milliseconds, qApp, [] {
        std::fprintf(stderr, "no complete frame was shown\n");
        QApplication::exit(2);
    });
}

}  // namespace tensora
