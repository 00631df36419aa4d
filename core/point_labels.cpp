/*
 * Names each marker by one switch over its kind; only τmax абс passes through the translation
 * macro, as it alone holds a word, while the other symbols read the same in every language.
 */
#include "core/point_labels.h"

#include "core/texts.h"

namespace tensora::PointNames {

std::string Symbol(DiagramPointKind kind) {
    switch (kind) {
    case DiagramPointKind::PlaneX: return "X";
    case DiagramPointKind::PlaneY: return "Y";
    case DiagramPointKind::SigmaMax: return "σmax";
    case DiagramPointKind::SigmaMin: return "σmin";
    case DiagramPointKind::Centre: return "σ0";
    case DiagramPointKind::TauMax: return "τmax";
    case DiagramPointKind::TauMin: return "τmin";
    case DiagramPointKind::Pole: return "P";
    case DiagramPointKind::PlaneX1: return "X1";
    case DiagramPointKind::PlaneY1: return "Y1";
    case DiagramPointKind::TauAbsMax: return TENSORA_TR("DiagramPoints", "τmax абс");
    case DiagramPointKind::PointCircle: return "σmax = σmin";
    }
    // Only a value outside the enumerators comes here.
    return {};
}

}  // namespace tensora::PointNames
