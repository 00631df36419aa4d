/*
 * Turns a field's text into a double or into a message that names the field and the fault. Parsing
 * comes first; a text the parser rejects is then tested for a number out of range, next for the
 * other decimal separator, and whatever remains is reported as not a number.
 */
#include "core/field_reading.h"

#include <cfloat>
#include <cmath>

#include "core/checked_math.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/texts.h"

namespace tensora::FieldReading {
namespace {

// The decimal separator the locale does not use, which a user may type out of habit.
std::string OtherSeparator() { return NumberText::DecimalSeparator() == U'.' ? "," : "."; }

// Whether the text reads as a decimal once written with the locale's separator in place of the other one.
bool WrittenWithOtherSeparator(const std::string& text) {
    const std::string other = OtherSeparator();
    const std::size_t at = text.find(other);
    if (at == std::string::npos) return false;
    std::string mended = text;
    // Only the first occurrence is replaced: where the locale uses a comma, "1.5" becomes "1,5",
    // while "1.2.3" keeps its second point.
    mended.replace(at, other.size(), NumberText::DecimalSeparatorText());
    try {
        NumberText::ParseDecimal(mended);
        return true;
    } catch (const ConversionError&) {
        // A mended text that is out of range still counts, so its separator is reported.
        return NumberText::OutOfRange(mended).has_value();
    }
}

}  // namespace

std::variant<double, std::string> Number(const std::string& text, const std::string& name) {
    const auto tooLarge = [&name] {
        return Texts::Fill(TENSORA_TR("FieldReading", "%1: число слишком велико"), {name});
    };
    const auto tooSmall = [&name] { return Texts::Fill(TENSORA_TR("FieldReading", "%1: число слишком мало"), {name}); };
    try {
        const double value = Checked::StoreDouble(NumberText::ParseDecimal(text));
        // An exact zero passes; fabs applies the limit to negative values too.
        if (value != 0 && std::fabs(value) < DBL_MIN) return tooSmall();
        return value;
    } catch (const ConversionError&) {
    } catch (const ArithmeticError&) {
        return tooLarge();
    }
    // Reached only after a ConversionError, as every other path has returned.
    if (const std::optional<NumberText::Range> range = NumberText::OutOfRange(text)) {
        return *range == NumberText::Range::TooLarge ? tooLarge() : tooSmall();
    }
    if (WrittenWithOtherSeparator(text)) {
        return Texts::Fill(TENSORA_TR("FieldReading", "%1: десятичный разделитель здесь «%2», а не «%3»"),
                           {name, NumberText::DecimalSeparatorText(), OtherSeparator()});
    }
    return Texts::Fill(TENSORA_TR("FieldReading", "%1: не число"), {name});
}

}  // namespace tensora::FieldReading
