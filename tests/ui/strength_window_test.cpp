#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "core/colours.h"
#include "core/number_text.h"
#include "core/recalculation.h"
#include "tests/ui/window_test_support.h"
#include "ui/platform/form_activation_watcher.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/qt_colours.h"
#include "ui/strength/limit_curves_view.h"
#include "ui/strength/strength_window.h"
#include "ui/un_more.h"
#include "ui/widgets/paint_area.h"

using namespace tensora;
using namespace tensora::ScreenColours;

namespace {

const QColor BadField(255, 200, 200);
// The three circles' pen.
const QColor CircleGrey = ToQColor(Colours::DarkGray);

int PixelsOf(const QImage& picture, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

int GreyPixels(const QImage& picture) { return PixelsOf(picture, CircleGrey); }

}  // namespace

// The strength check window beside the main window with the default input (σx = 300, σy = 80, τyx = 120):
// σ1 = 352,8, σ2 = 27,21, σ3 = 0.
class StrengthWindowTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private:
    // Goes through the menu action each time, so a second call also tests reopening.
    StrengthWindow* Open() {
        Find<QAction>("miStrengthCheck")->trigger();
        return FindChild<StrengthWindow>(*m_window, "StrengthWindow");
    }
    // Row and column count from 0. A cell without an item reads as empty text, so a cleared table
    // passes whether its items were removed or only blanked.
    QString Cell(StrengthWindow* window, int row, int column) {
        const QTableWidgetItem* item = FindChild<QTableWidget>(*window, "twTheories")->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    QString Principal(StrengthWindow* window) { return FindChild<QLabel>(*window, "lbPrincipal")->text(); }
    QString Message(StrengthWindow* window) { return FindChild<QLabel>(*window, "lbMessage")->text(); }

private slots:
    void init() { OpenMainWindow(m_window, m_boxes); }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    // The limit curves follow the calculation's state and the material; a row chosen in the table is drawn bold; a
    // bad field leaves the plot out with the table.
    void theLimitCurvesShowTheStateAndTheChosenTheory() {
        StrengthWindow* window = Open();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* curves = FindChild<LimitCurvesView>(*window, "pbLimitCurves");
        QVERIFY(curves->Plot().has_value());
        const StressResult result = m_window->Session().Outcome().solve->result;
        QCOMPARE(curves->Plot()->state, (LimitPoint{result.SigmaMax, result.SigmaMin}));
        QCOMPARE(curves->Plot()->curves[0].vertices.front(), (LimitPoint{160, -160}));
        FindChild<QLineEdit>(*window, "edAllowableCompression")->setText(QStringLiteral("100"));
        QCOMPARE(curves->Plot()->curves[0].vertices.front(), (LimitPoint{160, -100}));

        const QColor purple = ToQColor(Colours::Purple);
        const int thin = PixelsOf(curves->grab().toImage(), purple);
        auto* table = FindChild<QTableWidget>(*window, "twTheories");
        table->setCurrentCell(3, 0);
        QCOMPARE(curves->Selected(), std::optional(StrengthTheory::DistortionEnergy));
        const int bold = PixelsOf(curves->grab().toImage(), purple);
        QVERIFY2(bold > thin * 3 / 2, qPrintable(QStringLiteral("%1 against %2").arg(bold).arg(thin)));

        FindChild<QLineEdit>(*window, "edPoissonRatio")->setText(QStringLiteral("0,7"));
        QVERIFY(!curves->Plot().has_value());
    }

    void opensOnceAsAToolWindowOfTheMainWindow() {
        QVERIFY(m_window->findChild<StrengthWindow*>() == nullptr);  // made when first opened
        StrengthWindow* window = Open();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowType(), Qt::Tool);
        QCOMPARE(window->windowTitle(), QStringLiteral("Проверка прочности"));
        QVERIFY(!window->isModal());
        QCOMPARE(Open(), window);
        // Equal pointers alone would not rule out a second window left hidden under the main one.
        QCOMPARE(m_window->findChildren<StrengthWindow*>().size(), 1);
        QCOMPARE(FindChild<QLineEdit>(*window, "edAllowableTension")->text(), QStringLiteral("160"));
        QCOMPARE(FindChild<QLineEdit>(*window, "edAllowableCompression")->text(), QStringLiteral("160"));
        QCOMPARE(FindChild<QLineEdit>(*window, "edPoissonRatio")->text(), QStringLiteral("0,3"));
        // Going back from it to the main window is no return from another form.
        QCOMPARE(FormActivationWatcher::Classify(window->windowHandle(), m_window.get()),
                 ActivationTracker::FormKind::None);
    }

