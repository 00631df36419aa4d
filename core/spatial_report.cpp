/*
 * Writes a solved spatial state as text lines for display and hands its principal stresses to the
 * strength check for the table. The numbers are taken from the SpatialAnalysis as they stand,
 * apart from |p|, which is formed here from the traction. Lines relies on DirectionText for the
 * wording of repeated roots, so the two equality flags decide whether cosines or words appear.
 */
#include "core/spatial_report.h"

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/formula_text.h"
#include "core/strength_check.h"
#include "core/texts.h"

namespace tensora::SpatialReport {
namespace {

// "-450 МПа²": I2 and the like in the unit's power.
std::string InPower(const std::string& value, const std::string& unit, const char* exponent) {
    // Without a unit the exponent is dropped too, or a bare "²" would seem to square the number.
    return unit.empty() ? value : value + " " + unit + exponent;
}

std::string Cosines(const Direction& d, const FormulaText& t) {
    return "l = " + t.Value(d[0]) + ", m = " + t.Value(d[1]) + ", n = " + t.Value(d[2]);
}

// σ³ − I1σ² + I2σ − I3 = 0 with the numbers: "σ³ − (-100)σ² + 2 050σ − (-70 730) = 0".
std::string Cubic(const SpatialStressResult& r, const FormulaText& t) {
    // The signs between the terms are fixed text, so a negative invariant has to come bracketed
    // from Operand.
    return "σ³ − " + t.Operand(r.i1) + "σ² + " + t.Operand(r.i2) + "σ − " + t.Operand(r.i3) + " = 0";
}

}  // namespace

std::string DirectionText(const SpatialAnalysis& analysis, std::size_t k, const DisplaySettings& settings) {
    // This test must come first: with all three equal, the tests below would tie the direction to
    // σ1 or σ3, which are themselves undetermined. For 50, 50, 0 only firstTwoEqual holds, so k =
    // 0 and 1 get the words about σ3 and k = 2 gets its cosines.
    if (analysis.firstTwoEqual && analysis.lastTwoEqual) return TENSORA_TR("SpatialReport", "любое направление");
    if (analysis.lastTwoEqual && k > 0)
        return TENSORA_TR("SpatialReport", "любое направление, перпендикулярное направлению σ1");
    if (analysis.firstTwoEqual && k < 2)
        return TENSORA_TR("SpatialReport", "любое направление, перпендикулярное направлению σ3");
    return Cosines(analysis.result.directions[k], FormulaText{settings, {}});
}

std::vector<std::string> Lines(const SpatialAnalysis& analysis, const DisplaySettings& settings,
                               const std::string& unit) {
    const FormulaText t{settings, unit};
    // For numbers that must not carry the stress unit: cosines, the cubic's coefficients, and I2
    // and I3, whose unit InPower adds with its exponent.
    const FormulaText plain{settings, {}};
    const SpatialStressResult& r = analysis.result;
    const PlaneTraction& plane = analysis.plane;
    std::vector<std::string> lines;
    lines.push_back(
        Texts::Fill(TENSORA_TR("SpatialReport", "Инварианты: I1 = %1;  I2 = %2;  I3 = %3"),
                    {t.Stress(r.i1), InPower(plain.Value(r.i2), unit, "²"), InPower(plain.Value(r.i3), unit, "³")}));
    lines.push_back(Texts::Fill(TENSORA_TR("SpatialReport", "Кубическое уравнение: %1"), {Cubic(r, plain)}));
    const std::array<const char*, 3> names{"σ1", "σ2", "σ3"};
    for (std::size_t k = 0; k < 3; ++k) {
        lines.push_back(std::string(names[k]) + " = " + t.Stress(r.principal[k]) + ":  " +
                        DirectionText(analysis, k, settings));
    }
    lines.push_back("τmax = (σ1 − σ3) / 2 = " + t.Stress(r.tauMax) + ";  (σ1 − σ2) / 2 = " +
                    t.Stress(analysis.shear12) + ";  (σ2 − σ3) / 2 = " + t.Stress(analysis.shear23));
    lines.push_back(
        Texts::Fill(TENSORA_TR("SpatialReport", "σокт = %1;  τокт = %2;  σi = %3"),
                    {t.Stress(r.octahedralNormal), t.Stress(r.octahedralShear), t.Stress(analysis.stressIntensity)}));
    // The analysis holds the vector's components but not its length. Components 3, 4, 12 give |p|
    // = 13.
    const Checked::Number px = plane.traction[0], py = plane.traction[1], pz = plane.traction[2];
    const double length = Checked::StoreDouble(Checked::Sqrt(px * px + py * py + pz * pz));
    lines.push_back(
        Texts::Fill(TENSORA_TR("SpatialReport", "Площадка с нормалью %1:"), {Cosines(plane.normal, plain)}));
    // The components are written plain because the unit follows once, after the bracket.
    lines.push_back("p = (" + plain.Value(plane.traction[0]) + "; " + plain.Value(plane.traction[1]) + "; " +
                    plain.Value(plane.traction[2]) + ") " + unit + ";  |p| = " + t.Stress(length));
    lines.push_back("σν = " + t.Stress(plane.normalStress) + ";  τν = " + t.Stress(plane.shearStress));
    return lines;
}

StrengthTable Strength(const SpatialAnalysis& analysis, const MaterialLimits& limits, const DisplaySettings& settings,
                       StressUnit unit) {
    // The check receives the stresses in the order σ1, σ2, σ3 in which the analysis stores them.
    const std::array<double, 3>& s = analysis.result.principal;
    return StrengthReport::Table(CheckPrincipalStrength(s[0], s[1], s[2], limits), settings, unit);
}

}  // namespace tensora::SpatialReport
