/*
 * Makes the spatial stress state's page in two stages: Of turns the typed texts into a
 * ProtocolSpatial of finished parts, and AddTo turns those parts into blocks. The reading comes
 * first because the results, circles, strength check and steps are all computed from its analysis.
 * A failed reading, or results that throw ArithmeticError, end the page early with the reason in
 * problem. The later parts do not depend on one another, so one that yields nothing stays empty
 * and AddTo skips its section.
 */
#include "ui/output/spatial_protocol.h"

#include <QCoreApplication>

#include "core/calculation_solution.h"
#include "core/errors.h"
#include "core/spatial_analysis.h"
#include "core/spatial_diagram.h"
#include "core/spatial_report.h"
#include "core/spatial_steps.h"
#include "core/strength_report.h"

namespace tensora::SpatialProtocol {
namespace {

using namespace ProtocolSections;
using ProtocolLayout::Block;
using ProtocolLayout::Page;

// Gives nothing when the material's texts do not read as limits, so the page then has no strength
// section. The material goes along as typed, next to the rows computed from it.
std::optional<ProtocolStrength> StrengthOf(const SpatialAnalysis& analysis, const LimitTexts& material,
                                           const DisplaySettings& settings, StressUnit unit) {
    const LimitsReading reading = StrengthReport::ReadLimits(material);
    if (!reading.limits) return std::nullopt;
    StrengthTable table = SpatialReport::Strength(analysis, *reading.limits, settings, unit);
    return ProtocolStrength{std::move(table.principalStresses), material, std::move(table.rows)};
}

QString DataLine(const SpatialTexts& given, const std::string& unit) {
    // The six texts go into one arg call, which replaces its markers in a single pass, so a typed
    // text holding "%2" is not taken for a marker. The normal's part counts from %1 again because
    // its own arg call runs before the two strings are joined.
    return QStringLiteral("σx = %1;  σy = %2;  σz = %3;  τxy = %4;  τyz = %5;  τzx = %6")
               .arg(WithUnit(given.sigmaX, unit), WithUnit(given.sigmaY, unit), WithUnit(given.sigmaZ, unit),
                    WithUnit(given.tauXY, unit), WithUnit(given.tauYZ, unit), WithUnit(given.tauZX, unit)) +
           QCoreApplication::translate("Protocol", ";  нормаль площадки: l = %1, m = %2, n = %3")
               .arg(Text(given.normal[0]), Text(given.normal[1]), Text(given.normal[2]));
}

}  // namespace

ProtocolSpatial Of(const SpatialTexts& spatial, const Calculation& calculation, const DisplaySettings& settings) {
    ProtocolSpatial page;
    // Stored before the reading, so that AddTo can head the page with the typed data even when
    // they give no analysis.
    page.given = spatial;
    const SpatialReading reading = SpatialAnalyses::Read(spatial);
    if (!reading.analysis) {
        page.problem = reading.message;
        return page;
    }
    const SpatialAnalysis& analysis = *reading.analysis;
    // What a value that does not fit leaves out is said by the window; the page keeps what it can write.
    try {
        page.results = SpatialReport::Lines(analysis, settings, StressUnits::Symbol(calculation.unit));
    } catch (const ArithmeticError& error) {
        page.results.clear();
        page.problem = error.what();
        // Leaving here also skips the circles, the check and the steps, so a page whose results
        // failed carries only its data and the reason.
        return page;
    }
    page.circles = UnlessBeyondNumbers([&] { return SpatialDiagrams::Build(analysis, settings); });
    const ProtocolTexts& header = calculation.protocol;
    if (header.strengthCheck) {
        // StrengthOf has an optional of its own inside the wrapper's, so value_or folds both kinds
        // of "none" into one empty strength.
        page.strength = UnlessBeyondNumbers([&] {
                            return StrengthOf(analysis, calculation.material, settings, calculation.unit);
                        }).value_or(std::nullopt);
    }
    if (header.solution) {
        // As its window writes them, with the strength check's steps when the check is printed.
        SolutionOptions options = SolutionOptionsFor(calculation, settings);
        // Without this the steps could go through a strength check that the page does not show.
        if (!header.strengthCheck) options.material.reset();
        page.solution = UnlessBeyondNumbers([&] {
                            return SpatialSteps::Build(analysis, options);
                        }).value_or(std::vector<SolutionLine>{});
    }
    return page;
}

// The page does not store its unit, so the caller has to pass the symbol of the same unit that Of
// used, or the data line and the diagram would disagree with the result lines.
void AddTo(std::vector<Block>& blocks, const Page& page, const ProtocolSpatial& spatial, const std::string& unit) {
    AddPageHeading(blocks, page, QCoreApplication::translate("Protocol", "Объёмное напряжённое состояние"),
                   {DataLine(spatial.given, unit)});

    AddLines(blocks, page, QCoreApplication::translate("Protocol", "Результаты расчёта"), spatial.problem,
             spatial.results);
    if (spatial.circles) {
        AddDiagram(blocks, page, QCoreApplication::translate("Protocol", "Круги Мора"), *spatial.circles, unit);
    }
    if (spatial.strength) {
        AddStrength(blocks, page, *spatial.strength, unit,
                    QCoreApplication::translate("Protocol", "Проверка прочности в объёмном напряжённом состоянии"),
                    false);
    }
    if (!spatial.solution.empty()) {
        AddSolution(blocks, page, spatial.solution,
                    QCoreApplication::translate("Protocol", "Решение по шагам: объёмное напряжённое состояние"), false);
    }
}

}  // namespace tensora::SpatialProtocol
