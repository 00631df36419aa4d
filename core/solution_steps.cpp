#include "core/solution_steps.h"

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/texts.h"

namespace tensora::SolutionSteps {
namespace {

using Checked::Number;

// The numbers of the formulas in the report's format, placed so that their own '-' (the formulas' operator
// minus is U+2212) or an exponent cannot be read as part of the formula.
struct FormulaText {
    DisplaySettings settings;

    // A number squared or under a function stands alone only without a sign or an exponent.
    static bool StandsAlone(const std::string& text) {
        return !text.starts_with('-') && text.find('E') == std::string::npos;
    }

    std::string Value(long double value) const { return NumberText::WriteGeneral(value, settings); }

    // After an operator a negative number goes in parentheses: "80 − (-40)".
    std::string Operand(long double value) const {
        const std::string text = Value(value);
        return text.starts_with('-') ? "(" + text + ")" : text;
    }

    // "110²", "(-110)²", "(1,798E308)²".
    std::string Squared(long double value) const {
        const std::string text = Value(value);
        return (StandsAlone(text) ? text : "(" + text + ")") + "²";
    }

    // "sin 60°", "cos²30°", "sin(-60°)".
    std::string Trig(std::string_view function, long double angleDeg) const {
        const std::string text = Value(angleDeg);
        if (!StandsAlone(text)) return std::string(function) + "(" + text + "°)";
        return std::string(function) + (function.ends_with("²") ? "" : " ") + text + "°";
    }

