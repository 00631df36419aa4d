#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/number_text.h"
#include "core/problem_sets.h"
#include "tests/ui/window_test_support.h"
#include "ui/document/calculation_document.h"
#include "ui/platform/file_dialogs.h"
#include "ui/problem_sets/problem_set_dialog.h"
#include "ui/un_more.h"
#include "ui/widgets/int_spin_edit.h"

using namespace tensora;

Q_DECLARE_METATYPE(tensora::ProblemKind)

namespace {

const QColor BadField(255, 200, 200);

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the save dialog with the next of its paths (nothing once they are used up), recording the filters offered.
class PathDialogs final : public FileDialogs {
public:
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QStringList& filters, QString*) override {
        offered << filters;
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    UnsavedAnswer AskToSave(QWidget*, const QString&) override { return UnsavedAnswer::Cancel; }
    ChangedFileAnswer AskToOverwrite(QWidget*) override { return ChangedFileAnswer::Cancel; }
    bool AskToReload(QWidget*) override { return false; }

    QStringList paths;
    QList<QStringList> offered;
};

}  // namespace

// The problem set's dialog of the main window, writing into a folder of its own.
class ProblemSetDialogTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    QString InFolder(const char* name) const { return m_folder.filePath(QLatin1String(name)); }
    static QLineEdit* Field(const ProblemSetDialog& dialog, const char* name) {
        return FindChild<QLineEdit>(dialog, name);
    }
    static QPushButton* Create(const ProblemSetDialog& dialog) {
        return FindChild<QPushButton>(dialog, "btCreateProblemSet");
    }
    static bool Marked(const QLineEdit* field) { return field->palette().color(QPalette::Base) == BadField; }
    static void Type(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    // Runs `work` while the dialog the menu opens is up, then closes it if it is still open.
    void WhileOpen(const std::function<void(ProblemSetDialog&)>& work) {
        bool ran = false;
        QTimer::singleShot(0, m_window.get(), [&] {
            auto* dialog = qobject_cast<ProblemSetDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            ran = true;
            work(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        Find<QAction>("miProblemSets")->trigger();
        QVERIFY(ran);
    }

private slots:
    void init() {
        OpenMainWindow(m_window, m_boxes);
        QVERIFY(m_folder.isValid());
    }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    // At the end of the menu "Файл"; modal, with a fresh seed at first, opened again with what was typed.
    void opensFromTheFileMenuWithAFreshSeed() {
        const QList<QAction*> file = m_window->Document().FileMenu().actions();
        QCOMPARE(file.last()->objectName(), QStringLiteral("miProblemSets"));
        QCOMPARE(file.last()->text(), QStringLiteral("Варианты заданий…"));
        QVERIFY(file.at(file.size() - 2)->isSeparator());
        QString firstSeed;
        WhileOpen([&](ProblemSetDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Варианты заданий — Tensora"));
            QVERIFY(dialog.isModal());
            QCOMPARE(FindChild<IntSpinEdit>(dialog, "spProblemCount")->Value(), 30);
            QCOMPARE(FindChild<QComboBox>(dialog, "cbProblemKind")->currentText(),
                     QStringLiteral("Плоское напряжённое состояние"));
            firstSeed = Field(dialog, "edProblemSeed")->text();
            Type(Field(dialog, "edKeyCsvPath"), InFolder("key.csv"));
        });
        QVERIFY(NumberText::ParseUnsigned64(firstSeed.toStdString()));
        WhileOpen([&](ProblemSetDialog& dialog) {
            QCOMPARE(Field(dialog, "edProblemSeed")->text(), firstSeed);
            QCOMPARE(Field(dialog, "edKeyCsvPath")->text(), InFolder("key.csv"));
        });
        QCOMPARE(m_window->findChildren<ProblemSetDialog*>().size(), 1);
    }

    // The seed and count typed give the files the command line gives: the key's and the template's bytes as the core
    // writes them for the same Generate, the sheets and the key on paper as PDF.
    void writesTheFilesOfTheSeed_data() {
        QTest::addColumn<int>("kindIndex");
        QTest::addColumn<ProblemKind>("kind");
        QTest::newRow("plane") << 0 << ProblemKind::Plane;
        QTest::newRow("spatial") << 1 << ProblemKind::Spatial;
        QTest::newRow("rosette") << 2 << ProblemKind::Rosette;
    }
    void writesTheFilesOfTheSeed() {
        QFETCH(int, kindIndex);
        QFETCH(ProblemKind, kind);
        WhileOpen([&](ProblemSetDialog& dialog) {
            FindChild<QComboBox>(dialog, "cbProblemKind")->setCurrentIndex(kindIndex);
            FindChild<IntSpinEdit>(dialog, "spProblemCount")->SetValue(7);
            Type(Field(dialog, "edProblemSeed"), QStringLiteral("18446744073709551615"));
            Type(Field(dialog, "edSheetsPath"), InFolder("sheets.pdf"));
            Type(Field(dialog, "edKeyCsvPath"), InFolder("key.csv"));
            Type(Field(dialog, "edKeyPdfPath"), InFolder("key.pdf"));
            Type(Field(dialog, "edAnswersTemplatePath"), InFolder("answers.csv"));
            Create(dialog)->click();
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        });
        const ProblemKey key{kind, ProblemSets::Generate(kind, 7, 18446744073709551615U)};
        QCOMPARE(Contents(InFolder("key.csv")), QByteArray::fromStdString(ProblemSets::KeyCsv(key)));
        QCOMPARE(Contents(InFolder("answers.csv")), QByteArray::fromStdString(ProblemSets::AnswersTemplateCsv(key)));
        QVERIFY(Contents(InFolder("sheets.pdf")).startsWith("%PDF"));
        QVERIFY(Contents(InFolder("key.pdf")).startsWith("%PDF"));
    }

    // "Создать" needs a seed that reads and at least one path; a seed that does not read is marked, as is a key
    // whose name would write it in the other format.
    void createsOnlyWhatCanBeWritten() {
        ProblemSetDialog dialog(m_window.get());
        QLineEdit* seed = Field(dialog, "edProblemSeed");
        QVERIFY(NumberText::ParseUnsigned64(seed->text().toStdString()));
        QVERIFY(!Marked(seed));
        QVERIFY(!Create(dialog)->isEnabled());
        Type(Field(dialog, "edAnswersTemplatePath"), InFolder("answers.csv"));
        QVERIFY(Create(dialog)->isEnabled());
        for (const char* text : {"12a", "", "-1", "18446744073709551616", " 7"}) {
            Type(seed, QLatin1String(text));
            QVERIFY2(!Create(dialog)->isEnabled(), text);
            QVERIFY2(Marked(seed), text);
        }
        Type(seed, QStringLiteral("0"));
        QVERIFY(Create(dialog)->isEnabled());
        QVERIFY(!Marked(seed));
        Type(Field(dialog, "edKeyCsvPath"), InFolder("key.pdf"));
        QVERIFY(Marked(Field(dialog, "edKeyCsvPath")));
        QVERIFY(!Create(dialog)->isEnabled());
        Type(Field(dialog, "edKeyCsvPath"), QString());
        Type(Field(dialog, "edKeyPdfPath"), InFolder("key.csv"));
        QVERIFY(Marked(Field(dialog, "edKeyPdfPath")));
        QVERIFY(!Create(dialog)->isEnabled());
        Type(Field(dialog, "edKeyPdfPath"), QString());
        Type(Field(dialog, "edAnswersTemplatePath"), QString());
        QVERIFY(!Create(dialog)->isEnabled());

        FindChild<QPushButton>(dialog, "btNewSeed")->click();
        QVERIFY(seed->text() != QStringLiteral("0"));
        QVERIFY(NumberText::ParseUnsigned64(seed->text().toStdString()));
    }

    // "…" puts the file chosen into its field, with the extension of its row when the name has none; cancelled, the
    // field keeps its path.
    void browsingFillsThePath() {
        PathDialogs dialogs;
        SetFileDialogs(&dialogs);
        ProblemSetDialog dialog(m_window.get());
        dialogs.paths = QStringList{InFolder("sheets"), InFolder("key"), InFolder("answers.txt")};
        FindChild<QPushButton>(dialog, "btBrowseSheets")->click();
        FindChild<QPushButton>(dialog, "btBrowseKeyCsv")->click();
        FindChild<QPushButton>(dialog, "btBrowseAnswersTemplate")->click();
        FindChild<QPushButton>(dialog, "btBrowseAnswersTemplate")->click();
        SetFileDialogs(nullptr);
        QCOMPARE(Field(dialog, "edSheetsPath")->text(), InFolder("sheets.pdf"));
        QCOMPARE(Field(dialog, "edKeyCsvPath")->text(), InFolder("key.csv"));
        QCOMPARE(Field(dialog, "edAnswersTemplatePath")->text(), InFolder("answers.txt"));
        QCOMPARE(dialogs.offered.first(), QStringList{QStringLiteral("Документ PDF (*.pdf)")});
        QCOMPARE(dialogs.offered.at(1), QStringList{QStringLiteral("Таблица CSV (*.csv)")});
    }

    // A file that cannot be written is said in the dialog's red line, in one sentence and in no box; the dialog
    // stays open and no file of the set is left.
    void aFailureIsSaidInTheDialog() {
        ProblemSetDialog dialog(m_window.get());
        dialog.show();
        Type(Field(dialog, "edKeyCsvPath"), InFolder("key.csv"));
        Type(Field(dialog, "edAnswersTemplatePath"), InFolder("missing/answers.csv"));
        Create(dialog)->click();
        QVERIFY(dialog.isVisible());
        const QString message = FindChild<QLabel>(dialog, "lbProblemSetMessage")->text();
        QVERIFY2(message.contains(QStringLiteral("answers.csv")), qPrintable(message));
        QVERIFY(!QFile::exists(InFolder("key.csv")));
        VerifyNoUnexpectedBoxes(m_boxes);
    }
};

QTEST_MAIN(ProblemSetDialogTest)
#include "problem_set_dialog_test.moc"
