/*
 * Drives the main window through synthetic mouse, wheel, help and context-menu events and checks
 * what the user would see: fields, report, picture, cursor shape, status line, tooltip and
 * clipboard. A test opens its window with OpenWindow, acts on controls found by object name, then
 * compares the outcome with fixed texts and pixels or with the window's own ProgramState. Message
 * boxes are recorded in m_boxes, so an expected error has to be taken from there before the list
 * is checked as empty. The decimal separator, the message box hook and the tooltip outlive a
 * window, so init and cleanup set and restore them around each test row.
 */
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

#include "core/number_text.h"
#include "tests/ui/window_test_support.h"
#include "ui/platform/message_boxes.h"
#include "ui/un_more.h"
#include "ui/widgets/int_spin_edit.h"
#include "ui/widgets/paint_area.h"

using namespace tensora;
using namespace tensora::ScreenColours;

namespace {

// What changes the diagram under a resting cursor.
enum class DiagramChange { FitByDoubleClick, FitByMenu, NewScaleDrawn, OriginStepped };

// The expected report line for an angle given as text, so the decimal separator under test is
// already in alfaText.
QString AlfaLine(const QString& alfaText) {
    return QStringLiteral("Наклонная площадка с углом Alfa = ") + alfaText + QStringLiteral(" град: ");
}

}  // namespace

// The test data table stores its values by metatype, and the enum needs one to be a column. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(DiagramChange)