    void showsTheStressesAndTheVerdicts() {
        StrengthWindow* window = Open();
        QCOMPARE(Principal(window),
                 QStringLiteral("σ1 = 352,8 МПа;  σ2 = 27,21 МПа;  σ3 = 0 МПа;  τmax абс = 176,4 МПа"));
        QCOMPARE(Cell(window, 2, 0), QStringLiteral("III (наибольших касательных напряжений)"));
        QCOMPARE(Cell(window, 2, 1), QStringLiteral("σ1 − σ3"));
        QCOMPARE(Cell(window, 2, 2), QStringLiteral("352,8"));
        QCOMPARE(Cell(window, 2, 3), QStringLiteral("160"));
        QCOMPARE(Cell(window, 2, 4), QStringLiteral("220,5"));
        QCOMPARE(Cell(window, 2, 5), QStringLiteral("0,4535"));
        QCOMPARE(Cell(window, 2, 6), QStringLiteral("не выполняется"));
        auto* table = FindChild<QTableWidget>(*window, "twTheories");
        QCOMPARE(table->item(2, 6)->foreground().color(), Red);

        FindChild<QLineEdit>(*window, "edAllowableTension")->setText(QStringLiteral("400"));
        QCOMPARE(Cell(window, 2, 3), QStringLiteral("400"));
        QCOMPARE(Cell(window, 2, 6), QStringLiteral("выполняется"));
        QCOMPARE(table->item(2, 6)->foreground().color(), Green);
    }

