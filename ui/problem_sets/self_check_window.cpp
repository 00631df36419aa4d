/*
 * Reads a variant's data and a student's answers from text fields, judges the answers and, on
 * request, writes out the solution of the data. Check and ShowSolution both start from ReadData,
 * which passes the typed texts to SelfCheck::Read and shows what is wrong with them. Two flags,
 * m_checked and m_solutionShown, record what is on display: a language change uses them to write
 * it again, and edits reset them so that nothing outdated comes back.
 */
#include "ui/problem_sets/self_check_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/colours.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/solution_steps.h"
#include "core/stress_units.h"
#include "ui/history/own_editing.h"
#include "ui/output/default_look.h"
#include "ui/platform/qt_colours.h"
#include "ui/platform/run_guarded.h"
#include "ui/platform/screen_fit.h"
#include "ui/widgets/field_marks.h"
#include "ui/widgets/lines_view.h"

namespace tensora {
namespace {

// In the order of SelfCheckField, since ReadData and RetranslateUi cast a field's index to that
// enum.
constexpr std::array<const char*, SelfCheck::FieldCount> DataFieldNames{"edCheckSigmaX", "edCheckSigmaY",
                                                                        "edCheckTauYX", "edCheckAlfa"};
// Room for the solution before it scrolls: characters across and lines down.
constexpr int SolutionColumns = 90;
constexpr int SolutionRows = 20;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Black is reached only by a value outside the three cases.
Colour VerdictColour(Verdict verdict) {
    switch (verdict) {
    case Verdict::Right: return Colours::Green;
    case Verdict::Wrong: return Colours::Red;
    case Verdict::Missing: return Colours::Gray;
    }
    return Colours::Black;
}

}  // namespace

// The answer rows are made before BuildLayout, which places them, and before RetranslateUi, which
// labels them. The solution view starts without a parent; BuildLayout passes it to
// HoldInScrollArea.
SelfCheckWindow::SelfCheckWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool),
      m_dataGroup(new QGroupBox(this)),
      m_answersGroup(new QGroupBox(this)),
      m_check(new QPushButton(this)),
      m_showSolution(new QPushButton(this)),
      m_score(new QLabel(this)),
      m_message(new QLabel(this)),
      m_solutionScroll(new QScrollArea(this)),
      m_solution(new LinesView) {
    setObjectName(QStringLiteral("SelfCheckWindow"));
    // A student's data and answers are not the calculation's: the undo keys undo only their typing.
    setProperty(OwnEditing::OutsideCalculation, true);
    setFont(UnshapedFont(DialogFont()));
    for (std::size_t i = 0; i < m_data.size(); ++i) {
        m_dataLabels[i] = new QLabel(m_dataGroup);
        m_data[i] = new QLineEdit(m_dataGroup);
        m_data[i]->setObjectName(QLatin1String(DataFieldNames[i]));
        m_dataLabels[i]->setBuddy(m_data[i]);
        // textEdited reports only the user's own changes, not text set by the program.
        connect(m_data[i], &QLineEdit::textEdited, this, &SelfCheckWindow::DataEdited);
    }
    const std::vector<ProblemColumn>& columns = ProblemSets::Columns(ProblemKind::Plane);
    // Each answer column adds one entry to all three vectors, so the same index means the same row
    // in m_answerLabels, m_answers and m_verdicts. RetranslateUi walks AnswerColumns() again and
    // relies on that order too.
    for (const std::size_t column : SelfCheck::AnswerColumns()) {
        const QString name =
            QString::fromUtf8(columns[column].name.data(), static_cast<qsizetype>(columns[column].name.size()));
        auto* label = new QLabel(m_answersGroup);
        auto* answer = new QLineEdit(m_answersGroup);
        auto* verdict = new QLabel(m_answersGroup);
        answer->setObjectName(QStringLiteral("edAnswer") + name);
        verdict->setObjectName(QStringLiteral("lbVerdict") + name);
        label->setBuddy(answer);
        connect(answer, &QLineEdit::textEdited, this, &SelfCheckWindow::ClearMarks);
        m_answerLabels.push_back(label);
        m_answers.push_back(answer);
        m_verdicts.push_back(verdict);
    }
    BuildLayout();
    RetranslateUi();
    connect(m_check, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Check(); }); });
    connect(m_showSolution, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { ShowSolution(); }); });
    // Return in any field checks, as the button does.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        connect(field, &QLineEdit::returnPressed, m_check, &QPushButton::click);
}

