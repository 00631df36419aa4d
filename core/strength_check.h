#pragma once

#include <array>

#include "core/stress_solver.h"

namespace tensora {

// The entries of the material: [σр], [σс], μ. The window accepts only [σр], [σс] > 0 and 0 ≤ μ ≤ 0.5.
struct MaterialLimits {
    double allowableTension = 0, allowableCompression = 0, poissonRatio = 0;
};

enum class StrengthTheory {
    MaxNormalStress,   // I:   σ1 against [σр] or −σ3 against [σс], whichever is nearer its limit
    MaxLinearStrain,   // II:  σ1 − μ(σ2 + σ3)
    MaxShearStress,    // III: σ1 − σ3
    DistortionEnergy,  // IV:  √(½[(σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²])
    Mohr,              // σ1 − kσ3, k = [σр] / [σс]
};

// allowableStress is the [σ] the theory holds σэкв against; utilisation = σэкв / [σ]; holds when it is at most 1.
// safetyFactor n = [σ] / σэкв: the factor the state may grow by before it meets the theory's limit; +∞ where σэкв is
// not above 0 (the state's ray never reaches the limit) or where [σ] / σэкв lies beyond the doubles.
struct TheoryVerdict {
    StrengthTheory theory{};
    double equivalentStress = 0;
    double allowableStress = 0;
    double utilisation = 0;
    double safetyFactor = 0;
    bool holds = false;
    // Theory I holds −σ3 against [σс] when compression is nearer its limit.
    bool againstCompression = false;
};

// σ1 ≥ σ2 ≥ σ3 are SigmaMax, SigmaMin and the zero stress normal to the plane in algebraic order;
// tauAbsMax = (σ1 − σ3) / 2.
struct PrincipalStresses {
    double sigma1 = 0, sigma2 = 0, sigma3 = 0, tauAbsMax = 0;
};

// Reads only SigmaMax and SigmaMin, as the check does, so that the diagram's largest circle is the one the
// check reports. Throws ArithmeticError where tauAbsMax cannot be held.
PrincipalStresses OrderPrincipalStresses(const StressResult& result);

// sigma1 … tauAbsMax as OrderPrincipalStresses gives them.
struct StrengthCheck {
    double sigma1 = 0, sigma2 = 0, sigma3 = 0, tauAbsMax = 0;
    std::array<TheoryVerdict, 5> verdicts{};  // in the order of StrengthTheory
};

// Reads only SigmaMax and SigmaMin, so a degenerate outcome of the solver is checked as it is.
// Throws ArithmeticError (the program's three messages) where a step overflows or is undefined.
StrengthCheck CheckStrength(const StressResult& result, const MaterialLimits& limits);

// The check of a spatial state's three principal stresses, in any order: ordered σ1 ≥ σ2 ≥ σ3, then the five
// theories exactly as CheckStrength computes them. Throws ArithmeticError as it does.
StrengthCheck CheckPrincipalStrength(double first, double second, double third, const MaterialLimits& limits);

}  // namespace tensora
