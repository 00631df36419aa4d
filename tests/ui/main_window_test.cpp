/*
 * Runs the real main window and checks its report text, its diagram pixels, its status line and
 * the message boxes it raises. Tests put text or keys into fields found by object name, then read
 * the results back through Picture, ReportTexts and the box recorder. The recorder takes the place
 * of real boxes, so an error is collected instead of blocking the run, and its whileOpen hook acts
 * on the window while a box counts as open. Expected boxes have to be taken out of the recorder
 * before a test ends, because cleanup checks for unexpected ones.
 */
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "core/number_text.h"
#include "tests/ui/window_test_support.h"
#include "ui/platform/message_boxes.h"
#include "ui/qtcore/system_locale.h"
#include "ui/un_about.h"
#include "ui/un_about_Mohr.h"
#include "ui/un_more.h"
#include "ui/un_options.h"
#include "ui/widgets/int_spin_edit.h"
#include "ui/widgets/paint_area.h"

using namespace tensora;
using namespace tensora::ScreenColours;

namespace {

// The message quotes the text that failed to convert, so it fits the tests that put "abc" into a
// stress field.
const QString NotANumberAbc = QStringLiteral("'abc' is not a valid floating point value.");

// What the window system does to the main window while one of its boxes is up.
enum class UnderTheBox { Resize, SplitterMove, Activation };

// The user's next action after a failure was kept quiet.
enum class NextAction { KeyInAField, DrawButton, ClickIntoTheDiagram, ClickIntoTheReport };

}  // namespace

// Lets the enums travel through QTest::addColumn and QFETCH, which store values as QVariant. The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(UnderTheBox)
Q_DECLARE_METATYPE(NextAction)

class MainWindowTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private:
    QImage Picture() { return Find<PaintArea>("PB")->Picture(); }
    QStringList ReportTexts() { return ReportLines(*m_window); }
    // Sends the key straight to the field with its text given explicitly, so a character such as
    // "ж" arrives whatever the keyboard layout; keyClick would work out the text from the key
    // code.
    void TypeKey(QWidget* field, Qt::Key key, const QString& text) {
        QTest::sendKeyEvent(QTest::Click, field, key, text, Qt::NoModifier);
    }

    // Runs the menu item and, once its dialog is up, answers it; returns the dialog as it was seen.
    template <typename Dialog, typename Answer>
    QPointer<Dialog> RunMenuDialog(const char* item, Answer answer) {
        QPointer<Dialog> seen;
        // Queued before the trigger, because the trigger does not return while the modal dialog is
        // open; the timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            seen = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (seen) {
                // A null result can mean that the dialog was freed or that it never opened. The
                // count tells the two apart, so tests check it along with the pointer.
                ++m_dialogsAnswered;
                answer(*seen);
            }
        });
        Find<QAction>(item)->trigger();
        // A dialog released with deleteLater lives until its deferred delete event is handled.
        // Handling it here makes the returned pointer null exactly when the dialog has been freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return seen;
    }

    void ChangeUnderTheBox(UnderTheBox change) {
        switch (change) {
        case UnderTheBox::Resize:
            // The step is relative to the present size, so repeated calls keep changing it and
            // each gives a real resize; processEvents then lets the layout and the redraw follow.
            m_window->resize(m_window->width() + 10, m_window->height() + 4);
            QCoreApplication::processEvents();
            break;
        // This case and the next call the window's handlers directly, without a real drag or a
        // change of the active window.
        case UnderTheBox::SplitterMove: m_window->Splitter1Moved(); break;
        case UnderTheBox::Activation: m_window->FormActivate(); break;
        }
    }
    // Reads the text of either kind of field: a plain line edit, or an IntSpinEdit, which has its
    // own text(). The name must belong to one of these two kinds.
    QString FieldText(const char* name) {
        auto* field = Find<QWidget>(name);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit->text();
        return qobject_cast<IntSpinEdit*>(field)->text();
    }

    int m_dialogsAnswered = 0;

