/*
 * Drives an IntSpinEdit with key events, mouse clicks, focus changes and directly set text, then
 * checks the text it shows, the integer Value reads from that text and how often Changed is
 * signalled. Text and value are checked apart, because the field may hold text that is no integer
 * and still has to report a number. In the table-driven cases a _data slot fills the rows, and the
 * slot of the same name fetches one row by column name and starts from a fresh widget. Two routes
 * lead into the field: Press sends key events, which the key filter sees, while SetText writes to
 * the inner line edit past it.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QVBoxLayout>
#include <QtTest>

#include <cstdint>
#include <limits>

#include "tests/core/separator_scope.h"
#include "ui/widgets/int_spin_edit.h"

namespace tensora {
namespace {

// One key as the platform delivers it: the key code, its text and the modifiers held.
struct KeyStroke {
    Qt::Key key;
    // Given apart from the key code because the two need not match: Ctrl+A carries "a" from QTest
    // but the control character 1 from X11.
    QString text;
    // The default lets Typed, Plain and the Cyrillic row give two values only.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using KeyStrokes = QList<KeyStroke>;

// For ASCII characters Qt's key code is the code of the upper-case character, so 'a' gives
// Qt::Key_A with the text "a"; digits and signs pass through toUpper unchanged.
KeyStroke Typed(QChar c) { return {Qt::Key(c.toUpper().unicode()), QString(c)}; }
// The text stays empty for keys that produce none, such as Home or Left.
KeyStroke Plain(Qt::Key key, QString text = {}) { return {key, std::move(text)}; }
// No default for the text: each row has to say which one the platform sends along with Ctrl.
KeyStroke Ctrl(Qt::Key key, QString text) { return {key, std::move(text), Qt::ControlModifier}; }

// A Click is a press followed by a release. The text is handed over as the row gives it, not
// derived from the key code, which is what lets a row imitate X11.
void Press(QWidget* widget, const KeyStrokes& strokes) {
    for (const KeyStroke& stroke : strokes) {
        QTest::sendKeyEvent(QTest::Click, widget, stroke.key, stroke.text, stroke.modifiers);
    }
}

// Stands for text that reaches the field without the key filter, as pasting does.
void SetText(IntSpinEdit* spin, const QString& text) { spin->findChild<QLineEdit*>()->setText(text); }

// Exposes where the style puts the arrow buttons.
class SpinWithButtons : public IntSpinEdit {
public:
    // Needs a derived class because Qt's spin boxes keep initStyleOption protected. The option
    // takes over the widget's current size, so the point, in the widget's own coordinates, holds
    // only until the next resize.
    QPoint ButtonCentre(QStyle::SubControl button) const {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, button, this).center();
    }
};

// The two limits differ in magnitude by one: "-2147483648" still fits, "2147483648" does not.
constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();

}  // namespace
}  // namespace tensora

// Lets KeyStrokes be the type of a table column. The macro specialises a Qt template, so it stands
// outside tensora, and it has to come before the first addColumn of that type.
Q_DECLARE_METATYPE(tensora::KeyStrokes)

namespace tensora {

// QtTest finds the tests by slot name: a table belongs to the slot whose name it carries plus
// _data, so the two must be renamed together or the test loses its rows.
class IntSpinEditTest : public QObject {
    Q_OBJECT

private slots:
    void StartsAtZeroWithoutLimits();
    void KeysEditTheText_data();
    void KeysEditTheText();
    void ValueReadsTheText_data();
    void ValueReadsTheText();
    void CommaTextIsNotAnInteger_data();
    void CommaTextIsNotAnInteger();
    void EnterLeavesALoneMinus();
    void StepsWrapAroundWithoutLimits_data();
    void StepsWrapAroundWithoutLimits();
    void StepsStopAtTheLimits_data();
    void StepsStopAtTheLimits();
    void ArrowButtonsStepByOne();
    void SetValueClampsIntoTheRange();
    void ChangedOncePerChangeOfText();
    void FocusLossBringsIntegersIntoTheRange_data();
    void FocusLossBringsIntegersIntoTheRange();
};

// No SetRange is called, so the smallest integer must come through SetValue unclamped and read
// back from its text.
void IntSpinEditTest::StartsAtZeroWithoutLimits() {
    IntSpinEdit spin;
    QCOMPARE(spin.text(), QStringLiteral("0"));
    QCOMPARE(spin.Value(), 0);
    spin.SetValue(IntMin);
    QCOMPARE(spin.text(), QStringLiteral("-2147483648"));
    QCOMPARE(spin.Value(), IntMin);
}

// Refused keys beep and leave the text as it was. Each row starts from the text with the cursor at its end.
void IntSpinEditTest::KeysEditTheText_data() {
    QTest::addColumn<char32_t>("separator");
    QTest::addColumn<QString>("before");
    QTest::addColumn<KeyStrokes>("keys");
    QTest::addColumn<QString>("after");

    const QString zh = QString::fromUtf8("ж");
    QTest::newRow("digits") << U',' << "0" << KeyStrokes{Typed('5'), Typed('9')} << "059";
    // The filter judges single characters, not the whole text: "+-" gets in although it is no
    // integer.
    QTest::newRow("plus and minus") << U',' << "" << KeyStrokes{Typed('+'), Typed('-')} << "+-";
    QTest::newRow("comma under comma") << U',' << "1" << KeyStrokes{Typed(','), Typed('5')} << "1,5";
    QTest::newRow("point under comma refused") << U',' << "1" << KeyStrokes{Typed('.')} << "1";
    QTest::newRow("point under point") << U'.' << "1" << KeyStrokes{Typed('.'), Typed('5')} << "1.5";
    QTest::newRow("comma under point refused") << U'.' << "1" << KeyStrokes{Typed(',')} << "1";
    QTest::newRow("letters refused") << U',' << "7" << KeyStrokes{Typed('a'), Typed('E'), Typed('x')} << "7";
    QTest::newRow("hex prefix refused") << U',' << "7" << KeyStrokes{Typed('$')} << "7";
    QTest::newRow("blank refused") << U',' << "7" << KeyStrokes{Plain(Qt::Key_Space, " ")} << "7";
    // 0x416 is the code of the capital letter, while the text is the small one.
    QTest::newRow("Cyrillic refused") << U',' << "7" << KeyStrokes{{Qt::Key(0x416), zh}} << "7";
    QTest::newRow("Return refused") << U',' << "-" << KeyStrokes{Plain(Qt::Key_Return, "\r")} << "-";
    QTest::newRow("keypad Enter refused")
        << U',' << "12" << KeyStrokes{{Qt::Key_Enter, "\r", Qt::KeypadModifier}} << "12";
    QTest::newRow("Backspace") << U',' << "12" << KeyStrokes{Plain(Qt::Key_Backspace, "\b")} << "1";
    QTest::newRow("Home, Delete") << U',' << "12" << KeyStrokes{Plain(Qt::Key_Home), Plain(Qt::Key_Delete)} << "2";
    // The text "\x7f" is no permitted character, yet the key must still delete and not be refused
    // for its text.
    QTest::newRow("Delete with its X11 text")
        << U',' << "12" << KeyStrokes{Plain(Qt::Key_Home), Plain(Qt::Key_Delete, "\x7f")} << "2";
    QTest::newRow("Left, then a digit") << U',' << "12" << KeyStrokes{Plain(Qt::Key_Left), Typed('7')} << "172";
    // A plain "a" is refused, but with Ctrl it must reach the line edit and select everything. The
    // digit then replaces the selection; had the shortcut been swallowed, the result would be
    // "123".
    QTest::newRow("Ctrl+A as QTest sends it") << U',' << "12" << KeyStrokes{Ctrl(Qt::Key_A, "a"), Typed('3')} << "3";
    QTest::newRow("Ctrl+A as X11 sends it") << U',' << "12" << KeyStrokes{Ctrl(Qt::Key_A, "\x01"), Typed('3')} << "3";
    QTest::newRow("Ctrl+Z undoes") << U',' << "12" << KeyStrokes{Typed('3'), Ctrl(Qt::Key_Z, "z")} << "12";
    QTest::newRow("Up steps by one") << U',' << "12" << KeyStrokes{Plain(Qt::Key_Up)} << "13";
    QTest::newRow("Down steps by one") << U',' << "0" << KeyStrokes{Plain(Qt::Key_Down)} << "-1";
    // Qt's own spin boxes may take ten steps for Ctrl+Up and do so for PageUp; here both go from
    // 12 to 13.
    QTest::newRow("Ctrl+Up steps by one too") << U',' << "12" << KeyStrokes{Ctrl(Qt::Key_Up, "")} << "13";
    QTest::newRow("PageUp steps by one, not ten") << U',' << "12" << KeyStrokes{Plain(Qt::Key_PageUp)} << "13";
    QTest::newRow("PageDown steps by one") << U',' << "12" << KeyStrokes{Plain(Qt::Key_PageDown)} << "11";
    QTest::newRow("Up from a lone minus starts at the minimum") << U',' << "-" << KeyStrokes{Plain(Qt::Key_Up)} << "1";
    // "1,5" reads as the minimum, 0 here, so the step ends at 1; reading it as 1 would give 2.
    QTest::newRow("Up from a decimal text starts at the minimum")
        << U',' << "1,5" << KeyStrokes{Plain(Qt::Key_Up)} << "1";
}

void IntSpinEditTest::KeysEditTheText() {
    QFETCH(char32_t, separator);
    QFETCH(QString, before);
    QFETCH(KeyStrokes, keys);
    QFETCH(QString, after);
    // Set up before the widget and kept to the end of the function, so that the row's separator is
    // in force when the keys arrive.
    const SeparatorScope scope{separator};
    IntSpinEdit spin;
    // QLineEdit::setText leaves the cursor at the end and clears the undo history, so Ctrl+Z in a
    // row takes back typed keys only, not this text.
    SetText(&spin, before);
    Press(&spin, keys);
    QCOMPARE(spin.text(), after);
}

void IntSpinEditTest::ValueReadsTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::int32_t>("minValue");
    QTest::addColumn<std::int32_t>("maxValue");
    QTest::addColumn<std::int32_t>("value");

    QTest::newRow("decimal") << "123" << 0 << 0 << 123;
    QTest::newRow("leading blanks and sign") << "  -7" << 0 << 0 << -7;
    // 1F is 1 × 16 + 15 = 31, the same in all three spellings.
    QTest::newRow("x hex") << "x1F" << 0 << 0 << 31;
    QTest::newRow("dollar hex") << "$1F" << 0 << 0 << 31;
    QTest::newRow("0x hex") << "0x1F" << 0 << 0 << 31;
    QTest::newRow("largest") << "2147483647" << 0 << 0 << IntMax;
    QTest::newRow("smallest") << "-2147483648" << 0 << 0 << IntMin;
    // One past the largest integer is treated like text that is no integer: the result is 0, the
    // minimum, and not the largest value.
    QTest::newRow("too large reads as the minimum") << "2147483648" << 0 << 0 << 0;
    QTest::newRow("empty reads as the minimum") << "" << 0 << 0 << 0;
    QTest::newRow("lone minus reads as the minimum") << "-" << 0 << 0 << 0;
    QTest::newRow("lone plus reads as the minimum") << "+" << 0 << 0 << 0;
    QTest::newRow("letters read as the minimum") << "abc" << 0 << 0 << 0;
    // A minimum other than 0 shows that the fallback is the lower bound, not a fixed zero.
    QTest::newRow("text not an integer, range 3..20") << "abc" << 3 << 20 << 3;
    QTest::newRow("empty, range -5..5") << "" << -5 << 5 << -5;
    QTest::newRow("above the range") << "25" << 0 << 20 << 20;
    QTest::newRow("below the range") << "-3" << 0 << 20 << 0;
    QTest::newRow("hex above the range") << "$1F" << 0 << 20 << 20;
    QTest::newRow("inside the range") << "17" << 0 << 20 << 17;
    // Equal bounds other than 0, 0 mean no limits as well.
    QTest::newRow("bounds 5, 5 are no limits") << "25" << 5 << 5 << 25;
    // The lower bound still serves as the fallback even though equal bounds do not limit: "25"
    // reads as 25, but "-" reads as 5.
    QTest::newRow("bounds 5, 5: not an integer") << "-" << 5 << 5 << 5;
}

void IntSpinEditTest::ValueReadsTheText() {
    QFETCH(QString, text);
    QFETCH(std::int32_t, minValue);
    QFETCH(std::int32_t, maxValue);
    QFETCH(std::int32_t, value);
    IntSpinEdit spin;
    spin.SetRange(minValue, maxValue);
    SetText(&spin, text);
    QCOMPARE(spin.Value(), value);
    // Reading must not rewrite the field: with the range 0..20 the text "25" gives 20 and stays
    // "25".
    QCOMPARE(spin.text(), text);
}

// The comma is never a group separator: "1,5" is not 15 whichever separator is in force.
void IntSpinEditTest::CommaTextIsNotAnInteger_data() {
    QTest::addColumn<char32_t>("separator");
    QTest::newRow("comma") << U',';
    QTest::newRow("point") << U'.';
}

void IntSpinEditTest::CommaTextIsNotAnInteger() {
    QFETCH(char32_t, separator);
    const SeparatorScope scope{separator};
    IntSpinEdit spin;
    SetText(&spin, QStringLiteral("1,5"));
    QCOMPARE(spin.Value(), 0);
    // The text is untouched, yet the value moves from 0 to -10, so it follows the current range.
    // The range also tells wrong readings apart: 1,5 taken as 1 would give 1, taken as 15 it would
    // give 10.
    spin.SetRange(-10, 10);
    QCOMPARE(spin.Value(), -10);
    QCOMPARE(spin.text(), QStringLiteral("1,5"));
}

void IntSpinEditTest::EnterLeavesALoneMinus() {
    IntSpinEdit spin;
    // Empties the starting "0", so that the minus ends up alone.
    SetText(&spin, QString());
    QTest::keyClick(&spin, Qt::Key_Minus);
    QTest::keyClick(&spin, Qt::Key_Return);
    QTest::keyClick(&spin, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(spin.text(), QStringLiteral("-"));
    QCOMPARE(spin.Value(), 0);
}

void IntSpinEditTest::StepsWrapAroundWithoutLimits_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("after");

    // 2147483647 + 1 continues at the smallest integer instead of overflowing or stopping.
    QTest::newRow("up past the largest") << "2147483647" << 1 << "-2147483648";
    QTest::newRow("down past the smallest") << "-2147483648" << -1 << "2147483647";
    // Only the sign of the step count matters: 5 goes to 6 for 10 and to 4 for -10.
    QTest::newRow("a step of ten is one") << "5" << 10 << "6";
    QTest::newRow("a step of minus ten is minus one") << "5" << -10 << "4";
    QTest::newRow("no step") << "5" << 0 << "5";
    // $10 is 16; the step writes 17 back in decimal, so the hex spelling is lost.
    QTest::newRow("hex text") << "$10" << 1 << "17";
}

void IntSpinEditTest::StepsWrapAroundWithoutLimits() {
    QFETCH(QString, before);
    QFETCH(int, steps);
    QFETCH(QString, after);
    IntSpinEdit spin;
    SetText(&spin, before);
    // Called directly, because a row needs counts such as 0 that no single key press stands for.
    spin.stepBy(steps);
    QCOMPARE(spin.text(), after);
}

void IntSpinEditTest::StepsStopAtTheLimits_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("after");

    QTest::newRow("up at the maximum") << "20" << Qt::Key_Up << "20";
    QTest::newRow("down at the minimum") << "0" << Qt::Key_Down << "0";
    // An out-of-range text is brought to the bound, not stepped from where it is: 25 ends at 20,
    // and -3 with Down ends at 0.
    QTest::newRow("up from above the range") << "25" << Qt::Key_Up << "20";
    QTest::newRow("down from below the range") << "-3" << Qt::Key_Down << "0";
    // "abc" reads as the minimum 0, and the step makes it 1.
    QTest::newRow("up from a text that is not an integer") << "abc" << Qt::Key_Up << "1";
    QTest::newRow("up inside") << "7" << Qt::Key_Up << "8";
    QTest::newRow("down inside") << "7" << Qt::Key_Down << "6";
}

void IntSpinEditTest::StepsStopAtTheLimits() {
    QFETCH(QString, before);
    QFETCH(Qt::Key, key);
    QFETCH(QString, after);
    IntSpinEdit spin;
    spin.SetRange(0, 20);
    SetText(&spin, before);
    QTest::keyClick(&spin, key);
    QCOMPARE(spin.text(), after);
}

void IntSpinEditTest::ArrowButtonsStepByOne() {
    SpinWithButtons spin;
    // The size must be settled before ButtonCentre is asked, as the button positions follow from
    // it.
    spin.resize(49, 22);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    spin.SetValue(20);
    QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, spin.ButtonCentre(QStyle::SC_SpinBoxUp));
    QCOMPARE(spin.text(), QStringLiteral("21"));
    // Two clicks down from 21 pass the starting 20 and end at 19, so each button is seen to move
    // the value by one.
    QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, spin.ButtonCentre(QStyle::SC_SpinBoxDown));
    QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, spin.ButtonCentre(QStyle::SC_SpinBoxDown));
    QCOMPARE(spin.text(), QStringLiteral("19"));
}

void IntSpinEditTest::SetValueClampsIntoTheRange() {
    IntSpinEdit spin;
    spin.SetRange(0, 20);
    spin.SetValue(21);
    QCOMPARE(spin.text(), QStringLiteral("20"));
    spin.SetValue(-1);
    QCOMPARE(spin.text(), QStringLiteral("0"));
    spin.SetValue(13);
    QCOMPARE(spin.text(), QStringLiteral("13"));
    // Equal bounds lift the limits again; were 0, 0 taken as a real range, the next value would be
    // clamped to 0.
    spin.SetRange(0, 0);
    spin.SetValue(IntMax);
    QCOMPARE(spin.text(), QStringLiteral("2147483647"));
}

void IntSpinEditTest::ChangedOncePerChangeOfText() {
    const SeparatorScope scope{U','};
    IntSpinEdit spin;
    spin.SetRange(0, 20);
    // Attached after SetRange, so the counts below start from here and add up through the whole
    // test.
    QSignalSpy changed(&spin, &IntSpinEdit::Changed);

    spin.SetValue(0);  // already "0"
    QCOMPARE(changed.count(), 0);
    spin.SetValue(7);
    QCOMPARE(changed.count(), 1);
    // Typing is not clamped: 71 stands in the field although the maximum is 20.
    QTest::keyClick(&spin, Qt::Key_1);  // "71"
    QCOMPARE(changed.count(), 2);
    // End undoes the Left before it; otherwise the Backspace below would remove the 7 and leave
    // "1".
    Press(&spin, {Typed('a'), Plain(Qt::Key_Return, "\r"), Plain(Qt::Key_Left),
                  Plain(Qt::Key_End)});  // refused or moving only
    QCOMPARE(changed.count(), 2);
    QTest::keyClick(&spin, Qt::Key_Backspace);  // "7"
    QCOMPARE(changed.count(), 3);
    // Replacing a selection removes text and inserts text, but as the result equals the old text
    // no change may be reported.
    Press(&spin, {Ctrl(Qt::Key_A, "a"), Typed('7')});  // "7" typed over "7"
    QCOMPARE(spin.text(), QStringLiteral("7"));
    QCOMPARE(changed.count(), 3);
    QTest::keyClick(&spin, Qt::Key_Up);  // "8"
    QCOMPARE(changed.count(), 4);
    // This call makes the fifth change; the Up after it is stopped by the maximum and adds none.
    spin.SetValue(20);
    QTest::keyClick(&spin, Qt::Key_Up);  // stays "20"
    QCOMPARE(changed.count(), 5);
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    Press(&spin, {Ctrl(Qt::Key_A, "a"), Ctrl(Qt::Key_V, "v")});  // pasted text is not filtered
    QCOMPARE(spin.text(), QStringLiteral("abc"));
    QCOMPARE(changed.count(), 6);
}

void IntSpinEditTest::FocusLossBringsIntegersIntoTheRange_data() {
    QTest::addColumn<std::int32_t>("minValue");
    QTest::addColumn<std::int32_t>("maxValue");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    QTest::newRow("above") << 0 << 20 << "25"
                           << "20";
    QTest::newRow("below") << 0 << 20 << "-3"
                           << "0";
    QTest::newRow("hex above") << 0 << 20 << "$1F"
                               << "20";
    // 7 lies within 0..20, so the text is not normalised to "7".
    QTest::newRow("inside keeps its spelling") << 0 << 20 << "+07"
                                               << "+07";
    QTest::newRow("letters unchanged") << 0 << 20 << "abc"
                                       << "abc";
    QTest::newRow("empty unchanged") << 0 << 20 << ""
                                     << "";
    QTest::newRow("lone minus unchanged") << 0 << 20 << "-"
                                          << "-";
    // Value would report 0 for such a text, but losing the focus must not write that into the
    // field.
    QTest::newRow("decimal unchanged") << 0 << 20 << "1,5"
                                       << "1,5";
    QTest::newRow("no limits") << 0 << 0 << "99999"
                               << "99999";
}

void IntSpinEditTest::FocusLossBringsIntegersIntoTheRange() {
    QFETCH(std::int32_t, minValue);
    QFETCH(std::int32_t, maxValue);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QWidget window;
    auto* spin = new IntSpinEdit;
    // A second widget that can take the focus away from the spin edit.
    auto* other = new QLineEdit;
    auto* layout = new QVBoxLayout(&window);
    // The layout belongs to the window, so adding the widgets makes them its children, and they
    // are deleted with it.
    layout->addWidget(spin);
    layout->addWidget(other);
    spin->SetRange(minValue, maxValue);
    window.show();
    // hasFocus is true only in the active window, so the focus steps have to wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    spin->setFocus();
    QVERIFY(spin->hasFocus());
    SetText(spin, typed);
    // Attached after the text is set, so that only a change made by the focus loss is counted.
    QSignalSpy changed(spin, &IntSpinEdit::Changed);
    other->setFocus();
    QVERIFY(!spin->hasFocus());
    QCOMPARE(spin->text(), after);
    // A corrected text is reported once, as for "25" becoming "20"; a text left alone is not
    // reported.
    QCOMPARE(changed.count(), after == typed ? 0 : 1);
}

}  // namespace tensora

// Supplies main with the application object that the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tensora::IntSpinEditTest)
#include "int_spin_edit_test.moc"
