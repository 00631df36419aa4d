/*
 * Turns the typed material limits into numbers and a finished strength check into display texts.
 * ReadLimits takes the fields in a fixed order and stops at the first one it refuses. Both Table
 * overloads end in the same assembly, a line of principal stresses and the rows of the theories,
 * so a check made from a plane state and one made elsewhere are shown alike. Numbers are written
 * with the caller's display settings, and nothing is stored between calls.
 */
#include "core/strength_report.h"

#include <cfloat>
#include <cmath>
#include <variant>

#include "core/checked_math.h"
#include "core/errors.h"
#include "core/field_reading.h"
#include "core/texts.h"

namespace tensora::StrengthReport {
namespace {

// Used both for the test and for the text of its message, so the two cannot disagree.
constexpr long double kLargestPoissonRatio = 0.5L;

}  // namespace

// The separator is looked up on each call, so the default μ is written in the form current at that
// moment.
LimitTexts DefaultLimitTexts() { return {"160", "160", "0" + NumberText::DecimalSeparatorText() + "3"}; }

// limits is filled only after all three fields have passed, so a result holds either limits or
// badField with its message, never both.
LimitsReading ReadLimits(const LimitTexts& texts) {
    LimitsReading reading;
    // Fills the shared reading and returns a copy of it, which lets each check below leave in one
    // statement.
    const auto fail = [&reading](LimitField field, std::string message) {
        reading.badField = field;
        reading.message = std::move(message);
        return reading;
    };
    // The variant holds either the number or the text of what is wrong with the field; get below
    // is reached only once the text has been ruled out.
    const std::variant<double, std::string> tension =
        FieldReading::Number(texts.allowableTension, TENSORA_TR("StrengthReport", "[σр]"));
    if (const auto* problem = std::get_if<std::string>(&tension)) return fail(LimitField::AllowableTension, *problem);
    // Zero is refused because the check divides by both limits. The negated comparison would
    // refuse a NaN as well.
    if (!(std::get<double>(tension) > 0)) {
        return fail(LimitField::AllowableTension, TENSORA_TR("StrengthReport", "[σр] должно быть числом больше 0"));
    }
    const std::variant<double, std::string> compression =
        FieldReading::Number(texts.allowableCompression, TENSORA_TR("StrengthReport", "[σс]"));
    if (const auto* problem = std::get_if<std::string>(&compression)) {
        return fail(LimitField::AllowableCompression, *problem);
    }
    if (!(std::get<double>(compression) > 0)) {
        return fail(LimitField::AllowableCompression, TENSORA_TR("StrengthReport", "[σс] должно быть числом больше 0"));
    }
    const std::variant<double, std::string> poisson = FieldReading::Number(texts.poissonRatio, "μ");
    if (const auto* problem = std::get_if<std::string>(&poisson)) return fail(LimitField::PoissonRatio, *problem);
    const double poissonRatio = std::get<double>(poisson);
    // Both ends are accepted. The range is narrower than the one for the strains, which also
    // admits μ between −1 and 0.
    if (!(poissonRatio >= 0 && poissonRatio <= kLargestPoissonRatio)) {
        return fail(LimitField::PoissonRatio,
                    Texts::Fill(TENSORA_TR("StrengthReport", "μ должен быть числом от 0 до %1"),
                                {NumberText::WriteGeneral(kLargestPoissonRatio, DefaultDisplaySettings)}));
    }
    reading.limits = MaterialLimits{std::get<double>(tension), std::get<double>(compression), poissonRatio};
    return reading;
}

std::string TheoryName(StrengthTheory theory) {
    // Without a default case a compiler can warn about a theory added to the enum but not here.
    // The empty text after the switch answers a value outside the enum.
    switch (theory) {
    case StrengthTheory::MaxNormalStress: return TENSORA_TR("StrengthReport", "I (наибольших нормальных напряжений)");
    case StrengthTheory::MaxLinearStrain: return TENSORA_TR("StrengthReport", "II (наибольших линейных деформаций)");
    case StrengthTheory::MaxShearStress: return TENSORA_TR("StrengthReport", "III (наибольших касательных напряжений)");
    case StrengthTheory::DistortionEnergy: return TENSORA_TR("StrengthReport", "IV (энергетическая)");
    case StrengthTheory::Mohr: return TENSORA_TR("StrengthReport", "Мора");
    }
    return {};
}

std::string TheoryShortName(StrengthTheory theory) {
    switch (theory) {
    case StrengthTheory::MaxNormalStress: return "I";
    case StrengthTheory::MaxLinearStrain: return "II";
    case StrengthTheory::MaxShearStress: return "III";
    case StrengthTheory::DistortionEnergy: return "IV";
    // This theory has no numeral, so its translated name serves as the short one too.
    case StrengthTheory::Mohr: return TheoryName(theory);
    }
    return {};
}

std::string Formula(StrengthTheory theory) {
    switch (theory) {
    // The only formula that contains a word, and so the only one passed through translation.
    case StrengthTheory::MaxNormalStress: return TENSORA_TR("StrengthReport", "σ1 или |σ3|");
    case StrengthTheory::MaxLinearStrain: return "σ1 − μ(σ2 + σ3)";
    case StrengthTheory::MaxShearStress: return "σ1 − σ3";
    case StrengthTheory::DistortionEnergy: return "√(½[(σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²])";
    case StrengthTheory::Mohr: return "σ1 − kσ3";
    }
    return {};
}

std::vector<StrengthRow> Rows(const StrengthCheck& check, const DisplaySettings& settings) {
    // Takes long double so that one writer serves the stored doubles without loss.
    const auto write = [&settings](long double value) { return NumberText::WriteGeneral(value, settings); };
    std::vector<StrengthRow> rows;
    for (const TheoryVerdict& verdict : check.verdicts) {
        StrengthRow row;
        row.theory = TheoryName(verdict.theory);
        row.formula = Formula(verdict.theory);
        row.equivalentStress = write(verdict.equivalentStress);
        row.allowableStress = write(verdict.allowableStress);
        // The utilisation is a ratio: 2.205 is shown as 220.5. Multiplying by 100 can leave the
        // range of double even where the ratio did not, and the store then raises the overflow.
        row.utilisationPercent = write(Checked::StoreDouble(Checked::Multiply(verdict.utilisation, 100.0L)));
        // SafetyFactor returns infinity where the equivalent stress is not above zero or the ratio
        // is too large, so this is an ordinary result and not an error.
        row.safetyFactor = std::isinf(verdict.safetyFactor) ? "∞" : write(verdict.safetyFactor);
        // Taken from the check and not from the rounded text: a utilisation slightly above 1 may
        // be written as 100 and still fail.
        row.holds = verdict.holds;
        row.verdict = verdict.holds ? TENSORA_TR("StrengthReport", "выполняется")
                                    : TENSORA_TR("StrengthReport", "не выполняется");
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string PrincipalStresses(const StrengthCheck& check, const DisplaySettings& settings,
                              std::optional<StressUnit> unit) {
    const auto write = [&settings, unit](long double value) {
        std::string text = NumberText::WriteGeneral(value, settings);
        // The symbol follows each number separately; without a unit the text is left bare.
        return unit ? StressUnits::WithSymbol(text, *unit) : text;
    };
    return Texts::Fill(TENSORA_TR("StrengthReport", "σ1 = %1;  σ2 = %2;  σ3 = %3;  τmax абс = %4"),
                       {write(check.sigma1), write(check.sigma2), write(check.sigma3), write(check.tauAbsMax)});
}

StrengthTable Table(const StressResult& result, const MaterialLimits& limits, const DisplaySettings& settings,
                    std::optional<StressUnit> unit) {
    // The check runs before any text is made, so its ArithmeticError leaves here with no partial
    // table.
    return Table(CheckStrength(result, limits), settings, unit);
}

StrengthTable Table(const StrengthCheck& check, const DisplaySettings& settings, std::optional<StressUnit> unit) {
    return {PrincipalStresses(check, settings, unit), Rows(check, settings)};
}

}  // namespace tensora::StrengthReport
