#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/calculation_file.h"
#include "core/spatial_stress.h"

namespace tensora {

// The spatial state's fields, in the order the window shows them.
enum class SpatialField { SigmaX, SigmaY, SigmaZ, TauXY, TauYZ, TauZX, NormalL, NormalM, NormalN };

// The spatial state solved from its texts, with what the window, the steps and the protocol write besides the
// solve's own values.
struct SpatialAnalysis {
    StressTensor tensor;
    // The normal as typed, before it is made unit.
    Direction givenNormal{};
    SpatialStressResult result;
    PlaneTraction plane;
    // σi = √(½((σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²)).
    double stressIntensity = 0;
    // The other two extreme shears, (σ1 − σ2) / 2 and (σ2 − σ3) / 2.
    double shear12 = 0, shear23 = 0;
    // σ1 = σ2 and σ2 = σ3 within 1e−11 × the tensor's Frobenius norm: their directions are then any in a plane.
    bool firstTwoEqual = false, lastTwoEqual = false;
};

// The analysis the texts give, or the fields that give none and what is wrong: a text that is no number, a zero
// normal (its three fields), or, with no field, arithmetic beyond the numbers held.
struct SpatialReading {
    std::optional<SpatialAnalysis> analysis;
    std::vector<SpatialField> badFields;
    std::string message;
};

namespace SpatialAnalyses {

// "σx", "l" and so on: the field's name in the messages.
std::string FieldName(SpatialField field);
// The fields read with the program's number rules, in their order; the first that does not read is named.
SpatialReading Read(const SpatialTexts& texts);
// The same of a tensor given otherwise (by the strains): only the normal's fields are read.
SpatialReading Read(const SpatialTexts& texts, const std::optional<StressTensor>& given);
// The plane state's texts as a spatial state, the normal kept: σx and σy copied, τxy the τyx text with its leading
// "-" added or removed (τxy = −τyx, which puts σ1's direction at the plane state's αSM), σz, τyz and τzx "0".
SpatialTexts FromPlaneState(const InputTexts& plane, const std::array<std::string, 3>& normal);
// The two principal stresses count as equal within 1e−11 × the tensor's Frobenius norm.
bool PrincipalEqual(const StressTensor& tensor, double a, double b);

}  // namespace SpatialAnalyses
}  // namespace tensora
