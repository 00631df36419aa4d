#include "core/problem_sheet_text.h"

#include <cstddef>

#include "core/problem_key_text.h"
#include "core/texts.h"

namespace tensora::ProblemSheetText {
namespace {

// The columns of a spatial variant: σx σy σz τxy τyz τzx, then the normal's l m n.
enum SpatialColumn : std::size_t { SigmaX, SigmaY, SigmaZ, TauXY, TauYZ, TauZX, L, M, N };

// The spatial data is its tensor, drawn as a matrix, and the plane's normal, which needs no unit.
std::vector<std::string> SpatialGiven(const ProblemVariant& variant) {
    return {Texts::Fill(TENSORA_TR("ProblemSheetText", "Нормаль площадки: (l, m, n) ∥ (%1, %2, %3)"),
                        {ProblemKeyText::Exact(variant.values[L]), ProblemKeyText::Exact(variant.values[M]),
                         ProblemKeyText::Exact(variant.values[N])})};
}

}  // namespace

std::string Task(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::Plane:
        return TENSORA_TR("ProblemSheetText",
                          "Задание: найти главные напряжения и положение главных площадок, экстремальные касательные "
                          "напряжения и их площадки, напряжения на площадках, повёрнутых на угол α; построить круг "
                          "Мора.");
    case ProblemKind::Spatial:
        return TENSORA_TR("ProblemSheetText",
                          "Задание: найти инварианты, главные напряжения и их направления, τmax, октаэдрические "
                          "напряжения и напряжения на площадке (l, m, n).");
    case ProblemKind::Rosette:
        return TENSORA_TR("ProblemSheetText",
                          "Задание: по показаниям розетки найти εx, εy, γxy, главные деформации, их направление и "
                          "главные напряжения.");
    }
    return {};
}

std::string StudentLabel() { return TENSORA_TR("ProblemSheetText", "Фамилия, имя:"); }
std::string GroupLabel() { return TENSORA_TR("ProblemSheetText", "Группа:"); }

Sheet Of(ProblemKind kind, const ProblemVariant& variant) {
    return {Texts::Fill(TENSORA_TR("ProblemSheetText", "Вариант %1"), {NumberText::WriteInteger(variant.number)}),
            kind == ProblemKind::Spatial ? SpatialGiven(variant) : ProblemKeyText::Given(kind, variant), Task(kind)};
}

StressInput PlaneInput(const ProblemVariant& variant) {
    return {variant.values[0], variant.values[1], variant.values[2], variant.values[3]};
}

std::array<std::string, 9> TensorCells(const ProblemVariant& variant) {
    const auto cell = [&variant](SpatialColumn column) { return ProblemKeyText::Exact(variant.values[column]); };
    return {cell(SigmaX), cell(TauXY), cell(TauZX), cell(TauXY), cell(SigmaY),
            cell(TauYZ),  cell(TauZX), cell(TauYZ), cell(SigmaZ)};
}

std::array<double, 3> GaugeAngles(const ProblemVariant& variant) {
    const double second = variant.values[0];
    return {0, second, 2 * second};
}

}  // namespace tensora::ProblemSheetText
