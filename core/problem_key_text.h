#pragma once

#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/problem_sets.h"

// The key of a problem set as a teacher reads it on paper: per variant its data beside its answers, each value
// named by the course's symbol and followed by its unit, in the display settings' digits.
namespace tensora::ProblemKeyText {

struct VariantLines {
    std::string title;    // "Вариант 3"
    std::string data;     // "Дано: σx = -150 МПа;  σy = 130 МПа;  …"
    std::string answers;  // "Ответы: σmax = 181 МПа;  …"
};

// The course's symbol of a column: "σmax", "τокт", "θ1".
std::string Symbol(const ProblemColumn& column);
// "Ключ: плоское напряжённое состояние, 30 вариантов".
std::string Title(const ProblemKey& key);
// A given value exactly, with the decimal separator: "0,33", "70000".
std::string Exact(double value);
// A variant's data as its sheet and its key give them, exactly: "σx = -150 МПа", "μ = 0,33".
std::vector<std::string> Given(ProblemKind kind, const ProblemVariant& variant);
std::vector<VariantLines> Lines(const ProblemKey& key, const DisplaySettings& settings);

}  // namespace tensora::ProblemKeyText
