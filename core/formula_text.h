#pragma once

#include <string>
#include <string_view>

#include "core/number_text.h"

namespace tensora {

// The numbers of the solution's formulas in the report's format, placed so that their own '-' (the formulas'
// operator minus is U+2212) or an exponent cannot be read as part of the formula; a stress result is followed by
// its unit.
struct FormulaText {
    DisplaySettings settings;
    // Written after stress results; empty writes none.
    std::string unit;

    // A number squared or under a function stands alone only without a sign or an exponent.
    static bool StandsAlone(const std::string& text);

    std::string Value(long double value) const;
    // "190 МПа".
    std::string Stress(long double value) const;
    // After an operator a negative number goes in parentheses: "80 − (-40)".
    std::string Operand(long double value) const;
    // "110²", "(-110)²", "(1,798E308)²".
    std::string Squared(long double value) const;
    // "sin 60°", "cos²30°", "sin(-60°)".
    std::string Trig(std::string_view function, long double angleDeg) const;
    // "-23,74°;  αSM − 90° = -113,7°": the angle of a pair of planes, then the other as the report forms it.
    std::string AnglePair(std::string_view name, double angleDeg) const;
};

}  // namespace tensora
