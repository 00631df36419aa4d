/*
 * Checks the angle animation twice: first as a pure function of elapsed time, then as a timed run
 * that delivers frames to a callback and signals its end. The pure part has exact values, while
 * the timed part tests only bounds and order, since the moments at which timers fire vary.
 */
#include <QtTest>
#include <vector>

#include "ui/teaching/alfa_animation.h"

using namespace tensora;
using std::chrono::milliseconds;

class AlfaAnimationTest : public QObject {
    Q_OBJECT

private slots:
    void alfaGoesUpHalfATurnAndBack_data() {
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<double>("alfa");
        QTest::newRow("start") << 0 << 30.0;
        // A half turn takes 6000 ms, so 1500 ms gives 30 + 180 * 1500 / 6000 = 75.
        QTest::newRow("a quarter") << 1500 << 75.0;
        QTest::newRow("half a turn") << 6000 << 210.0;
        // 3000 ms past the top: 210 - 90 = 120.
        QTest::newRow("on the way back") << 9000 << 120.0;
        QTest::newRow("back at the start") << 12000 << 30.0;
        // Time beyond the full run is clamped to the start angle.
        QTest::newRow("late frame") << 12500 << 30.0;
    }
    void alfaGoesUpHalfATurnAndBack() {
        QFETCH(int, elapsedMs);
        QFETCH(double, alfa);
        QCOMPARE(AlfaAnimation::AlfaAt(30, milliseconds(elapsedMs), AlfaAnimation::HalfTurn), alfa);
    }

    // A short run: the frames climb, come back, and the last one is the start again.
    void runsToTheEndAndStops() {
        struct Frame {
            double alfa;
            bool last;
        };
        std::vector<Frame> frames;
        AlfaAnimation animation(
            nullptr,
            [&](double alfa, bool last) {
                frames.push_back({alfa, last});
            },
            milliseconds(150));
        QSignalSpy stopped(&animation, &AlfaAnimation::Stopped);
        animation.Start(-10);
        QVERIFY(animation.Running());
        QTRY_COMPARE(stopped.size(), 1);
        QVERIFY(!animation.Running());
        QVERIFY(frames.size() >= 4);
        QCOMPARE(frames.back().alfa, -10.0);
        QVERIFY(frames.back().last);
        double highest = -10;
        // Leaves out the final frame, checked above.
        for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
            QVERIFY(!frames[i].last);
            QVERIFY(frames[i].alfa >= -10 && frames[i].alfa <= 170);
            highest = std::max(highest, frames[i].alfa);
        }
        // Frames may miss the exact top of 170, so a loose bound is used.
        QVERIFY(highest > 100);
        // Waits for a possible second signal.
        QTest::qWait(50);
        QCOMPARE(stopped.size(), 1);
    }
};

QTEST_MAIN(AlfaAnimationTest)

#include "alfa_animation_test.moc"
