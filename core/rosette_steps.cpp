/*
 * Writes the solution of a rosette as a list of typed lines, from an analysis already computed.
 * Build starts the list with the convention and the data, passes it through four functions that
 * each append a heading and its steps, adds the answer and numbers the steps last. The Writers are
 * shared by all of them, so a quantity has the same format and unit throughout. Final results are
 * read from the analysis; circle centres, radii and G are worked out here for display.
 */
#include "core/rosette_steps.h"

#include <string>

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/formula_text.h"
#include "core/rosette_report.h"
#include "core/texts.h"

namespace tensora::RosetteSteps {
namespace {

using Checked::Number;
using Kind = SolutionLine::Kind;

// The formulas' numbers: `e` writes strains (µε), `s` stresses and E (the unit), `t` bare numbers.
struct Writers {
    // Build fills this by position, so the order e, s, t must match its braces: µε, the stress
    // unit, no unit.
    FormulaText e, s, t;
};

void Add(std::vector<SolutionLine>& lines, Kind kind, std::string text) { lines.push_back({kind, std::move(text)}); }

std::string Convention() {
    return TENSORA_TR("RosetteSteps",
                      "Правило знаков: углы тензодатчиков отсчитываются от оси x против часовой стрелки; ε > 0 при "
                      "удлинении; γxy > 0, когда прямой угол между осями x и y уменьшается; 1 µε = 10⁻⁶");
}

std::string DataLine(const RosetteAnalysis& a, const Writers& w) {
    std::string gauges;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string name = RosetteAnalyses::GaugeName(i);
        // Each gauge's part ends with its own separator, which is why the template below has E
        // directly after %1.
        gauges.append("θ" + name + " = " + w.t.Value(a.gauges.anglesDeg[i]))
            .append("°, ε" + name + " = " + w.e.Stress(a.gauges.strains[i]))
            .append(";  ");
    }
    return Texts::Fill(TENSORA_TR("RosetteSteps", "Исходные данные: %1E = %2;  μ = %3"),
                       {gauges, w.s.Stress(a.material.youngModulus), w.t.Value(a.material.poissonRatio)});
}

void AddGaugeLines(std::vector<SolutionLine>& lines, const RosetteAnalysis& a, const Writers& w) {
    Add(lines, Kind::Heading, TENSORA_TR("RosetteSteps", "Уравнения тензодатчиков"));
    Add(lines, Kind::Note, "εθ = εx·cos²θ + εy·sin²θ + γxy·sin θ·cos θ");
    for (std::size_t i = 0; i < 3; ++i) {
        const double angle = a.gauges.anglesDeg[i];
        // The right-hand side is the gauge's reading as entered, not a value recomputed from εx,
        // εy and γxy.
        Add(lines, Kind::Step,
            "ε" + RosetteAnalyses::GaugeName(i) + " = εx·" + w.t.Trig("cos²", angle) + " + εy·" +
                w.t.Trig("sin²", angle) + " + γxy·" + w.t.Trig("sin", angle) + "·" + w.t.Trig("cos", angle) + " = " +
                w.e.Stress(a.gauges.strains[i]));
    }
    Add(lines, Kind::Note, TENSORA_TR("RosetteSteps", "Три уравнения решены относительно εx, εy и γxy:"));
    // The elimination is not written out; the three values are those the analysis already holds.
    Add(lines, Kind::Step, "εx = " + w.e.Stress(a.strain.epsX));
    Add(lines, Kind::Step, "εy = " + w.e.Stress(a.strain.epsY));
    Add(lines, Kind::Step, "γxy = " + w.e.Stress(a.strain.gammaXY));
}

// εc = (εx + εy) / 2, R = √(((εx − εy) / 2)² + (γxy / 2)²); ε1,2 = εc ± R, γmax = 2R; tg 2θ1 = γxy / (εx − εy).
void AddCircleLines(std::vector<SolutionLine>& lines, const RosetteAnalysis& a, const Writers& w) {
    const PlaneStrain& e = a.strain;
    const PrincipalStrains& p = a.principal;
    // Recomputed from the strains to show the way to ε1 and ε2. For εx = 300, εy = 100, γxy = 150:
    // centre 200, half 100, halfShear 75, radius 125, hence ε1 = 325, ε2 = 75 and γmax = 250.
    const Number centre = (Number(e.epsX) + e.epsY) * 0.5L;
    const Number half = (Number(e.epsX) - e.epsY) * 0.5L, halfShear = Number(e.gammaXY) * 0.5L;
    const Number radius = Checked::Sqrt(half * half + halfShear * halfShear);
    // Written without a unit because they stand inside sums; the unit follows the result alone.
    const std::string c = w.t.Value(centre.Value()), r = w.t.Value(radius.Value());
    Add(lines, Kind::Heading, TENSORA_TR("RosetteSteps", "Главные деформации (круг Мора для деформаций)"));
    Add(lines, Kind::Step,
        "εc = (εx + εy) / 2 = (" + w.t.Value(e.epsX) + " + " + w.t.Operand(e.epsY) +
            ") / 2 = " + w.e.Stress(centre.Value()));
    // The terms are passed unsquared to Squared, which writes the power, while the squares
    // themselves are used only in the radius above.
    Add(lines, Kind::Step,
        "R = √(((εx − εy) / 2)² + (γxy / 2)²) = √(" + w.t.Squared(half.Value()) + " + " +
            w.t.Squared(halfShear.Value()) + ") = " + w.e.Stress(radius.Value()));
    Add(lines, Kind::Step, "ε1 = εc + R = " + c + " + " + r + " = " + w.e.Stress(p.eps1));
    Add(lines, Kind::Step, "ε2 = εc − R = " + c + " − " + r + " = " + w.e.Stress(p.eps2));
    Add(lines, Kind::Step, "γmax = ε1 − ε2 = 2R = " + w.e.Stress(p.gammaMax));
    Add(lines, Kind::Step,
        "tg 2θ1 = γxy / (εx − εy) = " + w.t.Value(e.gammaXY) + " / (" + w.t.Value(e.epsX) + " − " +
            w.t.Operand(e.epsY) + ");  θ1 = " + w.t.Value(p.angleDeg) + "°");
    // The tangent alone fits two directions 90° apart. With γxy = 0 and εx < εy it is 0, yet cos
    // 2θ1 must be negative, so 2θ1 = 180° and θ1 = 90°.
    Add(lines, Kind::Note,
        TENSORA_TR("RosetteSteps",
                   "2θ1 берётся в той четверти, где знак sin 2θ1 — знак γxy, а знак cos 2θ1 — знак εx − εy"));
}

// σx = E / (1 − μ²)·(εx + μεy), σy = E / (1 − μ²)·(εy + μεx), τxy = Gγxy with G = E / (2(1 + μ)); the strains
// in µε carry 10⁻⁶.
void AddHookeLines(std::vector<SolutionLine>& lines, const RosetteAnalysis& a, const Writers& w) {
    const PlaneStrain& e = a.strain;
    const StressTensor& s = a.stress;
    const std::string modulus = w.t.Value(a.material.youngModulus), mu = w.t.Value(a.material.poissonRatio);
    const std::string factor = modulus + " / (1 − " + w.t.Squared(a.material.poissonRatio) + ")";
    // Used only for the two shear lines; the stress comes from the analysis. Read admits μ from 0
    // to 0.5, so for its analyses the divisor is at least 2. E = 200000 and μ = 0.25 give 80000.
    const Number g = Number(a.material.youngModulus) / ((Number(1) + a.material.poissonRatio) * 2);
    Add(lines, Kind::Heading, TENSORA_TR("RosetteSteps", "Напряжения по закону Гука (плоское напряжённое состояние)"));
    // The strains are shown in µε, so the written product needs the factor 10⁻⁶ that the analysis
    // applied before Hooke's law.
    Add(lines, Kind::Step,
        "σx = E / (1 − μ²)·(εx + μ·εy) = " + factor + "·(" + w.t.Value(e.epsX) + " + " + mu + "·" +
            w.t.Operand(e.epsY) + ")·10⁻⁶ = " + w.s.Stress(s.sigmaX));
    Add(lines, Kind::Step,
        "σy = E / (1 − μ²)·(εy + μ·εx) = " + factor + "·(" + w.t.Value(e.epsY) + " + " + mu + "·" +
            w.t.Operand(e.epsX) + ")·10⁻⁶ = " + w.s.Stress(s.sigmaY));
    Add(lines, Kind::Step, "G = E / (2(1 + μ)) = " + modulus + " / (2·(1 + " + mu + ")) = " + w.s.Stress(g.Value()));
    // With G = 80000 and γxy = 150 µε the line reads 80000·150·10⁻⁶, which is 12.
    Add(lines, Kind::Step,
        "τxy = G·γxy = " + w.t.Value(g.Value()) + "·" + w.t.Operand(e.gammaXY) + "·10⁻⁶ = " + w.s.Stress(s.tauXY));
}

void AddPrincipalStressLines(std::vector<SolutionLine>& lines, const RosetteAnalysis& a, const Writers& w) {
    const StressTensor& s = a.stress;
    const Number centre = (Number(s.sigmaX) + s.sigmaY) * 0.5L;
    const Number half = (Number(s.sigmaX) - s.sigmaY) * 0.5L;
    // The same centre and radius as in the analysis, formed again because it keeps only σ1 and σ2.
    const Number radius = Checked::Sqrt(half * half + Number(s.tauXY) * s.tauXY);
    const std::string root = w.t.Value(centre.Value()) + " ± √(" + w.t.Squared(half.Value()) + " + " +
                             w.t.Squared(s.tauXY) + ") = " + w.t.Value(centre.Value()) + " ± " +
                             w.t.Value(radius.Value());
    Add(lines, Kind::Heading, TENSORA_TR("RosetteSteps", "Главные напряжения"));
    Add(lines, Kind::Step, "σ1,2 = (σx + σy) / 2 ± √(((σx − σy) / 2)² + τxy²) = " + root);
    Add(lines, Kind::Step, "σ1 = " + w.s.Stress(a.sigma1) + ";  σ2 = " + w.s.Stress(a.sigma2));
    // The directions coincide because σx − σy = E / (1 + μ)·(εx − εy) and 2τxy = E / (1 + μ)·γxy:
    // the common factor is positive and cancels in the tangent.
    Add(lines, Kind::Step,
        Texts::Fill(TENSORA_TR("RosetteSteps", "tg 2θ = 2τxy / (σx − σy): направление σ1 θ = %1° (направление ε1)"),
                    {w.t.Value(a.sigmaAngleDeg)}));
}

std::string Answer(const RosetteAnalysis& a, const Writers& w) {
    const PlaneStrain& e = a.strain;
    const PrincipalStrains& p = a.principal;
    const StressTensor& s = a.stress;
    // Joined beforehand so that the template takes all the stresses as one argument, %8.
    const std::string stresses = "σx = " + w.s.Stress(s.sigmaX) + ";  σy = " + w.s.Stress(s.sigmaY) +
                                 ";  τxy = " + w.s.Stress(s.tauXY) + ";  σ1 = " + w.s.Stress(a.sigma1) +
                                 ";  σ2 = " + w.s.Stress(a.sigma2);
    return Texts::Fill(TENSORA_TR("RosetteSteps",
                                  "Ответ: εx = %1;  εy = %2;  γxy = %3;  ε1 = %4 под углом θ1 = %5°;  ε2 = %6;  "
                                  "γmax = %7;  %8"),
                       {w.e.Stress(e.epsX), w.e.Stress(e.epsY), w.e.Stress(e.gammaXY), w.e.Stress(p.eps1),
                        w.t.Value(p.angleDeg), w.e.Stress(p.eps2), w.e.Stress(p.gammaMax), stresses});
}

}  // namespace

std::vector<SolutionLine> Build(const RosetteAnalysis& analysis, const SolutionOptions& options) {
    const Writers w{
        {options.settings, RosetteReport::MicroStrain()}, {options.settings, options.unit}, {options.settings, {}}};
    std::vector<SolutionLine> lines{{Kind::Convention, Convention()}, {Kind::Data, DataLine(analysis, w)}};
    AddGaugeLines(lines, analysis, w);
    AddCircleLines(lines, analysis, w);
    AddHookeLines(lines, analysis, w);
    AddPrincipalStressLines(lines, analysis, w);
    Add(lines, Kind::Answer, Answer(analysis, w));
    // Must come after the last line is added, or later steps would have no number. The four
    // sections hold 6, 6, 4 and 3 steps, numbered 1 to 19.
    SolutionSteps::NumberTheSteps(lines);
    return lines;
}

}  // namespace tensora::RosetteSteps
