/*
 * Formats a finished RosetteAnalysis as five lines of text, computing nothing itself. Three
 * FormulaText writers share the display settings and differ only in the unit: µε, the caller's
 * stress unit, or none.
 */
#include "core/rosette_report.h"

#include "core/formula_text.h"
#include "core/texts.h"

namespace tensora::RosetteReport {

std::string MicroStrain() { return "µε"; }

std::vector<std::string> Lines(const RosetteAnalysis& analysis, const DisplaySettings& settings,
                               const std::string& unit) {
    const FormulaText strain{settings, MicroStrain()};
    const FormulaText stress{settings, unit};
    // Angles are written without a unit because the degree sign already stands in the translated
    // templates.
    const FormulaText plain{settings, {}};
    const PlaneStrain& e = analysis.strain;
    const PrincipalStrains& p = analysis.principal;
    const StressTensor& s = analysis.stress;
    // The list is built in one expression, so an exception from any value leaves the caller with
    // no partial report.
    return {
        Texts::Fill(TENSORA_TR("RosetteReport", "Деформации: εx = %1;  εy = %2;  γxy = %3"),
                    {strain.Stress(e.epsX), strain.Stress(e.epsY), strain.Stress(e.gammaXY)}),
        Texts::Fill(TENSORA_TR("RosetteReport", "Главные деформации: ε1 = %1;  ε2 = %2;  γmax = %3"),
                    {strain.Stress(p.eps1), strain.Stress(p.eps2), strain.Stress(p.gammaMax)}),
        Texts::Fill(TENSORA_TR("RosetteReport", "Направление ε1 от оси x против часовой стрелки: θ1 = %1°"),
                    {plain.Value(p.angleDeg)}),
        Texts::Fill(TENSORA_TR("RosetteReport", "Напряжения: σx = %1;  σy = %2;  τxy = %3"),
                    {stress.Stress(s.sigmaX), stress.Stress(s.sigmaY), stress.Stress(s.tauXY)}),
        Texts::Fill(
            TENSORA_TR("RosetteReport", "Главные напряжения: σ1 = %1;  σ2 = %2;  направление σ1: %3°"),
            {stress.Stress(analysis.sigma1), stress.Stress(analysis.sigma2), plain.Value(analysis.sigmaAngleDeg)}),
    };
}

}  // namespace tensora::RosetteReport
