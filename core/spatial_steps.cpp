/*
 * Writes the solution of a spatial stress state as lines: the sign convention and data, the
 * invariants, the principal stresses and their directions, the shears, the octahedral stresses,
 * the given plane, an optional strength check and the answer. Each group has its own function that
 * appends to one shared vector, so the order of calls in Build is the order of the text. Main
 * results are printed from the SpatialAnalysis, while intermediate values such as p, q, r and φ
 * are formed here for display. Numbering comes last, once the lines are all in place.
 */
#include "core/spatial_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/formula_text.h"
#include "core/strength_check.h"
#include "core/strength_steps.h"
#include "core/texts.h"

namespace tensora::SpatialSteps {
namespace {

using Checked::Number;
using Kind = SolutionLine::Kind;

void Add(std::vector<SolutionLine>& lines, Kind kind, std::string text) { lines.push_back({kind, std::move(text)}); }

// "-450 МПа²": a value in a power of the stress unit.
std::string InUnitPower(const FormulaText& t, long double value, std::string_view power) {
    // An empty unit leaves out the power as well, so no exponent is left hanging on the number.
    return t.unit.empty() ? t.Value(value) : t.Value(value) + " " + t.unit + std::string(power);
}

// "(-100)³", placed as FormulaText::Squared places a square.
std::string Cubed(const FormulaText& t, long double value) {
    const std::string text = t.Value(value);
    // The brackets keep a minus sign under the power: −100 gives "(-100)³", while 5 gives "5³".
    return (FormulaText::StandsAlone(text) ? text : "(" + text + ")") + "³";
}

// Turns a zero-based array index into the subscript shown, so k = 0 is written "1".
std::string Index(std::size_t k) { return NumberText::WriteInteger(static_cast<std::int64_t>(k) + 1); }

std::string Convention() {
    return TENSORA_TR("SpatialSteps",
                      "Правило знаков: σ > 0 при растяжении; τxy — напряжение на площадке с внешней нормалью +x, "
                      "направленное вдоль оси +y; τxy = τyx, τyz = τzy, τzx = τxz");
}

std::string DataLine(const SpatialAnalysis& a, const FormulaText& t) {
    // The normal is shown as typed, without a unit; AddPlaneLines shows how it is made unit.
    const StressTensor& s = a.tensor;
    return Texts::Fill(
        TENSORA_TR("SpatialSteps",
                   "Исходные данные: σx = %1;  σy = %2;  σz = %3;  τxy = %4;  τyz = %5;  τzx = %6;  "
                   "нормаль площадки l = %7;  m = %8;  n = %9"),
        {t.Stress(s.sigmaX), t.Stress(s.sigmaY), t.Stress(s.sigmaZ), t.Stress(s.tauXY), t.Stress(s.tauYZ),
         t.Stress(s.tauZX), t.Value(a.givenNormal[0]), t.Value(a.givenNormal[1]), t.Value(a.givenNormal[2])});
}

void AddInvariantLines(std::vector<SolutionLine>& lines, const SpatialAnalysis& a, const FormulaText& t) {
    const StressTensor& s = a.tensor;
    const SpatialStressResult& r = a.result;
    // σx opens each sum or product and needs no brackets there, so it is also kept in its plain
    // form. Further on in a formula the bracketed form is needed: −50 is written "-50 + …" at the
    // start but "… + (-50)" later.
    const std::string first = t.Value(s.sigmaX);
    const std::string x = t.Operand(s.sigmaX), y = t.Operand(s.sigmaY), z = t.Operand(s.sigmaZ);
    const std::string xy = t.Operand(s.tauXY), yz = t.Operand(s.tauYZ), zx = t.Operand(s.tauZX);
    Add(lines, Kind::Heading, TENSORA_TR("SpatialSteps", "Инварианты напряжённого состояния"));
    Add(lines, Kind::Step, "I1 = σx + σy + σz = " + first + " + " + y + " + " + z + " = " + t.Stress(r.i1));
    // The numbers put in are rounded for display, but the result is the analysis's own I2, not one
    // worked out from the rounded texts. The same holds for I1 and I3.
    Add(lines, Kind::Step,
        "I2 = σxσy + σyσz + σzσx − τxy² − τyz² − τzx² = " + first + "·" + y + " + " + y + "·" + z + " + " + z + "·" +
            x + " − " + t.Squared(s.tauXY) + " − " + t.Squared(s.tauYZ) + " − " + t.Squared(s.tauZX) + " = " +
            InUnitPower(t, r.i2, "²"));
    Add(lines, Kind::Step,
        "I3 = σxσyσz + 2τxyτyzτzx − σxτyz² − σyτzx² − σzτxy² = " + first + "·" + y + "·" + z + " + 2·" + xy + "·" + yz +
            "·" + zx + " − " + x + "·" + t.Squared(s.tauYZ) + " − " + y + "·" + t.Squared(s.tauZX) + " − " + z + "·" +
            t.Squared(s.tauXY) + " = " + InUnitPower(t, r.i3, "³"));
}

// The roots of the reduced cubic y³ + p·y + q = 0 as cosines of a third of φ. Each σ written is the analysis's
// own, not the cosine's: near a repeated root the cosine loses half the digits.
void AddTrigonometricLines(std::vector<SolutionLine>& lines, const SpatialAnalysis& a, const FormulaText& t) {
    const SpatialStressResult& r = a.result;
    const Number i1 = r.i1, i2 = r.i2, i3 = r.i3;
    Add(lines, Kind::Note,
        TENSORA_TR("SpatialSteps",
                   "Подстановка σ = I1 / 3 + y приводит уравнение к виду y³ + p·y + q = 0; его три действительных "
                   "корня y = 2r·cos((φ + 360°·k) / 3), k = 0, 1, 2"));
    // For principal stresses 100, 50, 0 the invariants are I1 = 150, I2 = 5000, I3 = 0, so p =
    // 5000 − 7500 = −2500.
    const Number p = i2 - i1 * i1 / 3;
    Add(lines, Kind::Step,
        "p = I2 − I1² / 3 = " + t.Value(r.i2) + " − " + t.Squared(r.i1) + " / 3 = " + InUnitPower(t, p.Value(), "²"));
    // The same example gives q = −250000 + 250000 − 0 = 0, as the middle root lies exactly at I1 /
    // 3.
    const Number q = Number(-2) * i1 * i1 * i1 / 27 + i1 * i2 / 3 - i3;
    Add(lines, Kind::Step,
        "q = −2I1³ / 27 + I1·I2 / 3 − I3 = −2·" + Cubed(t, r.i1) + " / 27 + " + t.Operand(r.i1) + "·" +
            t.Operand(r.i2) + " / 3 − " + t.Operand(r.i3) + " = " + InUnitPower(t, q.Value(), "³"));
    const std::string principal = "σ1 = " + t.Stress(r.principal[0]) + ";  σ2 = " + t.Stress(r.principal[1]) +
                                  ";  σ3 = " + t.Stress(r.principal[2]);
    // p = −((σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²) / 6 < 0, but formed from the rounded invariants it may come out
    // zero or above when the roots nearly meet.
    if (p.Value() >= 0) {
        // The trigonometric form cannot be carried on here: r would be zero or the root of a
        // negative number, and cos φ divides by r³. The principal stresses of the analysis are
        // written directly instead.
        Add(lines, Kind::Note,
            TENSORA_TR("SpatialSteps",
                       "p ≥ 0 в пределах точности вычисления: корни почти равны; главные напряжения — собственные "
                       "значения тензора"));
        Add(lines, Kind::Step, principal);
        return;
    }
    // p is below zero from here on, so the radicand is positive. For p = −2500, r = √(2500 / 3) ≈
    // 28.87.
    const Number radius = Checked::Sqrt(-p / 3);
    // The formula's own minus stays in front of the bracketed negative p, giving "√(−(-2500) /
    // 3)".
    Add(lines, Kind::Step, "r = √(−p / 3) = √(−" + t.Operand(p.Value()) + " / 3) = " + t.Stress(radius.Value()));
    // Rounding near a repeated root may carry the quotient just past ±1.
    const long double cosPhi = std::clamp((-q / (Number(2) * radius * radius * radius)).Value(), -1.0L, 1.0L);
    // acos of the clamped value lies between 0° and 180°; an argument past ±1 would give NaN. With
    // q = 0, φ = 90°.
    const Number phiDeg = Checked::Degrees(std::acos(cosPhi));
    Add(lines, Kind::Step,
        "cos φ = −q / (2r³) = −" + t.Operand(q.Value()) + " / (2·" + Cubed(t, radius.Value()) +
            ") = " + t.Value(cosPhi) + ";  φ = " + t.Value(phiDeg.Value()) + "°");
    // k = 0 gives the largest root, k = 2 the middle one, k = 1 the smallest.
    struct Root {
        std::string_view formula;
        // Added to φ before the division by 3; it must agree with the turn written in `formula`.
        long double turnDeg;
    };
    // Listed by σ1, σ2, σ3 and not by the cubic's k, because the loop pairs each entry with the
    // principal stress of the same index. Swapping the last two would print the smallest root's
    // formula beside the middle value.
    const std::array<Root, 3> roots{{{"σ1 = I1 / 3 + 2r·cos(φ / 3)", 0},
                                     {"σ2 = I1 / 3 + 2r·cos((φ + 720°) / 3)", 720},
                                     {"σ3 = I1 / 3 + 2r·cos((φ + 360°) / 3)", 360}}};
    // This part is common to the three roots. The centre opens the sum and r is not negative, so
    // neither needs brackets.
    const std::string centreAndRadius = t.Value((i1 / 3).Value()) + " + 2·" + t.Value(radius.Value()) + "·";
    for (std::size_t k = 0; k < roots.size(); ++k) {
        // With φ = 90° the angles are 30°, 270° and 150°. Around the centre 50, with 2r ≈ 57.74,
        // they give 100, 50 and 0.
        const long double angleDeg = ((phiDeg + roots[k].turnDeg) / 3).Value();
        Add(lines, Kind::Step,
            std::string(roots[k].formula) + " = " + centreAndRadius + t.Trig("cos", angleDeg) + " = " +
                t.Stress(r.principal[k]));
    }
}

// The sum of the principal stresses is I1. Written as the program's numbers, the two may differ in their last
// digit: they are then said to agree approximately.
void AddCheckLine(std::vector<SolutionLine>& lines, const SpatialAnalysis& a, const FormulaText& t) {
    const auto& s = a.result.principal;
    // The sum is taken from the unrounded principal stresses, not from the texts printed beside
    // it.
    const std::string sum = t.Stress((Number(s[0]) + s[1] + s[2]).Value());
    const std::string i1 = t.Stress(a.result.i1);
    // The sign is chosen by comparing the formatted texts, so the reader sees "=" exactly when
    // both sides look the same: "150" against "150" gives "=", "149.99" against "150" gives "≈".
    Add(lines, Kind::Step,
        Texts::Fill(TENSORA_TR("SpatialSteps", "Проверка: σ1 + σ2 + σ3 = %1 + %2 + %3 = %4 %5 I1 = %6"),
                    {t.Value(s[0]), t.Operand(s[1]), t.Operand(s[2]), sum, sum == i1 ? "=" : "≈", i1}));
}

void AddPrincipalLines(std::vector<SolutionLine>& lines, const SpatialAnalysis& a, const FormulaText& t) {
    const SpatialStressResult& r = a.result;
    Add(lines, Kind::Heading, TENSORA_TR("SpatialSteps", "Главные напряжения"));
    Add(lines, Kind::Step,
        "σ³ − I1·σ² + I2·σ − I3 = 0:  σ³ − " + t.Operand(r.i1) + "·σ² + " + t.Operand(r.i2) + "·σ − " +
            t.Operand(r.i3) + " = 0");
    if (a.firstTwoEqual && a.lastTwoEqual) {
        Add(lines, Kind::Note,
            TENSORA_TR("SpatialSteps",
                       "Все три главных напряжения равны: напряжённое состояние всестороннее (гидростатическое)"));
        // Equal roots are each a third of I1, which is also the octahedral normal stress, so that
        // stored value is printed. The trigonometric lines are skipped, as p would be zero in
        // exact arithmetic.
        Add(lines, Kind::Step, "σ1 = σ2 = σ3 = I1 / 3 = " + t.Value(r.i1) + " / 3 = " + t.Stress(r.octahedralNormal));
    } else {
        AddTrigonometricLines(lines, a, t);
    }
    // The check follows both branches, so a hydrostatic state gets it too.
    AddCheckLine(lines, a, t);
}

// The principal direction that the directions of an equal pair are perpendicular to, counted from 1; 0 where the
// direction is determined, and where all three are equal (any direction at all).
std::size_t PerpendicularTo(const SpatialAnalysis& a, std::size_t k) {
    // Tested first, since with both flags set the lines below would name a direction that is
    // itself free.
    if (a.firstTwoEqual && a.lastTwoEqual) return 0;
    // σ2 = σ3 frees the directions of k = 1 and 2 in the plane across σ1; σ1 itself falls through
    // to 0.
    if (a.lastTwoEqual && k > 0) return 1;
    if (a.firstTwoEqual && k < 2) return 3;
    return 0;
}

// σk's system with its number put in, then its cosines, or the words for the directions of equal roots.
void AddDirection(std::vector<SolutionLine>& lines, const SpatialAnalysis& a, std::size_t k, const FormulaText& t) {
    const StressTensor& s = a.tensor;
    const SpatialStressResult& r = a.result;
    // σk stands after a minus in the system, so it is taken in its bracketed form: "(50 − (-20))".
    const std::string i = Index(k), sigma = t.Operand(r.principal[k]);
    const std::string l = "l" + i, m = "m" + i, n = "n" + i;
    // Two equilibrium rows and the unit length condition are written out with numbers. They show
    // where the cosines come from; the cosines printed next are the analysis's directions, not a
    // solution of this text.
    Add(lines, Kind::Step,
        "σ" + i + " = " + t.Stress(r.principal[k]) + ":  (" + t.Value(s.sigmaX) + " − " + sigma + ")·" + l + " + " +
            t.Operand(s.tauXY) + "·" + m + " + " + t.Operand(s.tauZX) + "·" + n + " = 0;  " + t.Value(s.tauXY) + "·" +
            l + " + (" + t.Value(s.sigmaY) + " − " + sigma + ")·" + m + " + " + t.Operand(s.tauYZ) + "·" + n +
            " = 0;  " + l + "² + " + m + "² + " + n + "² = 1");
    const std::string cosines = l + ", " + m + ", " + n + ": ";
    if (a.firstTwoEqual && a.lastTwoEqual) {
        Add(lines, Kind::Step, cosines + TENSORA_TR("SpatialSteps", "любое направление"));
    } else if (const std::size_t other = PerpendicularTo(a, k); other != 0) {
        // `other` counts from 1 and Index adds 1 to its argument, hence the subtraction: 3 is
        // passed as 2 and printed as "σ3".
        Add(lines, Kind::Step,
            cosines + Texts::Fill(TENSORA_TR("SpatialSteps", "любое направление, перпендикулярное направлению σ%1"),
                                  {Index(other - 1)}));
    } else {
        // Reached where the root is distinct from its neighbours, so its direction is determined
        // up to its sign.
        const Direction& d = r.directions[k];
        Add(lines, Kind::Step,
            l + " = " + t.Value(d[0]) + ";  " + m + " = " + t.Value(d[1]) + ";  " + n + " = " + t.Value(d[2]));
    }
}

void AddDirectionLines(std::vector<SolutionLine>& lines, const SpatialAnalysis& a, const FormulaText& t) {
    Add(lines, Kind::Heading, TENSORA_TR("SpatialSteps", "Направления главных напряжений"));
    // The system is written once in general form, with k as a letter, before AddDirection puts
    // each principal stress into it.
    Add(lines, Kind::Note,
        "(σx − σk)·lk + τxy·mk + τzx·nk = 0;  τxy·lk + (σy − σk)·mk + τyz·nk = 0;  lk² + mk² + nk² = 1");
    for (std::size_t k = 0; k < 3; ++k) AddDirection(lines, a, k, t);
}

void AddShearLines(std::vector<SolutionLine>& lines, const SpatialAnalysis& a, const FormulaText& t) {
    const auto& s = a.result.principal;
    // Writes the halved difference of two principal stresses with its numbers: 100 and 50 give
    // "(100 − 50) / 2 = ". The result is appended by the caller from the analysis. Only the second
    // stress can need brackets, as it follows the minus.
    const auto half = [&](std::size_t i, std::size_t j) {
        return "(" + t.Value(s[i]) + " − " + t.Operand(s[j]) + ") / 2 = ";
    };
    Add(lines, Kind::Heading, TENSORA_TR("SpatialSteps", "Наибольшие касательные напряжения"));
    Add(lines, Kind::Step, "τ12 = (σ1 − σ2) / 2 = " + half(0, 1) + t.Stress(a.shear12));
    Add(lines, Kind::Step, "τ23 = (σ2 − σ3) / 2 = " + half(1, 2) + t.Stress(a.shear23));
    Add(lines, Kind::Step, "τmax = τ13 = (σ1 − σ3) / 2 = " + half(0, 2) + t.Stress(a.result.tauMax));
}

void AddOctahedralLines(std::vector<SolutionLine>& lines, const SpatialAnalysis& a, const FormulaText& t) {
    const SpatialStressResult& r = a.result;
    const auto& s = r.principal;
    const std::string sigmaOct = TENSORA_TR("SpatialSteps", "σокт");
    const std::string tauOct = TENSORA_TR("SpatialSteps", "τокт");
    // Both formulas below use this same sum of squares, so it is built once. Its differences run
    // in a cycle and the last is zero or negative, which squaring removes. For 100, 50, 0 the
    // squares add up to 15000, giving τокт = √15000 / 3 ≈ 40.8 and σi = √7500 ≈ 86.6.
    const std::string squares = "(" + t.Value(s[0]) + " − " + t.Operand(s[1]) + ")² + (" + t.Value(s[1]) + " − " +
                                t.Operand(s[2]) + ")² + (" + t.Value(s[2]) + " − " + t.Operand(s[0]) + ")²";
    Add(lines, Kind::Heading, TENSORA_TR("SpatialSteps", "Октаэдрические напряжения"));
    Add(lines, Kind::Step, sigmaOct + " = I1 / 3 = " + t.Value(r.i1) + " / 3 = " + t.Stress(r.octahedralNormal));
    Add(lines, Kind::Step,
        tauOct + " = ⅓√((σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²) = ⅓√(" + squares + ") = " + t.Stress(r.octahedralShear));
    Add(lines, Kind::Step,
        "σi = √(½[(σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²]) = √(½[" + squares + "]) = " + t.Stress(a.stressIntensity));
    // Follows from the two steps above, which differ only in the factor before the root: 3 · 40.8
    // / √2 ≈ 86.6.
    Add(lines, Kind::Note, "σi = 3" + tauOct + " / √2");
}

// The normal made unit and p = T·n as the analysis forms them.
void AddPlaneLines(std::vector<SolutionLine>& lines, const SpatialAnalysis& a, const FormulaText& t) {
    const StressTensor& s = a.tensor;
    const PlaneTraction& plane = a.plane;
    const Direction& g = a.givenNormal;
    const Direction& u = plane.normal;
    const auto& p = plane.traction;
    Add(lines, Kind::Heading, TENSORA_TR("SpatialSteps", "Напряжения на заданной площадке"));
    // The length is formed again from the normal as typed. A normal 1, 2, 2 has length 3, and its
    // cosines are then written as 0.333…, 0.666… and 0.666….
    const Number length = Checked::Sqrt(Number(g[0]) * g[0] + Number(g[1]) * g[1] + Number(g[2]) * g[2]);
    const std::string lengthText = t.Value(length.Value());
    Add(lines, Kind::Step,
        "√(l² + m² + n²) = √(" + t.Squared(g[0]) + " + " + t.Squared(g[1]) + " + " + t.Squared(g[2]) +
            ") = " + lengthText);
    // The divisor is shown rounded, while the quotients are the analysis's unit normal, the one
    // the steps below multiply by.
    Add(lines, Kind::Step,
        "l = " + t.Value(g[0]) + " / " + lengthText + " = " + t.Value(u[0]) + ";  m = " + t.Value(g[1]) + " / " +
            lengthText + " = " + t.Value(u[1]) + ";  n = " + t.Value(g[2]) + " / " + lengthText + " = " +
            t.Value(u[2]));
    // Writes the product of a row of three numbers and the unit normal, up to the equals sign. It
    // serves the three rows of the tensor and, with p as the row, the projection that gives σν.
    const auto row = [&](double a0, double a1, double a2) {
        return t.Value(a0) + "·" + t.Operand(u[0]) + " + " + t.Operand(a1) + "·" + t.Operand(u[1]) + " + " +
               t.Operand(a2) + "·" + t.Operand(u[2]) + " = ";
    };
    Add(lines, Kind::Step, "px = σx·l + τxy·m + τzx·n = " + row(s.sigmaX, s.tauXY, s.tauZX) + t.Stress(p[0]));
    // The tensor is symmetric, so τxy stands for τyx here, and the next row reuses τzx and τyz in
    // the same way.
    Add(lines, Kind::Step, "py = τxy·l + σy·m + τyz·n = " + row(s.tauXY, s.sigmaY, s.tauYZ) + t.Stress(p[1]));
    Add(lines, Kind::Step, "pz = τzx·l + τyz·m + σz·n = " + row(s.tauZX, s.tauYZ, s.sigmaZ) + t.Stress(p[2]));
    const Number magnitude = Checked::Sqrt(Number(p[0]) * p[0] + Number(p[1]) * p[1] + Number(p[2]) * p[2]);
    Add(lines, Kind::Step,
        "|p| = √(px² + py² + pz²) = √(" + t.Squared(p[0]) + " + " + t.Squared(p[1]) + " + " + t.Squared(p[2]) +
            ") = " + t.Stress(magnitude.Value()));
    // σν is p projected on the normal, so p has to be written out before this step.
    Add(lines, Kind::Step, "σν = px·l + py·m + pz·n = " + row(p[0], p[1], p[2]) + t.Stress(plane.normalStress));
    // The part of p left after removing σν·n lies in the plane, and its length is τν.
    Add(lines, Kind::Step, "τν = |p − σν·n| = " + t.Stress(plane.shearStress));
}

std::string Answer(const SpatialAnalysis& a, const FormulaText& t) {
    const auto& s = a.result.principal;
    // Repeats values already derived in the steps, from the same stored results and in the same
    // format, so the answer reads the same as the steps.
    return Texts::Fill(TENSORA_TR("SpatialSteps", "Ответ: σ1 = %1;  σ2 = %2;  σ3 = %3;  τmax = %4;  σν = %5;  τν = %6"),
                       {t.Stress(s[0]), t.Stress(s[1]), t.Stress(s[2]), t.Stress(a.result.tauMax),
                        t.Stress(a.plane.normalStress), t.Stress(a.plane.shearStress)});
}

}  // namespace

std::vector<SolutionLine> Build(const SpatialAnalysis& analysis, const SolutionOptions& options) {
    const FormulaText t{options.settings, options.unit};
    // These two lines open the text and are of unnumbered kinds, so the first number goes to a
    // step of the invariants.
    std::vector<SolutionLine> lines{{Kind::Convention, Convention()}, {Kind::Data, DataLine(analysis, t)}};
    AddInvariantLines(lines, analysis, t);
    AddPrincipalLines(lines, analysis, t);
    AddDirectionLines(lines, analysis, t);
    AddShearLines(lines, analysis, t);
    AddOctahedralLines(lines, analysis, t);
    AddPlaneLines(lines, analysis, t);
    if (const auto& material = options.material) {
        const auto& s = analysis.result.principal;
        // The check is handed over as a callable, so it runs when AddTheories calls it rather than
        // here. It holds references to this function's data and must not be kept after the call.
        const auto check = [&] { return CheckPrincipalStrength(s[0], s[1], s[2], *material); };
        StrengthSteps::AddTheories(lines, check, *material, t);
    }
    Add(lines, Kind::Answer, Answer(analysis, t));
    // Numbering waits until the lines are complete, because the count of steps depends on the
    // material, on equal roots and on the branch taken for p.
    SolutionSteps::NumberTheSteps(lines);
    return lines;
}

}  // namespace tensora::SpatialSteps
