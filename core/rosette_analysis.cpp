/*
 * Turns the typed texts of a strain-gauge rosette, with E and μ, into plane strain, principal
 * strains and plane stress. Read is the way in: it takes the angles from AngleTexts, converts the
 * eight texts in the order of RosetteField, checks the range of E and μ, and only then calls
 * Analyse. Analyse fills the result in sequence, since the stresses need the strains and
 * AddPrincipalStresses needs the stresses. Failures come back as a message with the fields
 * concerned, and `analysis` stays empty.
 */
#include "core/rosette_analysis.h"

#include <variant>

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/errors.h"
#include "core/field_reading.h"
#include "core/number_text.h"
#include "core/texts.h"

namespace tensora::RosetteAnalyses {
namespace {

using Checked::Number;

// The limit itself is accepted, and 1 − μ² is still 0.75 there, so Hooke's law has no zero
// divisor.
constexpr long double kLargestPoissonRatio = 0.5L;
constexpr long double kMicro = 1e-6L;

// σ1,2 = (σx + σy) / 2 ± √(((σx − σy) / 2)² + τxy²); tan 2θ = 2τxy / (σx − σy).
void AddPrincipalStresses(RosetteAnalysis& a) {
    const Number centre = (Number(a.stress.sigmaX) + a.stress.sigmaY) * 0.5L;
    const Number half = (Number(a.stress.sigmaX) - a.stress.sigmaY) * 0.5L;
    const Number tau = a.stress.tauXY;
    // The root is not negative, which is what puts sigma1 at or above sigma2. For σx = 100, σy =
    // 20, τxy = 30: centre 60, half 40, radius 50, so 110 and 10.
    const Number radius = Checked::Sqrt(half * half + tau * tau);
    a.sigma1 = Checked::StoreDouble(centre + radius);
    a.sigma2 = Checked::StoreDouble(centre - radius);
    // Two arguments keep the quadrant that the quotient alone would lose: with τxy = 0 and σx < σy
    // the double angle is 180° and the direction 90°, not 0°.
    a.sigmaAngleDeg = Checked::StoreDouble(Checked::Degrees(Checked::ArcTan2(tau * 2, half * 2)) * 0.5L);
}

RosetteAnalysis Analyse(const RosetteGauges& gauges, const ElasticConstants& material) {
    RosetteAnalysis a;
    a.material = material;
    a.gauges = gauges;
    a.strain = ReduceRosette(gauges);
    a.principal = PrincipalStrainsOf(a.strain);
    // Hooke's law needs strains as plain ratios, so 500 µε goes in as 0.0005; a.strain itself
    // stays in µε for display.
    const PlaneStrain dimensionless{Checked::StoreDouble(Number(a.strain.epsX) * kMicro),
                                    Checked::StoreDouble(Number(a.strain.epsY) * kMicro),
                                    Checked::StoreDouble(Number(a.strain.gammaXY) * kMicro)};
    a.stress = PlaneStressFromStrain(dimensionless, material);
    AddPrincipalStresses(a);
    return a;
}

}  // namespace

std::string GaugeName(std::size_t gauge) {
    static constexpr std::array<const char*, 3> names{"a", "b", "c"};
    return gauge < names.size() ? names[gauge] : std::string();
}

std::string FieldName(RosetteField field) {
    const auto index = static_cast<std::size_t>(field);
    switch (field) {
    case RosetteField::AngleA:
    case RosetteField::AngleB:
    case RosetteField::AngleC: return "θ" + GaugeName(index);
    case RosetteField::ReadingA:
    case RosetteField::ReadingB:
    // Readings follow the three angles in the enum, so ReadingB, 4, becomes gauge 1, "b".
    // Reordering RosetteField breaks this.
    case RosetteField::ReadingC: return "ε" + GaugeName(index - 3);
    case RosetteField::YoungModulus: return "E";
    case RosetteField::PoissonRatio: return "μ";
    }
    return {};
}

std::array<std::string, 3> AngleTexts(const RosetteTexts& rosette) {
    // The typed angles count only when the type has none of its own.
    return CalculationFile::RosetteAngles(rosette.type).value_or(rosette.angles);
}

RosetteReading Read(const RosetteTexts& rosette, const LimitTexts& material, StressUnit unit) {
    RosetteReading reading;
    const auto fail = [&reading](std::vector<RosetteField> fields, std::string message) {
        reading.badFields = std::move(fields);
        reading.message = std::move(message);
        return reading;
    };
    const std::array<std::string, 3> angles = AngleTexts(rosette);
    // The order must be that of RosetteField: the loop casts the index to the field it names in a
    // message.
    const std::array<std::string, 8> texts{angles[0],
                                           angles[1],
                                           angles[2],
                                           rosette.readings[0],
                                           rosette.readings[1],
                                           rosette.readings[2],
                                           CalculationFile::YoungModulusText(material, unit),
                                           material.poissonRatio};
    std::array<double, 8> values{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto field = static_cast<RosetteField>(i);
        const std::variant<double, std::string> value = FieldReading::Number(texts[i], FieldName(field));
        if (const auto* problem = std::get_if<std::string>(&value)) return fail({field}, *problem);
        values[i] = std::get<double>(value);
    }
    const ElasticConstants elastic{values[6], values[7]};
    // Written as a negated comparison so that a NaN is refused too.
    if (!(elastic.youngModulus > 0)) {
        return fail({RosetteField::YoungModulus}, TENSORA_TR("RosetteAnalyses", "E должен быть числом больше 0"));
    }
    if (!(elastic.poissonRatio >= 0 && elastic.poissonRatio <= kLargestPoissonRatio)) {
        return fail({RosetteField::PoissonRatio},
                    Texts::Fill(TENSORA_TR("RosetteAnalyses", "μ должен быть числом от 0 до %1"),
                                {NumberText::WriteGeneral(kLargestPoissonRatio, DefaultDisplaySettings)}));
    }
    const RosetteGauges gauges{{values[0], values[1], values[2]}, {values[3], values[4], values[5]}};
    try {
        reading.analysis = Analyse(gauges, elastic);
    } catch (const InputError& error) {
        // The message concerns the gauges' directions taken together, so all three angles are
        // marked.
        return fail({RosetteField::AngleA, RosetteField::AngleB, RosetteField::AngleC}, error.what());
    } catch (const ArithmeticError&) {
        return fail({}, TENSORA_TR("RosetteAnalyses",
                                   "Деформированное состояние не вычисляется: числа выходят за пределы представимых"));
    }
    return reading;
}

}  // namespace tensora::RosetteAnalyses
