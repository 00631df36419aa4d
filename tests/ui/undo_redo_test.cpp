#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <functional>
#include <utility>
#include <vector>

#include "core/calculation_file.h"
#include "tests/ui/window_test_support.h"
#include "ui/qtcore/calculation_file_json.h"
#include "ui/un_more.h"
#include "ui/un_options.h"
#include "ui/widgets/int_spin_edit.h"
#include "ui/widgets/paint_area.h"

using namespace tensora;

namespace QTest {
template <>
char* toString(const std::string& text) {
    return qstrdup(text.c_str());
}
}  // namespace QTest

namespace {

// What the user sees of the calculation: what the file would hold, the main window's fields and its title's mark.
struct Seen {
    Calculation calculation;
    QStringList fields;
    bool modified = false;
    friend bool operator==(const Seen&, const Seen&) = default;
};

}  // namespace

// Undo and redo of the whole calculation, driven by the keyboard as the user drives them: the default input
// (300, 80, 120, 30) on the 719 × 349 paint area, whose first purple marker is at (161, 19).
class UndoRedoTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private:
    QWidget& StressGroup() { return *Find<QWidget>("GroupBox1"); }
    QLineEdit* MainField(const char* name) { return FindChild<QLineEdit>(*Find<QWidget>("Splitter1"), name); }
    QString Alfa() { return MainField("edAlfa")->text(); }
    QString SigmaX() { return MainField("edSigmaX")->text(); }
    QAction* Action(const char* name) { return Find<QAction>(name); }
    PaintArea* Area() { return Find<PaintArea>("PB"); }

    // The focus where a click would put it, its window active.
    static void Focus(QWidget* widget) {
        QWidget* window = widget->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        widget->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), widget);
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QTest::keyClick(focus, key, modifiers);
        QCoreApplication::processEvents();
    }
    static void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    static void Redo() { Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    static void RedoByY() { Press(Qt::Key_Y, Qt::ControlModifier); }
    // Typed at the end of the field, which takes the focus first.
    static void Type(QWidget* field, const QString& text) {
        Focus(field);
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, text);
        QCoreApplication::processEvents();
    }
    static void Click(QWidget* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(Area(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(Area(), (from + to) / 2);
        QTest::mouseMove(Area(), to);
        QTest::mouseRelease(Area(), Qt::LeftButton, Qt::NoModifier, to);
        QCoreApplication::processEvents();
    }
    void TurnWheel(int eighthsOfADegree) {
        const QPointF at(400, 200);
        QWheelEvent wheel(at, Area()->mapToGlobal(at), QPoint(), QPoint(0, eighthsOfADegree), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Area(), &wheel);
        QCoreApplication::processEvents();
    }
    // Chosen with the mouse from the first menu that holds it.
    void Trigger(const char* name) {
        QAction* action = Action(name);
        QMenu* menu = nullptr;
        for (QObject* holder : action->associatedObjects()) {
            menu = qobject_cast<QMenu*>(holder);
            if (menu != nullptr) break;
        }
        QVERIFY(menu != nullptr);
        menu->popup(m_window->mapToGlobal(QPoint(300, 100)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        QCoreApplication::processEvents();
    }
    // Runs the menu item and answers its dialog once it is up.
    void AnswerDialog(const char* action, const std::function<void(QDialog&)>& answer) {
        bool answered = false;
        QTimer waiting;
        connect(&waiting, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || answered) return;
            answered = true;
            answer(*dialog);
        });
        waiting.start(10);
        Trigger(action);
        QVERIFY(answered);
    }
    LimitTexts Material() { return m_window->CurrentCalculation().material; }
    Seen Shown() {
        QStringList fields;
        for (const char* name : {"edSigmaX", "edSigmaY", "edTauYX", "edAlfa", "EdScaleX", "EdScaleY"})
            fields << MainField(name)->text();
        for (const char* name : {"seCenterX", "seCenterY"}) fields << QString::number(Find<IntSpinEdit>(name)->Value());
        return {m_window->CurrentCalculation(), fields, m_window->isWindowModified()};
    }
    // The calculation kept in a file and opened, so that the title marks every change.
    void OpenAFile() {
        const QString path = m_folder.filePath(QStringLiteral("undo.tensora"));
        QVERIFY(!CalculationJson::Save(path, m_window->CurrentCalculation(), U',').has_value());
        QVERIFY(m_window->Document().Open(path));
    }

    QTemporaryDir m_folder;

private slots:
    void init() { OpenMainWindow(m_window, m_boxes); }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    void aDragOfAlfaIsUndoneFromTheFieldHoldingTheFocus() {
        Focus(MainField("edSigmaX"));
        Drag(QPoint(161, 19), QPoint(210, 74));
        const QString dragged = Alfa();
        QVERIFY(dragged != QStringLiteral("30"));
        QCOMPARE(QApplication::focusWidget(), MainField("edSigmaX"));

        Undo();
        QCOMPARE(Alfa(), QStringLiteral("30"));
        QCOMPARE(ReportLines(*m_window).value(19), QStringLiteral("Наклонная площадка с углом Alfa = 30 град: "));
        Redo();
        QCOMPARE(Alfa(), dragged);
        Undo();
        RedoByY();
        QCOMPARE(Alfa(), dragged);
    }

    void typingAndASnapAreUndoneInTurn() {
        Type(MainField("edSigmaX"), QStringLiteral("5"));
        QCOMPARE(SigmaX(), QStringLiteral("3005"));
        Focus(MainField("edSigmaY"));
        Trigger("miTurnToPrincipal");
        const QString snapped = Alfa();
        QVERIFY(snapped != QStringLiteral("30"));

        Undo();
        QCOMPARE(Alfa(), QStringLiteral("30"));
        QCOMPARE(SigmaX(), QStringLiteral("3005"));
        Undo();
        QCOMPARE(SigmaX(), QStringLiteral("300"));
        QVERIFY(!Action("actionUndo")->isEnabled());
        Redo();
        QCOMPARE(SigmaX(), QStringLiteral("3005"));
        QCOMPARE(Alfa(), QStringLiteral("30"));
        Redo();
        QCOMPARE(Alfa(), snapped);
        QVERIFY(!Action("actionRedo")->isEnabled());
    }

    // Inside the field whose typing is the open step, the keys undo and redo the typing itself; typed back to where
    // it began, the calculation has no step of it. A stress field, a spin field and a tool window's field.
    void theKeysInsideAFieldUndoItsOwnTyping_data() {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("text");
        QTest::newRow("stress field") << QString() << QString() << "edSigmaX"
                                      << "300";
        QTest::newRow("origin") << QString() << QString() << "seCenterX"
                                << "20";
        QTest::newRow("spatial field") << "miSpatialState"
                                       << "SpatialWindow"
                                       << "edSigmaZ"
                                       << "-65";
    }
    void theKeysInsideAFieldUndoItsOwnTyping() {
        QFETCH(QString, opening);
        QFETCH(QString, windowName);
        QFETCH(QString, fieldName);
        QFETCH(QString, text);
        // The draw button changes nothing the file holds: no step.
        Click(Find<QPushButton>("BitBtn1"));
        QVERIFY(!Action("actionUndo")->isEnabled());
        if (!opening.isEmpty()) Trigger(qPrintable(opening));
        const QWidget& window = windowName.isEmpty() ? *m_window : *Find<QWidget>(qPrintable(windowName));
        auto* field = FindChild<QWidget>(window, qPrintable(fieldName));
        const auto shownText = [field] {
            auto* edit = qobject_cast<QLineEdit*>(field);
            return edit != nullptr ? edit->text() : FindChild<QLineEdit>(*field, "qt_spinbox_lineedit")->text();
        };
        const Seen before = Shown();
        // Two edits of the field, which undoes them one by one where the history would undo both at once.
        Type(field, QStringLiteral("5"));
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClicks(field, QStringLiteral("1"));
        QCoreApplication::processEvents();
        QCOMPARE(shownText(), "1" + text + "5");
        Undo();
        QCOMPARE(shownText(), text + "5");
        Undo();
        QCOMPARE(shownText(), text);
        QVERIFY(Shown() == before);
        QCOMPARE(Action("actionUndo")->isEnabled(), !opening.isEmpty());
        Redo();
        QCOMPARE(shownText(), text + "5");
        RedoByY();
        QCOMPARE(shownText(), "1" + text + "5");
        QVERIFY(!(Shown() == before));
        // Once the focus has left, the field's step is closed: the keys undo it as a whole from the history.
        Focus(Find<QPushButton>("BitBtn1"));
        Focus(field);
        Undo();
        QCOMPARE(shownText(), text);
        QVERIFY(Shown() == before);
        QVERIFY(Action("actionRedo")->isEnabled());
    }

    // The keys reach the history from fields with nothing to undo and from the tool windows' fields.
    void theKeysReachTheHistoryFromEveryWindow() {
        Trigger("miThreeCircles");
        Trigger("miStrengthCheck");
        QWidget* strength = Find<QWidget>("StrengthWindow");
        Type(FindChild<QLineEdit>(*strength, "edAllowableTension"), QStringLiteral("0"));
        QCOMPARE(Material().allowableTension, "1600");
        Trigger("miRosette");
        QWidget* rosette = Find<QWidget>("RosetteWindow");
        Focus(FindChild<QLineEdit>(*rosette, "edReading1"));
        // Opening the rosette window took the rosette up: a step of its own, after the material's.
        Undo();
        QVERIFY(!m_window->CurrentCalculation().rosette.has_value());
        Undo();
        QCOMPARE(Material().allowableTension, "160");
        QCOMPARE(FindChild<QLineEdit>(*strength, "edAllowableTension")->text(), QStringLiteral("160"));
        QVERIFY(m_window->CurrentCalculation().view.threeCircles);
        Focus(Find<QPushButton>("BitBtn1"));
        Undo();
        QVERIFY(!m_window->CurrentCalculation().view.threeCircles);
        QVERIFY(!Action("miThreeCircles")->isChecked());
        Focus(Find<QWidget>("RES"));
        Redo();
        QVERIFY(Action("miThreeCircles")->isChecked());
        // From a tool window's button the shortcut itself reaches the history.
        Focus(FindChild<QPushButton>(*rosette, "btToMainWindow"));
        Undo();
        QVERIFY(!Action("miThreeCircles")->isChecked());
        RedoByY();
        QVERIFY(Action("miThreeCircles")->isChecked());
    }

    // The self-check's fields are the student's, not the calculation's: the keys undo and redo their typing and, with
    // nothing typed to undo, leave the calculation's history alone.
    void theSelfChecksFieldsKeepTheirOwnKeys() {
        Type(MainField("edSigmaX"), QStringLiteral("5"));
        Trigger("miSelfCheck");
        QWidget* selfCheck = Find<QWidget>("SelfCheckWindow");
        auto* field = FindChild<QLineEdit>(*selfCheck, "edCheckSigmaX");
        const QString before = field->text();
        Type(field, QStringLiteral("12"));
        Undo();
        QCOMPARE(field->text(), before);
        RedoByY();
        QCOMPARE(field->text(), before + QStringLiteral("12"));
        Undo();
        Undo();
        QCOMPARE(field->text(), before);
        QCOMPARE(SigmaX(), QStringLiteral("3005"));
        QVERIFY(Action("actionUndo")->isEnabled());
    }

    // Every kind of step, undone one by one back to the file as it was opened and redone again, shows every field
    // and the title's mark as they were after each step.
    void everyKindOfStepIsUndoneAndRedone() {
        QVERIFY(m_folder.isValid());
        OpenAFile();
        std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"drag", [&] { Drag(QPoint(161, 19), QPoint(210, 74)); }},
            {"field", [&] { Type(MainField("edSigmaX"), QStringLiteral("57")); }},
            {"wheel",
             [&] {
                 for (int turn = 0; turn < 3; ++turn) TurnWheel(120);
             }},
            {"snap", [&] { Trigger("miTurnToShear"); }},
            {"animation",
             [&] {
                 Trigger("miAnimateAlfa");
                 QTest::qWait(100);
                 Press(Qt::Key_Escape);
             }},
            {"three circles", [&] { Trigger("miThreeCircles"); }},
            {"labels", [&] { Trigger("actionPointLabelsSymbols"); }},
            {"display",
             [&] {
                 AnswerDialog("N3", [](QDialog& dialog) {
                     auto& options = static_cast<TfmOptions&>(dialog);
                     options.SEprc1->SetValue(6);
                     options.BitBtn1->click();
                 });
             }},
            {"unit", [&] { Trigger("actionUnitKPa"); }},
            {"conversion", [&] { Trigger("actionConvertToPsi"); }},
            {"scale", [&] { Type(MainField("EdScaleX"), QStringLiteral("5")); }},
            {"origin", [&] { Type(Find<IntSpinEdit>("seCenterX"), QStringLiteral("5")); }},
            {"fit", [&] { Trigger("miFitCircle"); }},
            {"material",
             [&] {
                 Trigger("miStrengthCheck");
                 Type(FindChild<QLineEdit>(*Find<QWidget>("StrengthWindow"), "edPoissonRatio"), QStringLiteral("5"));
             }},
            {"spatial taken up", [&] { Trigger("miSpatialState"); }},
            {"spatial field",
             [&] { Type(FindChild<QLineEdit>(*Find<QWidget>("SpatialWindow"), "edSigmaZ"), QStringLiteral("5")); }},
            {"from the plane state",
             [&] { Click(FindChild<QPushButton>(*Find<QWidget>("SpatialWindow"), "btFromPlaneState")); }},
            {"rosette taken up", [&] { Trigger("miRosette"); }},
            {"rosette field",
             [&] { Type(FindChild<QLineEdit>(*Find<QWidget>("RosetteWindow"), "edReading2"), QStringLiteral("5")); }},
            {"rosette to the main window",
             [&] { Click(FindChild<QPushButton>(*Find<QWidget>("RosetteWindow"), "btToMainWindow")); }},
            {"protocol data",
             [&] {
                 AnswerDialog("miProtocolData", [](QDialog& dialog) {
                     FindChild<QLineEdit>(dialog, "edVariant")->setText(QStringLiteral("12"));
                     dialog.accept();
                 });
             }},
        };
        std::vector<Seen> seen{Shown()};
        QVERIFY(!seen.back().modified);
        for (const auto& [name, step] : steps) {
            step();
            QCoreApplication::processEvents();
            QVERIFY2(!(Shown() == seen.back()), name);
            seen.push_back(Shown());
        }
        QCOMPARE(m_boxes.TakeErrors(), QStringList{});
        Focus(Find<QPushButton>("BitBtn1"));
        for (std::size_t i = steps.size(); i-- > 0;) {
            Undo();
            QVERIFY2(Shown() == seen[i], steps[i].first);
        }
        QVERIFY(!m_window->isWindowModified());
        QVERIFY(!Action("actionUndo")->isEnabled());
        for (std::size_t i = 1; i < seen.size(); ++i) {
            i % 2 == 0 ? Redo() : RedoByY();
            QVERIFY2(Shown() == seen[i], steps[i - 1].first);
        }
        QVERIFY(!Action("actionRedo")->isEnabled());
    }

    // A step undone recalculates once, as the draw button does: a text that is no number gives its one box.
    void anUndoneStepRecalculatesWithItsOneBox() {
        QLineEdit* field = MainField("edSigmaX");
        Focus(field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        Trigger("miThreeCircles");
        QCOMPARE(m_boxes.TakeErrors().size(), 1);
        Trigger("miThreeCircles");
        QCOMPARE(m_boxes.TakeErrors().size(), 1);
        Focus(Find<QPushButton>("BitBtn1"));
        Undo();
        QVERIFY(m_window->CurrentCalculation().view.threeCircles);
        QCOMPARE(m_boxes.TakeErrors().size(), 1);
        Undo();
        Undo();
        QCOMPARE(field->text(), QStringLiteral("300"));
        QCOMPARE(m_boxes.TakeErrors().size(), 1);
        QCOMPARE(ReportLines(*m_window).value(1), QStringLiteral("SigmaX = 300;  SigmaY = 80"));
    }

    // "Новый" and opening a file start the history again.
    void aNewCalculationAndAFileClearTheHistory() {
        Trigger("miThreeCircles");
        QVERIFY(Action("actionUndo")->isEnabled());
        Trigger("miNew");
        QVERIFY(!Action("actionUndo")->isEnabled());
        Trigger("miThreeCircles");
        QVERIFY(m_folder.isValid());
        OpenAFile();
        QVERIFY(!Action("actionUndo")->isEnabled());
        QVERIFY(!Action("actionRedo")->isEnabled());
    }
};

QTEST_MAIN(UndoRedoTest)
#include "undo_redo_test.moc"
