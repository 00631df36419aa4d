/*
 * Converts between the stresses and strains of a linearly elastic isotropic material, splits the
 * strain energy into its volume and shape parts, and turns three gauge readings into a plane
 * strain with its principal values. Each entry point has its input checked before it divides,
 * calculates in Number and rounds to double through Checked::StoreDouble. The plane strain from
 * ReduceRosette can go on to PrincipalStrainsOf or PlaneStressFromStrain, and StrainEnergyOf
 * builds on StrainFromStress. No state is kept between calls.
 */
#include "core/strain_state.h"

#include <cmath>

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/texts.h"

namespace tensora {
namespace {

using Checked::Number;

// Two gauges closer than this, modulo 180°, measure nearly the same direction: the rosette tells nothing.
constexpr long double kLeastGaugeSpacingDeg = 1;
// 0.5 is exact in binary, so the equality test in RequireElastic recognises it without a
// tolerance.
constexpr long double kLargestPoissonRatio = 0.5L;

// NaN and infinity raise different errors: an undefined value is an invalid operation, an infinite
// one an overflow.
void RequireFinite(double value) {
    if (std::isnan(value)) Checked::RaiseInvalidOperation();
    if (std::isinf(value)) Checked::RaiseOverflow();
}

void RequireFinite(const StressTensor& t) {
    for (const double value : {t.sigmaX, t.sigmaY, t.sigmaZ, t.tauXY, t.tauYZ, t.tauZX}) RequireFinite(value);
}

void RequireFinite(const StrainTensor& e) {
    for (const double value : {e.epsX, e.epsY, e.epsZ, e.gammaXY, e.gammaYZ, e.gammaZX}) RequireFinite(value);
}

// E > 0 and −1 < μ ≤ 0.5, or μ < 0.5 where the bulk modulus is divided by.
void RequireElastic(const ElasticConstants& m, bool incompressibleAllowed) {
    // Finiteness comes first: a NaN would also fail the range tests below and be reported as a
    // wrong E or μ.
    RequireFinite(m.youngModulus);
    RequireFinite(m.poissonRatio);
    if (!(m.youngModulus > 0)) throw InputError(TENSORA_TR("StrainState", "Модуль упругости E должен быть больше 0"));
    const std::string largest = NumberText::WriteGeneral(kLargestPoissonRatio, DefaultDisplaySettings);
    if (!(m.poissonRatio > -1 && m.poissonRatio <= kLargestPoissonRatio)) {
        throw InputError(Texts::Fill(
            TENSORA_TR("StrainState", "Коэффициент Пуассона μ должен быть больше −1 и не больше %1"), {largest}));
    }
    // At μ = 0.5 the term 1 − 2μ is zero and StressFromStrain would divide by it. Callers that
    // divide only by E, 1 + μ or 1 − μ² pass true.
    if (!incompressibleAllowed && m.poissonRatio == kLargestPoissonRatio) {
        throw InputError(Texts::Fill(
            TENSORA_TR("StrainState", "При μ = %1 материал несжимаем: напряжения по деформациям не определяются"),
            {largest}));
    }
}

// Needs μ > −1, so it is called after RequireElastic. E = 200000 and μ = 0.25 give 200000 / 2.5 =
// 80000.
Number ShearModulus(const ElasticConstants& m) {
    return Number(m.youngModulus) / (Number(2) * (Number(1) + m.poissonRatio));
}

// The angle's direction in [0°, 180°).
long double Direction(long double angleDeg) {
    // fmod keeps the sign of the angle, so a negative remainder is shifted by half a turn: −30°
    // becomes 150°, while 270° becomes 90°.
    long double reduced = std::fmod(angleDeg, 180.0L);
    if (reduced < 0) reduced += 180;
    return reduced;
}

void RequireDistinctGauges(const std::array<double, 3>& anglesDeg) {
    // An infinite angle would become NaN in fmod, and comparisons with NaN are false, so the
    // spacing test would let it pass.
    for (const double angle : anglesDeg) RequireFinite(angle);
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = i + 1; j < 3; ++j) {
            const long double apart = std::fabs(Direction(anglesDeg[i]) - Direction(anglesDeg[j]));
            // The second test catches directions on either side of the wrap: 179.5° and 0° are
            // 179.5° apart by subtraction but only 0.5° as lines. A spacing of exactly 1° is
            // accepted.
            if (apart < kLeastGaugeSpacingDeg || 180 - apart < kLeastGaugeSpacingDeg) {
                throw InputError(
                    TENSORA_TR("StrainState", "Направления двух тензодатчиков различаются меньше чем на 1°"));
            }
        }
    }
}

