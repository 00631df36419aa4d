/*
 * Writes the strength part of a worked solution as a list of lines: the principal stresses in
 * order, then each theory's formula with the numbers put in and its verdict. Add starts from a
 * solver result and goes on to the theories only when a material is given; AddTheories also serves
 * callers that bring their own check. The check arrives as a function, so that a failure while
 * computing it is handled in the same place as one while writing its lines. Results are appended
 * to the caller's list.
 */
#include "core/strength_steps.h"

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/errors.h"
#include "core/texts.h"

namespace tensora::StrengthSteps {
namespace {

using Checked::Number;
using Kind = SolutionLine::Kind;

void Add(std::vector<SolutionLine>& lines, Kind kind, std::string text) { lines.push_back({kind, std::move(text)}); }

void AddOrder(std::vector<SolutionLine>& lines, const PrincipalStresses& check, const FormulaText& t) {
    Add(lines, Kind::Heading, TENSORA_TR("SolutionSteps", "Главные напряжения по порядку"));
    Add(lines, Kind::Note,
        TENSORA_TR("SolutionSteps", "Напряжение на площадке, параллельной плоскости, равно нулю: σ1 ≥ σ2 ≥ σ3"));
    // Principal stresses that follow an operator are written with Operand, those that open an
    // expression or a bracket with Value; results with their unit go through Stress.
    Add(lines, Kind::Step,
        "σ1 = " + t.Stress(check.sigma1) + ";  σ2 = " + t.Stress(check.sigma2) + ";  σ3 = " + t.Stress(check.sigma3));
    Add(lines, Kind::Step,
        Texts::Fill(TENSORA_TR("SolutionSteps", "τmax абс = (σ1 − σ3) / 2 = (%1 − %2) / 2 = %3"),
                    {t.Value(check.sigma1), t.Operand(check.sigma3), t.Stress(check.tauAbsMax)}));
}

// The words of a verdict, asked for together whatever the verdicts are, so that a translator sees the same texts.
struct VerdictWords {
    std::string holds = TENSORA_TR("SolutionSteps", "выполняется");
    std::string fails = TENSORA_TR("SolutionSteps", "не выполняется");
};

// "352,8 МПа > [σр] = 160 МПа: не выполняется".
std::string Against(const TheoryVerdict& verdict, std::string_view allowableName, const VerdictWords& words,
                    const FormulaText& t) {
    // The sign and the words both follow verdict.holds instead of a new comparison, so the line
    // cannot contradict itself or the check.
    return t.Stress(verdict.equivalentStress) + (verdict.holds ? " ≤ " : " > ") + std::string(allowableName) + " = " +
           t.Stress(verdict.allowableStress) + ": " + (verdict.holds ? words.holds : words.fails);
}

// Each formula with the ordered stresses put in, as the check evaluates it.
void AddTheoryLines(std::vector<SolutionLine>& lines, const StrengthCheck& check, const MaterialLimits& material,
                    const FormulaText& t) {
    const std::string tension = TENSORA_TR("SolutionSteps", "[σр]");
    const std::string compression = TENSORA_TR("SolutionSteps", "[σс]");
    const VerdictWords words;
    const std::string equivalent = TENSORA_TR("SolutionSteps", "σэкв");
    const std::string s1 = t.Value(check.sigma1), s2 = t.Operand(check.sigma2), s3 = t.Operand(check.sigma3);
    const auto& v = check.verdicts;
    Add(lines, Kind::Heading, TENSORA_TR("SolutionSteps", "Проверка прочности"));

    // When compression governs, the stored equivalent stress is −σ3, so σ3 = −200 is shown as |σ3|
    // = 200 and held against the compression limit.
    const bool compressionGoverns = v[0].againstCompression;
    Add(lines, Kind::Step,
        equivalent + " I = " + (compressionGoverns ? "|σ3| = " : "σ1 = ") +
            Against(v[0], compressionGoverns ? compression : tension, words, t));
    Add(lines, Kind::Step,
        equivalent + " II = σ1 − μ(σ2 + σ3) = " + s1 + " − " + t.Value(material.poissonRatio) + "·(" +
            t.Value(check.sigma2) + " + " + s3 + ") = " + Against(v[1], tension, words, t));
    Add(lines, Kind::Step,
        equivalent + " III = σ1 − σ3 = " + s1 + " − " + s3 + " = " + Against(v[2], tension, words, t));
    // The check divides the stresses by their largest magnitude before squaring and multiplies
    // back afterwards. The line shows the plain formula, which has the same value.
    Add(lines, Kind::Step,
        equivalent + " IV = √(½[(σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²]) = √(½[(" + s1 + " − " + s2 + ")² + (" +
            t.Value(check.sigma2) + " − " + s3 + ")² + (" + t.Value(check.sigma3) + " − " + t.Operand(check.sigma1) +
            ")²]) = " + Against(v[3], tension, words, t));
    // The check keeps no k, so the division is repeated for display and rounded to double, while
    // the verdict uses the unrounded ratio. Limits of 120 and 480 give k = 0.25, so σ1 = 100 and
    // σ3 = −80 yield 100 + 20 = 120.
    const double k = Checked::StoreDouble(Number(material.allowableTension) / material.allowableCompression);
    Add(lines, Kind::Step,
        "k = " + tension + " / " + compression + " = " + t.Value(material.allowableTension) + " / " +
            t.Value(material.allowableCompression) + " = " + t.Value(k));
    Add(lines, Kind::Step,
        TENSORA_TR("SolutionSteps", "σэкв Мора") + " = σ1 − kσ3 = " + s1 + " − " + t.Operand(k) + "·" + s3 + " = " +
            Against(v[4], tension, words, t));
}

}  // namespace

void Add(std::vector<SolutionLine>& lines, const StressResult& result, const std::optional<MaterialLimits>& material,
         const FormulaText& t) {
    // Stands outside the handling in AddTheories: an ArithmeticError raised while ordering the
    // stresses reaches the caller.
    AddOrder(lines, OrderPrincipalStresses(result), t);
    if (!material) return;
    // Captures by reference, which is sound because AddTheories calls it before this function
    // returns.
    const auto check = [&] { return CheckStrength(result, *material); };
    AddTheories(lines, check, *material, t);
}

void AddTheories(std::vector<SolutionLine>& lines, const std::function<StrengthCheck()>& makeCheck,
                 const MaterialLimits& material, const FormulaText& t) {
    // Stresses near the largest a double holds may have no equivalent stress: the check then says so, as its
    // window does.
    std::vector<SolutionLine> theories;
    // makeCheck has to be called inside the try, since the check itself may overflow. The lines
    // gather in a local list, so a failure halfway, for instance at k after four theories, leaves
    // no partial block: the assignment below replaces them with the heading and a note. Exceptions
    // of other types pass through.
    try {
        AddTheoryLines(theories, makeCheck(), material, t);
    } catch (const ArithmeticError&) {
        theories = {{Kind::Heading, TENSORA_TR("SolutionSteps", "Проверка прочности")},
                    {Kind::Note,
                     TENSORA_TR("SolutionSteps", "Проверка не вычисляется: числа выходят за пределы представимых")}};
    }
    // The caller's list is first touched here, once the block is complete in one form or the
    // other.
    lines.insert(lines.end(), theories.begin(), theories.end());
}

}  // namespace tensora::StrengthSteps
