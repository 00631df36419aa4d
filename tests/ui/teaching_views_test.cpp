/*
 * Drives a real main window through its actions, fields, mouse and wheel, and checks that the
 * stress element and the solution text stay in step with the calculation. Each test starts from a
 * window opened in init() and closed in cleanup(), so the default input is in place whenever a
 * test begins. Changes enter through the main window; the results are then read back from the
 * element's labels, the report's lines and the solution's lines and compared with one another or
 * with fixed texts. Message boxes are recorded in m_boxes, and a test that provokes one takes it
 * from there and counts it. The element and the solution window are made only on request, so a
 * test has to switch them on before looking them up.
 */
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QWheelEvent>
#include <QtTest>

#include "core/calculation_solution.h"
#include "core/number_text.h"
#include "core/solution_steps.h"
#include "core/stress_element.h"
#include "tests/ui/window_test_support.h"
#include "ui/platform/form_activation_watcher.h"
#include "ui/teaching/solution_window.h"
#include "ui/un_more.h"
#include "ui/widgets/element_view.h"
#include "ui/widgets/lines_view.h"
#include "ui/widgets/paint_area.h"
#include "ui/widgets/picture_view.h"
#include "ui/window_settings.h"

using namespace tensora;

namespace {

// What turns α on the main window.
enum class AlfaChange { Typed, Wheel, Drag };

}  // namespace

// Lets the data table of elementFollowsTheAngle carry the enum in a QVariant through addColumn and
// QFETCH. The macro has to stand at global scope, outside the unnamed namespace, and before the
// first use of the type as a column.
Q_DECLARE_METATYPE(AlfaChange)

// The element at α and the solution step by step beside the main window with the default input
// (σx = 300, σy = 80, τyx = 120, α = 30).
class TeachingViewsTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private:
    // The action has to be checked before the lookup, because the view does not exist until it is
    // first asked for. If the action is already checked, setChecked changes nothing and the same
    // view is returned.
    ElementView* ShowElement() {
        Find<QAction>("miElementView")->setChecked(true);
        return Find<ElementView>("ElementView");
    }
    // The text of the element's label that begins with `name`, as "σx1 = 141,1".
    static QString Label(const ElementView& view, const QString& name) {
        // Needs a view with a state: Drawing() is an optional and is dereferenced here without a
        // check. The " = " is part of the prefix, so that asking for "σx" cannot match "σx1 =
        // 141,1 МПа".
        for (const ElementLabel& label : view.Drawing()->labels) {
            const QString text = QString::fromStdString(label.text);
            if (text.startsWith(name + QStringLiteral(" = "))) return text;
        }
        // A name without a label gives a null string, which fails the comparison with the expected
        // text in the calling test.
        return QString();
    }
    // "SigmaX1 = 141,1;  SigmaY1 = 238,9" → "141,1".
    QString ReportValue(int line, int piece) {
        // The line counts from 1 as in the printed report, the piece from 0. For the principal
        // planes ReportValue(23, 1) reads "SigmaX1 = 352,8;  SigmaY1 = 27,21", splits it at the
        // semicolon with its two spaces, takes "SigmaY1 = 27,21" and keeps what follows the first
        // " = ": "27,21".
        const QString text = ReportLines(*m_window).at(line - 1);
        return text.split(QStringLiteral(";  ")).at(piece).section(QStringLiteral(" = "), 1);
    }
    QStringList SolutionLines(SolutionWindow& window) { return FindChild<LinesView>(window, "teSolution")->Lines(); }
    // The lines the solution window must show for the main window's state.
    QStringList ExpectedSolution() {
        // Builds the text with the core's own step builder from the window's current state, so the
        // comparison shows that the window is up to date, not that the wording is right; the
        // literal lines in solutionWindowFollowsTheMainWindow pin some of the wording. The angle
        // goes in as the field's text, not as a number from the state. Use it only while there is
        // a solution: without one the window shows a single note instead.
        const SolveOutcome outcome{false, m_window->State().results};
        QStringList lines;
        const std::string alfa = Find<QLineEdit>("edAlfa")->text().toStdString();
        const SolutionOptions options = SolutionOptionsFor(m_window->Session().Content(), m_window->State().settings);
        for (const std::string& line : SolutionSteps::LineTexts(SolutionSteps::Build(outcome, alfa, options)))
            lines << QString::fromStdString(line);
        return lines;
    }
    QString Alfa() { return Find<QLineEdit>("edAlfa")->text(); }

