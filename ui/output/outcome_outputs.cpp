#include "ui/output/outcome_outputs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include "core/recalculation.h"
#include "core/solution_steps.h"
#include "ui/qtcore/error_text.h"

namespace tensora::OutcomeOutputs {
namespace {

using Stage = RecalcOutcome::Stage;

QString FailureText(const RecalcOutcome& outcome) {
    return outcome.failure ? ErrorBoxText(QString::fromStdString(outcome.failure->message)) : QString();
}

// Why the outcome has no report or no picture: the degenerate state says so, as its box does; a failure says why.
QString Missing(const RecalcOutcome& outcome) {
    if (outcome.stage == Stage::Degenerate) return QString::fromStdString(DegenerateText());
    return FailureText(outcome);
}

// The degenerate state's message as report lines, one a line of its box.
std::vector<ReportLine> DegenerateReport() {
    std::vector<ReportLine> lines;
    for (const QString& line : QString::fromStdString(DegenerateText()).split(QLatin1Char('\r'))) {
        lines.push_back({line.trimmed().toStdString(), Colours::Black});
    }
    return lines;
}

}  // namespace

ReportOrProblem Report(const RecalcOutcome& outcome) {
    if ((outcome.stage == Stage::Solved || outcome.stage == Stage::Drawn) && outcome.report) return *outcome.report;
    return Missing(outcome);
}

PictureOrProblem Picture(const RecalcOutcome& outcome, const OutputLook& look) {
    if (outcome.stage != Stage::Drawn) return Missing(outcome);
    return DrawnPicture{look.frame, look.diagramFont, outcome.drawing, look.pixelRatio};
}

ProtocolOrProblem Protocol(const CalculationSession& session, const OutputLook& look) {
    const RecalcOutcome& outcome = session.Outcome();
    const bool degenerate = outcome.stage == Stage::Degenerate;
    if (!degenerate && !outcome.report) {
        return QCoreApplication::translate("tensora::TForm1", "Протокол не сохранён: %1").arg(FailureText(outcome));
    }
    const DisplaySettings& settings = session.State().settings;
    ProtocolContent content;
    const ProtocolTexts& header = session.Content().protocol;
    content.made = QDateTime::currentDateTime();
    content.header = header;
    content.input = session.Content().input;
    content.report = degenerate ? DegenerateReport() : *outcome.report;
    content.reportFont = look.reportFont;
    if (outcome.stage == Stage::Drawn) {
        content.diagramFrame = look.frame;
        content.diagram = outcome.drawing;
    }
    const SolveOutcome& solve = *outcome.solve;
    if (header.strengthCheck)
        content.strength = Protocol::StrengthOf(solve.result, session.Content().material, settings);
    if (!degenerate && header.solution) {
        // The solution as its window would show it; a text it cannot write leaves it out.
        try {
            content.solution = SolutionSteps::Build(solve, content.input.alfa, settings);
        } catch (const std::exception&) {
            content.solution.clear();
        }
    }
    return content;
}

}  // namespace tensora::OutcomeOutputs
