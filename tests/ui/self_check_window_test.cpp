/*
 * Drives the self-check window as a user would, with key strokes and button clicks, and reads back
 * its verdicts, score, message and solution. Before every test function and data row, init opens a
 * fresh main window and brings up the self-check through its menu action, so no typed text carries
 * over. Widgets are looked up by object name; the eight answer names serve as suffixes that pair
 * each answer field with its verdict label. Most tests type the four data first, then answers,
 * then click, because editing afterwards clears what the click produced.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>
#include <algorithm>

#include "core/calculation_file.h"
#include "core/solution_steps.h"
#include "core/stress_solver.h"
#include "tests/ui/window_test_support.h"
#include "ui/problem_sets/self_check_window.h"
#include "ui/session/calculation_session.h"
#include "ui/un_more.h"
#include "ui/widgets/lines_view.h"

using namespace tensora;

namespace {

// The base colour expected in a data field that could not be read; the comparison is exact, so the
// window has to use the same RGB.
const QColor BadField(255, 200, 200);

// The answers in the order of their fields, named as the window names them.
constexpr std::array<const char*, 8> AnswerNames{"SigmaMax", "SigmaMin", "AlfaSM",  "TauMax",
                                                 "AlfaTM",   "SigmaX1",  "SigmaY1", "TauY1X1"};

}  // namespace

// The self-check beside the main window under a decimal comma, on σx = 50, σy = −30, τyx = 40, α = 30°: σmax = 66,57,
// σmin = −46,57, αSM = −22,5°, τmax = 56,57, αTM = 22,5°, σx1 = −4,641, σy1 = 24,64, τy1x1 = 54,64.
class SelfCheckWindowTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private:
    // Not owned here: the window is a Qt child of the main window. Set anew by each init, so it
    // must not be used after cleanup.
    SelfCheckWindow* m_check = nullptr;

    QLineEdit* Field(const char* name) const { return FindChild<QLineEdit>(*m_check, name); }
    // Takes the bare answer name, so "SigmaMax" looks up "edAnswerSigmaMax". The joined QByteArray
    // is a temporary that lives until the full expression ends, which keeps constData() valid
    // during the lookup.
    QLineEdit* Answer(const char* name) const {
        return FindChild<QLineEdit>(*m_check, (QByteArrayLiteral("edAnswer") + name).constData());
    }
    QLabel* Verdict(const char* name) const {
        return FindChild<QLabel>(*m_check, (QByteArrayLiteral("lbVerdict") + name).constData());
    }
    QString Label(const char* name) const { return FindChild<QLabel>(*m_check, name)->text(); }
    // Sends real key events, so the field's validators and edit signals act as they do for a user.
    // Selecting everything first makes the typed text replace the old one. A failed QCOMPARE
    // returns from this helper alone: the test is marked failed, but its caller runs on.
    static void Type(QLineEdit* field, const QString& text) {
        field->selectAll();
        // keyClicks with an empty string sends no key at all, so the selected old text has to be
        // deleted explicitly.
        if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QCOMPARE(field->text(), text);
    }
    // Takes σx, σy, τyx, α in this order and at most four entries; a shorter list leaves the
    // remaining fields as they are.
    void TypeData(const QStringList& data) {
        const char* names[] = {"edCheckSigmaX", "edCheckSigmaY", "edCheckTauYX", "edCheckAlfa"};
        for (int i = 0; i < data.size(); ++i) Type(Field(names[i]), data[i]);
    }
    // Fills from the first answer on, eight at most. One entry sets σmax alone and leaves the
    // other seven untouched.
    void TypeAnswers(const QStringList& answers) {
        for (int i = 0; i < answers.size(); ++i) Type(Answer(AnswerNames[static_cast<std::size_t>(i)]), answers[i]);
    }
    void Click(const char* name) const { FindChild<QPushButton>(*m_check, name)->click(); }
    QStringList Verdicts() const {
        QStringList verdicts;
        for (const char* name : AnswerNames) verdicts << Verdict(name)->text();
        return verdicts;
    }
    // Every text the window shows but the fields.
    QStringList ShownTexts() const {
        // Fields are left out because they hold the user's own input: a typed "46,57" would
        // otherwise look like a leaked answer.
        QStringList texts;
        for (const QLabel* label : m_check->findChildren<QLabel*>()) texts << label->text();
        texts << FindChild<LinesView>(*m_check, "teSelfCheckSolution")->Lines();
        return texts;
    }
    QWidget* Solution() const { return FindChild<QScrollArea>(*m_check, "saSelfCheckSolution"); }

private slots:
    void init() {
        OpenMainWindow(m_window, m_boxes);
        Find<QAction>("miSelfCheck")->trigger();
        m_check = Find<SelfCheckWindow>("SelfCheckWindow");
        QVERIFY(QTest::qWaitForWindowExposed(m_check));
    }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    void opensAsAToolWindowWithTheCourseSymbols() {
        QCOMPARE(m_check->windowTitle(), QStringLiteral("Самопроверка — Tensora"));
        QVERIFY(m_check->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(Find<QAction>("miSelfCheck")->text(), QStringLiteral("Самопроверка…"));
        const QStringList shown = ShownTexts();
        for (const char* label : {"σx, МПа:", "τyx, МПа:", "α, °:", "σmax, МПа:", "αSM, °:", "τy1x1, МПа:"})
            QVERIFY2(shown.contains(QString::fromUtf8(label)), label);
        // Opened again, the same window.
        Find<QAction>("miSelfCheck")->trigger();
        // Counting the children shows that the second trigger reused the window instead of adding
        // another.
        QCOMPARE(m_window->findChildren<SelfCheckWindow*>().size(), 1);
    }

    // Right, rounded, off by 180°, of the wrong sign, no number and blank; the right value of a wrong answer is
    // nowhere in the window.
    void marksEachAnswerWithoutShowingTheValue() {
        TypeData({"50", "-30", "40", "30"});
        // In AnswerNames order. 157,5 counts as right because −22,5 + 180 = 157,5 is the same
        // direction, and 56,6 is 56,57 rounded. 46,57 lacks the minus, and x25 is no number, which
        // counts as wrong and not as missing. That leaves five right.
        TypeAnswers({"66,57", "46,57", "157,5", "56,6", "", "-4,641", "x25", "54,64"});
        Click("btCheckAnswers");
        QCOMPARE(Verdicts(),
                 QStringList({"верно", "неверно", "верно", "верно", "нет ответа", "верно", "неверно", "верно"}));
        QCOMPARE(Label("lbSelfCheckScore"), QStringLiteral("Верно 5 из 8"));
        QCOMPARE(Label("lbSelfCheckMessage"), QString());
        QCOMPARE(Verdict("SigmaMax")->palette().color(QPalette::WindowText), ScreenColours::Green);
        QCOMPARE(Verdict("SigmaMin")->palette().color(QPalette::WindowText), ScreenColours::Red);
        QCOMPARE(Verdict("AlfaTM")->palette().color(QPalette::WindowText), ScreenColours::Grey);
        for (const QString& text : ShownTexts()) {
            // Beginnings of the right values for σmin, σy1 and αTM, the answers that were wrong or
            // blank. They are cut short so that a value shown with more digits is caught too.
            QVERIFY2(!text.contains(QStringLiteral("46,5")) && !text.contains(QStringLiteral("24,6")) &&
                         !text.contains(QStringLiteral("22,5")),
                     qPrintable(text));
        }
        QVERIFY(Solution()->isHidden());
    }

    // Return checks as the button does. An answer edited clears the marks and keeps the solution; the data edited
    // clear the solution too.
    void editingClearsTheMarks() {
        TypeData({"50", "-30", "40", "30"});
        TypeAnswers({"66,57"});
        QTest::keyClick(Answer("SigmaMax"), Qt::Key_Return);
        Click("btShowSolution");
        QCOMPARE(Verdict("SigmaMax")->text(), QStringLiteral("верно"));
        Type(Answer("SigmaMax"), QStringLiteral("6"));
        QCOMPARE(Verdicts(), QStringList(8, QString()));
        QCOMPARE(Label("lbSelfCheckScore"), QString());
        QVERIFY(!Solution()->isHidden());

        // Marks are brought back first, so that the data edit below has something to clear.
        Click("btCheckAnswers");
        QCOMPARE(Verdict("SigmaMax")->text(), QStringLiteral("неверно"));
        // Appended without selecting, so α goes from 30 to 305.
        QTest::keyClicks(Field("edCheckAlfa"), QStringLiteral("5"));
        QCOMPARE(Verdicts(), QStringList(8, QString()));
        QCOMPARE(Label("lbSelfCheckScore"), QString());
        QVERIFY(Solution()->isHidden());
    }

    // The numbered steps of the typed data, as the core writes them in МПа, in a part below; the calculation stays
    // as it was.
    void showsTheSolutionOfTheTypedData() {
        // Taken before any typing, to be compared once the solution has been shown.
        const Calculation before = m_window->Session().Content();
        const QStringList report = ReportLines(*m_window);
        TypeData({"50", "-30", "40", "30"});
        Click("btShowSolution");
        QVERIFY(!Solution()->isHidden());
        SolutionOptions options;
        options.unit = "МПа";
        QStringList expected;
        // Built straight from the core with the same four numbers; α is also passed as text, as it
        // was typed.
        for (const std::string& line :
             SolutionSteps::LineTexts(SolutionSteps::Build(StressSolver::Solve({50, -30, 40, 30}), "30", options)))
            expected << QString::fromStdString(line);
        QCOMPARE(FindChild<LinesView>(*m_check, "teSelfCheckSolution")->Lines(), expected);
        // Two empty lists would compare equal, so this makes sure that there are numbered steps at
        // all.
        QVERIFY(std::any_of(expected.begin(), expected.end(),
                            [](const QString& line) { return line.startsWith(QStringLiteral("1. ")); }));
        QCOMPARE(m_window->Session().Content(), before);
        QCOMPARE(ReportLines(*m_window), report);
        QVERIFY(!m_window->isWindowModified());
    }

    // A field that does not read is marked and named in the red line, a state without answers is said there; no box.
    void saysWhatStopsTheCheckInTheWindow_data() {
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QString>("badField");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("solution");
        QTest::newRow("no number") << QStringList{"50", "abc", "40", "30"} << "edCheckSigmaY"
                                   << "σy: не число" << false;
        QTest::newRow("a point under a comma") << QStringList{"50", "-30", "40", "2.5"} << "edCheckAlfa"
                                               << "α: десятичный разделитель здесь «,», а не «.»" << false;
        // σx = σy = 20 with τyx = 0 gives a circle of radius 0. The steps can still be shown,
        // hence true in the last column, while the unreadable rows show none.
        QTest::newRow("a point circle") << QStringList{"20", "20", "0", "30"} << ""
                                        << "Круг Мора вырождается в точку: у этих данных нет ответов варианта" << true;
    }
    void saysWhatStopsTheCheckInTheWindow() {
        QFETCH(QStringList, data);
        QFETCH(QString, badField);
        QFETCH(QString, message);
        QFETCH(bool, solution);
        TypeData(data);
        TypeAnswers({"1", "2"});
        Click("btCheckAnswers");
        QCOMPARE(Label("lbSelfCheckMessage"), message);
        QCOMPARE(Verdicts(), QStringList(8, QString()));
        // An empty badField matches none of the names, so that row requires all four fields to be
        // unmarked.
        for (const char* name : {"edCheckSigmaX", "edCheckSigmaY", "edCheckTauYX", "edCheckAlfa"})
            QCOMPARE(Field(name)->palette().color(QPalette::Base) == BadField, badField == QLatin1String(name));
        Click("btShowSolution");
        QCOMPARE(Label("lbSelfCheckMessage"), message);
        QCOMPARE(!Solution()->isHidden(), solution);
        // Editing one data field clears the message and the mark of another: in the first row σy
        // still holds "abc" here, yet loses its colour until the next check.
        Type(Field("edCheckTauYX"), QStringLiteral("41"));
        QCOMPARE(Label("lbSelfCheckMessage"), QString());
        QVERIFY(Field("edCheckSigmaY")->palette().color(QPalette::Base) != BadField);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it for
// its meta-object to be built.
QTEST_MAIN(SelfCheckWindowTest)
#include "self_check_window_test.moc"
