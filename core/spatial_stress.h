#pragma once

#include <array>

namespace tensora {

// The stress tensor at a point. Shear components in the tensor convention: tauXY is the stress on the face whose
// outward normal is +x, acting along +y; it equals the stress on the +y face along +x (τxy = τyx).
struct StressTensor {
    double sigmaX = 0, sigmaY = 0, sigmaZ = 0, tauXY = 0, tauYZ = 0, tauZX = 0;
};
using Direction = std::array<double, 3>;  // direction cosines l, m, n

struct SpatialStressResult {
    double i1 = 0, i2 = 0, i3 = 0;          // the invariants
    std::array<double, 3> principal{};      // σ1 ≥ σ2 ≥ σ3
    std::array<Direction, 3> directions{};  // unit, mutually orthogonal, right-handed; directions[k] is principal[k]'s
    double tauMax = 0;                      // (σ1 − σ3) / 2
    double octahedralNormal = 0, octahedralShear = 0;
};

// I1 = σx + σy + σz; I2 = σxσy + σyσz + σzσx − τxy² − τyz² − τzx²; I3 = det T; the principal stresses and their
// directions as the eigenpairs of T (so that they hold near repeated roots, where the cubic's trigonometric
// solution loses half its digits); σокт = I1 / 3; τокт = ⅓√((σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²).
// Throws ArithmeticError for a component that is not finite, a step that overflows or a result that is not finite.
SpatialStressResult SolveSpatialStress(const StressTensor& tensor);

struct PlaneTraction {
    Direction normal{};                        // the given normal, made unit
    std::array<double, 3> traction{};          // the stress vector p on the plane
    double normalStress = 0, shearStress = 0;  // σν and τν ≥ 0
};

// p = T·n, σν = p·n, τν = |p − σν n| (not √(p² − σν²), which loses digits near a principal plane). Throws
// InputError for a zero normal and ArithmeticError where a step overflows or a value is not finite.
PlaneTraction StressOnPlane(const StressTensor& tensor, const Direction& normal);

}  // namespace tensora
