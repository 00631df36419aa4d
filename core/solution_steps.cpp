/*
 * Writes the solution of a plane stress state as typed lines, from a SolveOutcome and the angle as
 * typed. Build opens with the convention and the data, then branches: a degenerate state gets its
 * circle and a note, any other gets the principal planes, the extreme shears and the stresses on
 * the turned planes. Strength lines and the answer close both branches, and numbering comes last
 * because it runs over the whole list. Results are taken from the solver, so the steps agree with
 * the values shown elsewhere; LineTexts flattens the list to plain strings.
 */
#include "core/solution_steps.h"

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/formula_text.h"
#include "core/strength_steps.h"
#include "core/texts.h"

namespace tensora::SolutionSteps {
namespace {

using Checked::Number;
using Kind = SolutionLine::Kind;

void Add(std::vector<SolutionLine>& lines, Kind kind, std::string text) { lines.push_back({kind, std::move(text)}); }

// (σx − σy) / 2 as the solver forms it. The steps write it squared rather than its square, which need not
// fit a double.
long double HalfDifference(const StressResult& r) { return ((Number(r.SigmaX) - r.SigmaY) * 0.5L).Value(); }

// The centre and the radius as the solver forms them from the entries: a degenerate outcome does not hold
// them, and they fit wherever its extremes did.
double Centre(const StressResult& r) { return Checked::StoreDouble((Number(r.SigmaX) + r.SigmaY) * 0.5L); }
double Radius(const StressResult& r) {
    // Kept in extended precision until the final store. For σx = 80, σy = 20, τyx = 40 the half
    // difference is 30 and the radius 50; the sign of τyx drops out in the square.
    const Number halfDifference = HalfDifference(r);
    const Number tau = r.TauYX;
    return Checked::StoreDouble(Checked::Sqrt(halfDifference * halfDifference + tau * tau));
}

std::string Convention() {
    return TENSORA_TR("SolutionSteps",
                      "Правило знаков: σ > 0 при растяжении; τyx > 0, когда касательные напряжения вращают элемент по "
                      "часовой стрелке (τxy = −τyx); угол α отсчитывается от оси x против часовой стрелки");
}

std::string DataLine(const StressResult& r, std::string_view alfaText, const FormulaText& t) {
    // The angle goes in as the user typed it, without the number format the stresses get.
    return Texts::Fill(
        TENSORA_TR("SolutionSteps", "Исходные данные: σx = %1;  σy = %2;  τyx = %3;  τxy = −τyx = %4;  α = %5°"),
        {t.Stress(r.SigmaX), t.Stress(r.SigmaY), t.Stress(r.TauYX), t.Stress(r.TauXY), alfaText});
}

// σ0, R, σmax and σmin; the extremes read from the result, as the report writes them.
void AddCircleLines(std::vector<SolutionLine>& lines, const StressResult& r, double centre, double radius,
                    const FormulaText& t) {
    Add(lines, Kind::Heading, TENSORA_TR("SolutionSteps", "Главные напряжения"));
    Add(lines, Kind::Step,
        "σ0 = (σx + σy) / 2 = (" + t.Value(r.SigmaX) + " + " + t.Operand(r.SigmaY) + ") / 2 = " + t.Stress(centre));
    Add(lines, Kind::Step,
        "R = √(((σx − σy) / 2)² + τyx²) = √(" + t.Squared(HalfDifference(r)) + " + " + t.Squared(r.TauYX) +
            ") = " + t.Stress(radius));
    // The radius is a square root and so not negative; it is written with Value even after an
    // operator. With centre 50 and radius 50 the two lines give 100 and 0.
    Add(lines, Kind::Step,
        "σmax = σ0 + R = " + t.Value(centre) + " + " + t.Value(radius) + " = " + t.Stress(r.SigmaMax));
    Add(lines, Kind::Step,
        "σmin = σ0 − R = " + t.Value(centre) + " − " + t.Value(radius) + " = " + t.Stress(r.SigmaMin));
}

// The solver takes the limit of the arctangent when σmax − σy is zero: the plane of σmax is then the Y plane.
void AddPrincipalAngleLines(std::vector<SolutionLine>& lines, const StressResult& r, const FormulaText& t) {
    const std::string difference = t.Value(r.SigmaMax) + " − " + t.Operand(r.SigmaY);
    // The quotient below would divide by zero here. In exact terms this needs τyx = 0 and σy ≥ σx:
    // for σx = 20, σy = 80 the centre is 50, R is 30 and σmax equals σy.
    if ((Number(r.SigmaMax) - r.SigmaY).Value() == 0) {
        Add(lines, Kind::Note,
            Texts::Fill(TENSORA_TR("SolutionSteps", "σmax − σy = %1 = 0: площадка σmax — площадка Y"), {difference}));
        Add(lines, Kind::Step, "αSM = " + t.AnglePair("αSM", r.AlfaSM));
        return;
    }
    // Reached only when σmax differs from σy, so σx is the larger stress here and the formula
    // gives arctg 0 = 0.
    if (r.TauYX == 0) Add(lines, Kind::Note, TENSORA_TR("SolutionSteps", "Заданные площадки X и Y — главные: τyx = 0"));
    // arctg is how Russian writes the arctangent.
    Add(lines, Kind::Step,
        Texts::Fill(TENSORA_TR("SolutionSteps", "αSM = arctg(−τyx / (σmax − σy)) = arctg(−%1 / (%2)) = %3"),
                    {t.Operand(r.TauYX), difference, t.AnglePair("αSM", r.AlfaSM)}));
}

void AddShearLines(std::vector<SolutionLine>& lines, const StressResult& r, const FormulaText& t) {
    Add(lines, Kind::Heading, TENSORA_TR("SolutionSteps", "Наибольшие касательные напряжения"));
    Add(lines, Kind::Step, "τmax = R = " + t.Stress(r.TauMax) + ";  τmin = −R = " + t.Stress(r.TauMin));
    // The sum is not redone here; AlfaTM is the solver's. From −26.57° it is about 18.43°.
    Add(lines, Kind::Step, "αTM = αSM + 45° = " + t.AnglePair("αTM", r.AlfaTM));
}

void AddTurnedPlaneFormulas(std::vector<SolutionLine>& lines, const StressResult& r, long double alfaDeg,
                            const FormulaText& t) {
    // Doubled from the parsed long double, not from the angle rounded to a double, so the
    // trigonometric factors keep the typed precision.
    const long double doubleAlfaDeg = Checked::Multiply(2, alfaDeg);
    const std::string cosSquared = t.Trig("cos²", alfaDeg), sinSquared = t.Trig("sin²", alfaDeg);
    const std::string sinDouble = t.Trig("sin", doubleAlfaDeg), cosDouble = t.Trig("cos", doubleAlfaDeg);
    // σx opens each sum and is written with Value; σy and τyx follow an operator and are written
    // with Operand.
    const std::string sigmaX = t.Value(r.SigmaX), sigmaY = t.Operand(r.SigmaY), tau = t.Operand(r.TauYX);
    Add(lines, Kind::Step,
        "σx1 = σx·cos²α + σy·sin²α − τyx·sin 2α = " + sigmaX + "·" + cosSquared + " + " + sigmaY + "·" + sinSquared +
            " − " + tau + "·" + sinDouble + " = " + t.Stress(r.SigmaX1));
    Add(lines, Kind::Step,
        "σy1 = σx·sin²α + σy·cos²α + τyx·sin 2α = " + sigmaX + "·" + sinSquared + " + " + sigmaY + "·" + cosSquared +
            " + " + tau + "·" + sinDouble + " = " + t.Stress(r.SigmaY1));
    // For σx = 80, σy = 20, τyx = 40 and α = 45° this is 30·1 + 40·0 = 30, while σx1 = 10 and σy1
    // = 90.
    Add(lines, Kind::Step,
        "τy1x1 = (σx − σy) / 2·sin 2α + τyx·cos 2α = " + t.Value(HalfDifference(r)) + "·" + sinDouble + " + " + tau +
            "·" + cosDouble + " = " + t.Stress(r.TauY1X1));
    // The negative of the line above, so the numbers are not put in a second time.
    Add(lines, Kind::Step, "τx1y1 = −(σx − σy) / 2·sin 2α − τyx·cos 2α = " + t.Stress(r.TauX1Y1));
}

// The sum of the normal stresses on two perpendicular planes does not depend on their angle. Written as the
// program's numbers, the two sums may differ in their last digit: they are then said to agree approximately.
void AddCheckLine(std::vector<SolutionLine>& lines, const StressResult& r, const FormulaText& t) {
    const std::string turned = t.Stress(Checked::StoreDouble(Number(r.SigmaX1) + r.SigmaY1));
    const std::string given = t.Stress(Checked::StoreDouble(Number(r.SigmaX) + r.SigmaY));
    // The sign is chosen by comparing the written texts, so a difference below the displayed
    // digits still gives "=".
    Add(lines, Kind::Step,
        Texts::Fill(TENSORA_TR("SolutionSteps", "Проверка: σx1 + σy1 = %1 + %2 = %3 %4 σx + σy = %5 + %6 = %7"),
                    {t.Value(r.SigmaX1), t.Operand(r.SigmaY1), turned, turned == given ? "=" : "≈", t.Value(r.SigmaX),
                     t.Operand(r.SigmaY), given}));
}

// The solver gives the principal planes, or those of the extreme shear, their exact values when the angle read
// from the field, as the recalculation reads it, is AlfaSM or AlfaTM itself.
void AddTurnedPlaneLines(std::vector<SolutionLine>& lines, const StressResult& r, std::string_view alfaText,
                         const FormulaText& t) {
    Add(lines, Kind::Heading, TENSORA_TR("SolutionSteps", "Напряжения на площадках, повёрнутых на угол α"));
    const long double alfaDeg = NumberText::ParseDecimal(alfaText);
    // The comparison is exact and needs the same type as AlfaSM and AlfaTM; a long double left
    // unrounded could miss a typed angle that equals one of them as a double.
    const double alfaRead = Checked::StoreDouble(alfaDeg);
    // Equality with the stored angle is required: αSM − 90° is a principal plane too, but it goes
    // through the general formulas below.
    if (alfaRead == r.AlfaSM) {
        Add(lines, Kind::Note, TENSORA_TR("SolutionSteps", "α = αSM: наклонные площадки — главные"));
        Add(lines, Kind::Step, "σx1 = σmax = " + t.Stress(r.SigmaX1) + ";  σy1 = σmin = " + t.Stress(r.SigmaY1));
        Add(lines, Kind::Step, "τy1x1 = " + t.Stress(r.TauY1X1) + ";  τx1y1 = " + t.Stress(r.TauX1Y1));
    } else if (alfaRead == r.AlfaTM) {
        Add(lines, Kind::Note,
            TENSORA_TR("SolutionSteps", "α = αTM: наклонные площадки — площадки наибольших касательных напряжений"));
        Add(lines, Kind::Step, "σx1 = σ0 = " + t.Stress(r.SigmaX1) + ";  σy1 = σ0 = " + t.Stress(r.SigmaY1));
        Add(lines, Kind::Step, "τy1x1 = τmax = " + t.Stress(r.TauY1X1) + ";  τx1y1 = τmin = " + t.Stress(r.TauX1Y1));
    } else {
        AddTurnedPlaneFormulas(lines, r, alfaDeg, t);
    }
    // Stands outside the branches, so the invariant is checked for special planes as well as for
    // general ones.
    AddCheckLine(lines, r, t);
}

std::string Answer(const SolveOutcome& outcome, const FormulaText& t) {
    const StressResult& r = outcome.result;
    // The angles and turned-plane stresses are left out because a degenerate circle defines no
    // principal planes; one value serves both places of %1.
    if (outcome.degenerate) {
        return Texts::Fill(TENSORA_TR("SolutionSteps", "Ответ: σmax = σmin = %1; на любой площадке σ = %1, τ = 0"),
                           {t.Stress(r.SigmaMax)});
    }
    return Texts::Fill(TENSORA_TR("SolutionSteps",
                                  "Ответ: σmax = %1;  σmin = %2;  αSM = %3°;  τmax = %4;  αTM = %5°;  "
                                  "σx1 = %6;  σy1 = %7;  τy1x1 = %8"),
                       {t.Stress(r.SigmaMax), t.Stress(r.SigmaMin), t.Value(r.AlfaSM), t.Stress(r.TauMax),
                        t.Value(r.AlfaTM), t.Stress(r.SigmaX1), t.Stress(r.SigmaY1), t.Stress(r.TauY1X1)});
}

}  // namespace

std::vector<SolutionLine> Build(const SolveOutcome& outcome, std::string_view alfaText,
                                const SolutionOptions& options) {
    const FormulaText t{options.settings, options.unit};
    const StressResult& r = outcome.result;
    std::vector<SolutionLine> lines{{Kind::Convention, Convention()}, {Kind::Data, DataLine(r, alfaText, t)}};

    if (outcome.degenerate) {
        // Sigma0 and R are not filled for this outcome, so the centre and radius are formed again
        // from the given stresses.
        AddCircleLines(lines, r, Centre(r), Radius(r), t);
        Add(lines, Kind::Note,
            Texts::Fill(TENSORA_TR("SolutionSteps",
                                   "Круг Мора вырождается в точку: на любой площадке σ = %1, τ = 0; "
                                   "главные площадки не определены"),
                        {t.Stress(r.SigmaMax)}));
    } else {
        AddCircleLines(lines, r, r.Sigma0, r.R, t);
        AddPrincipalAngleLines(lines, r, t);
        AddShearLines(lines, r, t);
        AddTurnedPlaneLines(lines, r, alfaText, t);
    }
    // Placed before the answer and the numbering, so that any steps it appends continue the same
    // count.
    StrengthSteps::Add(lines, r, options.material, t);
    Add(lines, Kind::Answer, Answer(outcome, t));
    NumberTheSteps(lines);
    return lines;
}

void NumberTheSteps(std::vector<SolutionLine>& lines) {
    std::int64_t number = 0;
    for (SolutionLine& line : lines) {
        // The number is put in front of the existing text, so a second call on the same list would
        // number the steps twice. Other kinds neither get a number nor advance the count.
        if (line.kind == Kind::Step) line.text = NumberText::WriteInteger(++number) + ". " + line.text;
    }
}

std::vector<std::string> LineTexts(const std::vector<SolutionLine>& lines) {
    std::vector<std::string> texts;
    for (const SolutionLine& line : lines) {
        // An empty string sets off headings and the answer, so indices into the returned list do
        // not match those of `lines`.
        if (line.kind == Kind::Heading || line.kind == Kind::Answer) texts.emplace_back();
        texts.push_back(line.text);
    }
    return texts;
}

}  // namespace tensora::SolutionSteps
