#pragma once

#include <array>
#include <map>
#include <string>

#include "core/calculation_file.h"
#include "core/stress_units.h"

namespace tensora {

// The texts of a calculation that hold a stress, or the diagram's scale of one: what a change of unit rewrites.
enum class StressField {
    SigmaX,
    SigmaY,
    TauYX,
    ScaleX,
    ScaleY,
    AllowableTension,
    AllowableCompression,
    // The material's E, when the calculation has taken it up.
    YoungModulus,
    // The spatial state's, when the calculation has taken it up.
    SpatialSigmaX,
    SpatialSigmaY,
    SpatialSigmaZ,
    SpatialTauXY,
    SpatialTauYZ,
    SpatialTauZX,
};

// What the user typed into a field before conversions rewrote it, the unit it was typed in, and the text the last
// conversion wrote there: while the field still shows that text, converting back to `unit` writes `typed` again.
struct TypedText {
    std::string typed;
    StressUnit unit = StressUnit::MPa;
    std::string written;
    friend bool operator==(const TypedText&, const TypedText&) = default;
};
using TypedTexts = std::map<StressField, TypedText>;

// A calculation with its stresses in another unit, and the typed texts that go with it.
struct StressConversion {
    Calculation calculation;
    TypedTexts typed;
};

namespace UnitConversion {

inline constexpr std::array<StressField, 7> Fields{
    StressField::SigmaX,
    StressField::SigmaY,
    StressField::TauYX,
    StressField::ScaleX,
    StressField::ScaleY,
    StressField::AllowableTension,
    StressField::AllowableCompression,
};

// The fields a calculation has once it took up what holds them.
inline constexpr std::array<StressField, 7> OptionalFields{
    StressField::YoungModulus,  StressField::SpatialSigmaX, StressField::SpatialSigmaY, StressField::SpatialTauXY,
    StressField::SpatialSigmaZ, StressField::SpatialTauYZ,  StressField::SpatialTauZX,
};

// The field's text in the calculation; none for an optional field of a calculation that has not taken it up.
const std::string* Text(const Calculation& calculation, StressField field);
std::string* Text(Calculation& calculation, StressField field);

// The calculation in `to`: every field's value converted from the text typed into it (or, where nothing typed is
// remembered, from the text it holds) and written with 15 significant digits, or the typed text itself where it
// was typed in `to`; a scale, in pixels per unit, by the inverse factor, so that the diagram is drawn the same.
// A text that does not read as a number stays as it is and is not remembered. Throws ArithmeticError when a value
// leaves the range of a double (the calculation and the typed texts are then left as they were, being inputs).
StressConversion Convert(const Calculation& calculation, const TypedTexts& typed, StressUnit to);

// The material's allowable stresses in `to` as Convert writes them; one that would leave the range of a double stays
// as it is. What a new calculation and the next start keep of the material, in the unit they start in.
LimitTexts MaterialIn(const Calculation& calculation, const TypedTexts& typed, StressUnit to);

// The typed texts whose fields still show what the conversion wrote; an edited field forgets its own.
TypedTexts StillShown(const TypedTexts& typed, const Calculation& calculation);

}  // namespace UnitConversion
}  // namespace tensora
