/*
 * Writes a finished strain reading as lines of text, converting strains to µε and leaving stresses
 * and energies to the formula text with its unit. It computes nothing new beyond that scaling.
 */
#include "core/strain_report.h"

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/formula_text.h"
#include "core/texts.h"

namespace tensora::StrainReport {
namespace {

// The inverse of the factor applied when strains are read, so that 250 typed in a field, held as
// 2.5e-4, is written as 250 again.
constexpr long double kMicrostrainsPerUnit = 1e6L;

}  // namespace

// Gives five lines when the stresses were given and seven when the strains were.
std::vector<std::string> Lines(const StrainReading& reading, StrainGiven given, const DisplaySettings& settings,
                               const std::string& unit) {
    // The reading must hold strains. StrainAnalyses::Read sets them only together with a spatial
    // analysis, which the branch for given strains relies on.
    const StrainAnalysis& a = *reading.strains;
    const FormulaText t{settings, unit};
    const auto micro = [&settings](double strain) {
        return NumberText::WriteGeneral(Checked::Multiply(strain, kMicrostrainsPerUnit), settings) + " µε";
    };
    std::vector<std::string> lines;
    const StrainTensor& e = a.strain;
    lines.push_back("εx = " + micro(e.epsX) + ";  εy = " + micro(e.epsY) + ";  εz = " + micro(e.epsZ));
    lines.push_back("γxy = " + micro(e.gammaXY) + ";  γyz = " + micro(e.gammaYZ) + ";  γzx = " + micro(e.gammaZX));
    if (given == StrainGiven::Strains) {
        const StressTensor& s = reading.spatial.analysis->tensor;
        lines.push_back(Texts::Fill(TENSORA_TR("StrainReport", "По закону Гука: σx = %1;  σy = %2;  σz = %3"),
                                    {t.Stress(s.sigmaX), t.Stress(s.sigmaY), t.Stress(s.sigmaZ)}));
        lines.push_back("τxy = " + t.Stress(s.tauXY) + ";  τyz = " + t.Stress(s.tauYZ) +
                        ";  τzx = " + t.Stress(s.tauZX));
    }
    lines.push_back(Texts::Fill(TENSORA_TR("StrainReport", "ε1 = %1;  ε2 = %2;  ε3 = %3 (по направлениям σ1, σ2, σ3)"),
                                {micro(a.principal[0]), micro(a.principal[1]), micro(a.principal[2])}));
    lines.push_back("θ = εx + εy + εz = " + micro(a.energy.volumetricStrain));
    lines.push_back(
        Texts::Fill(TENSORA_TR("StrainReport", "u = %1;  uоб = %2;  uф = %3"),
                    {t.Stress(a.energy.total), t.Stress(a.energy.volumeChange), t.Stress(a.energy.shapeChange)}));
    return lines;
}

}  // namespace tensora::StrainReport
