/*
 * Writes numbers as pieces of formula text, each method formatting through Value and then adding
 * parentheses, a unit or a degree sign as the number's place requires.
 */
#include "core/formula_text.h"

#include "core/checked_math.h"

namespace tensora {

bool FormulaText::StandsAlone(const std::string& text) {
    return !text.starts_with('-') && text.find('E') == std::string::npos;
}

std::string FormulaText::Value(long double value) const { return NumberText::WriteGeneral(value, settings); }

std::string FormulaText::Stress(long double value) const {
    return unit.empty() ? Value(value) : Value(value) + " " + unit;
}

std::string FormulaText::Operand(long double value) const {
    const std::string text = Value(value);
    // Only the sign matters here: an exponent stays bare, unlike in Squared and Trig.
    return text.starts_with('-') ? "(" + text + ")" : text;
}

std::string FormulaText::Squared(long double value) const {
    const std::string text = Value(value);
    return (StandsAlone(text) ? text : "(" + text + ")") + "²";
}

std::string FormulaText::Trig(std::string_view function, long double angleDeg) const {
    const std::string text = Value(angleDeg);
    if (!StandsAlone(text)) return std::string(function) + "(" + text + "°)";
    // A name ending in "²" is already set off from the digits and takes no space.
    return std::string(function) + (function.ends_with("²") ? "" : " ") + text + "°";
}

std::string FormulaText::AnglePair(std::string_view name, double angleDeg) const {
    // The subtraction uses the unrounded angle, so the second number can differ slightly from the
    // printed first minus 90.
    return Value(angleDeg) + "°;  " + std::string(name) + " − 90° = " + Value(Checked::Subtract(angleDeg, 90)) + "°";
}

}  // namespace tensora