void SelfCheckWindow::BuildLayout() {
    m_dataGroup->setObjectName(QStringLiteral("gbCheckData"));
    m_answersGroup->setObjectName(QStringLiteral("gbCheckAnswers"));
    m_check->setObjectName(QStringLiteral("btCheckAnswers"));
    m_showSolution->setObjectName(QStringLiteral("btShowSolution"));
    m_score->setObjectName(QStringLiteral("lbSelfCheckScore"));
    m_message->setObjectName(QStringLiteral("lbSelfCheckMessage"));
    m_message->setWordWrap(true);
    SetPaletteColour(*m_message, QPalette::WindowText, ToQColor(Colours::Red));
    m_solution->setObjectName(QStringLiteral("teSelfCheckSolution"));
    m_solutionScroll->setObjectName(QStringLiteral("saSelfCheckSolution"));
    HoldInScrollArea(*m_solutionScroll, *m_solution);
    // Hidden until there is a solution; ShowSolution takes this state as the sign that the window
    // still has to grow.
    m_solutionScroll->hide();

    auto* data = new QGridLayout(m_dataGroup);
    for (std::size_t i = 0; i < m_data.size(); ++i) {
        data->addWidget(m_dataLabels[i], static_cast<int>(i), 0, Qt::AlignRight);
        data->addWidget(m_data[i], static_cast<int>(i), 1);
    }
    // The empty row after the last field takes the spare height, so the data fields stay together
    // at the top when the answers group is taller.
    data->setRowStretch(static_cast<int>(m_data.size()), 1);
    auto* answers = new QGridLayout(m_answersGroup);
    for (std::size_t i = 0; i < m_answers.size(); ++i) {
        answers->addWidget(m_answerLabels[i], static_cast<int>(i), 0, Qt::AlignRight);
        answers->addWidget(m_answers[i], static_cast<int>(i), 1);
        answers->addWidget(m_verdicts[i], static_cast<int>(i), 2);
    }
    auto* groups = new QHBoxLayout;
    groups->addWidget(m_dataGroup);
    groups->addWidget(m_answersGroup);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_check);
    buttons->addWidget(m_showSolution);
    buttons->addSpacing(QFontMetrics(font()).averageCharWidth() * 2);
    buttons->addWidget(m_score, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    layout->addWidget(m_message);
    layout->addWidget(m_solutionScroll, 1);
}

void SelfCheckWindow::RetranslateUi() {
    setWindowTitle(tr("Самопроверка — Tensora"));
    m_dataGroup->setTitle(tr("Данные варианта"));
    m_answersGroup->setTitle(tr("Ответы"));
    const QString stressUnit = Text(StressUnits::Symbol(StressUnit::MPa));
    for (std::size_t i = 0; i < m_data.size(); ++i) {
        const auto field = static_cast<SelfCheckField>(i);
        // The angle is in degrees, the other fields are stresses in the MPa unit. Both places of
        // the label are filled in one arg() call, so a percent sign in the first text is not taken
        // for a place.
        const QString unit = field == SelfCheckField::Alfa ? QStringLiteral("°") : stressUnit;
        m_dataLabels[i]->setText(tr("%1, %2:").arg(Text(SelfCheck::FieldName(field)), unit));
    }
    const std::vector<std::size_t> columns = SelfCheck::AnswerColumns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        m_answerLabels[i]->setText(tr("%1:").arg(Text(SelfCheck::AnswerLabel(columns[i]))));
    // The marks take the room of the longest, so that the fields stay put when they appear.
    const QFontMetrics metrics(font());
    // Measured anew for each language, over all three verdict texts, because their lengths change
    // with the translation.
    int markWidth = 0;
    for (const Verdict verdict : {Verdict::Right, Verdict::Wrong, Verdict::Missing})
        markWidth = std::max(markWidth, metrics.horizontalAdvance(Text(SelfCheck::VerdictText(verdict))));
    for (QLabel* mark : m_verdicts) mark->setMinimumWidth(markWidth);
    m_check->setText(tr("Проверить"));
    m_showSolution->setText(tr("Показать решение"));
}

// What is shown is written again in the new language.
void SelfCheckWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateUi();
    RunGuarded(this, [this] {
        // The fields still hold what was judged or solved, since an edit resets the flags it makes
        // outdated. Running both steps again therefore gives the same results in the new language.
        if (m_checked) Check();
        if (m_solutionShown) ShowSolution();
    });
}

// The comparison is made with the font as it would be set, so that a repeated call with the same
// report font changes nothing. GrowForTheSolution measures with this font.
void SelfCheckWindow::SetSolutionFont(const QFont& font) {
    // The solution's scripts need no shaping, as in the solution's window.
    if (m_solution->font() != UnshapedFont(font)) m_solution->setFont(UnshapedFont(font));
}

