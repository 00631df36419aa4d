/*
 * Prepares the rosette's page in two stages. Of reads the texts, runs the analysis and stores
 * ready texts, the circle and the steps in a ProtocolRosette; AddTo later turns that into blocks
 * through the shared section functions. Calculation failures are settled in the first stage, so
 * the second only checks which parts are there.
 */
#include "ui/output/rosette_protocol.h"

#include <QCoreApplication>

#include "core/errors.h"
#include "core/rosette_analysis.h"
#include "core/rosette_report.h"
#include "core/rosette_steps.h"
#include "core/strain_circle.h"
#include "ui/output/protocol_sections.h"

namespace tensora::RosetteProtocol {
namespace {

using namespace ProtocolSections;
using ProtocolLayout::Block;
using ProtocolLayout::Page;

QString TypeName(RosetteType type) {
    switch (type) {
    case RosetteType::Rectangular: return QCoreApplication::translate("Protocol", "тензорозетка 0°/45°/90°");
    case RosetteType::Delta: return QCoreApplication::translate("Protocol", "тензорозетка 0°/60°/120°");
    case RosetteType::Custom: return QCoreApplication::translate("Protocol", "тензорозетка с произвольными углами");
    }
    // Reached only by a value outside the enumerators, which gives an empty name.
    return {};
}

// "тензорозетка 0°/45°/90°: θa = 0°, εa = 770 µε; …", then E and μ.
QString DataLine(const ProtocolRosette& rosette, const std::string& unit) {
    // Angles and readings belong together by index, so both must keep the same gauge order.
    const std::array<std::string, 3> angles = RosetteAnalyses::AngleTexts(rosette.given);
    const std::string microStrain = RosetteReport::MicroStrain();
    QStringList gauges;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const QString name = Text(RosetteAnalyses::GaugeName(i));
        // The gauge's name fills both places of %1, giving "θa" and "εa" from one argument.
        gauges << QStringLiteral("θ%1 = %2°, ε%1 = %3")
                      .arg(name, Text(angles[i]), WithUnit(rosette.given.readings[i], microStrain));
    }
    return TypeName(rosette.given.type) + QStringLiteral(": ") + gauges.join(QStringLiteral(";  ")) +
           QStringLiteral(";  E = %1;  μ = %2").arg(WithUnit(rosette.youngModulus, unit), Text(rosette.poissonRatio));
}

}  // namespace

// Has three outcomes: texts that do not read give the data and a problem, results that overflow do
// the same, and otherwise the results are there while the circle and the steps may each be absent.
ProtocolRosette Of(const RosetteTexts& rosette, const Calculation& calculation, const DisplaySettings& settings) {
    ProtocolRosette page;
    page.given = rosette;
    // E and μ are set before the reading, so the data line can show them even when the analysis
    // fails. They come from the calculation's material, not from the rosette's texts.
    page.youngModulus = CalculationFile::YoungModulusText(calculation.material, calculation.unit);
    page.poissonRatio = calculation.material.poissonRatio;
    const RosetteReading reading = RosetteAnalyses::Read(rosette, calculation.material, calculation.unit);
    if (!reading.analysis) {
        page.problem = reading.message;
        return page;
    }
    const RosetteAnalysis& analysis = *reading.analysis;
    const std::string unit = StressUnits::Symbol(calculation.unit);
    // What a value that does not fit leaves out is said by the window; the page keeps what it can write.
    try {
        page.results = RosetteReport::Lines(analysis, settings, unit);
    } catch (const ArithmeticError& error) {
        page.results.clear();
        page.problem = error.what();
        // Returning here also leaves out the circle and the steps, so the page holds the data and
        // the message alone.
        return page;
    }
    // An overflow here costs only the circle: no problem is set, and the results stay.
    page.circle = UnlessBeyondNumbers([&] { return StrainCircles::Build(analysis, settings); });
    if (calculation.protocol.solution) {
        // An overflow gives an empty list, the same as a solution that was not asked for, and
        // AddTo then prints no section for it.
        page.solution = UnlessBeyondNumbers([&] {
                            return RosetteSteps::Build(analysis, {settings, unit, std::nullopt});
                        }).value_or(std::vector<SolutionLine>{});
    }
    return page;
}

void AddTo(std::vector<Block>& blocks, const Page& page, const ProtocolRosette& rosette, const std::string& unit) {
    AddPageHeading(blocks, page, QCoreApplication::translate("Protocol", "Тензорозетка"), {DataLine(rosette, unit)});

    // Added in every case, since without results this section carries the problem's text.
    AddLines(blocks, page, QCoreApplication::translate("Protocol", "Результаты расчёта"), rosette.problem,
             rosette.results);
    if (rosette.circle) {
        // The blocks refer to this circle, so the rosette must stay alive and unchanged until they
        // are painted. The coordinates are strains, hence the microstrain sign in place of the
        // stress unit.
        AddDiagram(blocks, page, QCoreApplication::translate("Protocol", "Круг Мора для деформаций"), *rosette.circle,
                   RosetteReport::MicroStrain());
    }
    if (!rosette.solution.empty()) {
        // The false lets the steps follow on the rosette's own page, without a page break before
        // them.
        AddSolution(blocks, page, rosette.solution,
                    QCoreApplication::translate("Protocol", "Решение по шагам: тензорозетка"), false);
    }
}

}  // namespace tensora::RosetteProtocol
