#include <sys/stat.h>

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include "core/calculation_file.h"
#include "core/recalculation.h"
#include "tests/ui/window_test_support.h"
#include "ui/document/document_outputs.h"
#include "ui/platform/file_dialogs.h"
#include "ui/qtcore/calculation_file_json.h"
#include "ui/strength/strength_window.h"
#include "ui/un_more.h"
#include "ui/widgets/int_spin_edit.h"
#include "ui/widgets/paint_area.h"

using namespace tensora;

// Lets InputTexts be a column of a test table, which stores its cells as QVariant. The macro
// specialises a Qt template, so it has to stand in the global namespace and before the first use.
Q_DECLARE_METATYPE(tensora::InputTexts)

namespace {

const QString kTitle = QStringLiteral("Tensora (v.1.0 betta)");

// Gives a window the focus, as the window manager does to a new window (the offscreen platform does not).
void TakeTheFocus(QWidget& window) {
    // Asking the window system is not enough where there is no window manager, so the application
    // is also told directly which window is active.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // The focus arrives through the event loop; this keeps processing events until it does or the
    // time limit passes.
    QTRY_VERIFY(QGuiApplication::focusWindow() == window.windowHandle());
}

// Answers the file menu's dialogs from lists the test fills, and notes what was asked.
class ScriptedDialogs final : public FileDialogs {
public:
    // An empty list answers as a cancelled dialog does, with a null string. Opening and saving
    // take from the same list, so paths are queued in the order in which the dialogs will appear.
    QString OpenFileName(QWidget* parent, const QString&, const QString&, const QString&) override {
        ComeAndGo(parent);
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    QString SaveFileName(QWidget* parent, const QString&, const QString&, const QStringList& filters,
                         QString* chosenFilter) override {
        ComeAndGo(parent);
        offeredFilters = filters;
        // With no filter scripted, the caller's own choice is left as it was.
        if (chosenFilter != nullptr && !filter.isEmpty()) *chosenFilter = filter;
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    // A question the test did not foresee is answered with Cancel, which stops the action instead
    // of discarding or writing anything, and the name noted here reveals that it was asked.
    UnsavedAnswer AskToSave(QWidget*, const QString& fileName) override {
        askedAbout << fileName;
        return answers.isEmpty() ? UnsavedAnswer::Cancel : answers.takeFirst();
    }
    ChangedFileAnswer AskToOverwrite(QWidget*) override {
        ++overwriteAsked;
        return overwriteAnswers.isEmpty() ? ChangedFileAnswer::Cancel : overwriteAnswers.takeFirst();
    }
    bool AskToReload(QWidget*) override {
        ++reloadAsked;
        // With nothing queued the answer is false, which keeps the window's contents.
        return !reloadAnswers.isEmpty() && reloadAnswers.takeFirst();
    }

    QStringList paths;
    QString filter;
    QStringList offeredFilters;
    QList<UnsavedAnswer> answers;
    QStringList askedAbout;
    QList<ChangedFileAnswer> overwriteAnswers;
    int overwriteAsked = 0;
    QList<bool> reloadAnswers;  // true loads the file again
    int reloadAsked = 0;
    // Each file dialog shows a window of Qt's own that takes the focus and closes, as the desktop's does.
    bool showsAWindow = false;

private:
    // Takes the focus away from the parent and gives it up again, so that tests can see whether
    // the main window mistakes the end of a file dialog for a new activation.
    void ComeAndGo(QWidget* parent) const {
        if (!showsAWindow) return;
        QFileDialog dialog(parent);
        // A native dialog would not be a Qt window that the test can wait for and focus.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        TakeTheFocus(dialog);
        dialog.close();
    }
};

// The labels beside the markers of a drawing: the text after each marker's rectangle.
QStringList PointLabelsOf(const std::vector<DrawOp>& drawing) {
    QStringList labels;
    for (std::size_t i = 1; i < drawing.size(); ++i) {
        if (drawing[i - 1].kind == DrawOp::Kind::Rectangle) labels << QString::fromStdString(drawing[i].text);
    }
    return labels;
}

const QStringList Symbols{"X", "Y", "σmax", "σmin", "σ0", "τmax", "τmin", "P", "X1", "Y1"};

// Every value away from its default.
Calculation Changed() {
    // The numbers are texts with a decimal comma, as the fields hold them. The three-circles
    // switch and the protocol's header are not set here; tests about those set them on their own.
    Calculation calculation = CalculationFile::Defaults(U',');
    calculation.input = {"-150,5", "40", "-75", "12,5"};
    calculation.view = {"0,5", "2,0", 300, -40};
    calculation.display = {6, 3};
    calculation.material = {"250", "120", "0,25"};
    return calculation;
}

}  // namespace

// The menu "Файл" of the main window: calculation files, the title with its "*", the unsaved-changes question,
// the recent files and the export of the diagram.
class CalculationDocumentTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private:
    // The handlers run before trigger() returns, so the next line of a test can already check the
    // outcome.
    void Trigger(const char* action) { Find<QAction>(action)->trigger(); }
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    // A file written by the program's own writer.
    QString WriteFile(const QString& name, const Calculation& calculation) {
        const QString path = Path(name);
        // Save gives back something that tests true when it fails. The method returns a string, so
        // QVERIFY, which returns without a value, cannot be used here; a file that cannot be
        // written ends the whole run.
        if (CalculationJson::Save(path, calculation, U',')) qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // For contents that the program's own writer would not produce, such as a damaged file or
    // another version's.
    void WriteBytes(const QString& name, const QByteArray& bytes) {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The path has to be queued first, because the dialog is asked for it while the action runs.
    void Open(const QString& path) {
        m_dialogs.paths << path;
        Trigger("miOpen");
    }
    // Keys add to the text already in the field: with "30" in edAlfa, typing "5" gives "305".
    void Type(const char* field, const QString& text) { QTest::keyClicks(Find<QLineEdit>(field), text); }
    // The focus back on the main window after a dialog, as a window manager gives it.
    void ReturnToTheWindow() {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // Leaves time for whatever the activation has set off, so that a surplus box would appear
        // before the test looks for it.
        QTest::qWait(50);
    }
    // Errors come before information in the result, whatever the order in which they appeared.
    QStringList TakeBoxes() { return m_boxes.TakeErrors() + m_boxes.TakeInformation(); }

    ScriptedDialogs m_dialogs;
    // Lives as long as the test object, so files stay from one test to the next. Tests that expect
    // a file to be absent need a name of their own or have to remove it.
    QTemporaryDir m_folder;

private slots:
    void init() {
        SetFileDialogs(&m_dialogs);
        // Clears the queues and counters of the previous test. The object stays at the same
        // address, so the pointer installed above remains valid.
        m_dialogs = {};
        OpenMainWindow(m_window, m_boxes);
    }
    void cleanup() {
        // The window goes first, while the scripted dialogs are still installed, because closing
        // it can ask questions.
        CloseMainWindow(m_window, m_boxes);
        SetFileDialogs(nullptr);
    }

    // A file given at start-up opens into the calculation before the window shows: its one box waits for the window,
    // and the window's first resize, activation and a later resize add none.
    void aFileOpenedBeforeTheWindowShowsGivesItsBoxOverIt_data() {
        // Qt Test calls a data function before init(), so there is no window yet. Writing the
        // files here works because WriteFile uses nothing but the temporary folder.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QStringList>("information");
        Calculation abc = CalculationFile::Defaults(U',');
        abc.input.sigmaX = "abc";
        Calculation point = CalculationFile::Defaults(U',');
        // Equal normal stresses without shear: the circle shrinks to a point, which is reported as
        // information and not as an error.
        point.input = {"50", "50", "0", "30"};
        QTest::newRow("a text that is no number")
            << WriteFile(QStringLiteral("abc.tensora"), abc)
            << QStringList{"'abc' is not a valid floating point value."} << QStringList{};
        QTest::newRow("the degenerate state") << WriteFile(QStringLiteral("point.tensora"), point) << QStringList{}
                                              << QStringList{QString::fromStdString(DegenerateText())};
        // Just a path: nothing is written under this name.
        QTest::newRow("a file that is missing") << Path(QStringLiteral("missing.tensora"))
                                                << QStringList{"Не удалось прочитать файл «missing.tensora»: No such "
                                                               "file or directory."}
                                                << QStringList{};
        QTest::newRow("a file that solves")
            << WriteFile(QStringLiteral("solves.tensora"), Changed()) << QStringList{} << QStringList{};
    }
    void aFileOpenedBeforeTheWindowShowsGivesItsBoxOverIt() {
        QFETCH(QString, file);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, information);
        // Replaces the window that init() opened with one that has not been shown, the situation
        // at program start.
        m_window = std::make_unique<TForm1>();
        m_window->Document().Open(file);
        QCoreApplication::processEvents();
        // The file has been read by now, but a box given here would have no visible window beneath
        // it.
        QCOMPARE(TakeBoxes(), QStringList{});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCoreApplication::processEvents();
        QCOMPARE(m_boxes.TakeErrors(), errors);
        QCOMPARE(m_boxes.TakeInformation(), information);
        m_window->activateWindow();
        // The growth by 30 by 20 pixels forces a real resize, which redraws; a redraw that
        // reported the failure again would show up below.
        m_window->resize(m_window->size() + QSize(30, 20));
        QTest::qWait(50);
        QCOMPARE(TakeBoxes(), QStringList{});
    }

    // The protocol's header comes with its file; a new calculation is handed in by the same student and group, with a
    // variant and a teacher of its own and both parts printed.
    void theProtocolsHeaderComesWithTheFile() {
        // The two false values differ from the defaults, so the comparison after opening proves
        // that the switches travel with the file too.
        Calculation calculation = Changed();
        calculation.protocol = {"Иванов, И. И.", "МТ-21", "7", "доц. Петров", false, false};
        Open(WriteFile(QStringLiteral("header.tensora"), calculation));
        QCOMPARE(m_window->CurrentCalculation().protocol, calculation.protocol);
        QVERIFY(!m_window->isWindowModified());
        Trigger("miNew");
        ProtocolTexts next;
        next.student = "Иванов, И. И.";
        next.group = "МТ-21";
        QCOMPARE(m_window->CurrentCalculation().protocol, next);
    }

    // The spatial state's section comes with its file and goes back into it when the file is saved; a new
    // calculation has none.
    void theSpatialStateComesWithTheFile() {
        Calculation calculation = Changed();
        calculation.spatial = CalculationFile::DefaultSpatial();
        calculation.spatial->normal = {"0", "0,5", "1"};
        const QString path = WriteFile(QStringLiteral("spatial.tensora"), calculation);
        Open(path);
        QCOMPARE(m_window->CurrentCalculation().spatial, calculation.spatial);
        QVERIFY(!m_window->isWindowModified());
        Find<QLineEdit>("edAlfa")->setText(QStringLiteral("15"));
        Trigger("miSave");
        QCOMPARE(std::get<Calculation>(CalculationJson::Load(path, U',')).spatial, calculation.spatial);
        Trigger("miNew");
        QVERIFY(!m_window->CurrentCalculation().spatial.has_value());
    }

    // "Данные протокола…" edits the header of the calculation: OK takes it and marks the file changed, Cancel leaves
    // everything as it was.
    void theProtocolsHeaderIsEditedInItsDialog() {
        Open(WriteFile(QStringLiteral("header.tensora"), Changed()));
        const auto fill = [](bool accept) {
            // The dialog runs its own event loop inside the menu action, so the answer must be
            // scheduled before the action is triggered. The zero timer then fires while the dialog
            // is open. The flag is captured by value because the outer call has returned by that
            // time.
            QTimer::singleShot(0, [accept] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog != nullptr);
                QCOMPARE(dialog->objectName(), QStringLiteral("ProtocolDataDialog"));
                FindChild<QLineEdit>(*dialog, "edStudent")->setText(QStringLiteral("Сидорова, А. В."));
                FindChild<QLineEdit>(*dialog, "edVariant")->setText(QStringLiteral("12"));
                FindChild<QCheckBox>(*dialog, "cbSolution")->setChecked(false);
                if (accept) {
                    dialog->accept();
                } else {
                    dialog->reject();
                }
            });
        };
        // The cancelled round comes first: it shows that filled-in fields alone change nothing, so
        // the star after the second round can only come from accepting.
        fill(false);
        Trigger("miProtocolData");
        QCOMPARE(m_window->CurrentCalculation().protocol, ProtocolTexts{});
        QVERIFY(!m_window->isWindowModified());