private slots:
    // Qt Test calls this before every test function and again for every data row, so rows cannot
    // influence one another through the window.
    void init() { OpenMainWindow(m_window, m_boxes); }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    void viewMenuComesAfterAnalysis() {
        QStringList menus;
        for (const QAction* action : m_window->menuBar()->actions()) menus << action->text();
        // The whole menu bar is compared, so adding, renaming or moving any menu has to be
        // reflected here.
        QCOMPARE(menus, (QStringList{QStringLiteral("Файл"), QStringLiteral("Правка"), QStringLiteral("Настройки"),
                                     QStringLiteral("Анализ"), QStringLiteral("Вид"), QStringLiteral("Справка"),
                                     QStringLiteral("Выход")}));
        QVERIFY(!Find<QAction>("miElementView")->isChecked());
        // Nothing is made before it is asked for: the window starts as it always did.
        QVERIFY(m_window->findChild<ElementView*>() == nullptr);
        QVERIFY(m_window->findChild<SolutionWindow*>() == nullptr);
        QVERIFY(Find<PictureView>("Image1")->isVisible());
    }

    void elementTakesTheIllustrationsPlace() {
        auto* illustration = Find<PictureView>("Image1");
        // Both geometries are taken before the switch; afterwards they show that the element fills
        // exactly the illustration's area and that the diagram has not moved.
        const QRect illustrationGeometry = illustration->geometry();
        const QRect diagramGeometry = Find<PaintArea>("PB")->geometry();

        ElementView* view = ShowElement();
        QVERIFY(view->isVisible());
        QVERIFY(!illustration->isVisible());
        QCOMPARE(view->parentWidget(), Find<QSplitter>("Splitter2"));
        QCOMPARE(view->geometry(), illustrationGeometry);
        QCOMPARE(Find<PaintArea>("PB")->geometry(), diagramGeometry);
        QVERIFY(view->Note().isEmpty());
        // With a mean of 190 and a half difference of 110, σx1 = 190 + 110·cos 60° − 120·sin 60° =
        // 141,1 and τy1x1 = 110·sin 60° + 120·cos 60° = 155,3.
        QCOMPARE(Label(*view, QStringLiteral("σx1")), QStringLiteral("σx1 = 141,1 МПа"));
        QCOMPARE(Label(*view, QStringLiteral("τy1x1")), QStringLiteral("τy1x1 = 155,3 МПа"));

        Find<QAction>("miElementView")->setChecked(false);
        QVERIFY(!view->isVisible());
        QVERIFY(illustration->isVisible());
        QCOMPARE(illustration->geometry(), illustrationGeometry);
        QCOMPARE(Find<PaintArea>("PB")->geometry(), diagramGeometry);
    }

    // On at the last exit: the settings turn the view on before the window first shows, as at start-up. It opens
    // in the illustration's place at the illustration's height, and keeps it when turned off and on.
    void elementOpensAtItsHeightWhenRestored() {
        // The fixture's window serves as the reference: it was opened without the element, so its
        // illustration has the geometry the restarted window must reproduce.
        const QRect illustrationGeometry = Find<PictureView>("Image1")->geometry();
        TForm1 restarted;
        WindowSettings settings = restarted.Settings();
        settings.elementView = true;
        // Has to come before show(): the case under test is a view that is switched on while the
        // window has not yet been laid out on screen.
        restarted.ApplySettings(settings);
        restarted.show();
        QVERIFY(QTest::qWaitForWindowExposed(&restarted));
        auto* view = FindChild<ElementView>(restarted, "ElementView");
        auto* illustration = FindChild<PictureView>(restarted, "Image1");
        QVERIFY(view->isVisible());
        QCOMPARE(view->geometry(), illustrationGeometry);
        // Grabbing forces a paint, after which every label of the drawing must have a place.
        view->grab();
        QCOMPARE(view->LabelPlaces().size(), view->Drawing()->labels.size());

        auto* toggle = FindChild<QAction>(restarted, "miElementView");
        toggle->setChecked(false);
        QVERIFY(illustration->isVisible());
        QCOMPARE(illustration->geometry(), illustrationGeometry);
        toggle->setChecked(true);
        QVERIFY(!illustration->isVisible());
        QCOMPARE(view->geometry(), illustrationGeometry);
    }

    void elementFollowsTheAngle_data() {
        QTest::addColumn<AlfaChange>("change");
        QTest::addColumn<QString>("alfa");
        // The wheel row is one notch up from the default 30, hence 31. The drag row ends at the
        // τmax point, whose exact angle is 21,2552…, and the field then holds 21,3.
        QTest::newRow("typed") << AlfaChange::Typed << QStringLiteral("0");
        QTest::newRow("wheel") << AlfaChange::Wheel << QStringLiteral("31");
        QTest::newRow("drag") << AlfaChange::Drag << QStringLiteral("21,3");
    }
    void elementFollowsTheAngle() {
        QFETCH(AlfaChange, change);
        QFETCH(QString, alfa);
        ElementView* view = ShowElement();
        auto* area = Find<PaintArea>("PB");
        switch (change) {
        case AlfaChange::Typed: Find<QLineEdit>("edAlfa")->setText(alfa); break;
        case AlfaChange::Wheel: {
            const QPointF at(400, 200);
            // An angle delta of 120 is one notch of an ordinary mouse wheel.
            QWheelEvent wheel(at, area->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(area, &wheel);
            break;
        }
        case AlfaChange::Drag: {
            // From the first inclined point to τmax, as the diagram's own tests do.
            QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(161, 19));
            QTest::mouseMove(area, QPoint(185, 45));
            QTest::mouseMove(area, QPoint(210, 74));
            // Checked before the release, so an implementation that updated the field or the
            // element only at the end of the drag would fail here.
            QCOMPARE(Alfa(), alfa);
            // While the button is held the element has turned already.
            QCOMPARE(Label(*view, QStringLiteral("σx1")),
                     QStringLiteral("σx1 = ") + ReportValue(23, 0) + QStringLiteral(" МПа"));
            QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(210, 74));
            break;
        }
        }
        QCOMPARE(Alfa(), alfa);
        QCOMPARE(Label(*view, QStringLiteral("σx1")),
                 QStringLiteral("σx1 = ") + ReportValue(23, 0) + QStringLiteral(" МПа"));
        QCOMPARE(Label(*view, QStringLiteral("σy1")),
                 QStringLiteral("σy1 = ") + ReportValue(23, 1) + QStringLiteral(" МПа"));
        QCOMPARE(Label(*view, QStringLiteral("τy1x1")),
                 QStringLiteral("τy1x1 = ") + ReportValue(26, 0) + QStringLiteral(" МПа"));
        QCOMPARE(Label(*view, QStringLiteral("α")), QStringLiteral("α = ") + alfa + QStringLiteral("°"));
    }

    // Near the principal planes the shears' arrows are short and their labels would sit on the normal stresses'. The
    // labels name their unit: the longest symbol and the longest values of a conversion find room too.
    void labelsDoNotCoverOneAnother_data() {
        QTest::addColumn<QString>("alfa");
        QTest::addColumn<QByteArray>("conversion");
        // 66,32 and -23,74 lie close to the principal planes of the default state, at 66,2552° and
        // −23,7448°, where the shear is almost zero. The seven angles with three units each give
        // 21 rows.
        for (const char* alfa : {"0", "30", "66,32", "75", "-45", "90", "-23,74"}) {
            QTest::newRow(alfa) << alfa << QByteArray();
            QTest::addRow("%s in кгс/см²", alfa) << alfa << QByteArray("actionConvertToKgfPerCm2");
            QTest::addRow("%s in psi", alfa) << alfa << QByteArray("actionConvertToPsi");
        }
    }
    void labelsDoNotCoverOneAnother() {
        QFETCH(QString, alfa);
        QFETCH(QByteArray, conversion);
        ElementView* view = ShowElement();
        // An empty conversion leaves the values in the unit the window starts with.
        if (!conversion.isEmpty()) Find<QAction>(conversion.constData())->trigger();
        Find<QLineEdit>("edAlfa")->setText(alfa);
        view->grab();
        const std::vector<QRectF>& places = view->LabelPlaces();
        // Equal counts ensure that no label was left out to make room for the others; only then do
        // the pairs below mean anything.
        QCOMPARE(places.size(), view->Drawing()->labels.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Each pair is tested once. QRectF::intersects needs a common area, so labels that
            // merely touch at an edge pass.
            for (std::size_t j = i + 1; j < places.size(); ++j) QVERIFY(!places[i].intersects(places[j]));
        }
    }

    // The angle is written to the last digit, so that the planes are the special planes exactly.
    void turnsToTheSpecialPlanes_data() {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("alfa");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("shear");
        // The radius is √(110² + 120²) = 162,8, so the principal stresses are 190 + 162,8 = 352,8
        // and 190 − 162,8 = 27,21. The angle is −½·arctan(120 / 110) = −23,7448°; the planes of
        // the extreme shear lie 45° further, at 21,2552°, where both normal stresses equal the
        // mean, 190.
        QTest::newRow("principal planes")
            << QByteArray("miTurnToPrincipal") << QStringLiteral("-23,7447764609995779")
            << QStringLiteral("SigmaX1 = 352,8;  SigmaY1 = 27,21") << QStringLiteral("TauY1X1 = 0;  TauX1Y1 = 0");
        QTest::newRow("planes of the extreme shear")
            << QByteArray("miTurnToShear") << QStringLiteral("21,2552235390004221")
            << QStringLiteral("SigmaX1 = 190;  SigmaY1 = 190") << QStringLiteral("TauY1X1 = 162,8;  TauX1Y1 = -162,8");
    }
    void turnsToTheSpecialPlanes() {
        QFETCH(QByteArray, action);
        QFETCH(QString, alfa);
        QFETCH(QString, normal);
        QFETCH(QString, shear);
        ElementView* view = ShowElement();
        auto* turn = Find<QAction>(action.constData());
        // The diagram's and the element's context menus must hold the same action object, so one
        // trigger covers both.
        QVERIFY(Find<QMenu>("pmDiagram")->actions().contains(turn));
        QVERIFY(Find<QMenu>("pmElement")->actions().contains(turn));
        turn->trigger();
        // The long fraction matters: at a rounded −23,7 the shear would still be about 0,25, and
        // the report could not show TauY1X1 = 0.
        QCOMPARE(Alfa(), alfa);
        const QStringList report = ReportLines(*m_window);
        QCOMPARE(report.at(22), normal);
        QCOMPARE(report.at(25), shear);
        QCOMPARE(Label(*view, QStringLiteral("τy1x1")),
                 QStringLiteral("τy1x1 = ") + ReportValue(26, 0) + QStringLiteral(" МПа"));
    }

    // σx = σy with τ = 0 is a state like any other for the element: every plane is principal, one stress on all
    // four faces. Without a state the view shows its note alone, never an element of an earlier state.
    void elementShowsNoStateButTheCalculations() {
        ElementView* view = ShowElement();

        DrawStresses(*m_window, QStringLiteral("50"), QStringLiteral("50"), QStringLiteral("0"));
        // Equal normal stresses without shear are solved with one information box, not an error.
        QCOMPARE(m_boxes.TakeInformation().size(), 1);
        QVERIFY(view->Note().isEmpty());
        QVERIFY(view->Drawing().has_value());
        QCOMPARE(Label(*view, QStringLiteral("σx1")), QStringLiteral("σx1 = 50 МПа"));
        QCOMPARE(Label(*view, QStringLiteral("σy1")), QStringLiteral("σy1 = 50 МПа"));
        QCOMPARE(Label(*view, QStringLiteral("τy1x1")), QStringLiteral("τy1x1 = 0 МПа"));
        // A zero shear keeps its label but gets no arrows, which leaves one normal arrow for each
        // of the four faces.
        QCOMPARE(view->Drawing()->arrows.size(), 4u);
        for (const ElementArrow& arrow : view->Drawing()->arrows) QCOMPARE(arrow.stress, ElementStress::Normal);
        // With a radius of zero there is no particular plane to turn to and nothing would change
        // with the angle, so these actions are disabled.
        for (const char* name : {"miTurnToPrincipal", "miTurnToShear", "miAnimateAlfa"})
            QVERIFY(!Find<QAction>(name)->isEnabled());

        // The empty σx makes the calculation fail with one error box.
        DrawStresses(*m_window, QString(), QStringLiteral("50"), QStringLiteral("0"));
        QCOMPARE(m_boxes.TakeErrors().size(), 1);
        QCOMPARE(view->Note(), QStringLiteral("нет решения"));
        QVERIFY(!view->Drawing().has_value());
        // Painting without a state must also drop the label places of the drawing before it.
        view->grab();
        QVERIFY(view->LabelPlaces().empty());

        // A valid input brings the element back and enables the action again; α has stayed 30,
        // hence 141,1 once more.
        DrawStresses(*m_window, QStringLiteral("300"), QStringLiteral("80"), QStringLiteral("120"));
        QVERIFY(view->Note().isEmpty());
        QCOMPARE(Label(*view, QStringLiteral("σx1")), QStringLiteral("σx1 = 141,1 МПа"));
        QVERIFY(Find<QAction>("miTurnToPrincipal")->isEnabled());
    }

    void solutionWindowFollowsTheMainWindow() {
        QVERIFY(m_window->findChild<SolutionWindow*>() == nullptr);
        Find<QAction>("miSolutionSteps")->trigger();
        auto* window = Find<SolutionWindow>("SolutionWindow");
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowType(), Qt::Tool);
        QCOMPARE(window->windowTitle(), QStringLiteral("Решение по шагам"));
        QVERIFY(!window->isModal());
        // The window must not count as a form for the activation tracking. Its windowHandle()
        // exists only once it has been shown, so this check has to follow the trigger.
        QCOMPARE(FormActivationWatcher::Classify(window->windowHandle(), m_window.get()),
                 ActivationTracker::FormKind::None);
        // A second request must reuse the window that is already there.
        Find<QAction>("miSolutionSteps")->trigger();
        QCOMPARE(m_window->findChildren<SolutionWindow*>().size(), 1);

        auto* text = FindChild<LinesView>(*window, "teSolution");
        QCOMPARE(text->font().family(), Find<QTextEdit>("RES")->font().family());
        QCOMPARE(text->font().pixelSize(), Find<QTextEdit>("RES")->font().pixelSize());
        QCOMPARE(SolutionLines(*window), ExpectedSolution());

        Find<QLineEdit>("edAlfa")->setText(QStringLiteral("45"));
        QCOMPARE(SolutionLines(*window), ExpectedSolution());

        // A unit chosen and a material edited reach the solution at once, without a recalculation.
        Find<QAction>("actionUnitKPa")->trigger();
        // Choosing a unit renames it without converting: 300 and 80 stay as they are and only the
        // symbol becomes кПа.
        QVERIFY(SolutionLines(*window).contains(QStringLiteral("1. σ0 = (σx + σy) / 2 = (300 + 80) / 2 = 190 кПа")));
        // The σ3 in the line expected below is 0, the stress out of the plane, because both
        // stresses in the plane, 352,8 and 27,21, are positive. The difference of 352,8 exceeds
        // the new limit of 100, so the condition is reported as not met.
        m_window->EditMaterial({"100", "100", "0,3"});
        QVERIFY(SolutionLines(*window).contains(
            QStringLiteral("17. σэкв III = σ1 − σ3 = 352,8 − 0 = 352,8 кПа > [σр] = 100 кПа: не выполняется")));
        QCOMPARE(SolutionLines(*window), ExpectedSolution());

        DrawStresses(*m_window, QString(), QStringLiteral("80"), QStringLiteral("120"));
        QCOMPARE(m_boxes.TakeErrors().size(), 1);
        // The steps of the last solved state must be gone entirely, leaving the note as the only
        // line.
        QCOMPARE(SolutionLines(*window), QStringList{QStringLiteral("нет решения")});
    }

    // A pasted NUL ends the angle field's text for the recalculation; the views read the same text.
    void viewsReadTheAngleAsTheRecalculationDoes() {
        ShowElement();
        Find<QAction>("miSolutionSteps")->trigger();
        auto* window = Find<SolutionWindow>("SolutionWindow");
        // The field itself keeps the NUL and the "x" after it; the report, the solution and the
        // animation's start must all take the angle as 45.
        Find<QLineEdit>("edAlfa")->setText(QStringLiteral("45") + QChar(u'\0') + QStringLiteral("x"));
        QCOMPARE(ReportLines(*m_window).at(19), QStringLiteral("Наклонная площадка с углом Alfa = 45 град: "));
        QVERIFY(SolutionLines(*window).at(1).endsWith(QStringLiteral("α = 45°")));
        Find<QAction>("miAnimateAlfa")->trigger();
        // The text can only change if the animation managed to read its starting angle from this
        // field.
        QTRY_VERIFY(Alfa() != QStringLiteral("45") + QChar(u'\0') + QStringLiteral("x"));
        // Stops the animation before the window is closed.
        QTest::keyClick(Find<QLineEdit>("edAlfa"), Qt::Key_Escape);
    }

    // A key stops the animation and is not typed; so does a click, which goes no further.
    void animationStopsAtAKeyOrAClick_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("key") << true;
        QTest::newRow("click") << false;
    }
    void animationStopsAtAKeyOrAClick() {
        QFETCH(bool, byKey);
        ElementView* view = ShowElement();
        auto* alfa = Find<QLineEdit>("edAlfa");
        alfa->setFocus();
        Find<QAction>("miAnimateAlfa")->trigger();
        QTRY_VERIFY(Alfa() != QStringLiteral("30"));
        // Waiting until the angle has passed 32, from a start of 30, makes sure that the animation
        // is well under way before it is interrupted.
        QTRY_VERIFY(NumberText::ParseDecimal(Alfa().toStdString()) > 32);
        if (byKey) {
            QTest::keyClick(alfa, Qt::Key_5);
        } else {
            QTest::mouseClick(Find<QPushButton>("BitBtn1"), Qt::LeftButton);
        }
        const QString stoppedAt = Alfa();
        // Gives an animation that was still running time to change the field.
        QTest::qWait(100);
        QCOMPARE(Alfa(), stoppedAt);
        // The element and the report must agree on the angle the animation stopped at, not on an
        // earlier frame.
        QCOMPARE(Label(*view, QStringLiteral("σx1")),
                 QStringLiteral("σx1 = ") + ReportValue(23, 0) + QStringLiteral(" МПа"));
        // The next key is typed again.
        alfa->setText(QStringLiteral("3"));
        // setText leaves the cursor at the end, so the 5 is appended to the 3 and gives 35.
        QTest::keyClick(alfa, Qt::Key_5);
        QCOMPARE(Alfa(), QStringLiteral("35"));
    }

    // Every frame is a recalculation; the first that fails stops the animation with its one box.
    void failingFrameStopsWithOneBox() {
        Find<QAction>("miAnimateAlfa")->trigger();
        // The scale becomes unreadable only after the animation has started, so the failure meets
        // a running animation.
        Find<QLineEdit>("EdScaleX")->setText(QStringLiteral("x"));
        // The list is only looked at here, since the macro evaluates its expression repeatedly;
        // TakeErrors would empty it.
        QTRY_COMPARE(m_boxes.errors.size(), 1);
        const QString stoppedAt = Alfa();
        QTest::qWait(100);
        // Counted again after the wait: further failing frames would have added more boxes by now.
        QCOMPARE(m_boxes.TakeErrors().size(), 1);
        QCOMPARE(Alfa(), stoppedAt);
    }
};

// Creates the QApplication and runs the private slots. The .moc include below is needed because
// the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TeachingViewsTest)

#include "teaching_views_test.moc"
