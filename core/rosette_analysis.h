#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/calculation_file.h"
#include "core/strain_state.h"
#include "core/stress_units.h"

namespace tensora {

// The rosette window's fields, in the order it shows them: the three gauges' angles, their readings, E and μ.
enum class RosetteField { AngleA, AngleB, AngleC, ReadingA, ReadingB, ReadingC, YoungModulus, PoissonRatio };

// A rosette's readings reduced to the plane strain and the plane stress it gives. The strains are in µε as the
// user reads them (the reduction and the principal strains are linear in them); E and the stresses in the
// calculation's unit.
struct RosetteAnalysis {
    ElasticConstants material;
    RosetteGauges gauges;
    PlaneStrain strain;
    PrincipalStrains principal;
    // σz = τyz = τzx = 0.
    StressTensor stress;
    // σ1 ≥ σ2 in the plane; σ1's direction from x, counterclockwise, in (−90°, 90°]: ε1's, as the material is
    // isotropic.
    double sigma1 = 0, sigma2 = 0, sigmaAngleDeg = 0;
};

// The analysis the texts give, or the fields that give none and what is wrong: a text that is no number, E ≤ 0, μ
// outside 0 … 0.5, two gauges too close in direction (the three angles), or, with no field, arithmetic beyond the
// numbers held.
struct RosetteReading {
    std::optional<RosetteAnalysis> analysis;
    std::vector<RosetteField> badFields;
    std::string message;
};

namespace RosetteAnalyses {

// The gauges are a, b and c: "θa", "εb", "E", "μ", the field's name in the messages.
std::string FieldName(RosetteField field);
// The gauges' names, "a", "b", "c".
std::string GaugeName(std::size_t gauge);
// The angles a rosette of its type has: the type's own, or the texts typed for any three.
std::array<std::string, 3> AngleTexts(const RosetteTexts& rosette);
// The rosette's fields and the material's E (YoungModulusText in `unit`) and μ read with the program's number
// rules, in the fields' order; the first that does not read is named.
RosetteReading Read(const RosetteTexts& rosette, const LimitTexts& material, StressUnit unit);

}  // namespace RosetteAnalyses
}  // namespace tensora