        fill(true);
        Trigger("miProtocolData");
        ProtocolTexts expected;
        expected.student = "Сидорова, А. В.";
        expected.variant = "12";
        expected.solution = false;
        QCOMPARE(m_window->CurrentCalculation().protocol, expected);
        QVERIFY(m_window->isWindowModified());
    }

    // The header's boxes decide the protocol's parts: without the strength check and the solution it is one page.
    void theHeaderChoosesTheProtocolsParts() {
        ProtocolTexts header;
        header.strengthCheck = false;
        header.solution = false;
        m_window->SetProtocol(header);
        const ProtocolOrProblem protocol = ProtocolOf(*m_window);
        const ProtocolContent& content = std::get<ProtocolContent>(protocol);
        QVERIFY(!content.strength);
        QVERIFY(content.solution.empty());
        QVERIFY(content.diagram.has_value());
        header.strengthCheck = true;
        m_window->SetProtocol(header);
        QVERIFY(std::get<ProtocolContent>(ProtocolOf(*m_window)).strength.has_value());
    }

    void fileMenuComesFirstWithItsShortcuts() {
        const QList<QAction*> bar = m_window->menuBar()->actions();
        QCOMPARE(bar.first()->objectName(), QStringLiteral("miFile"));
        QCOMPARE(bar.first()->text(), QStringLiteral("Файл"));
        QStringList texts;
        for (QAction* action : bar.first()->menu()->actions()) {
            if (!action->isSeparator() && action->isVisible()) texts << action->text();
        }
        QCOMPARE(texts,
                 (QStringList{"Новый", "Открыть…", "Сохранить", "Сохранить как…", "Экспорт рисунка…",
                              "Данные протокола…", "Сохранить протокол (PDF)…", "Печать…", "Варианты заданий…"}));
        QCOMPARE(Find<QAction>("miOpen")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(Find<QAction>("miSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(Find<QAction>("miSaveAs")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QCOMPARE(Find<QAction>("miPrint")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(m_window->windowTitle(), kTitle);
    }

    // Saved, reset by "Новый" (which keeps the display settings and the material), then opened again.
    void savedCalculationOpensAsItWasSaved() {
        m_window->ApplyCalculation(Changed());
        // Taken before saving, to be compared with the report after the file has been opened
        // again.
        const QStringList changedReport = ReportLines(*m_window);
        // Typed without an extension, so that saving has to add it.
        m_dialogs.paths << Path(QStringLiteral("beam"));
        Trigger("miSaveAs");
        QVERIFY(QFile::exists(Path(QStringLiteral("beam.tensora"))));  // the extension added
        // windowTitle() returns the raw text with its "[*]" placeholder; whether a star is
        // displayed in its place is told by isWindowModified().
        QCOMPARE(m_window->windowTitle(), QStringLiteral("beam.tensora[*] — ") + kTitle);
        QVERIFY(!m_window->isWindowModified());

        Trigger("miNew");
        Calculation expectedNew = CalculationFile::Defaults(U',');
        // A new calculation starts from the defaults except for these two groups, which are
        // carried over from the one before.
        expectedNew.display = Changed().display;
        expectedNew.material = Changed().material;
        QCOMPARE(m_window->CurrentCalculation(), expectedNew);
        QCOMPARE(m_window->windowTitle(), kTitle);

        Open(Path(QStringLiteral("beam.tensora")));
        QCOMPARE(m_window->CurrentCalculation(), Changed());
        QCOMPARE(ReportLines(*m_window), changedReport);
        // The drawing itself has moved too, not just the field: 300 is the centre set in
        // Changed().
        QCOMPARE(m_window->State().mapping.x0, 300);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("beam.tensora[*] — ") + kTitle);
        QVERIFY(!m_window->isWindowModified());
    }

    void starFollowsEveryValueTheFileHolds() {
        Open(WriteFile(QStringLiteral("star.tensora"), CalculationFile::Defaults(U',')));
        QVERIFY(!m_window->isWindowModified());
        Type("edSigmaX", QStringLiteral("1"));
        QVERIFY(m_window->isWindowModified());
        // Going from "300" to "3001" and back clears the mark. The state is therefore compared
        // with what the file holds, not remembered as "something was typed".
        QTest::keyClick(Find<QLineEdit>("edSigmaX"), Qt::Key_Backspace);
        QVERIFY(!m_window->isWindowModified());
        // A field whose typing does not redraw counts too.
        Find<QLineEdit>("EdScaleX")->setText(QStringLiteral("2"));
        QVERIFY(m_window->isWindowModified());
        Find<QLineEdit>("EdScaleX")->setText(QStringLiteral("1,0"));
        // The scale was put back on the previous line, so the mark checked next can only come from
        // the spin box.
        Find<IntSpinEdit>("seCenterY")->SetValue(5);
        QVERIFY(m_window->isWindowModified());
        m_dialogs.answers << UnsavedAnswer::Discard;
        Trigger("miNew");
        QCOMPARE(m_dialogs.askedAbout, QStringList{"star.tensora"});
        QVERIFY(!m_window->isWindowModified());
        QCOMPARE(m_window->windowTitle(), kTitle);
    }

    void unsavedChangesAreAskedAbout() {
        const QString path = WriteFile(QStringLiteral("ask.tensora"), CalculationFile::Defaults(U','));
        Open(path);
        Type("edAlfa", QStringLiteral("5"));  // 305

        // Three questions follow: a new calculation cancelled, closing cancelled, and closing with
        // a save. Each answer is queued just before its action, so an extra question would meet an
        // empty queue and count as cancelled.
        m_dialogs.answers << UnsavedAnswer::Cancel;
        Trigger("miNew");
        QCOMPARE(Find<QLineEdit>("edAlfa")->text(), QStringLiteral("305"));
        m_dialogs.answers << UnsavedAnswer::Cancel;
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());

        m_dialogs.answers << UnsavedAnswer::Save;
        QVERIFY(m_window->close());
        QCOMPARE(m_dialogs.askedAbout.size(), 3);
        // Read from disk, because the window closing does not prove that the save took place.
        const auto saved = CalculationJson::Load(path, U',');
        QCOMPARE(std::get<Calculation>(saved).input.alfa, std::string("305"));
    }

    void untitledCalculationNeverAsks() {
        Type("edSigmaX", QStringLiteral("1"));
        // The value has changed, yet with no file behind the calculation the title stays plain.
        QCOMPARE(m_window->windowTitle(), kTitle);
        QVERIFY(m_window->close());
        // Closing has only hidden the window; the object still exists and its actions still work.
        Trigger("miNew");
        QVERIFY(m_dialogs.askedAbout.isEmpty());
    }

    void refusedFileLeavesTheWindowAsItWas() {
        // Three ways for opening to fail: a well-formed file with a version the program refuses,
        // JSON cut off in the middle, and a path with no file. The file opened before them has
        // non-default values, so any partial loading would be visible.
        WriteBytes(QStringLiteral("newer.tensora"), R"({"format": "tensora", "version": 2})");
        WriteBytes(QStringLiteral("broken.tensora"), "{\"format\": ");
        Open(WriteFile(QStringLiteral("kept.tensora"), Changed()));
        for (const char* name : {"newer.tensora", "broken.tensora", "missing.tensora"}) {
            Open(Path(QLatin1String(name)));
            const QStringList errors = m_boxes.TakeErrors();
            QCOMPARE(errors.size(), 1);
            // The box has to name the file, since the title goes on showing the old one.
            QVERIFY2(errors.first().contains(QLatin1String(name)), qPrintable(errors.first()));
            QCOMPARE(m_window->CurrentCalculation(), Changed());
            QCOMPARE(m_window->windowTitle(), QStringLiteral("kept.tensora[*] — ") + kTitle);
        }
        QVERIFY(m_boxes.TakeErrors().isEmpty());
    }

    // The file opens with its texts; the recalculation's one box names the text that does not convert.
    void fieldThatDoesNotConvertGivesOneBox() {
        Calculation calculation = CalculationFile::Defaults(U',');
        calculation.input.sigmaY = "abc";
        Open(WriteFile(QStringLiteral("abc.tensora"), calculation));
        QCOMPARE(m_boxes.TakeErrors(), QStringList{"'abc' is not a valid floating point value."});
        QCOMPARE(Find<QLineEdit>("edSigmaY")->text(), QStringLiteral("abc"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("abc.tensora[*] — ") + kTitle);
        // A text that cannot be calculated is still the file's own text, so the window does not
        // differ from the file.
        QVERIFY(!m_window->isWindowModified());
    }

    // The file's material goes to the strength check, open or opened later; what the user types there counts as a
    // change and is saved.
    void materialGoesToTheStrengthCheck() {
        const QString path = WriteFile(QStringLiteral("steel.tensora"), Changed());
        Open(path);
        QCOMPARE(m_window->CurrentCalculation(), Changed());  // display settings and material from the file
        Trigger("miStrengthCheck");
        auto* strength = Find<StrengthWindow>("StrengthWindow");
        QCOMPARE(FindChild<QLineEdit>(*strength, "edAllowableTension")->text(), QStringLiteral("250"));
        // The field holds "0,25" from the file, so the added digit makes "0,255", the value looked
        // for in the saved file below.
        QTest::keyClicks(FindChild<QLineEdit>(*strength, "edPoissonRatio"), QStringLiteral("5"));
        QVERIFY(m_window->isWindowModified());
        Trigger("miSave");
        QVERIFY(!m_window->isWindowModified());
        QCOMPARE(std::get<Calculation>(CalculationJson::Load(path, U',')).material.poissonRatio, std::string("0,255"));

        // The strength window is already open this time, so its fields have to be refilled.
        Open(WriteFile(QStringLiteral("default.tensora"), CalculationFile::Defaults(U',')));
        QCOMPARE(FindChild<QLineEdit>(*strength, "edPoissonRatio")->text(), QStringLiteral("0,3"));
        QVERIFY(!m_window->isWindowModified());
    }

    void recentFilesKeepTheLastFive() {
        QStringList paths;
        // Six files for a list of five, so the first must drop out. Each file's angle is its own
        // number, which later tells which one was opened.
        for (int i = 1; i <= 6; ++i) {
            Calculation calculation = CalculationFile::Defaults(U',');
            calculation.input.alfa = std::to_string(i);
            paths << WriteFile(QStringLiteral("f%1.tensora").arg(i), calculation);
            Open(paths.last());
        }
        QCOMPARE(m_window->Document().RecentFiles(), (QStringList{paths[5], paths[4], paths[3], paths[2], paths[1]}));
        QCOMPARE(Find<QAction>("miRecent1")->text(), QStringLiteral("&1 f6.tensora"));
        QVERIFY(Find<QAction>("miRecent5")->isVisible());
        // The list reads f6, f5, f4, f3, f2, so the third entry is f4, whose angle is 4. Opening
        // it moves it to the front.
        Trigger("miRecent3");
        QCOMPARE(Find<QLineEdit>("edAlfa")->text(), QStringLiteral("4"));
        QCOMPARE(m_window->Document().RecentFiles().first(), paths[3]);
    }

    // A recent file that is gone says so once and leaves the list; the window stays as it was.
    void recentFileThatIsGoneLeavesTheList() {
        const QString kept = WriteFile(QStringLiteral("kept.tensora"), Changed());
        const QString gone = WriteFile(QStringLiteral("gone.tensora"), CalculationFile::Defaults(U','));
        // Opened first, so that it stands second in the list when the other file follows.
        Open(gone);
        Open(kept);
        QVERIFY(QFile::remove(gone));
        Trigger("miRecent2");
        const QStringList errors = m_boxes.TakeErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QLatin1String("gone.tensora")), qPrintable(errors.first()));
        QCOMPARE(m_window->Document().RecentFiles(), QStringList{kept});
        QVERIFY(!Find<QAction>("miRecent2")->isVisible());
        QCOMPARE(m_window->CurrentCalculation(), Changed());
    }

