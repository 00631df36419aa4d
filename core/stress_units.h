#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tensora {

// The unit every stress of a calculation is typed and shown in.
enum class StressUnit { MPa, kPa, Pa, KgfPerCm2, Psi, Ksi };

namespace StressUnits {

// In the order the menus list them.
inline constexpr std::array<StressUnit, 6> All{StressUnit::MPa,       StressUnit::kPa, StressUnit::Pa,
                                               StressUnit::KgfPerCm2, StressUnit::Psi, StressUnit::Ksi};

// The unit's name in a calculation file: "MPa", "kPa", "Pa", "kgf/cm2", "psi", "ksi".
std::string_view Key(StressUnit unit);
std::optional<StressUnit> FromKey(std::string_view key);

// The unit as written after a value: "МПа", "кПа", "Па", "кгс/см²", "psi", "ksi" (translated).
std::string Symbol(StressUnit unit);
// A value's text followed by the unit's symbol: "352,8 МПа".
std::string WithSymbol(const std::string& value, StressUnit unit);

// How many pascals one unit is: 1 кгс/см² = 98 066,5 Па, 1 psi = 0,45359237 · 9,80665 / 0,0254² Па,
// 1 ksi = 1000 psi.
long double PascalsPer(StressUnit unit);

// The value in `from` expressed in `to`, through the checked arithmetic (ArithmeticError on overflow).
long double Convert(long double value, StressUnit from, StressUnit to);

}  // namespace StressUnits
}  // namespace tensora
