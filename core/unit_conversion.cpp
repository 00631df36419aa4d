#include "core/unit_conversion.h"

#include <optional>
#include <utility>

#include "core/checked_math.h"
#include "core/errors.h"
#include "core/number_text.h"

namespace tensora::UnitConversion {
namespace {

// Enough digits that a chain of conversions agrees with the direct one far below what the report shows.
constexpr DisplaySettings ConvertedDigits{15, DefaultDisplaySettings.exponentDigits};

bool IsScale(StressField field) { return field == StressField::ScaleX || field == StressField::ScaleY; }

template <typename C>
auto* TextOf(C& calculation, StressField field) {
    auto* spatial = calculation.spatial ? &*calculation.spatial : nullptr;
    const auto inSpatial = [spatial](auto member) { return spatial ? &(spatial->*member) : nullptr; };
    switch (field) {
    case StressField::SigmaX: return &calculation.input.sigmaX;
    case StressField::SigmaY: return &calculation.input.sigmaY;
    case StressField::TauYX: return &calculation.input.tauYX;
    case StressField::ScaleX: return &calculation.view.scaleX;
    case StressField::ScaleY: return &calculation.view.scaleY;
    case StressField::AllowableTension: return &calculation.material.allowableTension;
    case StressField::AllowableCompression: return &calculation.material.allowableCompression;
    case StressField::YoungModulus: {
        auto& modulus = calculation.material.youngModulus;
        return modulus ? &*modulus : nullptr;
    }
    case StressField::SpatialSigmaX: return inSpatial(&SpatialTexts::sigmaX);
    case StressField::SpatialSigmaY: return inSpatial(&SpatialTexts::sigmaY);
    case StressField::SpatialSigmaZ: return inSpatial(&SpatialTexts::sigmaZ);
    case StressField::SpatialTauXY: return inSpatial(&SpatialTexts::tauXY);
    case StressField::SpatialTauYZ: return inSpatial(&SpatialTexts::tauYZ);
    case StressField::SpatialTauZX: return inSpatial(&SpatialTexts::tauZX);
    }
    return inSpatial(&SpatialTexts::sigmaX);
}

// The text's value, or nothing for a text that is no number as the fields read them.
std::optional<long double> Value(const std::string& text) {
    try {
        return NumberText::ParseDecimal(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// σ in `to` = σ · PascalsPer(from) / PascalsPer(to); a scale in pixels per unit goes the other way.
std::string Converted(long double value, StressField field, StressUnit from, StressUnit to) {
    const long double converted =
        IsScale(field) ? StressUnits::Convert(value, to, from) : StressUnits::Convert(value, from, to);
    return NumberText::WriteGeneral(Checked::StoreDouble(converted), ConvertedDigits);
}

// The field's text in `to`, with what was typed into it: from the typed text when one is remembered (what the user
// typed is the value converted, not a rounded conversion of it), else from the field's text; nothing for a text
// that is no number.
std::optional<TypedText> ConvertedField(const Calculation& calculation, const TypedTexts& typed, StressField field,
                                        StressUnit to) {
    const std::string* text = TextOf(calculation, field);
    if (text == nullptr) return std::nullopt;
    const auto remembered = typed.find(field);
    TypedText source = remembered != typed.end() ? remembered->second : TypedText{*text, calculation.unit, {}};
    const std::optional<long double> value = Value(source.typed);
    if (!value) return std::nullopt;
    source.written = source.unit == to ? source.typed : Converted(*value, field, source.unit, to);
    return source;
}

}  // namespace

const std::string* Text(const Calculation& calculation, StressField field) { return TextOf(calculation, field); }
std::string* Text(Calculation& calculation, StressField field) { return TextOf(calculation, field); }

StressConversion Convert(const Calculation& calculation, const TypedTexts& typed, StressUnit to) {
    StressConversion conversion{calculation, StillShown(typed, calculation)};
    conversion.calculation.unit = to;
    const auto convert = [&](StressField field) {
        std::optional<TypedText> converted = ConvertedField(calculation, conversion.typed, field, to);
        if (!converted) return;
        *Text(conversion.calculation, field) = converted->written;
        conversion.typed[field] = std::move(*converted);
    };
    for (const StressField field : Fields) convert(field);
    for (const StressField field : OptionalFields) convert(field);
    return conversion;
}

LimitTexts MaterialIn(const Calculation& calculation, const TypedTexts& typed, StressUnit to) {
    Calculation converted = calculation;
    const TypedTexts shown = StillShown(typed, calculation);
    for (const StressField field :
         {StressField::AllowableTension, StressField::AllowableCompression, StressField::YoungModulus}) {
        try {
            if (const std::optional<TypedText> text = ConvertedField(calculation, shown, field, to))
                *Text(converted, field) = text->written;
        } catch (const ArithmeticError&) {
            // Kept as it is: no text in `to` holds it.
        }
    }
    return converted.material;
}

TypedTexts StillShown(const TypedTexts& typed, const Calculation& calculation) {
    TypedTexts shown;
    for (const auto& [field, text] : typed) {
        const std::string* shownText = Text(calculation, field);
        if (shownText != nullptr && *shownText == text.written) shown.emplace(field, text);
    }
    return shown;
}

}  // namespace tensora::UnitConversion