    void pngIsThePaintAreasPicture() {
        m_dialogs.paths << Path(QStringLiteral("circle"));
        m_dialogs.filter = QStringLiteral("Рисунок PNG (*.png)");
        Trigger("miExportPicture");
        // One filter for each format that can be written: PNG, SVG and PDF.
        QCOMPARE(m_dialogs.offeredFilters.size(), 3);
        const QImage written(Path(QStringLiteral("circle.png")));
        const QImage shown = Find<PaintArea>("PB")->Picture();
        QCOMPARE(written.size(), shown.size());
        // Both sides are brought to one pixel format, because a PNG that has been read back may
        // store its pixels differently from the picture in memory.
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
        // Grabbing renders the widget anew, so the exported picture is also compared with what the
        // user sees on screen.
        QCOMPARE(Find<PaintArea>("PB")->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 written.convertToFormat(QImage::Format_RGB32));
    }

    void svgAndPdfByTheChosenFilter() {
        m_dialogs.paths << Path(QStringLiteral("circle"));
        m_dialogs.filter = QStringLiteral("Рисунок SVG (*.svg)");
        Trigger("miExportPicture");
        QFile svg(Path(QStringLiteral("circle.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        // Reading to the end proves that the XML is well formed; an error anywhere stops the
        // reader and is reported by hasError().
        QXmlStreamReader reader(&svg);
        while (!reader.atEnd()) reader.readNext();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));

        m_dialogs.paths << Path(QStringLiteral("circle"));
        m_dialogs.filter = QStringLiteral("Документ PDF (*.pdf)");
        Trigger("miExportPicture");
        QFile pdf(Path(QStringLiteral("circle.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file begins with this signature; the contents are not examined further.
        QVERIFY(pdf.readAll().startsWith("%PDF"));

        m_dialogs.paths << Path(QStringLiteral("protocol"));
        Trigger("miSaveProtocol");
        QFile protocol(Path(QStringLiteral("protocol.pdf")));
        QVERIFY(protocol.open(QIODevice::ReadOnly));
        QVERIFY(protocol.readAll().startsWith("%PDF"));
    }

    // Another program (another Tensora) saved the file the window shows: saving over it asks first.
    void aFileChangedElsewhereIsAskedAboutBeforeSaving() {
        const QString path = WriteFile(QStringLiteral("shared.tensora"), CalculationFile::Defaults(U','));
        Open(path);
        Calculation elsewhere = CalculationFile::Defaults(U',');
        elsewhere.input.sigmaX = "222";
        // Writing through the program's own writer, but not through the window, plays the part of
        // the other program.
        WriteFile(QStringLiteral("shared.tensora"), elsewhere);
        Type("edSigmaY", QStringLiteral("3"));  // 803

        m_dialogs.overwriteAnswers << ChangedFileAnswer::Cancel;
        // No answer to the unsaved-changes question is queued, so it counts as Cancel and the
        // overwrite question is not reached. Its queued answer therefore remains for the second
        // attempt.
        QVERIFY(!m_window->close());
        QCOMPARE(m_dialogs.overwriteAsked, 0);  // the unsaved-changes question was cancelled first
        m_dialogs.answers << UnsavedAnswer::Save;
        // Now the user agrees to save but declines to overwrite. A save that did not happen must
        // also stop the closing, or the changes would be lost.
        QVERIFY(!m_window->close());
        QCOMPARE(m_dialogs.overwriteAsked, 1);
        QCOMPARE(std::get<Calculation>(CalculationJson::Load(path, U',')), elsewhere);
        QVERIFY(m_window->isWindowModified());

        m_dialogs.overwriteAnswers << ChangedFileAnswer::SaveAs;
        // Choosing "save as" leads on to the file dialog, which takes this path.
        m_dialogs.paths << Path(QStringLiteral("mine.tensora"));
        Trigger("miSave");
        QCOMPARE(m_dialogs.overwriteAsked, 2);
        // The other program's version has to survive the whole detour.
        QCOMPARE(std::get<Calculation>(CalculationJson::Load(path, U',')), elsewhere);
        QCOMPARE(std::get<Calculation>(CalculationJson::Load(Path(QStringLiteral("mine.tensora")), U',')).input.sigmaY,
                 std::string("803"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("mine.tensora[*] — ") + kTitle);

        // What the window wrote itself is no change; a file that is gone is written without asking.
        Type("edSigmaY", QStringLiteral("3"));
        Trigger("miSave");
        // With the file gone there is nothing to overwrite, so the counter must stay at 2 after
        // the next save.
        QVERIFY(QFile::remove(Path(QStringLiteral("mine.tensora"))));
        Type("edSigmaY", QStringLiteral("3"));
        Trigger("miSave");
        QCOMPARE(m_dialogs.overwriteAsked, 2);
        // Three more or less identical edits have been typed since the default "80": each adds a
        // "3", giving "80333" at this point and "803333" after the last one.
        QCOMPARE(std::get<Calculation>(CalculationJson::Load(Path(QStringLiteral("mine.tensora")), U',')).input.sigmaY,
                 std::string("80333"));

        Calculation again = elsewhere;
        again.input.tauYX = "333";
        WriteFile(QStringLiteral("mine.tensora"), again);
        Type("edSigmaY", QStringLiteral("3"));
        m_dialogs.overwriteAnswers << ChangedFileAnswer::Overwrite;
        Trigger("miSave");
        QCOMPARE(m_dialogs.overwriteAsked, 3);
        QCOMPARE(std::get<Calculation>(CalculationJson::Load(Path(QStringLiteral("mine.tensora")), U',')).input.sigmaY,
                 std::string("803333"));
        QVERIFY(!m_window->isWindowModified());
    }

    // Coming back to a window without changes of its own offers the other program's change once: kept, it is not
    // offered again; loaded, the window shows it. A window with changes of its own is not asked.
    void aFileChangedElsewhereIsOfferedOnceWhenTheWindowIsActivated() {
        const QString path = WriteFile(QStringLiteral("shared.tensora"), CalculationFile::Defaults(U','));
        Open(path);
        QWidget otherWindow;
        otherWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&otherWindow));
        // The check is tied to activation, so the focus really has to go to another window and
        // come back.
        const auto comeBack = [&] {
            TakeTheFocus(otherWindow);
            ReturnToTheWindow();
        };
        // A file nobody has touched gives no question; this is the baseline for the counts that
        // follow.
        comeBack();
        QCOMPARE(m_dialogs.reloadAsked, 0);

        Calculation elsewhere = CalculationFile::Defaults(U',');
        elsewhere.input.sigmaX = "222";
        WriteFile(QStringLiteral("shared.tensora"), elsewhere);
        m_dialogs.reloadAnswers << false;
        comeBack();
        QCOMPARE(m_dialogs.reloadAsked, 1);
        QCOMPARE(Find<QLineEdit>("edSigmaX")->text(), QStringLiteral("300"));
        // The file still differs from the window, but this version of it has been declined
        // already, so the count stays the same.
        comeBack();
        QCOMPARE(m_dialogs.reloadAsked, 1);

        // A further change is a new version and is offered again in spite of the earlier refusal.
        elsewhere.input.sigmaY = "333";
        WriteFile(QStringLiteral("shared.tensora"), elsewhere);
        m_dialogs.reloadAnswers << true;
        comeBack();
        QCOMPARE(m_dialogs.reloadAsked, 2);
        QCOMPARE(m_window->CurrentCalculation().input, elsewhere.input);
        QVERIFY(!m_window->isWindowModified());
        // After loading, the window and the file agree again, so there is nothing left to offer.
        comeBack();
        QCOMPARE(m_dialogs.reloadAsked, 2);

        Type("edAlfa", QStringLiteral("5"));
        // The window now has a change of its own, and loading would discard it; the count
        // therefore stays at 2.
        elsewhere.input.tauYX = "1";
        WriteFile(QStringLiteral("shared.tensora"), elsewhere);
        comeBack();
        QCOMPARE(m_dialogs.reloadAsked, 2);
        // The window still holds unsaved changes to a titled file, so an answer is left for a
        // question at closing.
        m_dialogs.answers << UnsavedAnswer::Discard;
    }

    // The protocol is the calculation's last outcome, never what the window happens to show: typing -50 into σx passes
    // through -5 (a full report) to the degenerate state, whose protocol has the state's message and the strength
    // check of σ1 = 0, σ2 = σ3 = -50, and not the report of -5 that the pane keeps.
    void theProtocolNeverContradictsItsInput() {
        DrawStresses(*m_window, QStringLiteral("300"), QStringLiteral("-50"), QStringLiteral("0"));
        auto* sigmaX = Find<QLineEdit>("edSigmaX");
        {
            const QSignalBlocker quiet(sigmaX);
            sigmaX->clear();
        }
        QTest::keyClicks(sigmaX, QStringLiteral("-50"));
        QCOMPARE(m_boxes.TakeInformation(), QStringList{QString::fromStdString(DegenerateText())});
        QVERIFY(ReportLines(*m_window).contains(QStringLiteral("SigmaX = -5;  SigmaY = -50")));

        const ProtocolOrProblem protocol = ProtocolOf(*m_window);
        QVERIFY(std::holds_alternative<ProtocolContent>(protocol));
        const ProtocolContent& content = std::get<ProtocolContent>(protocol);
        QCOMPARE(content.input.sigmaX, std::string("-50"));
        QCOMPARE(content.note,
                 (std::vector<std::string>{"Случай всестороннего растяжения (сжатия)! Круг Мора вырождается в точку.",
                                           "SigmaMax = SigmaMin = Sigma0"}));
        QStringList given;
        for (const ResultRow& row : content.results) given << QString::fromStdString(row.symbol + " " + row.value);
        QCOMPARE(given, (QStringList{"σx -50", "σy -50", "τyx 0", "τxy 0", "α 30"}));
        QVERIFY(!content.diagram.has_value());
        QVERIFY(!content.element.has_value());
        QVERIFY(content.strength.has_value());
        QCOMPARE(content.strength->principalStresses,
                 std::string("σ1 = 0 МПа;  σ2 = -50 МПа;  σ3 = -50 МПа;  τmax абс = 25 МПа"));
        // The steps of the state as far as it is defined: the circle's point, the principal stresses in order, the
        // strength check and the answer.
        QVERIFY(!content.solution.empty());
        QCOMPARE(content.solution.back().kind, SolutionLine::Kind::Answer);
    }

    // After a file that does not solve, the protocol and the picture are refused with the failure: the previous file's
    // report, still in the pane, goes into no output.
    void aFileThatDoesNotSolveHasNoProtocol() {
        // A file that solves comes first, so that the pane holds a report and a picture that could
        // wrongly be reused.
        Open(WriteFile(QStringLiteral("solved.tensora"), Changed()));
        Calculation calculation = CalculationFile::Defaults(U',');
        calculation.input.tauYX = "x";
        Open(WriteFile(QStringLiteral("unsolved.tensora"), calculation));
        QCOMPARE(m_boxes.TakeErrors(), QStringList{"'x' is not a valid floating point value."});
        const ProtocolOrProblem protocol = ProtocolOf(*m_window);
        // The result holds the text alternative: a problem, with the conversion failure appended
        // to the reason.
        QCOMPARE(std::get<QString>(protocol),
                 QStringLiteral("Протокол не сохранён: 'x' is not a valid floating point value."));
        m_dialogs.paths << Path(QStringLiteral("unsolved.pdf"));
        Trigger("miSaveProtocol");
        QCOMPARE(m_boxes.TakeErrors(), QStringList{std::get<QString>(protocol)});
        QVERIFY(!QFile::exists(Path(QStringLiteral("unsolved.pdf"))));
        // Nor is the previous file's picture exported: one box, before any dialog.
        QCOMPARE(std::get<QString>(PictureOf(*m_window)), QStringLiteral("'x' is not a valid floating point value."));
        // Assigned and not appended, because the path queued for the protocol may still be there.
        // With exactly one entry, an unchanged size of 1 below proves that no file dialog was
        // opened.
        m_dialogs.paths = {Path(QStringLiteral("unsolved.png"))};
        Trigger("miExportPicture");
        QCOMPARE(m_boxes.TakeErrors(), QStringList{"'x' is not a valid floating point value."});
        QCOMPARE(m_dialogs.paths.size(), 1);
        QVERIFY(!QFile::exists(Path(QStringLiteral("unsolved.png"))));
    }

    // The three circles are part of the calculation: a file opens with them as it was saved, toggling them is a
    // change to save, and a file of before without the key shows the in-plane circle alone.
    void threeCirclesBelongToTheFile() {
        Calculation calculation = CalculationFile::Defaults(U',');
        calculation.view.threeCircles = true;
        const QString path = WriteFile(QStringLiteral("three.tensora"), calculation);
        Open(path);
        QVERIFY(Find<QAction>("miThreeCircles")->isChecked());
        QVERIFY(m_window->State().threeCircles);
        QVERIFY(!m_window->isWindowModified());

        // The action is checkable, so triggering it switches the circles off again.
        Find<QAction>("miThreeCircles")->trigger();
        QVERIFY(!m_window->State().threeCircles);
        QVERIFY(m_window->isWindowModified());
        Trigger("miSave");
        QVERIFY(!std::get<Calculation>(CalculationJson::Load(path, U',')).view.threeCircles);

        // The circles are switched on and saved before the older file is opened. Finding them off
        // afterwards can then only be the work of that file, and the save leaves no changes to ask
        // about.
        Find<QAction>("miThreeCircles")->trigger();
        Trigger("miSave");
        // A minimal file with just its format and version is accepted; everything else takes its
        // default.
        WriteBytes(QStringLiteral("before.tensora"), R"({"format": "tensora", "version": 1})");
        Open(Path(QStringLiteral("before.tensora")));
        QVERIFY(!Find<QAction>("miThreeCircles")->isChecked());
        QVERIFY(!m_window->State().threeCircles);
    }

    // The points' labels are part of the calculation too: a file opens with its labels, choosing the others redraws
    // and is a change to save, "Новый" keeps the choice, and a file of before labels by the coordinates. The protocol
    // draws the diagram as the window does, with the same labels.
    void pointLabelsBelongToTheFile() {
        auto* coordinates = Find<QAction>("actionPointLabelsCoordinates");
        auto* symbols = Find<QAction>("actionPointLabelsSymbols");
        QVERIFY(coordinates->isChecked());
        QVERIFY(coordinates->actionGroup() != nullptr && coordinates->actionGroup() == symbols->actionGroup());
        QVERIFY(coordinates->actionGroup()->isExclusive());
        const auto drawn = [&] { return PointLabelsOf(m_window->Session().Outcome().drawing); };
        // The protocol names its points by their symbols whatever the window draws; their coordinates stand in its
        // table.
        const auto protocolNames = [&] {
            const ProtocolOrProblem protocol = ProtocolOf(*m_window);
            QStringList names;
            for (const PagePoint& point : std::get<ProtocolContent>(protocol).diagram->points)
                names << QString::fromStdString(point.name);
            return names;
        };

        Calculation calculation = CalculationFile::Defaults(U',');
        calculation.view.pointLabels = PointLabels::Symbols;
        const QString path = WriteFile(QStringLiteral("symbols.tensora"), calculation);
        Open(path);
        QVERIFY(symbols->isChecked());
        QVERIFY(!coordinates->isChecked());
        QVERIFY(!m_window->isWindowModified());
        QCOMPARE(drawn(), Symbols);
        QCOMPARE(protocolNames(), Symbols);

        coordinates->trigger();
        QCOMPARE(drawn().first(), QStringLiteral("(300;  120)"));
        QVERIFY(m_window->isWindowModified());
        QCOMPARE(protocolNames(), Symbols);
        Trigger("miSave");
        QCOMPARE(std::get<Calculation>(CalculationJson::Load(path, U',')).view.pointLabels, PointLabels::Coordinates);

        symbols->trigger();
        QCOMPARE(drawn(), Symbols);
        QVERIFY(m_window->isWindowModified());
        m_dialogs.answers << UnsavedAnswer::Discard;
        Trigger("miNew");
        QVERIFY(symbols->isChecked());
        QCOMPARE(m_window->CurrentCalculation().view.pointLabels, PointLabels::Symbols);
        QCOMPARE(drawn(), Symbols);

        WriteBytes(QStringLiteral("before.tensora"), R"({"format": "tensora", "version": 1})");
        Open(Path(QStringLiteral("before.tensora")));
        QVERIFY(coordinates->isChecked());
        QCOMPARE(m_window->State().pointLabels, PointLabels::Coordinates);
        QCOMPARE(drawn().last(), QStringLiteral("(238,9;  -155,3)"));
    }

    // A known extension typed decides the format whatever the filter; a name without one takes the filter's; an
    // extension the program does not write is refused in one box.
    void theExtensionTypedDecidesTheFormat_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("start");
        const QString png = QStringLiteral("Рисунок PNG (*.png)");
        const QString svg = QStringLiteral("Рисунок SVG (*.svg)");
        QTest::newRow("svg under the PNG filter") << "x.svg" << png << "x.svg" << QByteArray("<?xml");
        QTest::newRow("pdf under the PNG filter") << "x.pdf" << png << "x.pdf" << QByteArray("%PDF");
        // The extension is recognised regardless of case, and the name is kept exactly as typed.
        // The expected bytes are the beginning of the PNG signature.
        QTest::newRow("PNG in capitals under the SVG filter") << "x.PNG" << svg << "x.PNG" << QByteArray("\x89PNG");
        QTest::newRow("no extension") << "x" << svg << "x.svg" << QByteArray("<?xml");
        // The empty start marks the row that has to be refused, and the test takes its other
        // branch for it.
        QTest::newRow("an extension it does not write") << "x.jpg" << png << "x.jpg" << QByteArray();
    }
    void theExtensionTypedDecidesTheFormat() {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        // A folder for each row: several rows write the same name, and a file left by an earlier
        // one would hide a failed export.
        QTemporaryDir folder;
        m_dialogs.paths << folder.filePath(typed);
        m_dialogs.filter = filter;
        Trigger("miExportPicture");
        QFile file(folder.filePath(written));
        if (start.isEmpty()) {
            QCOMPARE(m_boxes.TakeErrors(), QStringList{QStringLiteral("Неизвестный формат рисунка «x.jpg»: рисунок "
                                                                      "записывается в .png, .svg или .pdf.")});
            QVERIFY(!file.exists());
            return;
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll().startsWith(start), qPrintable(written));
    }

    // A pipe is never replaced by a file: one box names it, and it stays a pipe.
    void aTargetThatIsNoFileIsRefusedInOneBox() {
        for (const auto& [action, name] :
             {std::pair{"miSaveAs", "o.tensora"}, {"miExportPicture", "o.png"}, {"miSaveProtocol", "o.pdf"}}) {
            const QString fifo = Path(QLatin1String(name));
            // Opening a pipe for writing waits until someone reads from it, so a program that
            // tried it would hang here instead of failing. The kind of the target has to be
            // checked before it is opened.
            QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            m_dialogs.paths << fifo;
            Trigger(action);
            QCOMPARE(m_boxes.TakeErrors(),
                     QStringList{QStringLiteral("Нельзя записать «%1»: это не обычный файл").arg(QLatin1String(name))});
            // isFile() is false for a pipe, so a replacement by an ordinary file would be noticed.
            QVERIFY(!QFileInfo(fifo).isFile());
            QVERIFY(QFile::remove(fifo));
        }
        // A "save as" that was refused must not give the calculation a name.
        QCOMPARE(m_window->windowTitle(), kTitle);
    }

    // The desktop's file dialogs and the print preview come and go within one action of the user: their closing is
    // no new activation of the window, so a state that fails shows its box once and the file actions none.
    void aFailingStateShowsOneBoxPerAction_data() {
        QTest::addColumn<InputTexts>("input");
        QTest::addColumn<QString>("box");
        // The protocol of a state that did not solve: none, and one box that says so for each action.
        QTest::addColumn<QString>("noProtocol");
        // An empty last column means that a protocol exists in spite of the box: the degenerate
        // state has one with its message.
        QTest::newRow("all zeros") << InputTexts{"0", "0", "0", "30"}
                                   << QString::fromStdString(std::string(DegenerateMessage)) << QString();
        // The text converts to a number but the calculation fails; this too leaves a protocol.
        QTest::newRow("1e300") << InputTexts{"1E300", "0", "0", "30"}
                               << QStringLiteral("Invalid floating point operation.") << QString();
        // An empty text does not convert at all, so there is nothing to make a protocol of, and
        // each protocol action has to say so.
        QTest::newRow("a field saved empty")
            << InputTexts{"300", "", "120", "30"} << QStringLiteral("'' is not a valid floating point value.")
            << QStringLiteral("Протокол не сохранён: '' is not a valid floating point value.");
    }
    void aFailingStateShowsOneBoxPerAction() {
        QFETCH(InputTexts, input);
        QFETCH(QString, box);
        QFETCH(QString, noProtocol);
        Calculation calculation = CalculationFile::Defaults(U',');
        calculation.input = input;
        // The scripted file dialog now takes the focus for a moment, so the return to the main
        // window is a real focus change.
        m_dialogs.showsAWindow = true;
        Open(WriteFile(QStringLiteral("fails.tensora"), calculation));
        ReturnToTheWindow();
        // One box in all, although both the opening of the file and the return of the focus could
        // have reported the failure.
        QCOMPARE(TakeBoxes(), QStringList{box});

        const QStringList protocolBoxes = noProtocol.isEmpty() ? QStringList() : QStringList{noProtocol};
        Trigger("miPrint");
        // The preview opens only when there is a protocol to show; otherwise the refusal box is
        // the whole outcome.
        if (noProtocol.isEmpty()) {
            auto* preview = Find<QDialog>("ProtocolPreview");
            QVERIFY(QTest::qWaitForWindowExposed(preview));
            TakeTheFocus(*preview);
            preview->close();
        }
        ReturnToTheWindow();
        QCOMPARE(TakeBoxes(), protocolBoxes);

        // Queued only if the file dialog will appear, since a refusal comes before it and would
        // leave the path in the list.
        if (noProtocol.isEmpty()) m_dialogs.paths << Path(QStringLiteral("fails.pdf"));
        Trigger("miSaveProtocol");
        ReturnToTheWindow();
        QCOMPARE(TakeBoxes(), protocolBoxes);
        QCOMPARE(QFile::exists(Path(QStringLiteral("fails.pdf"))), noProtocol.isEmpty());
        // Rows share the folder. The last row expects no such file, so the one written for the
        // earlier rows must be gone.
        QFile::remove(Path(QStringLiteral("fails.pdf")));
    }

    void exportIntoAFolderThatCannotBeMadeSaysSo() {
        // An ordinary file takes the name of the folder, so the folder in the export path can be
        // neither found nor created.
        WriteBytes(QStringLiteral("plain"), "not a folder");
        m_dialogs.paths << Path(QStringLiteral("plain/circle.png"));
        Trigger("miExportPicture");
        const QStringList errors = m_boxes.TakeErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QLatin1String("circle.png")), qPrintable(errors.first()));
    }
};

QTEST_MAIN(CalculationDocumentTest)
#include "calculation_document_test.moc"
