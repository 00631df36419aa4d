#pragma once

#include <array>

#include "core/spatial_stress.h"

namespace tensora {

// Every strain here is dimensionless (770 µε is 770e−6); windows, files and tables use µε and convert at the edge.
// Stresses and E are in one unit, whichever the calculation uses.

// E > 0 and −1 < μ ≤ 0.5; StressFromStrain requires μ < 0.5, PlaneStressFromStrain accepts 0.5.
struct ElasticConstants {
    double youngModulus = 0, poissonRatio = 0;
};
// Engineering shear strains: γxy = 2εxy.
struct StrainTensor {
    double epsX = 0, epsY = 0, epsZ = 0, gammaXY = 0, gammaYZ = 0, gammaZX = 0;
};
// εx = (σx − μ(σy + σz)) / E and so on; γxy = τxy / G, G = E / (2(1 + μ)).
StrainTensor StrainFromStress(const StressTensor& stress, const ElasticConstants& material);
// σx = E / ((1 + μ)(1 − 2μ)) · ((1 − μ)εx + μ(εy + εz)) and so on; τxy = G γxy.
StressTensor StressFromStrain(const StrainTensor& strain, const ElasticConstants& material);

// θ = εx + εy + εz; u = ½σ:ε; its part for the change of volume (1 − 2μ)(σx + σy + σz)²/(6E); the rest for the
// change of shape.
struct StrainEnergy {
    double volumetricStrain = 0, total = 0, volumeChange = 0, shapeChange = 0;
};
StrainEnergy StrainEnergyOf(const StressTensor& stress, const ElasticConstants& material);

struct PlaneStrain {
    double epsX = 0, epsY = 0, gammaXY = 0;
};
// Three gauges at angles measured counterclockwise from x; εθ = εx cos²θ + εy sin²θ + γxy sinθ cosθ.
struct RosetteGauges {
    std::array<double, 3> anglesDeg{};
    std::array<double, 3> strains{};
};
// The three equations solved by Cramer's rule.
PlaneStrain ReduceRosette(const RosetteGauges& gauges);

// eps1 ≥ eps2 in the plane; gammaMax = eps1 − eps2; angleDeg: the direction of eps1 from x, counterclockwise, in
// (−90, 90].
struct PrincipalStrains {
    double eps1 = 0, eps2 = 0, gammaMax = 0, angleDeg = 0;
};
PrincipalStrains PrincipalStrainsOf(const PlaneStrain& strain);

// The plane stress (σz = τyz = τzx = 0) of a measured plane strain: σx = E / (1 − μ²) · (εx + μεy), τxy = G γxy.
StressTensor PlaneStressFromStrain(const PlaneStrain& strain, const ElasticConstants& material);

// Refusals throw InputError: E ≤ 0; μ outside its range; two gauges within 1° of each other modulo 180°; and
// ArithmeticError for a value that is not finite or a step that overflows.

}  // namespace tensora
