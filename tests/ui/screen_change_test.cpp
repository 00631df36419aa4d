// The main window moved between screens of different device pixel ratios: the offscreen platform is given two
// screens side by side (two_screens.json), "plain" at ratio 1 and "dense" at ratio 2.
#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include "core/number_text.h"
#include "tests/ui/window_test_support.h"
#include "ui/platform/message_boxes.h"
#include "ui/un_more.h"
#include "ui/widgets/paint_area.h"

using namespace tensora;

class ScreenChangeTest : public QObject {
    Q_OBJECT

private:
    QScreen* Screen(const char* name) {
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->name() == QLatin1String(name)) return screen;
        }
        qFatal("no screen %s", name);
    }
    PaintArea* Area() { return FindChild<PaintArea>(*m_window, "PB"); }
    void MoveTo(const char* screen) {
        m_window->move(Screen(screen)->geometry().topLeft() + QPoint(50, 50));
        QTRY_COMPARE(m_window->screen(), Screen(screen));
    }

    RecordingBoxes m_boxes;
    std::unique_ptr<TForm1> m_window;

private slots:
    void init() { OpenMainWindow(m_window, m_boxes, Screen("plain")->geometry().topLeft() + QPoint(50, 50)); }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    void pictureFollowsTheScreensRatio() {
        QCOMPARE(Area()->Picture().devicePixelRatio(), 1.0);
        QCOMPARE(Area()->Picture().size(), QSize(719, 349));

        MoveTo("dense");
        QTRY_COMPARE(Area()->Picture().devicePixelRatio(), 2.0);
        QCOMPARE(Area()->Picture().size(), QSize(1438, 698));
        // Drawn anew at that resolution: the sigma axis is two device rows.
        QCOMPARE(Area()->Picture().pixelColor(1000, 348), QColor(0, 0, 128));
        QCOMPARE(Area()->Picture().pixelColor(1000, 349), QColor(0, 0, 128));
        QCOMPARE(Area()->Picture().pixelColor(1000, 350), Area()->palette().color(QPalette::Window));

        MoveTo("plain");
        QTRY_COMPARE(Area()->Picture().devicePixelRatio(), 1.0);
        QCOMPARE(Area()->Picture().size(), QSize(719, 349));
    }
};

QTEST_MAIN(ScreenChangeTest)

#include "screen_change_test.moc"
