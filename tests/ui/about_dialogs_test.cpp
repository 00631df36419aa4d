/*
 * Builds the about, method-author and settings dialogs one at a time, without a main window, and
 * compares their texts, geometry, colours and fonts with literal pixel values. The two about
 * dialogs are expected to free themselves once closed. Tests that keep a dialog on the stack
 * therefore clear WA_DeleteOnClose first, while the two lifetime tests allocate on the heap, watch
 * through QPointer and flush the deferred deletions by hand. Frame and centring checks are helpers
 * shared by the tests.
 */
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <vector>

#include "tests/ui/dialog_frame_check.h"
#include "ui/font_choice.h"
#include "ui/un_about.h"
#include "ui/un_about_Mohr.h"
#include "ui/un_options.h"

using namespace tensora;

namespace {

const QColor kPurple(128, 0, 128);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

// Runs the deletions that deleteLater() has queued. A test function does not return to the event
// loop by itself, so without this call a closed dialog would still exist at the next line. The
// null receiver means the events of every object are sent.
void DeleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Fixed at its designed client size, with a title and a close box only.
void CheckFixedWithCloseBoxOnly(const QDialog& dialog, QSize clientSize) {
    // A failed QCOMPARE returns from this helper only: the failure is recorded, but the calling
    // test goes on with its next line.
    QCOMPARE(dialog.size(), clientSize);
    // The qualification is needed. An unqualified call would stop at the two-argument function of
    // this namespace, which hides the shared one.
    tensora::CheckFixedWithCloseBoxOnly(dialog);
}

// Stands in for the two font owners the settings dialog needs at construction: it reports a
// default FontChoice and ignores whatever is applied.
class FixedFontTarget final : public FontTarget {
public:
    FontChoice CurrentFont() const override { return {}; }
    void ApplyFont(const FontChoice&) override {}
};

// QRect::center() works in whole pixels and rounds, so a dialog and a screen whose sizes differ in
// parity can be centred and still be one pixel apart. The reference is the whole screen, not the
// part left free by panels.
void CheckCentredOnTheScreen(const QDialog& dialog) {
    const QRect screen = dialog.screen()->geometry();
    QVERIFY(qAbs(dialog.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(dialog.geometry().center().y() - screen.center().y()) <= 1);
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration and takes a slot with the
// suffix _data as the source of rows for the slot of the same name. Each test builds its own
// dialogs, so none depends on another.
class AboutDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void AboutShowsItsTexts();
    void AboutLooks();
    void AddressFieldLowerCasesWhatIsTyped_data();
    void AddressFieldLowerCasesWhatIsTyped();
    void MohrNoteFitsItsField();
    void MohrLooks();
    void FreedAfterOk();
    void FreedAfterTheCloseBox();
    void SettingsHasTheSameFrame();
};

// The dialog is never shown or closed here, so deletion at closing cannot happen and the test
// deletes it itself.
void AboutDialogsTest::AboutShowsItsTexts() {
    QPointer<TfmAbout> dialog = new TfmAbout;
    QCOMPARE(dialog->objectName(), QStringLiteral("fmAbout"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("О программе..."));
    QCOMPARE(dialog->StaticText3->text(), QStringLiteral("Tensora"));
    QCOMPARE(dialog->StaticText4->text(), QStringLiteral("Tensora"));
    // Checked first because an empty name would still satisfy the next comparison, with the prefix
    // alone on both sides.
    QVERIFY(!DeveloperName().isEmpty());
    QCOMPARE(dialog->StaticText1->text(), QStringLiteral("Разработчик: ") + DeveloperName());
    QCOMPARE(dialog->Label3->text(), QStringLiteral("Жду Ваших писем с замечаниями и предложениями по адресу:"));
    // Two empty strings would compare equal below, so the address must be shown to exist first.
    QVERIFY(!ContactAddress().isEmpty());
    // The field lower-cases what it holds, so the expected address is lowered too.
    QCOMPARE(dialog->Edit1->text(), ContactAddress().toLower());
    QCOMPARE(dialog->Label1->text(), QStringLiteral("Версия 1.0 betta"));
    QCOMPARE(dialog->Label2->text(), QStringLiteral("сентябрь 2007 г."));
    // These are Cyrillic letters that look like Latin ones; the escapes keep the difference
    // visible in the source.
    QCOMPARE(dialog->BitBtn1->text(), QString::fromUtf8("\u041e\u041a"));
    delete dialog.data();
}

void AboutDialogsTest::AboutLooks() {
    TfmAbout dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    CheckFixedWithCloseBoxOnly(dialog, QSize(280, 228));
    CheckCentredOnTheScreen(dialog);
    QCOMPARE(dialog.font().pixelSize(), 11);

    // One row per label whose parent, place, text colour and font size are all fixed by the
    // design.
    struct Look {
        QWidget* widget;
        QRect geometry;
        QColor colour;
        int pixelSize;
    };
    // Label3 has no colour of its own, so its expected value is read from the dialog's palette
    // instead of a constant.
    const std::vector<Look> looks{
        {dialog.StaticText3, {64, 24, 157, 41}, kPurple, 32},
        {dialog.StaticText4, {103, 67, 81, 20}, kPurple, 13},
        {dialog.StaticText1, {29, 104, 227, 17}, kGreen, 11},
        {dialog.Label3, {39, 129, 209, 27}, dialog.palette().color(QPalette::WindowText), 11},
    };
    for (const Look& look : looks) {
        // Geometry is relative to the parent, so the rectangles below mean the designed place only
        // when the dialog itself is the parent.
        QCOMPARE(look.widget->parentWidget(), &dialog);
        QCOMPARE(look.widget->geometry(), look.geometry);
        QCOMPARE(look.widget->palette().color(QPalette::WindowText), look.colour);
        QCOMPARE(look.widget->font().pixelSize(), look.pixelSize);
    }
    QCOMPARE(dialog.Label1->pos(), QPoint(21, 185));
    QCOMPARE(dialog.Label2->pos(), QPoint(21, 199));
    QCOMPARE(dialog.Label1->palette().color(QPalette::WindowText), kGreen);
    QCOMPARE(dialog.Label2->palette().color(QPalette::WindowText), kGreen);

    // The invitation is centred and takes two lines of its box.
    QVERIFY(dialog.Label3->wordWrap());
    // The two height checks that follow bracket the wrapped text: more than one line, yet no
    // higher than the 27 pixels of the box. With a line height of 13, two lines take 26 and pass,
    // three take 39 and fail.
    QVERIFY(dialog.Label3->alignment().testFlag(Qt::AlignHCenter));
    const int lineHeight = QFontMetrics(dialog.Label3->font()).height();
    const int textHeight = dialog.Label3->heightForWidth(209);
    QVERIFY(textHeight > lineHeight);
    QVERIFY(textHeight <= 27);

    QCOMPARE(dialog.Bevel1->geometry(), QRect(22, 94, 241, 2));
    QCOMPARE(dialog.Bevel1->frameShape(), QFrame::HLine);
    QCOMPARE(dialog.Bevel1->frameShadow(), QFrame::Sunken);

    QCOMPARE(dialog.Edit1->geometry(), QRect(84, 157, 114, 18));
    QVERIFY(!dialog.Edit1->hasFrame());
    QVERIFY(!dialog.Edit1->isReadOnly());
    QCOMPARE(dialog.Edit1->palette().color(QPalette::Text), kBlue);
    // The field blends in by taking the menu's background, which is looked up at run time because
    // it depends on the style and desktop palette.
    QCOMPARE(dialog.Edit1->palette().color(QPalette::Base), QApplication::palette("QMenu").color(QPalette::Window));
    // The whole address shows in the field.
    QVERIFY(QFontMetrics(dialog.Edit1->font()).horizontalAdvance(dialog.Edit1->text()) < dialog.Edit1->width() - 4);

    QCOMPARE(dialog.BitBtn1->geometry(), QRect(185, 189, 75, 25));
    QCOMPARE(dialog.BitBtn1->palette().color(QPalette::ButtonText), kBlack);
}

void AboutDialogsTest::AddressFieldLowerCasesWhatIsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("latin") << QStringLiteral("Mail@Example.ORG") << QStringLiteral("mail@example.org");
    // Shows that lowering works on Unicode letters and not just on ASCII.
    QTest::newRow("cyrillic") << QStringLiteral("ПОЧТА@ПРИМЕР.РФ") << QStringLiteral("почта@пример.рф");
    QTest::newRow("already lower") << QStringLiteral("a.b@c.d") << QStringLiteral("a.b@c.d");
}

void AboutDialogsTest::AddressFieldLowerCasesWhatIsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TfmAbout dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // The field starts with the contact address, which would otherwise stand before the typed
    // text.
    dialog.Edit1->clear();
    for (const QChar c : typed) {
        // QTest's character helpers derive a key code from a Latin-1 character, which Cyrillic
        // letters do not have. Sending an unknown key together with its text makes the line edit
        // insert that text.
        QTest::sendKeyEvent(QTest::Click, dialog.Edit1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(dialog.Edit1->text(), shown);
    // Pasted text too, and the text can be selected for copying.
    dialog.Edit1->clear();
    dialog.Edit1->insert(typed);
    QCOMPARE(dialog.Edit1->text(), shown);
    dialog.Edit1->selectAll();
    QCOMPARE(dialog.Edit1->selectedText(), shown);
}

// The dialog has to be on screen before measuring, because the viewport's width is known only once
// the scroll bar has been laid out.
void AboutDialogsTest::MohrNoteFitsItsField() {
    TfmAboutMohr dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList lines = dialog.Memo1->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 20);
    QCOMPARE(lines[1], QString(28, QLatin1Char('-')));
    QVERIFY(lines[0].contains(QStringLiteral("Мор")));
    const QFontMetrics metrics(dialog.Memo1->font());
    // The document keeps its margin on both sides of the text, so it is subtracted twice from the
    // viewport's width.
    const int textWidth =
        dialog.Memo1->viewport()->width() - 2 * static_cast<int>(dialog.Memo1->document()->documentMargin());
    for (const QString& line : lines) {
        QVERIFY2(line.size() <= 48, qPrintable(line));
        QVERIFY2(!line.isEmpty(), "no empty lines");
        // Without wrapping, every line must fit beside the scroll bar.
        QVERIFY2(
            metrics.horizontalAdvance(line) <= textWidth,
            qPrintable(QStringLiteral("%1 > %2: %3").arg(metrics.horizontalAdvance(line)).arg(textWidth).arg(line)));
    }
    for (const char* year : {"1835", "1918", "1868", "1873", "1882"}) {
        QVERIFY2(dialog.Memo1->toPlainText().contains(QLatin1String(year)), year);
    }
}

void AboutDialogsTest::MohrLooks() {
    TfmAboutMohr dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(dialog.objectName(), QStringLiteral("fmAboutMohr"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Об авторе метода"));
    CheckFixedWithCloseBoxOnly(dialog, QSize(420, 272));
    CheckCentredOnTheScreen(dialog);
    QCOMPARE(dialog.Memo1->geometry(), QRect(11, 9, 400, 208));
    QCOMPARE(dialog.Memo1->font().pixelSize(), 13);
    // QFontInfo reports the font actually matched, not the one asked for, so this fails on a
    // machine where the family is not installed.
    QCOMPARE(QFontInfo(dialog.Memo1->font()).family(), QStringLiteral("Liberation Mono"));
    QVERIFY(QFontInfo(dialog.Memo1->font()).fixedPitch());
    QCOMPARE(dialog.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(dialog.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(!dialog.Memo1->isReadOnly());
    QCOMPARE(dialog.BitBtn1->geometry(), QRect(326, 232, 76, 25));
    QCOMPARE(dialog.BitBtn1->text(), QString::fromUtf8("\u041e\u041a"));
}

void AboutDialogsTest::FreedAfterOk() {
    QPointer<QDialog> about = new TfmAbout;
    about->show();
    qobject_cast<TfmAbout*>(about.data())->BitBtn1->click();
    // The dialog must be hidden but still alive at this point: its button is the sender of the
    // click, and the deletion has to wait until that signal has been handled.
    QVERIFY(!about.isNull() && !about->isVisible());
    DeleteDeferred();
    QVERIFY(about.isNull());

    QPointer<QDialog> mohr = new TfmAboutMohr;
    mohr->show();
    qobject_cast<TfmAboutMohr*>(mohr.data())->BitBtn1->click();
    DeleteDeferred();
    QVERIFY(mohr.isNull());
}

void AboutDialogsTest::FreedAfterTheCloseBox() {
    // Both dialogs are created before the first pass. Copies of a QPointer all turn null when the
    // object dies, so the loop's copy is enough to watch it.
    for (QPointer<QDialog> dialog : {QPointer<QDialog>(new TfmAbout), QPointer<QDialog>(new TfmAboutMohr)}) {
        dialog->show();
        QVERIFY(dialog->close());
        DeleteDeferred();
        QVERIFY(dialog.isNull());
    }
}

// The settings dialog is checked in depth elsewhere; here only its frame, which all the program's dialogs share.
void AboutDialogsTest::SettingsHasTheSameFrame() {
    // Declared before the dialog, so that the settings and both font targets are destroyed after
    // it.
    DisplaySettings settings{4, 2};
    FixedFontTarget diagram;
    FixedFontTarget report;
    TfmOptions dialog(settings, diagram, report);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    CheckFixedWithCloseBoxOnly(dialog, QSize(234, 195));
}

// QTEST_MAIN creates the QApplication that widgets need. The class is declared in a .cpp file, so
// its generated meta-object code has to be included at the end.
QTEST_MAIN(AboutDialogsTest)
#include "about_dialogs_test.moc"
