#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/answer_check.h"
#include "core/problem_sets.h"
#include "core/stress_solver.h"

namespace tensora {

// The data of a plane variant as a student types them to check their own answers.
enum class SelfCheckField { SigmaX, SigmaY, TauYX, Alfa };

// What the typed data give: the variant with its answers as a problem set computes them and the solve its steps are
// written from; or, without a variant, the field that does not read or the state that has no answers, said in
// `message`. A degenerate state keeps its solve, whose steps say why it has no answers.
struct SelfCheckReading {
    std::optional<ProblemVariant> variant;
    std::optional<SolveOutcome> outcome;
    std::optional<SelfCheckField> badField;
    std::string message;
};

namespace SelfCheck {

inline constexpr std::size_t FieldCount = 4;

// "σx", "σy", "τyx", "α": the field's name in the messages.
std::string FieldName(SelfCheckField field);
// The answer columns of a plane variant, as indices into ProblemSets::Columns(ProblemKind::Plane).
std::vector<std::size_t> AnswerColumns();
// The course's symbol of an answer column and its unit: "σmax, МПа", "αSM, °".
std::string AnswerLabel(std::size_t column);

// The fields (in the order of SelfCheckField) read with the program's number rules, the first that does not read
// named, and the state solved.
SelfCheckReading Read(const std::array<std::string, FieldCount>& texts);
// The variant of the data with the answers in the plane columns' order, the number 0: a variant of no set.
ProblemVariant VariantOf(const StressInput& input, const StressResult& result);

// A verdict per answer column, the answers typed in the columns' order and read with the separator.
std::vector<Verdict> Judge(const ProblemVariant& variant, const std::vector<std::string>& answers, char32_t separator);
// "верно", "неверно", "нет ответа".
std::string VerdictText(Verdict verdict);
// "Верно 5 из 8".
std::string Score(const std::vector<Verdict>& verdicts);

}  // namespace SelfCheck
}  // namespace tensora