Number Determinant(const std::array<std::array<Number, 3>, 3>& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

}  // namespace

StrainTensor StrainFromStress(const StressTensor& s, const ElasticConstants& material) {
    RequireElastic(material, true);
    RequireFinite(s);
    const Number e = material.youngModulus, mu = material.poissonRatio, g = ShearModulus(material);
    // The stress along the axis stretches it and the other two contract it by μ. σx = 100 alone,
    // with E = 200000 and μ = 0.3, gives εx = 0.0005 and εy = εz = −0.00015.
    const auto normal = [&](double own, double other1, double other2) {
        return Checked::StoreDouble((Number(own) - mu * (Number(other1) + other2)) / e);
    };
    return {normal(s.sigmaX, s.sigmaY, s.sigmaZ),      normal(s.sigmaY, s.sigmaZ, s.sigmaX),
            normal(s.sigmaZ, s.sigmaX, s.sigmaY),      Checked::StoreDouble(Number(s.tauXY) / g),
            Checked::StoreDouble(Number(s.tauYZ) / g), Checked::StoreDouble(Number(s.tauZX) / g)};
}

StressTensor StressFromStrain(const StrainTensor& strain, const ElasticConstants& material) {
    RequireElastic(material, false);
    RequireFinite(strain);
    const Number e = material.youngModulus, mu = material.poissonRatio, g = ShearModulus(material);
    // Finite only because RequireElastic was called with false. E = 200000 and μ = 0.25 give
    // 320000, so εx = 0.001 alone yields σx = 240 and σy = σz = 80.
    const Number factor = e / ((Number(1) + mu) * (Number(1) - Number(2) * mu));
    const auto normal = [&](double own, double other1, double other2) {
        return Checked::StoreDouble(factor * ((Number(1) - mu) * own + mu * (Number(other1) + other2)));
    };
    return {normal(strain.epsX, strain.epsY, strain.epsZ), normal(strain.epsY, strain.epsZ, strain.epsX),
            normal(strain.epsZ, strain.epsX, strain.epsY), Checked::StoreDouble(g * strain.gammaXY),
            Checked::StoreDouble(g * strain.gammaYZ),      Checked::StoreDouble(g * strain.gammaZX)};
}

StrainEnergy StrainEnergyOf(const StressTensor& s, const ElasticConstants& material) {
    // This call also validates the stresses and the material for everything below, so it has to
    // stay first.
    const StrainTensor e = StrainFromStress(s, material);
    StrainEnergy energy;
    energy.volumetricStrain = Checked::StoreDouble(Number(e.epsX) + e.epsY + e.epsZ);
    // The shear strains are engineering ones, twice the tensor components, so each shear product
    // enters once and already covers both symmetric terms.
    const Number work = Number(s.sigmaX) * e.epsX + Number(s.sigmaY) * e.epsY + Number(s.sigmaZ) * e.epsZ +
                        Number(s.tauXY) * e.gammaXY + Number(s.tauYZ) * e.gammaYZ + Number(s.tauZX) * e.gammaZX;
    const Number total = work * 0.5L;
    const Number sum = Number(s.sigmaX) + s.sigmaY + s.sigmaZ;
    // Becomes zero at μ = 0.5, where all the energy goes into the change of shape. σx = 100 alone
    // with E = 200000 and μ = 0.25 gives a total of 0.025, of which about 0.00417 is for volume
    // and 0.02083 for shape.
    const Number volume =
        (Number(1) - Number(2) * material.poissonRatio) * sum * sum / (Number(6) * material.youngModulus);
    energy.total = Checked::StoreDouble(total);
    energy.volumeChange = Checked::StoreDouble(volume);
    energy.shapeChange = Checked::StoreDouble(total - volume);
    return energy;
}

