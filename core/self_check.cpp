/*
 * Checks a student's own answers to a plane stress problem. Read turns the four typed texts into a
 * solved state and a ProblemVariant; Judge then compares the typed answers with that variant, and
 * Score counts the verdicts. AnswerColumns fixes the order shared by the answers and the verdicts,
 * so labels must be taken in that order too.
 */
#include "core/self_check.h"

#include <variant>

#include "core/errors.h"
#include "core/field_reading.h"
#include "core/number_text.h"
#include "core/problem_key_text.h"
#include "core/stress_units.h"
#include "core/texts.h"

namespace tensora::SelfCheck {

std::string FieldName(SelfCheckField field) {
    switch (field) {
    case SelfCheckField::SigmaX: return "σx";
    case SelfCheckField::SigmaY: return "σy";
    case SelfCheckField::TauYX: return "τyx";
    case SelfCheckField::Alfa: return "α";
    }
    return {};
}

std::vector<std::size_t> AnswerColumns() {
    const std::vector<ProblemColumn>& columns = ProblemSets::Columns(ProblemKind::Plane);
    std::vector<std::size_t> answers;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].answer) answers.push_back(i);
    }
    return answers;
}

std::string AnswerLabel(std::size_t column) {
    // The index is not checked: it must come from AnswerColumns or otherwise lie within the plane
    // columns.
    const ProblemColumn& answer = ProblemSets::Columns(ProblemKind::Plane)[column];
    const std::string unit = answer.quantity == Quantity::Angle ? "°" : StressUnits::Symbol(StressUnit::MPa);
    return ProblemKeyText::Symbol(answer) + ", " + unit;
}

SelfCheckReading Read(const std::array<std::string, FieldCount>& texts) {
    SelfCheckReading reading;
    std::array<double, FieldCount> values{};
    for (std::size_t i = 0; i < FieldCount; ++i) {
        // The texts, the values and the enum share one order, so the index names the field and
        // later its place in StressInput.
        const auto field = static_cast<SelfCheckField>(i);
        const std::variant<double, std::string> value = FieldReading::Number(texts[i], FieldName(field));
        if (const auto* problem = std::get_if<std::string>(&value)) {
            reading.badField = field;
            reading.message = *problem;
            return reading;
        }
        values[i] = std::get<double>(value);
    }
    const StressInput input{values[0], values[1], values[2], values[3]};
    try {
        reading.outcome = StressSolver::Solve(input);
        // Returns before a variant is made, so the caller must test `variant` and not take a
        // present outcome as proof of one.
        if (reading.outcome->degenerate) {
            reading.message =
                TENSORA_TR("SelfCheck", "Круг Мора вырождается в точку: у этих данных нет ответов варианта");
            return reading;
        }
        reading.variant = VariantOf(input, reading.outcome->result);
    } catch (const ArithmeticError&) {
        // Solve may have succeeded and VariantOf thrown; without the reset an outcome would remain
        // beside the message that nothing could be computed.
        reading.outcome.reset();
        reading.message =
            TENSORA_TR("SelfCheck", "Напряжённое состояние не вычисляется: числа выходят за пределы представимых");
    }
    return reading;
}

ProblemVariant VariantOf(const StressInput& input, const StressResult& r) {
    return {0, ProblemSets::PlaneValues(input, r)};
}

std::vector<Verdict> Judge(const ProblemVariant& variant, const std::vector<std::string>& answers, char32_t separator) {
    const std::vector<std::size_t> columns = AnswerColumns();
    std::vector<Verdict> verdicts;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // A list that is too short counts as empty texts for the rest, and surplus answers are
        // ignored. With 8 columns and 5 answers, the last three are judged as empty.
        const std::string& answer = i < answers.size() ? answers[i] : std::string();
        // The two indices differ: i counts answers, while columns[i] is the place among all the
        // plane columns, data included.
        verdicts.push_back(AnswerCheck::Judge(ProblemKind::Plane, variant, columns[i], answer, separator));
    }
    return verdicts;
}

std::string VerdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Right: return TENSORA_TR("SelfCheck", "верно");
    case Verdict::Wrong: return TENSORA_TR("SelfCheck", "неверно");
    case Verdict::Missing: return TENSORA_TR("SelfCheck", "нет ответа");
    }
    return {};
}

std::string Score(const std::vector<Verdict>& verdicts) {
    std::int64_t right = 0;
    // Missing answers stay in the total, so they lower the score just as wrong ones do.
    for (const Verdict verdict : verdicts) right += verdict == Verdict::Right ? 1 : 0;
    return Texts::Fill(
        TENSORA_TR("SelfCheck", "Верно %1 из %2"),
        {NumberText::WriteInteger(right), NumberText::WriteInteger(static_cast<std::int64_t>(verdicts.size()))});
}

}  // namespace tensora::SelfCheck
