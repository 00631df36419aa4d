/*
 * Drives the font dialog through its child controls and checks what it shows and what its Choice()
 * returns. Each test builds a FontChoice, opens a dialog on it, reaches the controls by object
 * name, changes some and compares the resulting font and colour with expected values. Most tests
 * work on a dialog that is not shown; those about focus, layout or the frame show it and wait for
 * the window first. The last test goes through CurrentFontChooser(), whose modal dialog is
 * answered by a timer queued before the call.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "tests/ui/dialog_frame_check.h"
#include "ui/font_choice.h"
#include "ui/font_dialog.h"

using namespace tensora;

namespace {

// The size is set in pixels, so the font's pointSize() is -1 and the dialog is expected to open
// with its unit box on pixels. Tests about points build their font by hand instead.
FontChoice PixelFont(const QString& family, int pixelSize, QColor colour) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return {font, colour};
}

// Finds a descendant by both widget type and object name, so a control that was renamed or
// replaced by another class counts as missing. qFatal ends the run there, which lets callers use
// the result without a null check.
template <typename Widget>
Widget* Child(const QWidget& parent, const char* name) {
    auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no control %s", name);
    return widget;
}

// Presses a button of the next modal dialog once it shows.
void AnswerNextDialog(const char* buttonName) {
    // The timer fires from an event loop, so this must be called before the call that blocks in
    // the dialog. If no modal dialog is up yet, the function queues itself again. The lambda keeps
    // just the pointer to the name, which therefore has to outlive the wait, as a string literal
    // does.
    QTimer::singleShot(0, [buttonName] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) {
            AnswerNextDialog(buttonName);
            return;
        }
        Child<QPushButton>(*dialog, buttonName)->click();
    });
}

}  // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name plus
// _data, which supplies its rows. Renaming one of a pair means renaming the other.
class FontDialogTest : public QObject {
    Q_OBJECT
private slots:
    void ShowsTheCurrentFont();
    void UntouchedChoiceIsTheCurrentFont_data();
    void UntouchedChoiceIsTheCurrentFont();
    void ChoiceCarriesEveryControl();
    void PointSizesStayPoints();
    void ColourOutsideThePaletteIsKept();
    void SizeThatIsNotAWholeNumberDisablesOk_data();
    void SizeThatIsNotAWholeNumberDisablesOk();
    void TypedSizeIsTakenAsTyped_data();
    void TypedSizeIsTakenAsTyped();
    void FixedWithCloseBoxOnly();
    void PreselectsCyrillic();
    void RealChooserReturnsTheChoiceOrNothing();
};

void FontDialogTest::ShowsTheCurrentFont() {
    FontChoice current = PixelFont(QStringLiteral("Liberation Mono"), 13, QColor(0, 0, 128));
    current.font.setBold(true);
    current.font.setItalic(true);
    current.font.setUnderline(true);
    const FontDialog dialog(current);

    QCOMPARE(Child<QFontComboBox>(dialog, "faceBox")->currentFont().family(), QStringLiteral("Liberation Mono"));
    // Bold and italic together have to appear as one combined style entry, not as the first of the
    // two that matches.
    QCOMPARE(Child<QComboBox>(dialog, "styleBox")->currentText(), QStringLiteral("Полужирный курсив"));
    QCOMPARE(Child<QComboBox>(dialog, "sizeBox")->currentText(), QStringLiteral("13"));
    QCOMPARE(Child<QComboBox>(dialog, "sizeUnitBox")->currentText(), QStringLiteral("пикс."));
    QVERIFY(Child<QCheckBox>(dialog, "underlineBox")->isChecked());
    QVERIFY(!Child<QCheckBox>(dialog, "strikeOutBox")->isChecked());
    QCOMPARE(Child<QComboBox>(dialog, "colourBox")->currentText(), QStringLiteral("Тёмно-синий"));
    // Navy is one of the palette's 16 colours, so no entry is added; ColourOutsideThePaletteIsKept
    // expects 17 for a colour that is not.
    QCOMPARE(Child<QComboBox>(dialog, "colourBox")->count(), 16);
}

void FontDialogTest::UntouchedChoiceIsTheCurrentFont_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("report font") << QStringLiteral("Times New Roman") << 16 << QColor(0, 0, 0);
    QTest::newRow("diagram font") << QStringLiteral("Arial") << 9 << QColor(128, 0, 128);
    QTest::newRow("unlisted size") << QStringLiteral("Liberation Sans") << 13 << QColor(255, 255, 255);
}

// A family that resolves to another face (Arial to Liberation Sans) keeps its own name.
void FontDialogTest::UntouchedChoiceIsTheCurrentFont() {
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(QColor, colour);
    const FontChoice current = PixelFont(family, pixelSize, colour);
    const FontChoice choice = FontDialog(current).Choice();
    // QFont compares what was requested, not the face it resolves to, so a dialog that wrote back
    // the substitute's family would fail on the Arial row.
    QCOMPARE(choice.font, current.font);
    QCOMPARE(choice.colour, current.colour);
}

void FontDialogTest::ChoiceCarriesEveryControl() {
    const FontDialog dialog(PixelFont(QStringLiteral("Liberation Sans"), 11, QColor(0, 0, 0)));
    Child<QFontComboBox>(dialog, "faceBox")->setCurrentFont(QFont(QStringLiteral("Liberation Serif")));
    // Entry 2 is bold without italic, as the two checks on the choice below require.
    Child<QComboBox>(dialog, "styleBox")->setCurrentIndex(2);
    Child<QComboBox>(dialog, "sizeBox")->setCurrentText(QStringLiteral("17"));
    Child<QCheckBox>(dialog, "underlineBox")->setChecked(true);
    Child<QCheckBox>(dialog, "strikeOutBox")->setChecked(true);
    auto* colours = Child<QComboBox>(dialog, "colourBox");
    // Looked up by its text, so the order of the palette does not matter. A missing entry gives
    // -1, which selects nothing and makes the colour check below fail.
    colours->setCurrentIndex(colours->findText(QStringLiteral("Красный")));

    const FontChoice choice = dialog.Choice();
    QCOMPARE(choice.font.family(), QStringLiteral("Liberation Serif"));
    QVERIFY(choice.font.bold());
    QVERIFY(!choice.font.italic());
    QCOMPARE(choice.font.pixelSize(), 17);
    QVERIFY(choice.font.underline());
    QVERIFY(choice.font.strikeOut());
    QCOMPARE(choice.colour, QColor(255, 0, 0));
}

void FontDialogTest::PointSizesStayPoints() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(10);
    font.setItalic(true);
    const FontDialog dialog(FontChoice{font, QColor(0, 128, 0)});
    QCOMPARE(Child<QComboBox>(dialog, "sizeUnitBox")->currentText(), QStringLiteral("пт"));
    QCOMPARE(Child<QComboBox>(dialog, "styleBox")->currentText(), QStringLiteral("Курсив"));
    Child<QComboBox>(dialog, "sizeBox")->setCurrentText(QStringLiteral("14"));
    const FontChoice choice = dialog.Choice();
    QCOMPARE(choice.font.pointSize(), 14);
    // QFont reports -1 for the unit that was not used, so this shows that the size was set in
    // points and not converted to pixels.
    QCOMPARE(choice.font.pixelSize(), -1);
    QVERIFY(choice.font.italic());

    // Changing the unit keeps the number and reinterprets it: 14 points become 14 pixels, with no
    // conversion by the screen's resolution.
    Child<QComboBox>(dialog, "sizeUnitBox")->setCurrentIndex(1);
    QCOMPARE(dialog.Choice().font.pixelSize(), 14);
}

void FontDialogTest::ColourOutsideThePaletteIsKept() {
    const FontDialog dialog(PixelFont(QStringLiteral("Liberation Sans"), 11, QColor(1, 2, 3)));
    // The 16 palette entries plus one for the colour the dialog was opened with.
    QCOMPARE(Child<QComboBox>(dialog, "colourBox")->count(), 17);
    QCOMPARE(dialog.Choice().colour, QColor(1, 2, 3));
}

// The accepted range is 1 to 1638. Both ends have a row, and so do their refused neighbours 0 and
// 1639.
void FontDialogTest::SizeThatIsNotAWholeNumberDisablesOk_data() {
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("letters") << QStringLiteral("abc") << false;
    QTest::newRow("zero") << QStringLiteral("0") << false;
    QTest::newRow("fraction") << QStringLiteral("10.5") << false;
    QTest::newRow("one") << QStringLiteral("1") << true;
    QTest::newRow("largest") << QStringLiteral("1638") << true;
    QTest::newRow("too large") << QStringLiteral("1639") << false;
}

void FontDialogTest::SizeThatIsNotAWholeNumberDisablesOk() {
    QFETCH(QString, size);
    QFETCH(bool, accepted);
    const FontChoice current = PixelFont(QStringLiteral("Liberation Sans"), 11, QColor(0, 0, 0));
    const FontDialog dialog(current);
    Child<QComboBox>(dialog, "sizeBox")->setCurrentText(size);
    QCOMPARE(Child<QPushButton>(dialog, "okButton")->isEnabled(), accepted);
    // While the text is refused, Choice() still gives the 11 pixels the dialog was opened with, so
    // a bad entry cannot leak into the font.
    if (!accepted) QCOMPARE(dialog.Choice().font.pixelSize(), 11);
}

void FontDialogTest::TypedSizeIsTakenAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("pixelSize");  // 0 where the size is not allowed
    // Inline completion could extend a typed 1 to a listed size such as 10 or 11; the test
    // requires the text to remain 1.
    QTest::newRow("one, which 10 and 11 begin with") << QStringLiteral("1") << 1;
    QTest::newRow("listed") << QStringLiteral("12") << 12;
    QTest::newRow("largest") << QStringLiteral("1638") << 1638;
    QTest::newRow("zero") << QStringLiteral("0") << 0;
    QTest::newRow("too large") << QStringLiteral("1639") << 0;
    QTest::newRow("letters") << QStringLiteral("abc") << 0;
}

// A size typed key by key stays as typed; one that is not allowed takes the sample's place with the reason and
// keeps OK disabled, without changing the dialog's size, until a good size is typed.
void FontDialogTest::TypedSizeIsTakenAsTyped() {
    QFETCH(QString, typed);
    QFETCH(int, pixelSize);
    FontDialog dialog(PixelFont(QStringLiteral("Liberation Sans"), 11, QColor(0, 0, 0)));
    dialog.show();
    // Waiting for the active window, not merely a visible one, matters because the key presses
    // below depend on keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const QSize dialogSize = dialog.size();
    // Completion follows the focus, as it does for the user.
    auto* sizeBox = Child<QComboBox>(dialog, "sizeBox");
    sizeBox->setFocus();
    QLineEdit* sizeEdit = sizeBox->lineEdit();
    auto* message = Child<QLabel>(dialog, "sizeMessage");
    auto* ok = Child<QPushButton>(dialog, "okButton");
    QVERIFY(!message->isVisible());

    // Selecting the old text makes the typed keys replace it; otherwise 1 typed after 11 would
    // read 111.
    sizeEdit->selectAll();
    QTest::keyClicks(sizeEdit, typed);
    QCOMPARE(sizeEdit->text(), typed);
    const bool allowed = pixelSize > 0;
    QCOMPARE(ok->isEnabled(), allowed);
    QCOMPARE(message->isVisible(), !allowed);
    QCOMPARE(Child<QLabel>(dialog, "sampleLabel")->isVisible(), allowed);
    // The message takes the place of the sample, so swapping them must leave the layout as large
    // as it was before typing.
    QCOMPARE(dialog.size(), dialogSize);
    QCOMPARE(dialog.Choice().font.pixelSize(), allowed ? pixelSize : 11);
    if (!allowed) {
        // The non-breaking spaces keep the numbers together with the words beside them when the
        // label wraps.
        QCOMPARE(message->text(), QStringLiteral("Размер должен быть целым числом от\u00A01\u00A0до\u00A01638"));
        // The height the wrapped text needs at the label's present width must fit into the label,
        // or its last line would be cut off.
        QVERIFY(message->heightForWidth(message->width()) <= message->height());
    }

    // Recovery is checked in the same dialog: after a refused size, a good one has to enable OK
    // again and hide the message.
    sizeEdit->selectAll();
    QTest::keyClicks(sizeEdit, QStringLiteral("14"));
    QVERIFY(ok->isEnabled());
    QVERIFY(!message->isVisible());
    QCOMPARE(dialog.Choice().font.pixelSize(), 14);
}

void FontDialogTest::FixedWithCloseBoxOnly() {
    FontDialog dialog(PixelFont(QStringLiteral("Liberation Sans"), 11, QColor(0, 0, 0)));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CheckFixedWithCloseBoxOnly(dialog);
}

void FontDialogTest::PreselectsCyrillic() {
    const FontDialog dialog(PixelFont(QStringLiteral("Liberation Sans"), 11, QColor(0, 0, 0)));
    QCOMPARE(Child<QComboBox>(dialog, "writingSystemBox")->currentText(), QStringLiteral("Кириллица"));
    // The box's text alone would not show that the list of faces is filtered, so the filter itself
    // is compared too.
    QCOMPARE(Child<QFontComboBox>(dialog, "faceBox")->writingSystem(), QFontDatabase::Cyrillic);
}

void FontDialogTest::RealChooserReturnsTheChoiceOrNothing() {
    // Clearing the chooser first makes CurrentFontChooser() open a real modal dialog, which the
    // queued answers below need.
    SetFontChooser(nullptr);
    const FontChoice current = PixelFont(QStringLiteral("Liberation Sans"), 12, QColor(0, 0, 255));

    // Queued before Choose(), which does not return until its dialog closes. Cancel has to give an
    // empty result, so the caller can tell it from an unchanged choice.
    AnswerNextDialog("cancelButton");
    QVERIFY(!CurrentFontChooser().Choose(nullptr, current).has_value());

    AnswerNextDialog("okButton");
    const std::optional<FontChoice> choice = CurrentFontChooser().Choose(nullptr, current);
    QVERIFY(choice.has_value());
    // OK without touching a control returns the font and colour that were passed in.
    QCOMPARE(choice->font, current.font);
    QCOMPARE(choice->colour, current.colour);
}

QTEST_MAIN(FontDialogTest)
#include "font_dialog_test.moc"
