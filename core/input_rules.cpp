#include "core/input_rules.h"

#include "core/number_text.h"

namespace tensora::InputRules {

// Text typed from left to right stays an optional leading "-", digits and at most one decimal
// separator. The selection and the caret play no part: a second separator is dropped even when
// it would replace the first.
bool AdmitKey(char32_t key, std::string_view text) {
    constexpr char32_t Backspace = 8, CarriageReturn = 13;
    if ((key >= U'0' && key <= U'9') || key == Backspace || key == CarriageReturn) return true;
    if (key == NumberText::DecimalSeparator()) {
        return text.find(NumberText::DecimalSeparatorText()) == std::string_view::npos;
    }
    if (key == U'-') return text.empty();
    return false;
}

// The empty text and the lone "-" are the only typed texts that do not parse.
bool ShouldRedraw(std::string_view text) { return !text.empty() && text != "-"; }

}  // namespace tensora::InputRules