    // "-23,74°;  αSM − 90° = -113,7°": the angle of a pair of planes, then the other as the report forms it.
    std::string AnglePair(std::string_view name, double angleDeg) const {
        return Value(angleDeg) + "°;  " + std::string(name) + " − 90° = " + Value(Checked::Subtract(angleDeg, 90)) +
               "°";
    }
};

// (σx − σy) / 2 as the solver forms it. The steps write it squared rather than its square, which need not
// fit a double.
long double HalfDifference(const StressResult& r) { return ((Number(r.SigmaX) - r.SigmaY) * 0.5L).Value(); }

// The centre and the radius as the solver forms them from the entries: a degenerate outcome does not hold
// them, and they fit wherever its extremes did.
double Centre(const StressResult& r) { return Checked::StoreDouble((Number(r.SigmaX) + r.SigmaY) * 0.5L); }
double Radius(const StressResult& r) {
    const Number halfDifference = HalfDifference(r);
    const Number tau = r.TauYX;
    return Checked::StoreDouble(Checked::Sqrt(halfDifference * halfDifference + tau * tau));
}

std::string DataLine(const StressResult& r, std::string_view alfaText, const FormulaText& t) {
    return Texts::Fill(
        TENSORA_TR("SolutionSteps", "Исходные данные: σx = %1;  σy = %2;  τyx = %3;  τxy = −τyx = %4;  α = %5°"),
        {t.Value(r.SigmaX), t.Value(r.SigmaY), t.Value(r.TauYX), t.Value(r.TauXY), alfaText});
}

// σ0, R, σmax and σmin; the extremes read from the result, as the report writes them.
void AddCircleLines(std::vector<std::string>& lines, const StressResult& r, double centre, double radius,
                    const FormulaText& t) {
    lines.push_back("σ0 = (σx + σy) / 2 = (" + t.Value(r.SigmaX) + " + " + t.Operand(r.SigmaY) +
                    ") / 2 = " + t.Value(centre));
    lines.push_back("R = √(((σx − σy) / 2)² + τyx²) = √(" + t.Squared(HalfDifference(r)) + " + " + t.Squared(r.TauYX) +
                    ") = " + t.Value(radius));
    lines.push_back("σmax = σ0 + R = " + t.Value(centre) + " + " + t.Value(radius) + " = " + t.Value(r.SigmaMax));
    lines.push_back("σmin = σ0 − R = " + t.Value(centre) + " − " + t.Value(radius) + " = " + t.Value(r.SigmaMin));
}

// The solver takes the limit of the arctangent when σmax − σy is zero: the plane of σmax is then the Y plane.
void AddPrincipalAngleLines(std::vector<std::string>& lines, const StressResult& r, const FormulaText& t) {
    const std::string difference = t.Value(r.SigmaMax) + " − " + t.Operand(r.SigmaY);
    if ((Number(r.SigmaMax) - r.SigmaY).Value() == 0) {
        lines.push_back(
            Texts::Fill(TENSORA_TR("SolutionSteps", "σmax − σy = %1 = 0: площадка σmax — площадка Y"), {difference}));
        lines.push_back("αSM = " + t.AnglePair("αSM", r.AlfaSM));
        return;
    }
    if (r.TauYX == 0) lines.push_back(TENSORA_TR("SolutionSteps", "Заданные площадки X и Y — главные: τyx = 0"));
    // arctg is how Russian writes the arctangent.
    lines.push_back(Texts::Fill(TENSORA_TR("SolutionSteps", "αSM = arctg(−τyx / (σmax − σy)) = arctg(−%1 / (%2)) = %3"),
                                {t.Operand(r.TauYX), difference, t.AnglePair("αSM", r.AlfaSM)}));
}

void AddTurnedPlaneLines(std::vector<std::string>& lines, const StressResult& r, long double alfaDeg,
                         const FormulaText& t) {
    const long double doubleAlfaDeg = Checked::Multiply(2, alfaDeg);
    const std::string cosSquared = t.Trig("cos²", alfaDeg), sinSquared = t.Trig("sin²", alfaDeg);
    const std::string sinDouble = t.Trig("sin", doubleAlfaDeg), cosDouble = t.Trig("cos", doubleAlfaDeg);
    const std::string sigmaX = t.Value(r.SigmaX), sigmaY = t.Operand(r.SigmaY), tau = t.Operand(r.TauYX);
    lines.push_back("σx1 = σx·cos²α + σy·sin²α − τyx·sin 2α = " + sigmaX + "·" + cosSquared + " + " + sigmaY + "·" +
                    sinSquared + " − " + tau + "·" + sinDouble + " = " + t.Value(r.SigmaX1));
    lines.push_back("σy1 = σx·sin²α + σy·cos²α + τyx·sin 2α = " + sigmaX + "·" + sinSquared + " + " + sigmaY + "·" +
                    cosSquared + " + " + tau + "·" + sinDouble + " = " + t.Value(r.SigmaY1));
    lines.push_back("τy1x1 = (σx − σy) / 2·sin 2α + τyx·cos 2α = " + t.Value(HalfDifference(r)) + "·" + sinDouble +
                    " + " + tau + "·" + cosDouble + " = " + t.Value(r.TauY1X1));
    lines.push_back("τx1y1 = −(σx − σy) / 2·sin 2α − τyx·cos 2α = " + t.Value(r.TauX1Y1));
}

}  // namespace

std::vector<std::string> Build(const SolveOutcome& outcome, std::string_view alfaText,
                               const DisplaySettings& settings) {
    const FormulaText t{settings};
    const StressResult& r = outcome.result;
    std::vector<std::string> lines{DataLine(r, alfaText, t)};

    if (outcome.degenerate) {
        AddCircleLines(lines, r, Centre(r), Radius(r), t);
        lines.push_back(Texts::Fill(TENSORA_TR("SolutionSteps",
                                               "Круг Мора вырождается в точку: на любой площадке σ = %1, τ = 0; "
                                               "главные площадки не определены"),
                                    {t.Value(r.SigmaMax)}));
        return lines;
    }
    AddCircleLines(lines, r, r.Sigma0, r.R, t);
    AddPrincipalAngleLines(lines, r, t);
    lines.push_back("τmax = R = " + t.Value(r.TauMax) + ";  τmin = −R = " + t.Value(r.TauMin));
    lines.push_back("αTM = αSM + 45° = " + t.AnglePair("αTM", r.AlfaTM));

    // The solver gives the principal planes, or those of the extreme shear, their exact values when the
    // angle read from the field, as the recalculation reads it, is AlfaSM or AlfaTM itself.
    const long double alfaDeg = NumberText::ParseDecimal(alfaText);
    const double alfaRead = Checked::StoreDouble(alfaDeg);
    if (alfaRead == r.AlfaSM) {
        lines.push_back(TENSORA_TR("SolutionSteps", "α = αSM: наклонные площадки — главные"));
        lines.push_back("σx1 = σmax = " + t.Value(r.SigmaX1) + ";  σy1 = σmin = " + t.Value(r.SigmaY1));
        lines.push_back("τy1x1 = " + t.Value(r.TauY1X1) + ";  τx1y1 = " + t.Value(r.TauX1Y1));
    } else if (alfaRead == r.AlfaTM) {
        lines.push_back(
            TENSORA_TR("SolutionSteps", "α = αTM: наклонные площадки — площадки наибольших касательных напряжений"));
        lines.push_back("σx1 = σ0 = " + t.Value(r.SigmaX1) + ";  σy1 = σ0 = " + t.Value(r.SigmaY1));
        lines.push_back("τy1x1 = τmax = " + t.Value(r.TauY1X1) + ";  τx1y1 = τmin = " + t.Value(r.TauX1Y1));
    } else {
        AddTurnedPlaneLines(lines, r, alfaDeg, t);
    }
    return lines;
}

}  // namespace tensora::SolutionSteps
