/*
 * Reads the material and either the stresses or the strains from text, then finds the other side
 * by Hooke's law, with the principal strains and the energy. Read drives the work, material first,
 * because both directions of the law need it. The small readers return either a value or a Failed,
 * which Read copies into the result's message and bad fields. The strains appear in the result
 * only when every stage has succeeded.
 */
#include "core/strain_analysis.h"

#include <variant>

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/errors.h"
#include "core/field_reading.h"
#include "core/texts.h"

namespace tensora::StrainAnalyses {
namespace {

using Checked::Number;

// The strains' fields hold µε.
constexpr long double kPerMicrostrain = 1e-6L;
// The bound itself is accepted. The check and the message both take it from here, so they cannot
// disagree.
constexpr double kLargestPoissonRatio = 0.5;

// What a reader returns instead of a value: the fields at fault and the text to show for them.
struct Failed {
    std::vector<StrainField> fields;
    std::string message;
};

std::variant<double, Failed> ReadField(const std::string& text, StrainField field) {
    std::variant<double, std::string> value = FieldReading::Number(text, FieldName(field));
    if (auto* problem = std::get_if<std::string>(&value)) return Failed{{field}, std::move(*problem)};
    return std::get<double>(value);
}

// E above 0 and μ within 0 … 0.5.
std::variant<ElasticConstants, Failed> ReadMaterial(const LimitTexts& material, StressUnit unit) {
    // Reading stops at the first failure, so a bad E hides a bad μ until E is corrected.
    const auto modulus = ReadField(CalculationFile::YoungModulusText(material, unit), StrainField::YoungModulus);
    if (const auto* failed = std::get_if<Failed>(&modulus)) return *failed;
    // Written as a negated comparison so that NaN is refused too; the range test of μ below does
    // the same.
    if (!(std::get<double>(modulus) > 0)) {
        return Failed{{StrainField::YoungModulus}, TENSORA_TR("StrainAnalyses", "E должен быть числом больше 0")};
    }
    const auto ratio = ReadField(material.poissonRatio, StrainField::PoissonRatio);
    if (const auto* failed = std::get_if<Failed>(&ratio)) return *failed;
    if (!(std::get<double>(ratio) >= 0 && std::get<double>(ratio) <= kLargestPoissonRatio)) {
        return Failed{{StrainField::PoissonRatio},
                      Texts::Fill(TENSORA_TR("StrainAnalyses", "μ должен быть числом от 0 до %1"),
                                  {NumberText::WriteGeneral(kLargestPoissonRatio, DefaultDisplaySettings)})};
    }
    return ElasticConstants{std::get<double>(modulus), std::get<double>(ratio)};
}

std::variant<StrainTensor, Failed> ReadStrains(const StrainTexts& texts) {
    const std::array<const std::string*, 6> fields{&texts.epsX,    &texts.epsY,    &texts.epsZ,
                                                   &texts.gammaXY, &texts.gammaYZ, &texts.gammaZX};
    std::array<double, 6> values{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The index doubles as the field's enumerator, so the array above must keep the order of
        // the first six StrainField values.
        const auto value = ReadField(*fields[i], static_cast<StrainField>(i));
        if (const auto* failed = std::get_if<Failed>(&value)) return *failed;
        // A field holding 250 gives the strain 2.5e-4; past this point strains are dimensionless.
        values[i] = Checked::StoreDouble(Number(std::get<double>(value)) * kPerMicrostrain);
    }
    return StrainTensor{values[0], values[1], values[2], values[3], values[4], values[5]};
}

// The principal strains from the principal stresses, as Hooke's law gives them along the principal directions.
std::array<double, 3> PrincipalStrains(const SpatialAnalysis& spatial, const ElasticConstants& m) {
    const std::array<double, 3>& s = spatial.result.principal;
    // There is no shear along the principal axes, hence the zeros. Each strain difference is (1 +
    // μ) / E times the stress difference, so the descending order carries over: stresses 100, 0, 0
    // with E = 200 000 and μ = 0.3 give 5e-4, −1.5e-4, −1.5e-4.
    const StrainTensor along = StrainFromStress({s[0], s[1], s[2], 0, 0, 0}, m);
    return {along.epsX, along.epsY, along.epsZ};
}

// Sets only the message and the bad fields; whether the spatial part survives is left to the
// caller.
void Fail(StrainReading& reading, Failed failed) {
    reading.badFields = std::move(failed.fields);
    reading.message = std::move(failed.message);
}

}  // namespace

std::string FieldName(StrainField field) {
    switch (field) {
    case StrainField::EpsX: return "εx";
    case StrainField::EpsY: return "εy";
    case StrainField::EpsZ: return "εz";
    case StrainField::GammaXY: return "γxy";
    case StrainField::GammaYZ: return "γyz";
    case StrainField::GammaZX: return "γzx";
    case StrainField::YoungModulus: return "E";
    case StrainField::PoissonRatio: return "μ";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

StrainReading Read(const SpatialTexts& spatial, const StrainTexts& strain, const LimitTexts& material,
                   StressUnit unit) {
    StrainReading reading;
    const auto constants = ReadMaterial(material, unit);
    const bool givenStrains = strain.given == StrainGiven::Strains;
    if (const auto* failed = std::get_if<Failed>(&constants)) {
        Fail(reading, *failed);
        // Without the material the stresses still stand; strains given stop everything.
        if (!givenStrains) reading.spatial = SpatialAnalyses::Read(spatial);
        return reading;
    }
    const ElasticConstants m = std::get<ElasticConstants>(constants);
    try {
        // Filled locally and copied into the result at the end of the block, so an exception
        // midway cannot leave half-filled strains there.
        StrainAnalysis strains{m, {}, {}, {}};
        if (givenStrains) {
            const auto given = ReadStrains(strain);
            if (const auto* failed = std::get_if<Failed>(&given)) {
                Fail(reading, *failed);
                return reading;
            }
            strains.strain = std::get<StrainTensor>(given);
            // From here both cases continue alike, from the tensor of the spatial analysis.
            reading.spatial = SpatialAnalyses::Read(spatial, StressFromStrain(strains.strain, m));
        } else {
            reading.spatial = SpatialAnalyses::Read(spatial);
        }
        // Without a spatial analysis there is nothing to derive strains from; the result goes back
        // with its strains empty and no strain field marked.
        if (!reading.spatial.analysis) return reading;
        const StressTensor& stress = reading.spatial.analysis->tensor;
        // Strains that were given are kept as read, not recomputed from the stresses they
        // produced.
        if (!givenStrains) strains.strain = StrainFromStress(stress, m);
        strains.principal = PrincipalStrains(*reading.spatial.analysis, m);
        strains.energy = StrainEnergyOf(stress, m);
        reading.strains = strains;
    } catch (const InputError& error) {
        // μ = 0,5 with the strains given: the stresses do not follow from them.
        Fail(reading, {{StrainField::PoissonRatio}, error.what()});
        // Drops any spatial state set before the exception, so no stresses stand beside the error.
        reading.spatial = {};
    } catch (const ArithmeticError&) {
        // No single field is to blame, so none is marked.
        reading.message =
            TENSORA_TR("StrainAnalyses", "Деформации не вычисляются: числа выходят за пределы представимых");
        reading.strains.reset();
        // Stresses derived from strains go with them, while stresses read from their own fields
        // stay valid without strains.
        if (givenStrains) reading.spatial = {};
    }
    return reading;
}

}  // namespace tensora::StrainAnalyses
