#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <memory>

#include "core/errors.h"
#include "core/number_text.h"
#include "ui/platform/form_activation_watcher.h"

namespace tensora {
namespace {

using FormKind = ActivationTracker::FormKind;

// Closes the next modal window (message box or dialog) as soon as it shows.
void CloseNextModal() {
    QTimer::singleShot(10, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        } else {
            CloseNextModal();
        }
    });
}

// A main window with a focusable field, as the program's has.
class MainWindow : public QWidget {
public:
    MainWindow() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLineEdit);
        setWindowTitle(QStringLiteral("main"));
    }
};

}  // namespace

// Under offscreen every window that shows takes the focus, and a window that hides leaves none: the
// focus does not go back to the main window by itself when a modal window closes. The tests give it
// back with activateWindow(), as a window manager does.
class FormActivationWatcherTest : public QObject {
    Q_OBJECT

private slots:
    void ClassifiesFocusWindows();
    void RunsAtStartUpAndAfterADialogOnly();
    void ErrorBoxFromTheHandlerDoesNotRunItAgain();
};

void FormActivationWatcherTest::ClassifiesFocusWindows() {
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QDialog dialog(&main);
    dialog.show();
    QMessageBox box(&main);
    box.show();
    QMenu menu(&main);
    menu.addAction(QStringLiteral("item"));
    menu.popup(main.geometry().center());
    QFileDialog files(&main);
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    QWindow foreign;
    foreign.show();

    QCOMPARE(FormActivationWatcher::Classify(main.windowHandle(), &main), FormKind::MainWindow);
    QCOMPARE(FormActivationWatcher::Classify(dialog.windowHandle(), &main), FormKind::Dialog);
    QCOMPARE(FormActivationWatcher::Classify(box.windowHandle(), &main), FormKind::MessageBox);
    QCOMPARE(FormActivationWatcher::Classify(files.windowHandle(), &main), FormKind::CommonDialog);
    QCOMPARE(FormActivationWatcher::Classify(menu.windowHandle(), &main), FormKind::None);
    QCOMPARE(FormActivationWatcher::Classify(&foreign, &main), FormKind::None);
    QCOMPARE(FormActivationWatcher::Classify(nullptr, &main), FormKind::None);
}

void FormActivationWatcherTest::RunsAtStartUpAndAfterADialogOnly() {
    MainWindow main;
    int runs = 0;
    new FormActivationWatcher(&main, [&runs] { ++runs; });
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTRY_COMPARE(runs, 1);

    CloseNextModal();
    QMessageBox::information(&main, QStringLiteral("title"), QStringLiteral("text"));
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    QMenu menu(&main);
    menu.addAction(QStringLiteral("item"));
    menu.popup(main.geometry().center());
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.close();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);

    auto dialog = std::make_unique<QDialog>(&main);
    dialog->setLayout(new QVBoxLayout);
    dialog->layout()->addWidget(new QLineEdit);
    CloseNextModal();
    dialog->exec();
    dialog.reset();
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTRY_COMPARE(runs, 2);
    QCoreApplication::processEvents();
    QCOMPARE(runs, 2);
}

// The error box that an error in the handler raises takes the focus and gives it back; that must not
// run the handler again, or every closing of the box would open the next one.
void FormActivationWatcherTest::ErrorBoxFromTheHandlerDoesNotRunItAgain() {
    MainWindow main;
    int runs = 0;
    new FormActivationWatcher(&main, [&runs] {
        ++runs;
        CloseNextModal();
        throw ConversionError("'abc' is not a valid floating point value");
    });
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTRY_COMPARE(runs, 1);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
}

}  // namespace tensora

QTEST_MAIN(tensora::FormActivationWatcherTest)
#include "form_activation_watcher_test.moc"
