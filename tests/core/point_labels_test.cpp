#include "core/point_labels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/texts.h"

namespace tensora {
namespace {

constexpr DiagramPointKind AllKinds[] = {
    DiagramPointKind::PlaneX,  DiagramPointKind::PlaneY,  DiagramPointKind::SigmaMax,  DiagramPointKind::SigmaMin,
    DiagramPointKind::Centre,  DiagramPointKind::TauMax,  DiagramPointKind::TauMin,    DiagramPointKind::Pole,
    DiagramPointKind::PlaneX1, DiagramPointKind::PlaneY1, DiagramPointKind::TauAbsMax,
};

// Two markers with one symbol could not be told apart on the diagram, nor in the protocol's table.
TEST(PointLabelsTest, EverySymbolIsItsOwn) {
    std::set<std::string> symbols;
    for (const DiagramPointKind kind : AllKinds) {
        const std::string symbol = PointNames::Symbol(kind);
        EXPECT_FALSE(symbol.empty()) << static_cast<int>(kind);
        EXPECT_TRUE(symbols.insert(symbol).second) << symbol;
    }
}

std::string English(const char* context, const char* source) {
    return std::string(context) == "DiagramPoints" && std::string(source) == "τmax абс" ? "τmax abs" : source;
}

// The letters and the stresses' names read alike in every language; "абс" is a Russian word.
TEST(PointLabelsTest, OnlyTheAbsoluteMaximumShearIsTranslated) {
    Texts::SetTranslator(&English);
    const std::string tauAbsMax = PointNames::Symbol(DiagramPointKind::TauAbsMax);
    const std::string pole = PointNames::Symbol(DiagramPointKind::Pole);
    Texts::SetTranslator(nullptr);
    EXPECT_EQ(tauAbsMax, "τmax abs");
    EXPECT_EQ(pole, "P");
    EXPECT_EQ(PointNames::Symbol(DiagramPointKind::TauAbsMax), "τmax абс");
}

}  // namespace
}  // namespace tensora
