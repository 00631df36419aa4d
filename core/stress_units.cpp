/*
 * Maps each stress unit to a fixed file key, a display symbol and a factor in pascals, and
 * converts values between units by way of pascals. The keys are plain literals that FromKey reads
 * back, while four of the symbols pass through translation, so only keys suit stored data.
 */
#include "core/stress_units.h"

#include "core/checked_math.h"
#include "core/texts.h"

namespace tensora::StressUnits {
namespace {

// The avoirdupois pound, standard gravity and the inch, as defined.
constexpr long double kPoundKg = 0.45359237L, kGravity = 9.80665L, kInchM = 0.0254L;
// Pound-force over square inch: 4.4482216 N / 0.00064516 m² ≈ 6894.757 Pa.
constexpr long double kPsiPa = kPoundKg * kGravity / (kInchM * kInchM);

}  // namespace

std::string_view Key(StressUnit unit) {
    switch (unit) {
    case StressUnit::MPa: return "MPa";
    case StressUnit::kPa: return "kPa";
    case StressUnit::Pa: return "Pa";
    case StressUnit::KgfPerCm2: return "kgf/cm2";
    case StressUnit::Psi: return "psi";
    case StressUnit::Ksi: return "ksi";
    }
    return "MPa";
}

std::optional<StressUnit> FromKey(std::string_view key) {
    // The match is exact and case-sensitive, and only units listed in All can be found.
    for (const StressUnit unit : All) {
        if (Key(unit) == key) return unit;
    }
    return std::nullopt;
}

std::string Symbol(StressUnit unit) {
    switch (unit) {
    case StressUnit::MPa: return TENSORA_TR("StressUnits", "МПа");
    case StressUnit::kPa: return TENSORA_TR("StressUnits", "кПа");
    case StressUnit::Pa: return TENSORA_TR("StressUnits", "Па");
    case StressUnit::KgfPerCm2: return TENSORA_TR("StressUnits", "кгс/см²");
    case StressUnit::Psi: return "psi";
    case StressUnit::Ksi: return "ksi";
    }
    return {};
}

std::string WithSymbol(const std::string& value, StressUnit unit) { return value + " " + Symbol(unit); }

long double PascalsPer(StressUnit unit) {
    switch (unit) {
    case StressUnit::MPa: return 1e6L;
    case StressUnit::kPa: return 1e3L;
    case StressUnit::Pa: return 1;
    // 9.80665 N on 1 cm² = 0.0001 m².
    case StressUnit::KgfPerCm2: return 98066.5L;
    case StressUnit::Psi: return kPsiPa;
    case StressUnit::Ksi: return 1000 * kPsiPa;
    }
    return 1;
}

// Multiplied before it is divided, so that a conversion between the decimal units is exact where the value allows.
long double Convert(long double value, StressUnit from, StressUnit to) {
    // An equal unit returns the value untouched, with no rounding from the two steps below.
    if (from == to) return value;
    // For 250 MPa to kPa: 250 · 1e6 = 2.5e8 Pa, then / 1e3 = 250000.
    return Checked::Divide(Checked::Multiply(value, PascalsPer(from)), PascalsPer(to));
}

}  // namespace tensora::StressUnits