// The diagram worked with the mouse on the real window: the default input (300, 80, 120, 30) on
// the 719 × 349 paint area with origin (20, 174) and scales 1, so that the pixel (x, y) is
// σ = x − 20, τ = 174 − y; the first purple marker is at (161, 19), the second at (259, 329).
class DiagramMouseTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private:
    // Looked up afresh on each call: cleanup destroys the window, so a pointer kept from one test
    // would dangle in the next.
    PaintArea* Area() { return Find<PaintArea>("PB"); }
    QStringList ReportTexts() { return ReportLines(*m_window); }
    // The separator is set before the form is built, so the form starts with it. The wait for
    // exposure and the event pass let the first layout and paint finish, because the tests rely on
    // fixed pixel positions. A failed check in here marks the test as failed but returns only from
    // this helper, not from the test that called it.
    void OpenWindow(char32_t separator) {
        NumberText::SetDecimalSeparator(separator);
        m_window = std::make_unique<TForm1>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCoreApplication::processEvents();
        QCOMPARE(m_boxes.errors, QStringList{});
    }
    // Two moves are sent with the button down, one halfway and one at the target, so a drag is
    // seen under way before it ends. From (161, 19) to (210, 74) the halfway point is (186, 47),
    // as QPoint division rounds.
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(Area(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(Area(), (from + to) / 2);
        QTest::mouseMove(Area(), to);
        QTest::mouseRelease(Area(), Qt::LeftButton, Qt::NoModifier, to);
    }
    // Qt counts wheel rotation in eighths of a degree, and a usual notch is 15 degrees, so 120 is
    // one notch and negative values turn the other way. The position (400, 200) lies right of the
    // circle, which ends near x = 373, so the wheel is tested away from any draggable point.
    void TurnWheel(int eighthsOfADegree) {
        const QPointF at(400, 200);
        QWheelEvent wheel(at, Area()->mapToGlobal(at), QPoint(), QPoint(0, eighthsOfADegree), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Area(), &wheel);
    }
    // sendEvent returns after the event is handled, so the tip can be read at once. An empty
    // string means that no tip is visible. The tip is global to the application: one left from an
    // earlier call has to be hidden first if the test expects none.
    QString ToolTipAt(QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, Area()->mapToGlobal(at));
        QApplication::sendEvent(Area(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // No whole diagram: the σx field emptied and the draw button pressed, which shows the error box.
    void BreakTheDiagram() {
        Find<QLineEdit>("edSigmaX")->clear();
        Find<QPushButton>("BitBtn1")->click();
        // Taking the error also empties the list, so a later comparison with an empty list sees
        // only the boxes shown after this point.
        QCOMPARE(m_boxes.TakeErrors().size(), 1);
    }

    // The status line for the cursor at `at` with the current mapping.
    QString ReadoutAt(QPoint at) {
        // The expected text is computed from the state at the time of the call, so it has to be
        // asked for again after the mapping changes.
        const ProgramState& state = m_window->State();
        return QString::fromStdString(CursorReadout::Line(at.x(), at.y(), state.mapping, state.settings).text);
    }
    // A real double-click ends with the button released; QTest's leaves it held, which would turn the
    // next test's moves into drags.
    void DoubleClick(QPoint at) {
        QTest::mouseDClick(Area(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(Area(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // A move onto the mouse's last position is not delivered, so the mouse comes from next door.
    void RestMouseAt(QPoint at) {
        QTest::mouseMove(Area(), at + QPoint(1, 1));
        QTest::mouseMove(Area(), at);
    }
    QString StatusLine() { return Find<QLabel>("Label5")->text(); }
    void ShowContextMenu() {
        // The handler has to open the menu without waiting for a choice; otherwise sendEvent would
        // not return until the menu closed and the test would hang here.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(400, 200), Area()->mapToGlobal(QPoint(400, 200)));
        QApplication::sendEvent(Area(), &menuEvent);
    }

private slots:
    // Runs before each test function and each data row. The recorder is installed before any
    // window exists, so boxes shown while the form is being built are caught too.
    void init() {
        SetMessageBoxes(&m_boxes);
        m_boxes = {};
    }
    // Runs after each row, even a failed one. The window is destroyed while the recorder is still
    // installed, so a box shown during destruction still goes to m_boxes. The separator goes back
    // to the comma because it is global and the point row would otherwise affect later tests.
    void cleanup() {
        VerifyNoUnexpectedBoxes(m_boxes);
        QToolTip::hideText();
        m_window.reset();
        SetMessageBoxes(nullptr);
        NumberText::SetDecimalSeparator(U',');
    }

    // Values in a row must follow the order and types of the columns, and QFETCH must name the
    // same types. The circle's centre is the pixel (210, 174) and its radius √(110² + 120²) ≈
    // 162.8. The first marker stands at the angle 47.5° + 2·Alfa, counted anticlockwise from the σ
    // axis, the second one opposite.
    void dragTurnsAlfa_data() {
        QTest::addColumn<uint>("separator");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("alfaText");
        QTest::addColumn<QPoint>("movedMarker");  // the centre of the dragged purple marker afterwards
        // Straight above the centre is 90°, so Alfa = (90 − 47.5) / 2 ≈ 21.3. The cursor gives
        // only the direction: the marker stays on the circle, at y = 174 − 162.8 ≈ 11 and not at
        // 74.
        QTest::newRow("first marker to above the centre")
            << uint(',') << QPoint(161, 19) << QPoint(210, 74) << QStringLiteral("21,3") << QPoint(210, 11);
        // The second marker is 180° further on, so Alfa = (90 − 227.5) / 2 ≈ −68.7 for the same
        // target.
        QTest::newRow("second marker to above the centre")
            << uint(',') << QPoint(259, 329) << QPoint(210, 74) << QStringLiteral("-68,7") << QPoint(210, 11);
        // The Y point lies opposite the X point, half a turn on the circle, which is a turn of 90°
        // for the plane.
        QTest::newRow("first marker onto the Y point")
            << uint(',') << QPoint(161, 19) << QPoint(100, 294) << QStringLiteral("90") << QPoint(100, 294);
        // An outline grabbed away from the markers turns the first marker to the cursor's
        // direction, without keeping the distance between the two: left of the centre is 180°, so
        // Alfa = (180 − 47.5) / 2 ≈ 66.3.
        QTest::newRow("outline to left of the centre")
            << uint(',') << QPoint(129, 33) << QPoint(110, 174) << QStringLiteral("66,3") << QPoint(47, 174);
        QTest::newRow("point separator") << uint('.') << QPoint(161, 19) << QPoint(210, 74) << QStringLiteral("21.3")
                                         << QPoint(210, 11);
    }
    void dragTurnsAlfa() {
        QFETCH(uint, separator);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, alfaText);
        QFETCH(QPoint, movedMarker);
        // The separator travels through the table as a plain uint and becomes a character again
        // here.
        OpenWindow(static_cast<char32_t>(separator));

        Drag(from, to);

        QCOMPARE(Find<QLineEdit>("edAlfa")->text(), alfaText);
        // The index counts from zero, so this is the twentieth report line. value() gives an empty
        // string when the report is shorter, which fails the comparison instead of stopping the
        // program.
        QCOMPARE(ReportTexts().value(19), AlfaLine(alfaText));
        // The redrawn purple marker now stands where the cursor led it.
        QCOMPARE(Area()->Picture().pixelColor(movedMarker - QPoint(4, 4)), Purple);
        // The readout went on while dragging.
        QVERIFY2(Find<QLabel>("Label5")->text().startsWith(
                     QStringLiteral("X = %1;  Y = %2     ||     Sigma = ").arg(to.x()).arg(to.y())),
                 qPrintable(Find<QLabel>("Label5")->text()));
        QCOMPARE(m_boxes.errors, QStringList{});
    }

    // The first two moves cross a marker with no button held. The pixel (250, 120) is about 67
    // pixels from the centre, well inside the radius of 163, so neither the outline nor a marker
    // can be grabbed there.
    void moveWithoutPressOrAwayFromTheCircleLeavesAlfa() {
        OpenWindow(U',');
        QTest::mouseMove(Area(), QPoint(161, 19));
        QTest::mouseMove(Area(), QPoint(210, 74));
        Drag(QPoint(250, 120), QPoint(210, 74));  // inside the circle, on no marker
        Drag(QPoint(600, 300), QPoint(210, 74));  // outside the circle
        QCOMPARE(Find<QLineEdit>("edAlfa")->text(), QStringLiteral("30"));
        QCOMPARE(ReportTexts().value(19), AlfaLine(QStringLiteral("30")));
    }

    void cursorShowsAHandOverDraggablePoints() {
        OpenWindow(U',');
        QTest::mouseMove(Area(), QPoint(161, 19));
        QCOMPARE(Area()->cursor().shape(), Qt::OpenHandCursor);
        QTest::mouseMove(Area(), QPoint(129, 33));  // the outline
        QCOMPARE(Area()->cursor().shape(), Qt::OpenHandCursor);
        QTest::mouseMove(Area(), QPoint(250, 120));
        QCOMPARE(Area()->cursor().shape(), Qt::ArrowCursor);
        QTest::mousePress(Area(), Qt::LeftButton, Qt::NoModifier, QPoint(259, 329));
        // The closed hand appears on the press itself, before any move. After the release the
        // cursor still rests on the marker, so the open hand comes back.
        QCOMPARE(Area()->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseRelease(Area(), Qt::LeftButton, Qt::NoModifier, QPoint(259, 329));
        QCOMPARE(Area()->cursor().shape(), Qt::OpenHandCursor);
    }

    void wheelStepsAlfaByADegree() {
        OpenWindow(U',');
        TurnWheel(120);
        QCOMPARE(Find<QLineEdit>("edAlfa")->text(), QStringLiteral("31"));
        QCOMPARE(ReportTexts().value(19), AlfaLine(QStringLiteral("31")));
        // Two notches back in a single event count as two steps: 31 − 2 = 29.
        TurnWheel(-240);
        QCOMPARE(Find<QLineEdit>("edAlfa")->text(), QStringLiteral("29"));
        TurnWheel(60);  // half a notch does nothing yet
        QCOMPARE(Find<QLineEdit>("edAlfa")->text(), QStringLiteral("29"));
        // The two half notches add up, 60 + 60 = 120, so the remainder of a turn has to be kept
        // between events.
        TurnWheel(60);
        QCOMPARE(Find<QLineEdit>("edAlfa")->text(), QStringLiteral("30"));
        Find<QLineEdit>("edAlfa")->setText(QStringLiteral("90"));
        // A plane turned by 180° is the same plane, so 90 + 1 = 91 is written as 91 − 180 = −89.
        TurnWheel(120);
        QCOMPARE(Find<QLineEdit>("edAlfa")->text(), QStringLiteral("-89"));
    }

    void fitViewCentresTheCircleAtOneScale_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("double-click") << false;
        QTest::newRow("menu item") << true;
    }
    void fitViewCentresTheCircleAtOneScale() {
        QFETCH(bool, byMenu);
        OpenWindow(U',');
        if (byMenu) {
            Find<QAction>("miFitCircle")->trigger();
        } else {
            DoubleClick(QPoint(600, 300));
        }

        const QString scaleText = Find<QLineEdit>("EdScaleX")->text();
        QCOMPARE(Find<QLineEdit>("EdScaleY")->text(), scaleText);
        // Equal scales alone would also hold if the fit had done nothing, since both start at 1,0.
        QVERIFY2(scaleText != QStringLiteral("1,0"), qPrintable(scaleText));
        const ProgramState& state = m_window->State();
        QVERIFY(state.diagramShown);
        QCOMPARE(state.mapping.sx, state.mapping.sy);
        // The mapping uses exactly the number shown in the field, so drawing again from the fields
        // gives the same picture.
        QCOMPARE(state.mapping.sx, static_cast<double>(NumberText::ParseDecimal(scaleText.toStdString())));
        QCOMPARE(Find<IntSpinEdit>("seCenterY")->Value(), 0);

        // The circle's box lies inside the area with its margin; the centre marker is in the middle.
        const int width = Area()->width(), height = Area()->height();
        const ViewMapping& m = state.mapping;
        // Markers reach 4 pixels from their centre and the margin is 10 pixels. At scale 1 the
        // lowest marker would end at 174 + 163 + 4 = 341, past the limit of 349 − 10 = 339, so the
        // default view does not pass these checks.
        QVERIFY(m.SigmaToX(state.results.SigmaMin) - 4 >= 10);
        QVERIFY(m.SigmaToX(state.results.SigmaMax) + 4 <= width - 10);
        QVERIFY(m.TauToY(state.results.R) - 4 >= 10);
        QVERIFY(m.TauToY(-static_cast<long double>(state.results.R)) + 4 <= height - 10);
        QCOMPARE(m.SigmaToX(state.results.Sigma0), width / 2);
        // The circle's centre has τ = 0, so centring it vertically puts the σ axis at half the
        // height.
        QCOMPARE(m.y0, height / 2);
        QCOMPARE(Area()->Picture().pixelColor(width / 2 - 4, height / 2 - 4), Black);
        // The circle fills the height: below τmin's marker there is only its label and the margin.
        QVERIFY2(m.TauToY(-static_cast<long double>(state.results.R)) > height - 40, qPrintable(scaleText));
        QCOMPARE(m_boxes.errors, QStringList{});
    }

    // The pixels follow from the mapping: the pole at σ = 80, τ = 120 is x = 20 + 80 = 100, y =
    // 174 − 120 = 54. The edge row lies 5 pixels off in both directions and must still hit.
    // Without shear three points share σ = 80, τ = 0, and the tip lists them in a fixed order with
    // an empty line between them.
    void tooltipNamesThePointsUnderTheCursor_data() {
        QTest::addColumn<QString>("shear");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("tip");
        QTest::newRow("pole") << QStringLiteral("120") << QPoint(100, 54) << QStringLiteral("Полюс\nσ = 80;  τ = 120");
        QTest::newRow("edge of the pole's marker")
            << QStringLiteral("120") << QPoint(105, 59) << QStringLiteral("Полюс\nσ = 80;  τ = 120");
        QTest::newRow("first inclined plane")
            << QStringLiteral("120") << QPoint(161, 19)
            << QStringLiteral("Наклонная площадка X1 (α = 30°)\nσ = 141,1;  τ = 155,3");
        QTest::newRow("centre") << QStringLiteral("120") << QPoint(210, 174)
                                << QStringLiteral("Центр круга\nσ = 190;  τ = 0");
        QTest::newRow("no shear: pole, σmin and Y plane on one spot")
            << QStringLiteral("0") << QPoint(100, 174)
            << QStringLiteral("Полюс\nσ = 80;  τ = 0\n\nσmin\nσ = 80;  τ = 0\n\nПлощадка Y\nσ = 80;  τ = 0");
    }
    void tooltipNamesThePointsUnderTheCursor() {
        QFETCH(QString, shear);
        QFETCH(QPoint, at);
        QFETCH(QString, tip);
        OpenWindow(U',');
        // Editing the field solves and redraws by itself, so the draw button is not pressed before
        // the tip is asked for.
        Find<QLineEdit>("edTauYX")->setText(shear);
        QCOMPARE(ToolTipAt(at), tip);
    }

    // With "Обозначения" the tooltip names each point as its label does, with the same values.
    void tooltipNamesThePointsByTheirSymbols_data() {
        QTest::addColumn<QString>("shear");
        QTest::addColumn<bool>("threeCircles");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("tip");
        QTest::newRow("pole") << QStringLiteral("120") << false << QPoint(100, 54)
                              << QStringLiteral("P\nσ = 80;  τ = 120");
        QTest::newRow("first inclined plane")
            << QStringLiteral("120") << false << QPoint(161, 19) << QStringLiteral("X1\nσ = 141,1;  τ = 155,3");
        QTest::newRow("centre") << QStringLiteral("120") << false << QPoint(210, 174)
                                << QStringLiteral("σ0\nσ = 190;  τ = 0");
        QTest::newRow("no shear: pole, σmin and Y plane on one spot")
            << QStringLiteral("0") << false << QPoint(100, 174)
            << QStringLiteral("P\nσ = 80;  τ = 0\n\nσmin\nσ = 80;  τ = 0\n\nY\nσ = 80;  τ = 0");
        QTest::newRow("the top of the three circles")
            << QStringLiteral("0") << true << QPoint(170, 24) << QStringLiteral("τmax абс\nσ = 150;  τ = 150");
    }
    void tooltipNamesThePointsByTheirSymbols() {
        QFETCH(QString, shear);
        QFETCH(bool, threeCircles);
        QFETCH(QPoint, at);
        QFETCH(QString, tip);
        OpenWindow(U',');
        Find<QAction>("actionPointLabelsSymbols")->trigger();
        // The action is a switch that is off in this new window, so one trigger turns the three
        // circles on.
        if (threeCircles) Find<QAction>("miThreeCircles")->trigger();
        Find<QLineEdit>("edTauYX")->setText(shear);
        QCOMPARE(ToolTipAt(at), tip);
    }

    void noTooltipAwayFromTheMarkers() {
        OpenWindow(U',');
        QCOMPARE(ToolTipAt(QPoint(250, 120)), QString());
    }

    // Without shear σ1 = 300 and σ2 = 80, both above σ3 = 0: τmax абс = 150 tops the largest circle at
    // σ = 150, the pixel (170, 24), and is named only while the three circles are drawn.
    void tooltipNamesTheAbsoluteMaximumShearOfTheThreeCircles() {
        OpenWindow(U',');
        Find<QLineEdit>("edTauYX")->setText(QStringLiteral("0"));
        const QPoint top(170, 24);
        // Before the switch is on the same pixel must give no tip, which shows that the later tip
        // comes from the three circles.
        QCOMPARE(ToolTipAt(top), QString());

        Find<QAction>("miThreeCircles")->trigger();
        QCOMPARE(ToolTipAt(top), QStringLiteral("τmax абс\nσ = 150;  τ = 150"));
        QCOMPARE(ToolTipAt(top + QPoint(5, 5)), QStringLiteral("τmax абс\nσ = 150;  τ = 150"));

        Find<QAction>("miThreeCircles")->trigger();
        QToolTip::hideText();
        // Hiding a tip takes effect with a delay. Without the wait ToolTipAt could still read the
        // old text.
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(ToolTipAt(top), QString());
    }

    void copyPutsThePictureOnTheClipboard() {
        OpenWindow(U',');
        // An image left on the clipboard earlier could otherwise pass for the copied one.
        QApplication::clipboard()->clear();
        Find<QAction>("miCopyPicture")->trigger();
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), Area()->size());
        // Images in different formats may compare as unequal, so both are brought to one format
        // and only the pixels count.
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), Area()->Picture().convertToFormat(QImage::Format_RGB32));
    }

    void contextMenuOffersFitAndCopy() {
        OpenWindow(U',');
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(400, 200), Area()->mapToGlobal(QPoint(400, 200)));
        QApplication::sendEvent(Area(), &menuEvent);
        auto* menu = Find<QMenu>("pmDiagram");
        QVERIFY(menu->isVisible());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            texts << action->text();
            QVERIFY(action->isEnabled());
        }
        // The comparison covers the order as well as the texts, so an entry added, moved or
        // renamed in the menu has to be changed here too. Separators are skipped above.
        QCOMPARE(texts, (QStringList{
                            QStringLiteral("Вписать круг"), QStringLiteral("Копировать рисунок"),
                            QStringLiteral("Три круга Мора (σ3 = 0)"), QStringLiteral("Повернуть к главным площадкам"),
                            QStringLiteral("Повернуть к площадкам τmax"), QStringLiteral("Анимация поворота")}));
        menu->close();
    }

    // Without a whole diagram the mouse changes nothing and shows no further box.
    void nothingHappensWithoutAWholeDiagram() {
        OpenWindow(U',');
        BreakTheDiagram();
        QVERIFY(!m_window->State().diagramShown);

        // The same gestures change Alfa or the scales in the tests above while the diagram is
        // whole, so unchanged fields here mean that they were ignored.
        Drag(QPoint(161, 19), QPoint(210, 74));
        TurnWheel(120);
        DoubleClick(QPoint(600, 300));
        QCOMPARE(ToolTipAt(QPoint(100, 54)), QString());
        QCOMPARE(Find<QLineEdit>("edAlfa")->text(), QStringLiteral("30"));
        QCOMPARE(Find<QLineEdit>("EdScaleX")->text(), QStringLiteral("1,0"));
        QCOMPARE(Area()->cursor().shape(), Qt::ArrowCursor);

        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(400, 200), Area()->mapToGlobal(QPoint(400, 200)));
        QApplication::sendEvent(Area(), &menuEvent);
        auto* menu = Find<QMenu>("pmDiagram");
        // Fitting and copying need a diagram; the three circles' switch is a setting and stays.
        QVERIFY(!Find<QAction>("miFitCircle")->isEnabled());
        QVERIFY(!Find<QAction>("miCopyPicture")->isEnabled());
        QVERIFY(Find<QAction>("miThreeCircles")->isEnabled());
        menu->close();
        QCOMPARE(m_boxes.errors, QStringList{});
    }

    // The status line follows a change of the mapping under a resting cursor at once.
    void statusLineFollowsTheDiagramUnderARestingCursor_data() {
        QTest::addColumn<DiagramChange>("change");
        QTest::newRow("fit by double-click") << DiagramChange::FitByDoubleClick;
        QTest::newRow("fit by the menu") << DiagramChange::FitByMenu;
        QTest::newRow("a new scale drawn") << DiagramChange::NewScaleDrawn;
        QTest::newRow("the origin stepped") << DiagramChange::OriginStepped;
    }
    void statusLineFollowsTheDiagramUnderARestingCursor() {
        QFETCH(DiagramChange, change);
        OpenWindow(U',');
        // This pixel is far from the circle, so the double-click fits the view and does not grab a
        // point.
        const QPoint at(603, 297);
        RestMouseAt(at);
        const QString before = StatusLine();
        QCOMPARE(before, ReadoutAt(at));
        switch (change) {
        case DiagramChange::FitByDoubleClick: DoubleClick(at); break;
        case DiagramChange::FitByMenu: Find<QAction>("miFitCircle")->trigger(); break;
        case DiagramChange::NewScaleDrawn:
            Find<QLineEdit>("EdScaleX")->setText(QStringLiteral("2"));
            Find<QPushButton>("BitBtn1")->click();
            break;
        case DiagramChange::OriginStepped: Find<IntSpinEdit>("seCenterX")->stepBy(1); break;
        }
        // ReadoutAt follows the current mapping, so the next comparison alone would also pass if
        // the change had left the mapping as it was.
        QVERIFY(StatusLine() != before);
        QCOMPARE(StatusLine(), ReadoutAt(at));
        QCOMPARE(m_boxes.errors, QStringList{});
    }

    // A readout written because the diagram changed never opens a box; once the cursor has left the
    // paint area, the status line stays as it was.
    void statusLineFollowsQuietlyAndOnlyOverTheDiagram() {
        OpenWindow(U',');
        RestMouseAt(QPoint(123, 71));
        Find<QLineEdit>("EdScaleX")->setText(QStringLiteral("0"));
        Find<QPushButton>("BitBtn1")->click();
        // With a scale of 0 the pixel cannot be turned into σ and τ, so the line keeps only its
        // pixel part.
        QCOMPARE(StatusLine(), QStringLiteral("X = 123;  Y = 71"));
        QCOMPARE(m_boxes.errors, QStringList{});

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Area(), &leave);
        // A valid scale would bring σ and τ back if the cursor were still over the area, so the
        // unchanged line shows that the Leave event stopped the updates.
        Find<QLineEdit>("EdScaleX")->setText(QStringLiteral("1"));
        Find<QPushButton>("BitBtn1")->click();
        QCOMPARE(StatusLine(), QStringLiteral("X = 123;  Y = 71"));
    }

    // A solve whose drawing overflows leaves the fit as the way out: it stays offered and works.
    void fitWorksWhenTheDrawingOverflowed() {
        OpenWindow(U',');
        // The edit alone triggers the solve and the drawing. The results exist afterwards, but the
        // diagram does not, which is why solved and diagramShown differ.
        Find<QLineEdit>("edSigmaX")->setText(QStringLiteral("1E20"));
        QCOMPARE(m_boxes.TakeErrors(), QStringList{QStringLiteral("Invalid floating point operation.")});
        QVERIFY(m_window->State().solved);
        QVERIFY(!m_window->State().diagramShown);
        ShowContextMenu();
        // Fitting needs only solved results, while copying needs a drawn picture. After
        // BreakTheDiagram both are disabled.
        QVERIFY(Find<QAction>("miFitCircle")->isEnabled());
        QVERIFY(!Find<QAction>("miCopyPicture")->isEnabled());
        Find<QMenu>("pmDiagram")->close();

        DoubleClick(QPoint(400, 200));
        QVERIFY(m_window->State().diagramShown);
        QCOMPARE(Find<QLineEdit>("EdScaleX")->text(), Find<QLineEdit>("EdScaleY")->text());
        QCOMPARE(m_boxes.errors, QStringList{});
    }

    // A drag whose redraw fails (σx emptied after the last drawing, which an empty field does not
    // redraw) shows the error once and lets go of the point.
    void dragEndsWhenItsRedrawFails() {
        OpenWindow(U',');
        Find<QLineEdit>("edSigmaX")->clear();
        QVERIFY(m_window->State().diagramShown);
        // The last drawing is still whole, so the marker can be grabbed although σx is already
        // empty.
        QTest::mousePress(Area(), Qt::LeftButton, Qt::NoModifier, QPoint(161, 19));
        QTest::mouseMove(Area(), QPoint(190, 40));
        // The first move has already failed and ended the drag, so this one must not add a second
        // error to the list checked below.
        QTest::mouseMove(Area(), QPoint(210, 74));
        QTest::mouseRelease(Area(), Qt::LeftButton, Qt::NoModifier, QPoint(210, 74));
        QCOMPARE(m_boxes.TakeErrors(), QStringList{QStringLiteral("'' is not a valid floating point value.")});
        QCOMPARE(Area()->cursor().shape(), Qt::ArrowCursor);
    }
};

// Widgets, the clipboard and tooltips need a QApplication, which this macro creates. The moc file
// is included below because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(DiagramMouseTest)
#include "diagram_mouse_test.moc"
