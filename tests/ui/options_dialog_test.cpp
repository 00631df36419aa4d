/*
 * Tests the settings dialog on its own, over a settings value and two font targets held by the
 * test class. The dialog writes accepted numbers into the settings and passes a chosen font to one
 * of the targets, so the tests act on its controls and then look at those objects. Message boxes
 * and the font chooser are replaced by recorders, so neither one stops the run. The dialog frees
 * itself on closing; the tests watch this through a guarded pointer, after running the pending
 * deletions.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

#include "core/number_text.h"
#include "tests/ui/window_test_support.h"
#include "ui/font_choice.h"
#include "ui/platform/message_boxes.h"
#include "ui/un_options.h"
#include "ui/widgets/int_spin_edit.h"

using namespace tensora;

namespace {

// Keeps the font it was last given and counts the calls, so a test can tell which of the two
// targets was changed and how often.
class FakeTarget final : public FontTarget {
public:
    // Starts in black, so the red that a test picks is a visible change.
    explicit FakeTarget(const QString& family) : font{QFont(family), QColor(0, 0, 0)} {}
    FontChoice CurrentFont() const override { return font; }
    void ApplyFont(const FontChoice& choice) override {
        font = choice;
        ++applied;
    }
    FontChoice font;
    int applied = 0;
};

// Answers at once with the prepared choice and notes the parent and the font offered in each call.
// An empty answer, the default, means that the user cancelled.
class RecordingChooser final : public FontChooser {
public:
    std::optional<FontChoice> Choose(QWidget* parent, const FontChoice& current) override {
        parents.push_back(parent);
        offered.push_back(current);
        return answer;
    }
    std::optional<FontChoice> answer;
    std::vector<QWidget*> parents;
    std::vector<FontChoice> offered;
};

// Gives access to the line edit inside the field, so a test can enter text that is no number, such
// as "-" or nothing, which an integer setter could not carry.
QLineEdit* EditOf(IntSpinEdit* field) { return field->findChild<QLineEdit*>(); }

// Carries out pending deleteLater calls now, so a guarded pointer can be checked straight after
// the dialog closes.
void DeleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void LayoutAsDesigned();
    void FieldsStartFromTheSettings_data();
    void FieldsStartFromTheSettings();
    void OkTakesBothFields_data();
    void OkTakesBothFields();
    void CancelChangesNothing();
    void CloseBoxChangesNothing();
    void RunsModallyAndFreesItself();
    void FontTargetFollowsTheComboText_data();
    void FontTargetFollowsTheComboText();
    void CancelledFontChoiceChangesNothing();

private:
    // A dialog over fresh settings {4, 2}, shown and active so that focus changes take effect.
    TfmOptions* OpenDialog();

    // The dialog works on this object itself, so an accepted value can be read here after the
    // dialog has gone.
    DisplaySettings m_settings;
    std::unique_ptr<FakeTarget> m_diagram;
    std::unique_ptr<FakeTarget> m_report;
    RecordingBoxes m_boxes;
    RecordingChooser m_chooser;
    // Becomes null when the dialog deletes itself, which is how the tests see that it was freed.
    QPointer<TfmOptions> m_dialog;
};

void OptionsDialogTest::init() {
    NumberText::SetDecimalSeparator(U',');
    m_settings = {4, 2};
    m_diagram = std::make_unique<FakeTarget>(QStringLiteral("Liberation Sans"));
    m_report = std::make_unique<FakeTarget>(QStringLiteral("Liberation Serif"));
    // Assigning new recorders drops what the previous test left in them, including a prepared
    // font.
    m_boxes = RecordingBoxes();
    m_chooser = RecordingChooser();
    SetMessageBoxes(&m_boxes);
    SetFontChooser(&m_chooser);
}

void OptionsDialogTest::cleanup() {
    VerifyNoUnexpectedBoxes(m_boxes);
    // Deletes a dialog that a test left open; if it has already freed itself the pointer is null
    // and this does nothing. It has to go before the next init replaces the targets it refers to.
    delete m_dialog.data();
    SetMessageBoxes(nullptr);
    SetFontChooser(nullptr);
}

TfmOptions* OptionsDialogTest::OpenDialog() {
    // Created on the heap without a parent, because it deletes itself on closing; cleanup covers
    // the tests that never close it.
    m_dialog = new TfmOptions(m_settings, *m_diagram, *m_report);
    m_dialog->show();
    // QVERIFY cannot be used here: on failure it returns without a value, and this function has to
    // return a pointer.
    if (!QTest::qWaitForWindowActive(m_dialog)) qFatal("the settings dialog did not become active");
    return m_dialog;
}

void OptionsDialogTest::LayoutAsDesigned() {
    TfmOptions dialog(m_settings, *m_diagram, *m_report);
    // This dialog lives on the stack, so it must never delete itself.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(dialog.objectName(), QStringLiteral("fmOptions"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Настройки"));
    QCOMPARE(dialog.size(), QSize(234, 195));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.pos(), QPoint(556, 499));
    QCOMPARE(dialog.font().pixelSize(), 11);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    // One expected control: its parent, its place within that parent, and its title, caption or
    // field text.
    struct Place {
        QWidget* widget;
        QWidget* parent;
        QRect geometry;
        QString text;
    };
    // Places are relative to the parent. BitBtn3, at y = 25 in GroupBox2, which starts at 57, lies
    // at 57 + 25 = 82 in the dialog.
    const std::vector<Place> places{
        {dialog.GroupBox1, &dialog, {0, 0, 234, 57}, QStringLiteral("Отображение численных значений")},
        {dialog.SEprc1, dialog.GroupBox1, {80, 22, 57, 22}, QStringLiteral("4")},
        {dialog.SEprc2, dialog.GroupBox1, {152, 22, 57, 22}, QStringLiteral("2")},
        {dialog.GroupBox2, &dialog, {0, 57, 234, 71}, QStringLiteral("Шрифт")},
        {dialog.BitBtn3, dialog.GroupBox2, {150, 25, 70, 25}, QStringLiteral("Изменить")},
        {dialog.BitBtn1, &dialog, {20, 156, 75, 25}, QStringLiteral("ОК")},
        {dialog.BitBtn2, &dialog, {141, 156, 75, 25}, QStringLiteral("Cancel")},
    };
    for (const Place& place : places) {
        QCOMPARE(place.widget->parentWidget(), place.parent);
        QCOMPARE(place.widget->geometry(), place.geometry);
        QString text;
        // At most one of the three casts fits a given control; the others leave the text as it is.
        if (auto* box = qobject_cast<QGroupBox*>(place.widget)) text = box->title();
        if (auto* button = qobject_cast<QPushButton*>(place.widget)) text = button->text();
        if (auto* field = qobject_cast<IntSpinEdit*>(place.widget)) text = field->text();
        QCOMPARE(text, place.text);
    }
    // The caption consists of the Cyrillic letters U+041E and U+041A, which look just like the
    // Latin "OK"; the escapes make the difference visible.
    QCOMPARE(dialog.BitBtn1->text(), QString::fromUtf8("\u041e\u041a"));
    QCOMPARE(dialog.Label1->parentWidget(), dialog.GroupBox1);
    QCOMPARE(dialog.Label1->pos(), QPoint(16, 26));
    QCOMPARE(dialog.Label1->text(), QStringLiteral("Точность:"));
    QCOMPARE(dialog.ComboBox1->parentWidget(), dialog.GroupBox2);
    QCOMPARE(dialog.ComboBox1->pos(), QPoint(10, 27));
    QCOMPARE(dialog.ComboBox1->width(), 121);
    QVERIFY(dialog.ComboBox1->isEditable());
    QCOMPARE(dialog.ComboBox1->currentText(), QStringLiteral("График"));
    QCOMPARE(dialog.ComboBox1->count(), 2);
    QCOMPARE(dialog.ComboBox1->itemText(0), QStringLiteral("График"));
    QCOMPARE(dialog.ComboBox1->itemText(1), QStringLiteral("Результаты"));
    // Each name is the control's object name too.
    for (QObject* control : std::initializer_list<QObject*>{dialog.GroupBox1, dialog.Label1, dialog.SEprc1,
                                                            dialog.SEprc2, dialog.GroupBox2, dialog.ComboBox1,
                                                            dialog.BitBtn3, dialog.BitBtn1, dialog.BitBtn2}) {
        // Looking up a control's own name must lead back to that control, so no other object found
        // earlier may carry it.
        QCOMPARE(dialog.findChild<QObject*>(control->objectName()), control);
    }
    // The loop above compares names only with themselves, so one name is also checked against its
    // literal text.
    QCOMPARE(dialog.SEprc1->objectName(), QStringLiteral("SEprc1"));
}

void OptionsDialogTest::FieldsStartFromTheSettings_data() {
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("exponentDigits");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("start-up values") << 4 << 2 << QStringLiteral("4") << QStringLiteral("2");
    // Zero must appear as "0" and not as an empty field, which "ОК" would refuse.
    QTest::newRow("after a failed start-up") << 0 << 0 << QStringLiteral("0") << QStringLiteral("0");
    QTest::newRow("the bounds") << 20 << 20 << QStringLiteral("20") << QStringLiteral("20");
    QTest::newRow("earlier choice") << 6 << 3 << QStringLiteral("6") << QStringLiteral("3");
}

void OptionsDialogTest::FieldsStartFromTheSettings() {
    QFETCH(int, precision);
    QFETCH(int, exponentDigits);
    QFETCH(QString, first);
    QFETCH(QString, second);
    m_settings = {precision, exponentDigits};
    // The dialog is not shown here: its constructor alone has to fill the fields.
    m_dialog = new TfmOptions(m_settings, *m_diagram, *m_report);
    QCOMPARE(m_dialog->SEprc1->text(), first);
    QCOMPARE(m_dialog->SEprc2->text(), second);
}

// Each row holds the two texts entered, the settings expected afterwards, starting from {4, 2},
// and the error message. An empty message means that the dialog accepts and closes.
void OptionsDialogTest::OkTakesBothFields_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("exponentDigits");
    QTest::addColumn<QString>("error");

    QTest::newRow("six digits") << QStringLiteral("6") << QStringLiteral("2") << 6 << 2 << QString();
    QTest::newRow("zero digits") << QStringLiteral("0") << QStringLiteral("2") << 0 << 2 << QString();
    QTest::newRow("both fields") << QStringLiteral("1") << QStringLiteral("3") << 1 << 3 << QString();
    // The focused field is brought into 0..20 when "ОК" takes the focus.
    QTest::newRow("above the range") << QStringLiteral("25") << QStringLiteral("2") << 20 << 2 << QString();
    QTest::newRow("below the range") << QStringLiteral("-5") << QStringLiteral("2") << 0 << 2 << QString();
    // The first field fails before the second is read, so the valid 3 is not taken and the
    // settings stay at 4 and 2.
    QTest::newRow("first empty") << QString() << QStringLiteral("3") << 4 << 2
                                 << QStringLiteral("'' is not a valid integer value.");
    QTest::newRow("first a lone sign") << QStringLiteral("-") << QStringLiteral("3") << 4 << 2
                                       << QStringLiteral("'-' is not a valid integer value.");
    // The comma is the decimal separator here, yet the field takes whole numbers only.
    QTest::newRow("first a fraction") << QStringLiteral("1,5") << QStringLiteral("3") << 4 << 2
                                      << QStringLiteral("'1,5' is not a valid integer value.");
    // The first field is taken before the second one fails.
    QTest::newRow("second empty") << QStringLiteral("7") << QString() << 7 << 2
                                  << QStringLiteral("'' is not a valid integer value.");
}

void OptionsDialogTest::OkTakesBothFields() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, precision);
    QFETCH(int, exponentDigits);
    QFETCH(QString, error);

    TfmOptions* dialog = OpenDialog();
    // The first field must hold the focus, because the rows outside 0..20 rely on its losing it:
    // 25 becomes 20 and -5 becomes 0.
    dialog->SEprc1->setFocus();
    QCOMPARE(QApplication::focusWidget(), dialog->SEprc1);
    EditOf(dialog->SEprc2)->setText(second);
    EditOf(dialog->SEprc1)->setText(first);
    dialog->BitBtn1->click();

    QCOMPARE(m_settings.precision, precision);
    QCOMPARE(m_settings.exponentDigits, exponentDigits);
    // The deletion is only pending after the click, so it is carried out before the pointer is
    // examined.
    DeleteDeferred();
    if (error.isEmpty()) {
        QVERIFY(m_boxes.errors.isEmpty());
        QVERIFY(m_dialog.isNull());
    } else {
        // After an error the dialog stays open with its fields, so the user can correct the entry.
        QCOMPARE(m_boxes.TakeErrors(), QStringList{error});
        QVERIFY(!m_dialog.isNull());
        QVERIFY(m_dialog->isVisible());
    }
    QVERIFY(m_boxes.information.isEmpty());
}

void OptionsDialogTest::CancelChangesNothing() {
    TfmOptions* dialog = OpenDialog();
    EditOf(dialog->SEprc1)->setText(QStringLiteral("9"));
    // An empty field would be an error for "ОК"; Cancel must not try to convert it.
    EditOf(dialog->SEprc2)->setText(QString());
    dialog->BitBtn2->click();
    QCOMPARE(m_settings.precision, 4);
    QCOMPARE(m_settings.exponentDigits, 2);
    QVERIFY(m_boxes.errors.isEmpty());
    DeleteDeferred();
    QVERIFY(m_dialog.isNull());
}

void OptionsDialogTest::CloseBoxChangesNothing() {
    TfmOptions* dialog = OpenDialog();
    EditOf(dialog->SEprc1)->setText(QStringLiteral("9"));
    // close() returns true when the dialog accepts the request, so this also shows that an edited
    // field does not hold it open.
    QVERIFY(dialog->close());
    QCOMPARE(m_settings.precision, 4);
    DeleteDeferred();
    QVERIFY(m_dialog.isNull());
}

// The main window's way: a new dialog each time, run modally; a second opening shows the new values.
void OptionsDialogTest::RunsModallyAndFreesItself() {
    // The first round opens with 4 and enters 6; the second must open with 6 and leaves 3.
    for (const QString& typed : {QStringLiteral("6"), QStringLiteral("3")}) {
        // Read before the dialog runs, because "ОК" overwrites the setting.
        const QString shownAtOpening = QString::number(m_settings.precision);
        QString seen;
        // Queued before exec(), which blocks until the dialog closes; the timer fires inside its
        // event loop and answers it.
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<TfmOptions*>(QApplication::activeModalWidget());
            // Without a dialog the text stays empty, and the comparison with the opening value
            // fails.
            if (modal == nullptr) return;
            seen = modal->SEprc1->text();
            EditOf(modal->SEprc1)->setText(typed);
            modal->BitBtn1->click();
        });
        m_dialog = new TfmOptions(m_settings, *m_diagram, *m_report);
        m_dialog->exec();
        DeleteDeferred();
        QVERIFY(m_dialog.isNull());
        QCOMPARE(seen, shownAtOpening);
        QCOMPARE(QString::number(m_settings.precision), typed);
    }
}

// The match is exact: "График" leads to the diagram, while a different case, a trailing blank, an
// unknown text or an empty one leads to the report.
void OptionsDialogTest::FontTargetFollowsTheComboText_data() {
    QTest::addColumn<QString>("comboText");
    QTest::addColumn<bool>("diagram");
    QTest::newRow("diagram item") << QStringLiteral("График") << true;
    QTest::newRow("results item") << QStringLiteral("Результаты") << false;
    QTest::newRow("typed text") << QStringLiteral("abc") << false;
    QTest::newRow("lower case") << QStringLiteral("график") << false;
    QTest::newRow("trailing blank") << QStringLiteral("График ") << false;
    QTest::newRow("empty") << QString() << false;
}

void OptionsDialogTest::FontTargetFollowsTheComboText() {
    QFETCH(QString, comboText);
    QFETCH(bool, diagram);
    FakeTarget& chosen = diagram ? *m_diagram : *m_report;
    FakeTarget& other = diagram ? *m_report : *m_diagram;
    // Copied before the button is pressed, since applying the new font overwrites the target's
    // own.
    const FontChoice before = chosen.font;
    const FontChoice otherBefore = other.font;
    QFont picked(QStringLiteral("Liberation Mono"));
    picked.setPixelSize(15);
    picked.setBold(true);
    m_chooser.answer = FontChoice{picked, QColor(255, 0, 0)};

    TfmOptions* dialog = OpenDialog();
    // setEditText changes the text without changing the current item, so the target has to be
    // chosen by the text and not by the item's index.
    dialog->ComboBox1->setEditText(comboText);
    dialog->BitBtn3->click();

    QCOMPARE(m_chooser.offered.size(), std::size_t{1});
    // The chooser must start from the font that the chosen target had before the change.
    QCOMPARE(m_chooser.offered[0].font, before.font);
    QCOMPARE(m_chooser.parents[0], dialog);
    QCOMPARE(chosen.applied, 1);
    QCOMPARE(chosen.font.font, picked);
    QCOMPARE(chosen.font.colour, QColor(255, 0, 0));
    QCOMPARE(other.applied, 0);
    QCOMPARE(other.font.font, otherBefore.font);

    // The choice stays when the settings dialog is cancelled.
    dialog->BitBtn2->click();
    QCOMPARE(chosen.applied, 1);
    QCOMPARE(chosen.font.font, picked);
    // The pending deletion is not forced here, so the closed dialog may be freed already or merely
    // hidden.
    QVERIFY(m_dialog.isNull() || !m_dialog->isVisible());
}

void OptionsDialogTest::CancelledFontChoiceChangesNothing() {
    m_chooser.answer = std::nullopt;
    TfmOptions* dialog = OpenDialog();
    dialog->BitBtn3->click();
    // The chooser was really asked, so the untouched targets below result from the cancelled
    // choice and not from a button that did nothing.
    QCOMPARE(m_chooser.offered.size(), std::size_t{1});
    QCOMPARE(m_diagram->applied, 0);
    QCOMPARE(m_report->applied, 0);
    QVERIFY(dialog->isVisible());
}

QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