private slots:
    void init() {
        // The separator is shared by the whole process, and one test below changes it, so it is
        // set again before each test. Expected texts such as "352,8" depend on the comma.
        NumberText::SetDecimalSeparator(U',');
        // Installed before the window exists, so a failure during construction or the first
        // drawing is recorded as well.
        SetMessageBoxes(&m_boxes);
        // Clears the boxes recorded by the previous test and any whileOpen hook it left behind.
        m_boxes = {};
        m_dialogsAnswered = 0;
        QApplication::clipboard()->clear();
        m_window = std::make_unique<TForm1>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Lets the first drawing finish, so the check below covers it and the tests start from a
        // drawn window.
        QCoreApplication::processEvents();
        QCOMPARE(m_boxes.errors, QStringList{});
    }
    void cleanup() {
        VerifyNoUnexpectedBoxes(m_boxes);
        // The window goes before the recorder is taken out, so a box raised while it is being
        // destroyed would still reach the recorder.
        m_window.reset();
        SetMessageBoxes(nullptr);
    }

    // The pixel checks below rest on this size: the σ axis lies in row 349 div 2 = 174, and the
    // last column is 718.
    void paintAreaHasTheDesignedSize() { QCOMPARE(Find<PaintArea>("PB")->size(), QSize(719, 349)); }

    void labelsEndBeforeTheirFields() {
        const QList<QPair<const char*, const char*>> pairs = {
            {"Label1", "edSigmaX"}, {"Label4", "edSigmaY"}, {"Label3", "edTauYX"}, {"Label11", "edAlfa"}};
        // right() is the last column inside the label, so a strict comparison means that the two
        // do not share a column.
        for (const auto& [label, field] : pairs)
            QVERIFY2(Find<QLabel>(label)->geometry().right() < Find<QLineEdit>(field)->x(), label);
    }

    // The centre is (300 + 80) / 2 = 190 and the radius is about 162,788, so the extremes are
    // 352,788 and 27,2118; at four significant digits they read 352,8 and 27,21.
    void defaultReportHasItsLinesAndColours() {
        const QStringList texts = ReportTexts();
        QCOMPARE(texts.size(), 26);
        QCOMPARE(texts[1], QStringLiteral("SigmaX = 300;  SigmaY = 80"));
        QCOMPARE(texts[7], QStringLiteral("SigmaMax = 352,8;  SigmaMin = 27,21"));
        QCOMPARE(texts[19], QStringLiteral("Наклонная площадка с углом Alfa = 30 град: "));
        QCOMPARE(texts[25], QStringLiteral("TauY1X1 = 155,3;  TauX1Y1 = -155,3"));
        // Blocks count from 0, so this is the seventh line. The colour is read from the block's
        // first piece of text.
        QTextBlock block = Find<QTextEdit>("RES")->document()->findBlockByNumber(6);
        QCOMPARE(block.begin().fragment().charFormat().foreground().color(), Red);
        block = Find<QTextEdit>("RES")->document()->findBlockByNumber(21);
        QCOMPARE(block.begin().fragment().charFormat().foreground().color(), Purple);
    }

    // At the default scale one unit is one pixel and the origin is column 20, row 174. SigmaX =
    // 300 therefore lies at column 20 + 300 = 320, the middle of a marker that runs from 316 to
    // 324.
    void defaultDiagramHasItsPixels() {
        const QImage picture = Picture();
        // The marker of the X plane, Rectangle(316, 50, 324, 58): right and bottom edges excluded.
        QCOMPARE(picture.pixelColor(316, 50), Green);
        QCOMPARE(picture.pixelColor(323, 57), Green);
        QVERIFY(picture.pixelColor(324, 58) != Green);
        // The σ axis runs along row 174 in navy across the whole area.
        QCOMPARE(picture.pixelColor(5, 174), Navy);
        QCOMPARE(picture.pixelColor(718, 174), Navy);
        // The τ axis, LineTo(20, 0), leaves out its end pixel at the top.
        QCOMPARE(picture.pixelColor(20, 1), Navy);
        QVERIFY(picture.pixelColor(20, 0) != Navy);
    }

    void typingIntoAFieldRedrawsAfterEachKeyButTheFirst() {
        auto* field = Find<QLineEdit>("edSigmaY");
        auto* report = Find<QTextEdit>("RES");
        field->clear();
        const QList<QPair<Qt::Key, QString>> keys = {
            {Qt::Key_Minus, "-"}, {Qt::Key_1, "1"}, {Qt::Key_2, "2"}, {Qt::Key_Comma, ","}, {Qt::Key_5, "5"}};
        QStringList redrawn;
        for (const auto& [key, text] : keys) {
            // The report is emptied before each key, so text in it afterwards can only come from a
            // redraw caused by that key.
            report->clear();
            TypeKey(field, key, text);
            redrawn << (report->toPlainText().isEmpty() ? "no" : "yes");
        }
        QCOMPARE(field->text(), QStringLiteral("-12,5"));
        // A lone "-" is no number yet, so it neither redraws nor raises a box. "-12," with nothing
        // after the comma already counts as a number and redraws.
        QCOMPARE(redrawn, (QStringList{"no", "yes", "yes", "yes", "yes"}));
        QCOMPARE(ReportTexts()[1], QStringLiteral("SigmaX = 300;  SigmaY = -12,5"));
        QCOMPARE(m_boxes.errors, QStringList{});
    }

    void refusedKeysNeverReachTheField() {
        auto* field = Find<QLineEdit>("edAlfa");
        // setText leaves the cursor at the end, so a key that got through would be appended. The
        // text already holds a comma, which makes a second one invalid.
        field->setText(QStringLiteral("12,5"));
        TypeKey(field, Qt::Key_Comma, ",");
        TypeKey(field, Qt::Key_Minus, "-");
        TypeKey(field, Qt::Key_Period, ".");
        TypeKey(field, Qt::Key(0x416), QStringLiteral("ж"));
        // The clipboard is empty since init, so the paste adds nothing; the shortcut must not
        // arrive as a letter "v" either.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("12,5"));
    }

    void emptiedFieldAndDrawButtonShowTheConversionError() {
        Find<QLineEdit>("edSigmaX")->clear();
        QCOMPARE(m_boxes.errors, QStringList{});  // an empty field does not redraw by itself
        // The button forces the conversion that the emptied field had put off. The message quotes
        // the empty text, hence the two adjoining quotes.
        Find<QPushButton>("BitBtn1")->click();
        QCOMPARE(m_boxes.TakeErrors(), QStringList{QStringLiteral("'' is not a valid floating point value.")});
        // The diagram is cleared; the report stays.
        QVERIFY(Picture().pixelColor(5, 174) != Navy);
        QCOMPARE(ReportTexts().size(), 26);
    }

    void degenerateStateShowsTheInformationBox() {
        // The order matters: after these two changes the radius is still |50 - 80| / 2 = 15, so
        // the state becomes degenerate only with the last field.
        Find<QLineEdit>("edSigmaX")->setText(QStringLiteral("50"));
        Find<QLineEdit>("edTauYX")->setText(QStringLiteral("0"));
        // Drops whatever the preparation recorded, so the count below belongs to the last change
        // alone.
        m_boxes = {};
        Find<QLineEdit>("edSigmaY")->setText(QStringLiteral("50"));
        const QStringList information = m_boxes.TakeInformation();
        QCOMPARE(information.size(), 1);
        QCOMPARE(information[0], QStringLiteral("Случай всестороннего растяжения (сжатия)! Круг Мора "
                                                "вырождается в точку. \r SigmaMax = SigmaMin = Sigma0"));
        QCOMPARE(m_boxes.errors, QStringList{});
    }

    void statusLineFollowsTheMouse() {
        QTest::mouseMove(Find<PaintArea>("PB"), QPoint(120, 74));
        // The readout runs the drawing's mapping backwards from the origin at column 20, row 174:
        // 120 - 20 = 100 and 174 - 74 = 100, with τ growing upwards.
        QCOMPARE(Find<QLabel>("Label5")->text(), QStringLiteral("X = 120;  Y = 74     ||     Sigma = 100; Tau = 100"));
    }

    void zeroScaleKeepsThePositionAndShowsTheError() {
        Find<QLineEdit>("EdScaleX")->setText(QStringLiteral("0"));
        Find<QPushButton>("BitBtn1")->click();
        // Drawing with a scale of 0 raises no error; the failure comes from the readout, which has
        // to divide by the scale. The position is already in the status line by then, so it stays.
        QCOMPARE(m_boxes.errors, QStringList{});
        QTest::mouseMove(Find<PaintArea>("PB"), QPoint(121, 75));
        QCOMPARE(Find<QLabel>("Label5")->text(), QStringLiteral("X = 121;  Y = 75"));
        QCOMPARE(m_boxes.TakeErrors(), QStringList{QStringLiteral("Floating point division by zero.")});
    }

    void minusInTheOriginFieldMovesTheTauAxisToColumnZero() {
        auto* origin = Find<IntSpinEdit>("seCenterX");
        origin->setFocus();
        // With the old value selected the key replaces it, which leaves the lone sign in the
        // field.
        origin->selectAll();
        TypeKey(origin, Qt::Key_Minus, "-");
        QCOMPARE(origin->text(), QStringLiteral("-"));
        // An unfinished "-" counts as 0 for the origin, so the τ axis leaves column 20 for column
        // 0, and no box is raised.
        QCOMPARE(Picture().pixelColor(0, 100), Navy);
        QVERIFY(Picture().pixelColor(20, 100) != Navy);
    }

    void drawingSurvivesARepaint() {
        auto* area = Find<PaintArea>("PB");
        area->repaint();
        // grab() renders the widget itself, whereas Picture() returns the stored image, so this
        // shows that painting brings the drawing back.
        const QImage shown = area->grab().toImage();
        QCOMPARE(shown.pixelColor(316, 50), Green);
        QCOMPARE(shown.pixelColor(5, 174), Navy);
    }

    void settingsWithPrecisionSixRelabelReportAndDiagram() {
        const QImage before = Picture();
        auto* report = Find<QTextEdit>("RES");
        const auto dialog = RunMenuDialog<TfmOptions>("N3", [](TfmOptions& options) {
            QCOMPARE(options.SEprc1->text(), QStringLiteral("4"));
            QCOMPARE(options.SEprc2->text(), QStringLiteral("2"));
            // SetValue changes just the first field; the second keeps its 2.
            options.SEprc1->SetValue(6);
            options.BitBtn1->click();
        });
        QCOMPARE(m_dialogsAnswered, 1);
        QVERIFY(dialog.isNull());  // freed on closing
        QCOMPARE(m_window->State().settings.precision, 6);
        // The same extremes as in the default report, now with six significant digits: 352,788 and
        // 27,2118.
        QCOMPARE(ReportTexts()[7], QStringLiteral("SigmaMax = 352,788;  SigmaMin = 27,2118"));
        // The label "(352,788;  0)" now runs further right than "(352,8;  0)" did.
        const QImage after = Picture();
        QVERIFY(before.copy(400, 179, 30, 11) != after.copy(400, 179, 30, 11));
        QVERIFY(report->toPlainText().contains(QStringLiteral("352,788")));
    }

    void informationDialogsAreFreedAndTheWindowRecalculates() {
        // Both dialogs name their closing button BitBtn1, so one answer serves them both.
        const auto closeWithOk = [](QDialog& dialog) { dialog.findChild<QPushButton*>("BitBtn1")->click(); };
        for (const char* item : {"N2", "N5"}) {
            // Emptied first, so the 26 lines found afterwards prove that the window recalculated
            // once the dialog had closed.
            Find<QTextEdit>("RES")->clear();
            const QPointer<QDialog> dialog = item == QLatin1String("N2")
                                                 ? QPointer<QDialog>(RunMenuDialog<TfmAbout>(item, closeWithOk))
                                                 : QPointer<QDialog>(RunMenuDialog<TfmAboutMohr>(item, closeWithOk));
            QVERIFY2(dialog.isNull(), item);
            QCOMPARE(ReportTexts().size(), 26);
        }
        QCOMPARE(m_dialogsAnswered, 2);
        QCOMPARE(m_boxes.errors, QStringList{});
    }

    // The window system goes on resizing and activating the window under an open box: those redraws
    // wait for the box and run once after it, without a box, so that the window ends drawn at its size.
    void aBoxStaysOneWhileTheWindowChangesUnderIt_data() {
        QTest::addColumn<bool>("degenerate");
        QTest::addColumn<UnderTheBox>("change");
        QTest::newRow("error box, resize") << false << UnderTheBox::Resize;
        QTest::newRow("error box, splitter move") << false << UnderTheBox::SplitterMove;
        QTest::newRow("error box, activation") << false << UnderTheBox::Activation;
        QTest::newRow("information box, resize") << true << UnderTheBox::Resize;
        QTest::newRow("information box, activation") << true << UnderTheBox::Activation;
    }
    void aBoxStaysOneWhileTheWindowChangesUnderIt() {
        QFETCH(bool, degenerate);
        QFETCH(UnderTheBox, change);
        if (degenerate) {
            // These two leave a state one step short of degenerate, so the change of edSigmaY
            // below is what raises the information box.
            Find<QLineEdit>("edSigmaX")->setText(QStringLiteral("50"));
            Find<QLineEdit>("edTauYX")->setText(QStringLiteral("0"));
        }
        m_boxes = {};
        // Runs while the recorded box counts as open. A redraw that did not wait would fail again
        // here and add a second box, which the counts below would show.
        m_boxes.whileOpen = [&] {
            for (int step = 0; step < 5; ++step) ChangeUnderTheBox(change);
        };
        if (degenerate) {
            Find<QLineEdit>("edSigmaY")->setText(QStringLiteral("50"));
        } else {
            Find<QLineEdit>("edSigmaX")->setText(QStringLiteral("abc"));
        }
        // The hook refers to local variables of this test, so it must be gone before the test
        // returns.
        m_boxes.whileOpen = nullptr;
        QCOMPARE(m_boxes.TakeErrors(), degenerate ? QStringList{} : QStringList{NotANumberAbc});
        QCOMPARE(m_boxes.TakeInformation().size(), degenerate ? 1 : 0);
        // The picture has the area's final size only if the postponed redraw ran after the last
        // change.
        QCOMPARE(Picture().size(), Find<PaintArea>("PB")->size());
    }

    // The redraw that waited for the box fails again: it keeps quiet, and so do the window's own redraws,
    // until the user acts; then the box shows once.
    void aFailureKeptQuietShowsAtTheUsersNextAction_data() {
        QTest::addColumn<NextAction>("action");
        QTest::newRow("a key in a field") << NextAction::KeyInAField;
        QTest::newRow("the draw button") << NextAction::DrawButton;
        QTest::newRow("a click into the diagram") << NextAction::ClickIntoTheDiagram;
        QTest::newRow("a click into the report") << NextAction::ClickIntoTheReport;
    }
    void aFailureKeptQuietShowsAtTheUsersNextAction() {
        QFETCH(NextAction, action);
        // One resize under the box is enough to leave a postponed redraw behind, which then fails
        // without showing anything.
        m_boxes.whileOpen = [&] { ChangeUnderTheBox(UnderTheBox::Resize); };
        Find<QLineEdit>("edSigmaX")->setText(QStringLiteral("abc"));
        m_boxes.whileOpen = nullptr;
        QCOMPARE(m_boxes.TakeErrors(), QStringList{NotANumberAbc});

        // These come from the window system and not from the user, so the failure must stay quiet
        // through all three.
        ChangeUnderTheBox(UnderTheBox::Resize);
        ChangeUnderTheBox(UnderTheBox::SplitterMove);
        ChangeUnderTheBox(UnderTheBox::Activation);
        QCOMPARE(m_boxes.errors, QStringList{});

        switch (action) {
        // The Left key changes no text, so the box has to come from the user's action itself and
        // not from an edited field.
        case NextAction::KeyInAField: QTest::keyClick(Find<QLineEdit>("edAlfa"), Qt::Key_Left); break;
        case NextAction::DrawButton: QTest::mouseClick(Find<QPushButton>("BitBtn1"), Qt::LeftButton); break;
        case NextAction::ClickIntoTheDiagram:
            QTest::mouseClick(Find<PaintArea>("PB"), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
            break;
        case NextAction::ClickIntoTheReport:
            // A text edit receives its mouse events through its viewport, so the click goes there.
            QTest::mouseClick(Find<QTextEdit>("RES")->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
            break;
        }
        // Gives a box that is shown through a queued event the chance to appear before the count.
        QCoreApplication::processEvents();
        QCOMPARE(m_boxes.TakeErrors(), QStringList{NotANumberAbc});
    }

    // With a scale of 0 every readout fails: its box shows once after each recalculation, and the
    // status line keeps the position.
    void aFailingReadoutShowsItsBoxOncePerRecalculation() {
        auto* area = Find<PaintArea>("PB");
        Find<QLineEdit>("EdScaleX")->setText(QStringLiteral("0"));
        Find<QPushButton>("BitBtn1")->click();
        // Five failing readouts, at columns 100 to 104, must give one box between them, while the
        // status line still follows to 104.
        for (int x = 100; x < 105; ++x) QTest::mouseMove(area, QPoint(x, 75));
        QCOMPARE(m_boxes.TakeErrors(), QStringList{QStringLiteral("Floating point division by zero.")});
        QCOMPARE(Find<QLabel>("Label5")->text(), QStringLiteral("X = 104;  Y = 75"));

        // The recalculation itself succeeds, but it lets the readout show its box again: the next
        // two moves give one more.
        Find<QPushButton>("BitBtn1")->click();
        QCOMPARE(m_boxes.errors, QStringList{});
        QTest::mouseMove(area, QPoint(110, 75));
        QTest::mouseMove(area, QPoint(111, 75));
        QCOMPARE(m_boxes.TakeErrors(), QStringList{QStringLiteral("Floating point division by zero.")});
    }

    // Editing shortcuts are not typed characters: every field takes them, and a paste into a stress
    // field redraws like any other change of its text.
    void editingShortcutsWorkInEveryField_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"edSigmaX", "edSigmaY", "edTauYX", "edAlfa", "EdScaleX", "EdScaleY", "seCenterX", "seCenterY"}) {
            // The row is named after the field, so a failure report tells which field it was.
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void editingShortcutsWorkInEveryField() {
        QFETCH(QString, name);
        // Keeps the bytes alive for the whole test; the pointers from constData() refer to them.
        const QByteArray fieldName = name.toLatin1();
        auto* field = Find<QWidget>(fieldName.constData());
        const QString original = FieldText(fieldName.constData());
        QClipboard* clipboard = QApplication::clipboard();
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(field, key, modifiers);
        };

        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), original);
        // "57" is valid as a stress, a scale and a whole number, so the same steps fit every field
        // in the table.
        clipboard->setText(QStringLiteral("57"));
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(FieldText(fieldName.constData()), QStringLiteral("57"));
        // The paste must be a single undo step: one undo brings back the original text and one
        // redo brings back 57.
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldText(fieldName.constData()), original);
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(FieldText(fieldName.constData()), QStringLiteral("57"));

        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(FieldText(fieldName.constData()), QString());
        // From here the older key pairs are tried: Shift+Insert pastes, Shift+Delete cuts and
        // Ctrl+Insert copies.
        press(Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(FieldText(fieldName.constData()), QStringLiteral("57"));
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(FieldText(fieldName.constData()), QString());
        QCOMPARE(clipboard->text(), QStringLiteral("57"));
        clipboard->setText(original);
        press(Qt::Key_V, Qt::ControlModifier);
        press(Qt::Key_A, Qt::ControlModifier);
        // Emptied after the original text is back in the field, so the clipboard can only get it
        // again through Ctrl+Insert.
        clipboard->clear();
        press(Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), original);

        // Follows one stress field through to the report: the pasted 57 appears there, while
        // SigmaY keeps its 80.
        if (name == QLatin1String("edSigmaX")) {
            clipboard->setText(QStringLiteral("57"));
            press(Qt::Key_A, Qt::ControlModifier);
            press(Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(ReportTexts()[1], QStringLiteral("SigmaX = 57;  SigmaY = 80"));
        }
        // Emptying a stress field redraws nothing; a scale field has no redraw of its own.
        QCOMPARE(m_boxes.errors, QStringList{});
    }

    // A paste changes the text once, however many characters it brings, so three letters give one
    // failed conversion and one box.
    void aPastedTextThatFailsGivesOneBox() {
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        auto* field = Find<QLineEdit>("edTauYX");
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("abc"));
        QCOMPARE(m_boxes.TakeErrors(), QStringList{NotANumberAbc});
    }

    // After the locale changes the separator is the system's again (the test cannot change the system
    // locale, so it starts from the other separator).
    void aLocaleChangeTakesTheSystemSeparator() {
        const char32_t system = SystemDecimalSeparator();
        // Starting from the separator the system does not use makes the test fail if the window
        // ignores the event.
        NumberText::SetDecimalSeparator(system == U',' ? U'.' : U',');
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(m_window.get(), &change);
        // Compared as numbers, so a mismatch prints the two character codes.
        QCOMPARE(uint(NumberText::DecimalSeparator()), uint(system));
    }

    void widerWindowWidensOnlyTheDiagram() {
        auto* leftPanel = Find<QWidget>("Panel4");
        const int leftWidth = leftPanel->width();
        m_window->resize(m_window->width() + 100, m_window->height() + 50);
        QCoreApplication::processEvents();
        QCOMPARE(leftPanel->width(), leftWidth);
        // The whole gain goes to the diagram: 719 + 100 = 819 and 349 + 50 = 399.
        QCOMPARE(Find<PaintArea>("PB")->size(), QSize(819, 399));
        QCOMPARE(Picture().size(), QSize(819, 399));
        QCOMPARE(Picture().pixelColor(818, 199), Navy);  // redrawn at the new size: y0 = 399 div 2
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
