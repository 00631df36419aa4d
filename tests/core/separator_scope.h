#pragma once

#include "core/number_text.h"

namespace tensora {

// Sets the decimal separator for one test and restores the previous one on exit.
class SeparatorScope {
public:
    explicit SeparatorScope(char32_t separator) : m_previous(NumberText::DecimalSeparator()) {
        NumberText::SetDecimalSeparator(separator);
    }
    ~SeparatorScope() { NumberText::SetDecimalSeparator(m_previous); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    char32_t m_previous;
};

}  // namespace tensora
