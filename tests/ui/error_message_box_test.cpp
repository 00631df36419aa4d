/*
 * Opens the program's error box over a window on each screen and checks its look, its place, the
 * text it draws and what it copies. ShowTheErrorBox blocks while the box is open, so a timer set
 * beforehand inspects the box from inside its event loop, fills a SeenBox and presses OK. The
 * tests judge that record after the box has gone. Messages run from one sentence to 50,000 digits,
 * and for those that should look ordinary a plain QMessageBox gives the expected size and text.
 * The screens come from a layout that main writes before the application starts.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "ui/platform/message_boxes.h"
#include "ui/qtcore/application_title.h"

using namespace tensora;

namespace {

// The size and shown label of the box Qt itself makes for a message.
struct PlainBox {
    QSize size;
    QString shownText;
};

// What the box would tell the user: its shown text as it is drawn, what it holds and what Ctrl+C copies.
struct SeenBox {
    // Stays false when no message box was the active modal widget; the other fields then keep
    // their defaults, so each test checks this first.
    bool found = false;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString text;
    QString copied;
    const QScreen* screen = nullptr;
    QRect frame;
    QRect available;
    QSize size;
    // The labels showing text, by object name, and whether each one's text fits inside it.
    QStringList shownLabels;
    // The texts of all the shown labels run together, which may be shorter than the message in
    // text.
    QString shownText;
    bool shownTextFits = false;
};

// Has to run while the box is open. Everything is read before the final click, because that click
// ends the box.
SeenBox LookAtTheModalBox() {
    SeenBox seen;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        // Some other modal widget is closed, since leaving it open would keep the caller blocked
        // and hang the run.
        if (QApplication::activeModalWidget() != nullptr) QApplication::activeModalWidget()->close();
        return seen;
    }
    seen.found = true;
    seen.screen = box->screen();
    seen.title = box->windowTitle();
    seen.icon = box->icon();
    for (const QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    seen.text = box->text();
    seen.frame = box->frameGeometry();
    seen.available = box->screen()->availableGeometry();
    seen.size = box->size();
    seen.shownTextFits = true;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        // The label with the icon has no text, so it is not counted among the shown labels.
        if (!label->isVisible() || label->text().isEmpty()) continue;
        seen.shownLabels << label->objectName();
        seen.shownText += label->text();
        // Measures with the label's own alignment and wrapping. Without the wrap flag a long text
        // would be measured as one line and seem not to fit.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        seen.shownTextFits = seen.shownTextFits && label->contentsRect().contains(needed);
    }
    // Emptied first, so that text left from an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    // The key goes where a user's key press would go, to the focused widget, or to the box when
    // nothing has the focus.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : box, Qt::Key_C, Qt::ControlModifier);
    seen.copied = QGuiApplication::clipboard()->text();
    box->button(QMessageBox::Ok)->click();
    return seen;
}

// Shows the box without running it modally, so the call returns at once. Size and label text are
// read after show, when the box has been laid out.
PlainBox LookAtAPlainBox(const QString& message, QWidget* owner) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok, owner);
    box.winId();  // a screen set before the box has a window does not last
    box.setScreen(owner->screen());
    box.show();
    return {box.size(), box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text()};
}

// Lets a drawn text be compared with its message whatever spaces or line breaks wrapping has put
// in: "a b\nc" becomes "abc".
QString WithoutSpaces(QString text) {
    static const QRegularExpression space(QStringLiteral("\\s"));
    return text.remove(space);
}

// For abc it gives 'abc' is not a valid floating point value.
QString NotAFloat(const QString& quoted) {
    return QLatin1Char('\'') + quoted + QStringLiteral("' is not a valid floating point value.");
}

}  // namespace

// How the box shows its message: as Qt's own box does, whole but wrapped, or with its middle left out.
enum class Shown { AsAPlainBox, Whole, Elided, WholeOrElided };
// Needed for the test column of this type. It must stand at global scope, hence the break between
// the two unnamed namespaces.
Q_DECLARE_METATYPE(Shown)

namespace {

// Every message on every screen.
void AddMessagesOnEachScreen() {
    QTest::addColumn<int>("screenIndex");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Shown>("shown");
    const QString sentence = NotAFloat(QStringLiteral("abc"));
    struct Row {
        const char* name;
        QString message;
        Shown shown;
    };
    // The sentences have spaces to wrap at, while the digits form one long word. Whether 5,000
    // digits fit may depend on the screen, so that row accepts either result.
    const Row rows[] = {
        {"short", sentence, Shown::AsAPlainBox},
        {"sentences wider than the box", QStringList(6, sentence).join(QLatin1Char(' ')), Shown::AsAPlainBox},
        {"200 digits", NotAFloat(QString(200, QLatin1Char('7'))), Shown::Whole},
        {"5,000 digits", NotAFloat(QString(5000, QLatin1Char('7'))), Shown::WholeOrElided},
        {"50,000 digits", NotAFloat(QString(50000, QLatin1Char('7'))), Shown::Elided},
    };
    // One row for each pair of screen and message: five messages on the two screens set up in main
    // make ten rows.
    for (int screenIndex = 0; screenIndex < QGuiApplication::screens().size(); ++screenIndex) {
        for (const Row& row : rows) {
            QTest::addRow("%s, %s", qPrintable(QGuiApplication::screens().at(screenIndex)->name()), row.name)
                << screenIndex << row.message << row.shown;
        }
    }
}

// The error box for message, opened over a window on the screen, looked at and closed; with Qt's own box for the
// same message over the same window when plain is given.
SeenBox ShowTheErrorBox(int screenIndex, const QString& message, PlainBox* plain = nullptr) {
    const QScreen* screen = QGuiApplication::screens().at(screenIndex);
    QWidget owner;
    // The owner lies 40 pixels in from the corner of the screen's available area, which puts it on
    // the wanted screen; the box is expected to follow it there.
    owner.setGeometry(QRect(screen->availableGeometry().topLeft() + QPoint(40, 40), QSize(300, 200)));
    owner.show();
    SeenBox seen;
    // Set before ShowError, which returns only once the box is closed. The zero timer fires in the
    // event loop of the box, and having owner as its context cancels it if the owner goes first.
    QTimer::singleShot(0, &owner, [&seen] { seen = LookAtTheModalBox(); });
    CurrentMessageBoxes().ShowError(&owner, message);
    // Made after the error box has closed but while the owner is still shown, so both boxes have
    // the same owner and screen.
    if (plain != nullptr) *plain = LookAtAPlainBox(message, &owner);
    return seen;
}

}  // namespace

// Each test opens its own box for every row, so a failure names the screen and the message it came
// from.
class ErrorMessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void IsTheProgramsErrorBox_data() { AddMessagesOnEachScreen(); }
    void IsTheProgramsErrorBox();
    void FitsTheScreen_data() { AddMessagesOnEachScreen(); }
    void FitsTheScreen();
    void ShowsTheWholeMessageOrBothItsEnds_data() { AddMessagesOnEachScreen(); }
    void ShowsTheWholeMessageOrBothItsEnds();
    void KeepsTheWholeMessageForCopying_data() { AddMessagesOnEachScreen(); }
    void KeepsTheWholeMessageForCopying();
};

void ErrorMessageBoxTest::IsTheProgramsErrorBox() {
    QFETCH(int, screenIndex);
    QFETCH(QString, message);
    const SeenBox seen = ShowTheErrorBox(screenIndex, message);
    QVERIFY(seen.found);
    QCOMPARE(seen.title, ApplicationTitle());
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
}

void ErrorMessageBoxTest::FitsTheScreen() {
    QFETCH(int, screenIndex);
    QFETCH(QString, message);
    const SeenBox seen = ShowTheErrorBox(screenIndex, message);
    QVERIFY(seen.found);
    // Checked before the frame, since available belongs to the screen the box is on: a box on the
    // wrong screen could still fit there.
    QCOMPARE(seen.screen, QGuiApplication::screens().at(screenIndex));
    QVERIFY2(seen.available.contains(seen.frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                                 .arg(seen.frame.x())
                                                                 .arg(seen.frame.y())
                                                                 .arg(seen.frame.width())
                                                                 .arg(seen.frame.height())));
    // The message must stand in a single label, and that label must have room for the text it
    // draws.
    QCOMPARE(seen.shownLabels.size(), 1);
    QVERIFY(seen.shownTextFits);
}

void ErrorMessageBoxTest::ShowsTheWholeMessageOrBothItsEnds() {
    QFETCH(int, screenIndex);
    QFETCH(QString, message);
    QFETCH(Shown, shown);
    PlainBox plain;
    // The plain box is made only for the rows that compare with it.
    const SeenBox seen = ShowTheErrorBox(screenIndex, message, shown == Shown::AsAPlainBox ? &plain : nullptr);
    QVERIFY(seen.found);
    const QString whole = WithoutSpaces(message);
    const QString drawn = WithoutSpaces(seen.shownText);
    // Position of the ellipsis, or -1 when the text was not cut.
    const qsizetype cut = drawn.indexOf(QStringLiteral("…"));
    switch (shown) {
    case Shown::AsAPlainBox:
        QCOMPARE(seen.size, plain.size);
        QCOMPARE(seen.shownLabels, QStringList{QStringLiteral("qt_msgbox_label")});
        QCOMPARE(seen.shownText, plain.shownText);
        return;
    case Shown::Whole: QCOMPARE(drawn, whole); return;
    // Above zero, so that something of the start is left before the ellipsis.
    case Shown::Elided: QVERIFY(cut > 0); break;
    case Shown::WholeOrElided:
        if (cut < 0) {
            QCOMPARE(drawn, whole);
            return;
        }
        break;
    }
    // The start and the end of the message, the closing quote with what follows it among them.
    QVERIFY(whole.startsWith(drawn.first(cut)));
    // The ellipsis is one character, so the end begins at cut + 1: in "'777…77'is" cut is 4, the
    // start is "'777" and the end "77'is".
    QVERIFY(whole.endsWith(drawn.sliced(cut + 1)));
    // At least the last digit must remain before the closing quote, with the whole rest of the
    // sentence after it.
    QVERIFY(drawn.endsWith(QStringLiteral("7'isnotavalidfloatingpointvalue.")));
}

void ErrorMessageBoxTest::KeepsTheWholeMessageForCopying() {
    QFETCH(int, screenIndex);
    QFETCH(QString, message);
    const SeenBox seen = ShowTheErrorBox(screenIndex, message);
    QVERIFY(seen.found);
    // The box keeps the full message as its text even when its label draws a shortened one.
    QCOMPARE(seen.text, message);
    // As a message box copies itself on Windows: the title, the text and the buttons between rules.
    const QString rule = QStringLiteral("---------------------------\n");
    // The parts are joined exactly, line ends and the three spaces after OK included, so a cut
    // message or a changed button fails here.
    QCOMPARE(seen.copied, rule + ApplicationTitle() + QLatin1Char('\n') + rule + message + QLatin1Char('\n') + rule +
                              QStringLiteral("OK   \n") + rule);
}

// Two screens, a large and a small one, on Qt's offscreen platform.
int main(int argc, char* argv[]) {
    // The folder is removed when main returns, so the layout stays readable for as long as the
    // application lives.
    QTemporaryDir folder;
    QFile screens(folder.filePath(QStringLiteral("screens.json")));
    if (!folder.isValid() || !screens.open(QIODevice::WriteOnly)) qFatal("cannot write the screen layout");
    screens.write(R"({"screens": [
        {"name": "1280x1024", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96},
        {"name": "800x600", "x": 1280, "y": 0, "width": 800, "height": 600, "logicalDpi": 96}]})");
    // Closing writes out what is still buffered, so the platform plugin finds the complete layout.
    screens.close();
    // The platform is chosen while QApplication is being constructed, so this must come first.
    // That is why the test has its own main rather than QTEST_MAIN.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    ErrorMessageBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_message_box_test.moc"
