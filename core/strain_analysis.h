#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/calculation_file.h"
#include "core/spatial_analysis.h"
#include "core/strain_state.h"

namespace tensora {

// The spatial window's fields of strains and of the material, in the order the window shows them.
enum class StrainField { EpsX, EpsY, EpsZ, GammaXY, GammaYZ, GammaZX, YoungModulus, PoissonRatio };

// The strains of the spatial state (dimensionless), the stresses' by Hooke's law or those given, with the energy.
struct StrainAnalysis {
    ElasticConstants material;
    StrainTensor strain;
    // ε1 ≥ ε2 ≥ ε3, along σ1, σ2, σ3: an isotropic material's principal strains share the stresses' directions.
    std::array<double, 3> principal{};
    StrainEnergy energy;
};

// The spatial state and its strains: given by the stresses (the spatial fields) or by the strains (the strains'
// fields, the stresses following by Hooke's law). A field that does not read names itself; without the material
// the spatial state still stands, with no strains.
struct StrainReading {
    SpatialReading spatial;
    std::optional<StrainAnalysis> strains;
    std::vector<StrainField> badFields;
    std::string message;
};

namespace StrainAnalyses {

// "εx", "γxy", "E", "μ".
std::string FieldName(StrainField field);
// E as the calculation holds it (or 200 000 МПа in the unit) and μ within 0 … 0.5, as the windows accept them; the
// strains' texts in µε.
StrainReading Read(const SpatialTexts& spatial, const StrainTexts& strain, const LimitTexts& material, StressUnit unit);

}  // namespace StrainAnalyses
}  // namespace tensora
