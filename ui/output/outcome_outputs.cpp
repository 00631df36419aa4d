#include "ui/output/outcome_outputs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include "core/calculation_solution.h"
#include "core/page_diagram.h"
#include "core/recalculation.h"
#include "core/results_table.h"
#include "core/solution_steps.h"
#include "core/stress_element.h"
#include "core/stress_units.h"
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

ProtocolOrProblem Protocol(const CalculationSession& session) {
    const RecalcOutcome& outcome = session.Outcome();
    const bool degenerate = outcome.stage == Stage::Degenerate;
    if (!degenerate && !outcome.report) {
        return QCoreApplication::translate("tensora::TForm1", "Протокол не сохранён: %1").arg(FailureText(outcome));
    }
    const Calculation& calculation = session.Content();
    const DisplaySettings& settings = session.State().settings;
    const ProtocolTexts& header = calculation.protocol;
    const SolveOutcome& solve = *outcome.solve;
    ProtocolContent content;
    content.made = QDateTime::currentDateTime();
    content.header = header;
    content.input = calculation.input;
    content.unit = StressUnits::Symbol(calculation.unit);
    if (degenerate) {
        content.results = ResultsTable::Given(solve.result, content.input.alfa, settings, content.unit);
        for (const ReportLine& line : DegenerateReport()) content.note.push_back(line.text);
    } else {
        // A complete solve: its values fit the table, the page's diagram and the element, or that part is left out.
        try {
            content.results = ResultsTable::Rows(solve.result, content.input.alfa, settings, content.unit);
        } catch (const ArithmeticError&) {
            content.results = ResultsTable::Given(solve.result, content.input.alfa, settings, content.unit);
        }
        try {
            content.diagram = PageDiagrams::Build(solve.result, calculation.view.threeCircles, settings);
            content.element = StressElement::Build(solve.result, settings, calculation.unit);
        } catch (const ArithmeticError&) {
            content.diagram.reset();
            content.element.reset();
        }
    }
    if (header.strengthCheck) {
        content.strength = Protocol::StrengthOf(solve.result, calculation.material, settings, calculation.unit);
    }
    if (header.solution) {
        // The solution as its window would show it, with the strength check's steps when the check is printed; a
        // text it cannot write leaves it out.
        SolutionOptions options = SolutionOptionsFor(calculation, settings);
        if (!header.strengthCheck) options.material.reset();
        try {
            content.solution = SolutionSteps::Build(solve, content.input.alfa, options);
        } catch (const std::exception&) {
            content.solution.clear();
        }
    }
    if (header.spatialState && calculation.spatial) {
        content.spatial = SpatialProtocol::Of(*calculation.spatial, calculation, settings);
    }
    if (header.strain && calculation.strain) {
        content.strain = StrainProtocol::Of(calculation.spatial.value_or(CalculationFile::DefaultSpatial()),
                                            *calculation.strain, calculation, settings);
    }
    if (header.rosette && calculation.rosette) {
        content.rosette = RosetteProtocol::Of(*calculation.rosette, calculation, settings);
    }
    return content;
}

}  // namespace tensora::OutcomeOutputs