PlaneStrain ReduceRosette(const RosetteGauges& gauges) {
    RequireDistinctGauges(gauges.anglesDeg);
    for (const double strain : gauges.strains) RequireFinite(strain);
    // One gauge's equation as the coefficients of εx, εy and γxy. Gauges at 0°, 45° and 90° give
    // (1, 0, 0), (½, ½, ½) and (0, 1, 0), hence γxy = 2ε45 − ε0 − ε90.
    const auto row = [&gauges](std::size_t i) {
        const Number angle = Number(gauges.anglesDeg[i]) * Checked::Pi / 180;
        const Number c = Checked::Cos(angle), s = Checked::Sin(angle);
        return std::array<Number, 3>{c * c, s * s, s * c};
    };
    const std::array<std::array<Number, 3>, 3> rows{row(0), row(1), row(2)};
    // Its magnitude is the product of the sines of the three angle differences, so the spacing
    // required above keeps it away from zero.
    const Number det = Determinant(rows);
    std::array<double, 3> unknowns{};
    for (std::size_t column = 0; column < 3; ++column) {
        // A fresh copy for each unknown: only one column may hold the readings at a time.
        std::array<std::array<Number, 3>, 3> replaced = rows;
        for (std::size_t i = 0; i < 3; ++i) replaced[i][column] = gauges.strains[i];
        unknowns[column] = Checked::StoreDouble(Determinant(replaced) / det);
    }
    return {unknowns[0], unknowns[1], unknowns[2]};
}

PrincipalStrains PrincipalStrainsOf(const PlaneStrain& strain) {
    for (const double value : {strain.epsX, strain.epsY, strain.gammaXY}) RequireFinite(value);
    // Mohr's circle: the centre is the mean strain, the radius half the difference of the
    // principal strains. εx = 0.0005, εy = −0.0001 and γxy = 0.0008 give centre 0.0002 and radius
    // 0.0005, so ε1 = 0.0007, ε2 = −0.0003 and γmax = 0.001.
    const Number centre = (Number(strain.epsX) + strain.epsY) * 0.5L;
    const Number halfDifference = (Number(strain.epsX) - strain.epsY) * 0.5L;
    const Number halfShear = Number(strain.gammaXY) * 0.5L;
    const Number radius = Checked::Sqrt(halfDifference * halfDifference + halfShear * halfShear);
    PrincipalStrains p;
    p.eps1 = Checked::StoreDouble(centre + radius);
    p.eps2 = Checked::StoreDouble(centre - radius);
    p.gammaMax = Checked::StoreDouble(radius * 2);
    // ½·atan2 lies in (−90°, 90°]: the direction of ε1 from x. Rounded to a double, an angle just above −90° may
    // come out as −90°, which is the direction of 90°.
    const double angle =
        Checked::StoreDouble(Checked::Degrees(Checked::ArcTan2(strain.gammaXY, halfDifference * 2)) * 0.5L);
    p.angleDeg = angle <= -90 ? angle + 180 : angle;
    return p;
}

StressTensor PlaneStressFromStrain(const PlaneStrain& strain, const ElasticConstants& material) {
    RequireElastic(material, true);
    for (const double value : {strain.epsX, strain.epsY, strain.gammaXY}) RequireFinite(value);
    const Number mu = material.poissonRatio;
    // The divisor stays positive over the whole accepted range of μ and is 0.75 at μ = 0.5, which
    // is why the incompressible case is allowed here.
    const Number factor = Number(material.youngModulus) / (Number(1) - mu * mu);
    StressTensor s;
    s.sigmaX = Checked::StoreDouble(factor * (Number(strain.epsX) + mu * strain.epsY));
    s.sigmaY = Checked::StoreDouble(factor * (Number(strain.epsY) + mu * strain.epsX));
    s.tauXY = Checked::StoreDouble(ShearModulus(material) * strain.gammaXY);
    return s;
}

}  // namespace tensora
