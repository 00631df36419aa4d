#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/strength_check.h"
#include "core/stress_units.h"

namespace tensora {

enum class LimitField { AllowableTension, AllowableCompression, PoissonRatio };

// The material's fields as the user typed them: the strength check's three, and E, which the strains take once a
// window of strains was opened for the calculation (none before: those windows start with 200 000 МПа).
struct LimitTexts {
    std::string allowableTension, allowableCompression, poissonRatio;
    std::optional<std::string> youngModulus = std::nullopt;
    friend bool operator==(const LimitTexts&, const LimitTexts&) = default;
};

// The limits the fields give, or the first field that gives none and what is wrong with it.
struct LimitsReading {
    std::optional<MaterialLimits> limits;
    std::optional<LimitField> badField;
    std::string message;
};

// One theory's row of the strength check as the window shows it.
struct StrengthRow {
    std::string theory, formula, equivalentStress, allowableStress, utilisationPercent, safetyFactor, verdict;
    bool holds = false;
};

// The strength check as the strength window and the protocol show it.
struct StrengthTable {
    std::string principalStresses;  // "σ1 = …;  σ2 = …;  σ3 = …;  τmax абс = …"
    std::vector<StrengthRow> rows;
};

namespace StrengthReport {
// 160, 160 and 0.3, written with the current decimal separator; E not taken up.
LimitTexts DefaultLimitTexts();
// The fields read with the program's number rules; [σр] and [σс] must be above 0 and μ within 0 … 0.5.
LimitsReading ReadLimits(const LimitTexts& texts);

std::string TheoryName(StrengthTheory theory);
// "I" … "IV", "Мора": the theory in a legend.
std::string TheoryShortName(StrengthTheory theory);
std::string Formula(StrengthTheory theory);
// The five rows in the order of StrengthTheory; the numbers in the program's format, the utilisation in per
// cent, the safety factor "∞" where it is infinite. Throws ArithmeticError where the per cent overflows.
std::vector<StrengthRow> Rows(const StrengthCheck& check, const DisplaySettings& settings);
// "σ1 = 352,8 МПа;  σ2 = 27,21 МПа;  σ3 = 0 МПа;  τmax абс = 176,4 МПа": the principal stresses the check
// ordered, in the program's format, each followed by the unit's symbol; without a unit, the numbers stand alone.
std::string PrincipalStresses(const StrengthCheck& check, const DisplaySettings& settings,
                              std::optional<StressUnit> unit = std::nullopt);
// The check of the state's principal stresses against the limits, as its line and its five rows (their numbers
// without the unit, which a table's column names once). Throws ArithmeticError where a step of the check
// overflows.
StrengthTable Table(const StressResult& result, const MaterialLimits& limits, const DisplaySettings& settings,
                    std::optional<StressUnit> unit = std::nullopt);
// The same of a check already made (the spatial state's).
StrengthTable Table(const StrengthCheck& check, const DisplaySettings& settings,
                    std::optional<StressUnit> unit = std::nullopt);
}  // namespace StrengthReport

}  // namespace tensora
