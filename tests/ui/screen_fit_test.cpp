// Where the main window and its tool windows open on the screen. Run on a screen as the environment gives it: the
// large test screen, and a 1600 × 1200 one at scale 1 and 2 (800 × 600 logical pixels), which the main window's
// layout does not fit.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include "tests/ui/window_test_support.h"
#include "ui/platform/screen_fit.h"
#include "ui/problem_sets/problem_set_dialog.h"
#include "ui/problem_sets/self_check_window.h"
#include "ui/spatial/spatial_window.h"
#include "ui/strength/strength_window.h"
#include "ui/teaching/solution_window.h"
#include "ui/un_more.h"

using namespace tensora;

Q_DECLARE_METATYPE(QRect)

class ScreenFitTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The window's frame as the offscreen platform gives it: the window itself.
    static QRect Framed(const QWidget& window) { return window.frameGeometry(); }
    static bool FitsTheScreen() { return Available().width() >= 1100 && Available().height() >= 800; }

private slots:
    void init() { OpenMainWindow(m_window, m_boxes); }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    void aToolWindowGoesBesideTheMainWindow_data() {
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("down");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("room at the right")
            << QRect(100, 50, 1000, 700) << QSize(400, 300) << 0 << QRect(1108, 50, 400, 300);
        QTest::newRow("room at the left only")
            << QRect(500, 50, 1000, 700) << QSize(400, 300) << 0 << QRect(92, 50, 400, 300);
        QTest::newRow("no room at either side")
            << QRect(216, 161, 1014, 738) << QSize(500, 300) << 400 << QRect(1100, 561, 500, 300);
        QTest::newRow("moved up to stay on the screen")
            << QRect(100, 800, 1000, 380) << QSize(400, 500) << 400 << QRect(1108, 700, 400, 500);
        QTest::newRow("larger than the screen")
            << QRect(0, 0, 1600, 1200) << QSize(2000, 1500) << 0 << QRect(0, 0, 1600, 1200);
    }
    void aToolWindowGoesBesideTheMainWindow() {
        QFETCH(QRect, mainFrame);
        QFETCH(QSize, size);
        QFETCH(int, down);
        QFETCH(QRect, placed);
        QCOMPARE(ScreenFit::PlaceBeside(mainFrame, size, QRect(0, 0, 1600, 1200), down), placed);
    }

    // Where the layout's size fits it stays exactly; where it does not, the window lies within the available area.
    void theMainWindowOpensWithinTheScreen() {
        QVERIFY2(Available().contains(Framed(*m_window)), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(Framed(*m_window).x())
                                                                         .arg(Framed(*m_window).y())
                                                                         .arg(Framed(*m_window).width())
                                                                         .arg(Framed(*m_window).height())));
        if (FitsTheScreen()) QCOMPARE(m_window->size(), QSize(1014, 720 + m_window->menuBar()->height()));
    }

    // The strength check, the spatial state and the solution open inside the available area, beside the main window
    // where there is room; the strength table shows every column without a scroll bar, in any unit.
    void theToolWindowsOpenOnTheScreen() {
        Find<QAction>("miStrengthCheck")->trigger();
        auto* strength = Find<StrengthWindow>("StrengthWindow");
        QVERIFY(QTest::qWaitForWindowExposed(strength));
        Find<QAction>("miSolutionSteps")->trigger();
        auto* solution = Find<SolutionWindow>("SolutionWindow");
        QVERIFY(QTest::qWaitForWindowExposed(solution));
        Find<QAction>("miSpatialState")->trigger();
        auto* spatial = Find<SpatialWindow>("SpatialWindow");
        QVERIFY(QTest::qWaitForWindowExposed(spatial));
        for (const QWidget* tool :
             {static_cast<QWidget*>(strength), static_cast<QWidget*>(solution), static_cast<QWidget*>(spatial)}) {
            QVERIFY2(Available().contains(Framed(*tool)), qPrintable(tool->objectName()));
            if (Available().width() >= Framed(*m_window).width() + 8 + tool->width()) {
                QVERIFY2(!Framed(*tool).intersects(Framed(*m_window)), qPrintable(tool->objectName()));
            }
        }
        for (QWidget* window : {static_cast<QWidget*>(strength), static_cast<QWidget*>(spatial)}) {
            auto* table = FindChild<QTableWidget>(*window, "twTheories");
            for (const char* unit : {"actionUnitMPa", "actionUnitKgfPerCm2", "actionUnitPsi"}) {
                Find<QAction>(unit)->trigger();
                QCoreApplication::processEvents();
                QVERIFY2(!table->horizontalScrollBar()->isVisible(), unit);
                QVERIFY2(Available().contains(Framed(*window)), unit);
            }
        }
    }

    // The self-check opens inside the available area, beside the main window where either side has room for it, and
    // its solution grows it within the area.
    void theSelfCheckStaysOnTheScreen() {
        Find<QAction>("miSelfCheck")->trigger();
        auto* selfCheck = Find<SelfCheckWindow>("SelfCheckWindow");
        QVERIFY(QTest::qWaitForWindowExposed(selfCheck));
        QVERIFY(Available().contains(Framed(*selfCheck)));
        const QRect main = Framed(*m_window);
        const int room = std::max(Available().right() - main.right(), main.left() - Available().left()) - 8;
        if (room >= Framed(*selfCheck).width()) QVERIFY(!Framed(*selfCheck).intersects(main));
        for (const char* field : {"edCheckSigmaX", "edCheckSigmaY", "edCheckTauYX", "edCheckAlfa"})
            FindChild<QLineEdit>(*selfCheck, field)->setText(QStringLiteral("10"));
        FindChild<QLineEdit>(*selfCheck, "edCheckSigmaY")->setText(QStringLiteral("-30"));
        FindChild<QPushButton>(*selfCheck, "btShowSolution")->click();
        QCoreApplication::processEvents();
        QVERIFY(FindChild<QWidget>(*selfCheck, "saSelfCheckSolution")->isVisible());
        QVERIFY(Available().contains(Framed(*selfCheck)));
    }

    void theProblemSetDialogOpensOnTheScreen() {
        QRect placed;
        QTimer::singleShot(0, m_window.get(), [&placed] {
            auto* dialog = qobject_cast<ProblemSetDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            placed = Framed(*dialog);
            dialog->reject();
        });
        Find<QAction>("miProblemSets")->trigger();
        QVERIFY(!placed.isEmpty());
        QVERIFY(Available().contains(placed));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