    // Qt Test runs the test below once per row, with init() and cleanup() around each. The column
    // names and types must match its QFETCH lines.
    void badInputIsSaidInTheWindow_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << QByteArray("edAllowableTension") << QStringLiteral("abc")
                                      << QStringLiteral("[σр]: не число");
        QTest::newRow("a point under a comma") << QByteArray("edAllowableTension") << QStringLiteral("160.5")
                                               << QStringLiteral("[σр]: десятичный разделитель здесь «,», а не «.»");
        // Held by a double only without its full precision, it once overflowed the check.
        QTest::newRow("too small") << QByteArray("edAllowableTension") << QStringLiteral("1E-320")
                                   << QStringLiteral("[σр]: число слишком мало");
        // The largest double is about 1,8E308, so this one overflows where the row above
        // underflows.
        QTest::newRow("too large") << QByteArray("edAllowableCompression") << QStringLiteral("1E400")
                                   << QStringLiteral("[σс]: число слишком велико");
        // This row and the next parse as numbers and fail on their range, hence the different
        // wording of the message.
        QTest::newRow("zero") << QByteArray("edAllowableCompression") << QStringLiteral("0")
                              << QStringLiteral("[σс] должно быть числом больше 0");
        QTest::newRow("ratio above a half") << QByteArray("edPoissonRatio") << QStringLiteral("0,7")
                                            << QStringLiteral("μ должен быть числом от 0 до 0,5");
    }
    void badInputIsSaidInTheWindow() {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        StrengthWindow* window = Open();
        auto* edit = FindChild<QLineEdit>(*window, field.constData());
        // Kept to show that restoring the text brings everything back without reopening the
        // window.
        const QString good = edit->text();
        edit->setText(text);
        QCOMPARE(Message(window), message);
        QCOMPARE(edit->palette().color(QPalette::Base), BadField);
        QCOMPARE(Cell(window, 0, 2), QString());
        // The principal stresses do not depend on these fields, yet one bad field blanks them as
        // well.
        QCOMPARE(Principal(window), QString());
        edit->setText(good);
        QCOMPARE(Message(window), QString());
        QVERIFY(edit->palette().color(QPalette::Base) != BadField);
        QCOMPARE(Cell(window, 0, 2), QStringLiteral("352,8"));
        // cleanup() checks that no box came up.
    }

    void followsTheMainWindow() {
        StrengthWindow* window = Open();
        DrawStresses(*m_window, QStringLiteral("-100"), QStringLiteral("-40"), QStringLiteral("0"));
        QCOMPARE(Principal(window), QStringLiteral("σ1 = 0 МПа;  σ2 = -40 МПа;  σ3 = -100 МПа;  τmax абс = 50 МПа"));

        // The degenerate state: a point, whose principal stresses are known.
        DrawStresses(*m_window, QStringLiteral("50"), QStringLiteral("50"), QStringLiteral("0"));
        QCOMPARE(m_boxes.TakeInformation().size(), 1);
        QCOMPARE(Principal(window), QStringLiteral("σ1 = 50 МПа;  σ2 = 50 МПа;  σ3 = 0 МПа;  τmax абс = 25 МПа"));

        // No solution: the main window's own error, and the table empty.
        DrawStresses(*m_window, QString(), QStringLiteral("50"), QStringLiteral("0"));
        QCOMPARE(m_boxes.TakeErrors().size(), 1);
        QCOMPARE(Message(window), QStringLiteral("нет решения"));
        QCOMPARE(Cell(window, 0, 2), QString());
    }

    // The three circles of the plane state: off at start, drawn in grey when on, from the menu or the diagram's
    // context menu (one action), and fitted whole by "Вписать круг".
    void threeCirclesAreDrawnWhenOn() {
        QAction* threeCircles = Find<QAction>("miThreeCircles");
        QVERIFY(threeCircles->isCheckable());
        QVERIFY(!threeCircles->isChecked());
        QVERIFY(Find<QMenu>("pmDiagram")->actions().contains(threeCircles));
        const QImage before = Find<PaintArea>("PB")->Picture();
        QVERIFY(before.pixelColor(20, 172) != CircleGrey);

        threeCircles->trigger();
        QVERIFY(m_window->State().threeCircles);
        QVERIFY(GreyPixels(Find<PaintArea>("PB")->Picture()) > GreyPixels(before) + 500);
        // The circle from 0 to σmax meets the τ axis at the origin's row, and the smallest one, two pixels wide,
        // shows beside it.
        QCOMPARE(Find<PaintArea>("PB")->Picture().pixelColor(20, 172), CircleGrey);
        QCOMPARE(Find<PaintArea>("PB")->Picture().pixelColor(21, 172), CircleGrey);

        threeCircles->trigger();
        QCOMPARE(Find<PaintArea>("PB")->Picture(), before);
    }

    // The degenerate state with the three circles on: its one box, their circle through 0 and σ on a paint area
    // otherwise blank, and the check of σ1 = σ2 = 100, σ3 = 0 in place of the state before; with them off the
    // paint area stays blank.
    void degenerateStateDrawsTheCircleThroughZeroAndIsChecked() {
        StrengthWindow* window = Open();
        QCOMPARE(Cell(window, 2, 2), QStringLiteral("352,8"));
        Find<QAction>("miThreeCircles")->trigger();
        DrawStresses(*m_window, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("0"));
        QCOMPARE(m_boxes.TakeInformation().size(), 1);
        const QImage picture = Find<PaintArea>("PB")->Picture();
        // The circle's two rings touch the origin on a paint area without axes.
        QCOMPARE(picture.pixelColor(20, 174), CircleGrey);
        QCOMPARE(picture.pixelColor(21, 174), CircleGrey);
        QVERIFY(GreyPixels(picture) > 500);
        QCOMPARE(Principal(window), QStringLiteral("σ1 = 100 МПа;  σ2 = 100 МПа;  σ3 = 0 МПа;  τmax абс = 50 МПа"));
        QCOMPARE(Cell(window, 2, 2), QStringLiteral("100"));
        QCOMPARE(Message(window), QString());

        Find<QAction>("miThreeCircles")->trigger();
        QCOMPARE(m_boxes.TakeInformation().size(), 1);
        QCOMPARE(GreyPixels(Find<PaintArea>("PB")->Picture()), 0);
        QCOMPARE(Cell(window, 2, 2), QStringLiteral("100"));
    }

    void fitTakesTheLargestCircleWhenOn() {
        const int greyWithoutCircles = GreyPixels(Find<PaintArea>("PB")->Picture());
        // The first fit, with the circles off, gives the scale to compare with. The second must
        // come after the toggle to take the larger circle into account.
        Find<QAction>("miFitCircle")->trigger();
        const QString inPlane = Find<QLineEdit>("EdScaleX")->text();
        Find<QAction>("miThreeCircles")->trigger();
        Find<QAction>("miFitCircle")->trigger();
        // The circle from 0 to σ1 is larger than the one from σ2 to σ1: a smaller scale fits it.
        QVERIFY2(NumberText::ParseDecimal(Find<QLineEdit>("EdScaleX")->text().toStdString()) <
                     NumberText::ParseDecimal(inPlane.toStdString()),
                 qPrintable(inPlane + QStringLiteral(" / ") + Find<QLineEdit>("EdScaleX")->text()));
        // The three circles are drawn at the fitted scale.
        QVERIFY(GreyPixels(Find<PaintArea>("PB")->Picture()) > greyWithoutCircles + 500);
    }
};

QTEST_MAIN(StrengthWindowTest)

#include "strength_window_test.moc"