std::array<std::string, SelfCheck::FieldCount> SelfCheckWindow::DataTexts() const {
    std::array<std::string, SelfCheck::FieldCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = m_data[i]->text().toStdString();
    return texts;
}

// Every data field is marked or unmarked on each reading, and the red line is rewritten, so
// nothing remains of an earlier failure.
SelfCheckReading SelfCheckWindow::ReadData() {
    SelfCheckReading reading = SelfCheck::Read(DataTexts());
    for (std::size_t i = 0; i < m_data.size(); ++i)
        FieldMarks::Mark(*m_data[i], reading.badField == static_cast<SelfCheckField>(i));
    FieldMarks::SetText(*m_message, Text(reading.message));
    return reading;
}

void SelfCheckWindow::Check() {
    // Done before the reading, so that data that fail to read leave no old verdicts or score
    // behind and m_checked stays false.
    ClearMarks();
    const SelfCheckReading reading = ReadData();
    // ReadData has already put the reading's message in the red line.
    if (!reading.variant) return;
    std::vector<std::string> answers;
    for (const QLineEdit* answer : m_answers) answers.push_back(answer->text().toStdString());
    const std::vector<Verdict> verdicts = SelfCheck::Judge(*reading.variant, answers, NumberText::DecimalSeparator());
    // The answers were passed in row order, and the verdicts are shown by the same index.
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        m_verdicts[i]->setText(Text(SelfCheck::VerdictText(verdicts[i])));
        SetPaletteColour(*m_verdicts[i], QPalette::WindowText, ToQColor(VerdictColour(verdicts[i])));
    }
    m_score->setText(Text(SelfCheck::Score(verdicts)));
    m_checked = true;
}

// The steps of the data as the solution's window writes them, in МПа, without the strength check: a variant has
// no material.
void SelfCheckWindow::ShowSolution() {
    const SelfCheckReading reading = ReadData();
    // Set before the early return, so that a failed reading also withdraws a solution shown
    // earlier.
    m_solutionShown = reading.outcome.has_value();
    if (!reading.outcome) return m_solutionScroll->hide();
    const SolutionOptions options{DefaultDisplaySettings, StressUnits::Symbol(StressUnit::MPa), std::nullopt};
    QStringList lines;
    // The lines are gathered first and handed to the view only after the whole solution is built,
    // so an arithmetic failure halfway shows no partial solution. Other exceptions pass on to the
    // RunGuarded call around this method.
    try {
        for (const std::string& line : SolutionSteps::LineTexts(SolutionSteps::Build(
                 *reading.outcome, DataTexts()[static_cast<std::size_t>(SelfCheckField::Alfa)], options)))
            lines << Text(line);
    } catch (const ArithmeticError&) {
        FieldMarks::SetText(*m_message, tr("Решение не вычисляется: числа выходят за пределы представимых"));
        m_solutionShown = false;
        return m_solutionScroll->hide();
    }
    m_solution->SetLines(lines);
    // A solution rewritten in place, as after a language change, must not enlarge the window
    // again. isHidden() tells the scroll area's own state, so a closed window does not make it
    // look hidden.
    if (m_solutionScroll->isHidden()) GrowForTheSolution();
}

// The part below takes room for some lines of the solution, as far as the screen has it.
void SelfCheckWindow::GrowForTheSolution() {
    const QFontMetrics metrics(m_solution->font());
    const QSize wanted(std::max(width(), SolutionColumns * metrics.averageCharWidth()),
                       height() + SolutionRows * metrics.lineSpacing());
    m_solutionScroll->show();
    resize(wanted.boundedTo(screen()->availableGeometry().size() - ScreenFit::FrameAllowance(*this)));
    // Has to follow the resize, as it is the grown window that may reach beyond the screen's edge.
    ScreenFit::KeepOnScreen(*this);
}

// New data are another state: its solution is not the one shown.
void SelfCheckWindow::DataEdited() {
    ClearMarks();
    // All data fields are unmarked, not just the edited one, because the marks and the message
    // belong to the reading as a whole.
    for (QLineEdit* field : m_data) FieldMarks::Mark(*field, false);
    FieldMarks::SetText(*m_message, QString());
    m_solutionShown = false;
    m_solution->SetLines({});
    m_solutionScroll->hide();
}

// Also runs when an answer is edited. It leaves the data marks, the red line and the solution
// alone, since those depend on the data and not on the answers. With m_checked false, a language
// change does not judge answers still being typed.
void SelfCheckWindow::ClearMarks() {
    for (QLabel* mark : m_verdicts) FieldMarks::SetText(*mark, QString());
    FieldMarks::SetText(*m_score, QString());
    m_checked = false;
}

}  // namespace tensora
