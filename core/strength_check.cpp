#include "core/strength_check.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/checked_math.h"
#include "core/checked_number.h"

namespace tensora {
namespace {

using Checked::Number;
using Checked::Sqrt;
using Checked::StoreDouble;

// A state far below its limit (σэкв = 1E-320) gives a factor beyond the doubles: as far from the limit as none.
double SafetyFactor(double allowable, double equivalent) {
    if (!(equivalent > 0)) return std::numeric_limits<double>::infinity();
    const Number factor = Number(allowable) / equivalent;
    if (factor.Value() > std::numeric_limits<double>::max()) return std::numeric_limits<double>::infinity();
    return StoreDouble(factor);
}

// The utilisation is formed from the stored σэкв, so that a row's three numbers agree with one another:
// σэкв equal to [σ] gives exactly 1, and holds.
TheoryVerdict Verdict(StrengthTheory theory, Number equivalent, double allowable) {
    TheoryVerdict verdict;
    verdict.theory = theory;
    verdict.equivalentStress = StoreDouble(equivalent);
    verdict.allowableStress = allowable;
    verdict.utilisation = StoreDouble(Number(verdict.equivalentStress) / allowable);
    verdict.holds = verdict.utilisation <= 1;
    verdict.safetyFactor = SafetyFactor(allowable, verdict.equivalentStress);
    return verdict;
}

// Tension and compression are each held against their own limit; the row shows the one nearer to it,
// tension on a tie. The tension ratio is a step of its own, so that it raises its message first.
TheoryVerdict MaxNormalStress(double sigma1, double sigma3, const MaterialLimits& limits) {
    const Number tensionRatio = Number(sigma1) / limits.allowableTension;
    const Number compressionRatio = -Number(sigma3) / limits.allowableCompression;
    if (tensionRatio.Value() >= compressionRatio.Value()) {
        return Verdict(StrengthTheory::MaxNormalStress, sigma1, limits.allowableTension);
    }
    TheoryVerdict verdict = Verdict(StrengthTheory::MaxNormalStress, -Number(sigma3), limits.allowableCompression);
    verdict.againstCompression = true;
    return verdict;
}

// The differences are taken of the stresses divided by the largest magnitude, so the squares are at most 4
// and only the final store can overflow, whatever the range of the extended type: σэкв itself never exceeds
// σ1 − σ3.
Number DistortionEnergy(double sigma1, double sigma2, double sigma3) {
    const double largest = std::max({std::fabs(sigma1), std::fabs(sigma2), std::fabs(sigma3)});
    if (largest == 0) return 0;  // no stress, and nothing to divide by
    const Number a = Number(sigma1) / largest;
    const Number b = Number(sigma2) / largest;
    const Number c = Number(sigma3) / largest;
    const Number ab = a - b;
    const Number bc = b - c;
    const Number ca = c - a;
    return Sqrt((ab * ab + bc * bc + ca * ca) * 0.5L) * largest;
}

}  // namespace

PrincipalStresses OrderPrincipalStresses(const StressResult& result) {
    // The stress normal to the plane is zero and takes its place among the principal stresses: with both
    // in-plane stresses of one sign it is σ1 or σ3.
    std::array<double, 3> principal{result.SigmaMax, result.SigmaMin, 0.0};
    std::ranges::sort(principal, std::greater<>());

    PrincipalStresses stresses;
    stresses.sigma1 = principal[0];
    stresses.sigma2 = principal[1];
    stresses.sigma3 = principal[2];
    stresses.tauAbsMax = StoreDouble((Number(stresses.sigma1) - stresses.sigma3) * 0.5L);
    return stresses;
}

namespace {

// The principal stresses come from the solver as doubles. Every formula is evaluated in extended precision
// from those doubles and stored as a double, as the solver stores its results, so that the same entries
// always give the same numbers. Sums and products of doubles stay far inside the extended range: the stores
// raise the overflows and the divisions by the limits a zero limit, in the order of the statements.
StrengthCheck CheckOrdered(const PrincipalStresses& principal, const MaterialLimits& limits) {
    StrengthCheck check;
    check.sigma1 = principal.sigma1;
    check.sigma2 = principal.sigma2;
    check.sigma3 = principal.sigma3;
    check.tauAbsMax = principal.tauAbsMax;
    const Number sigma1 = check.sigma1;
    const Number sigma2 = check.sigma2;
    const Number sigma3 = check.sigma3;

    const double tension = limits.allowableTension;
    check.verdicts[0] = MaxNormalStress(check.sigma1, check.sigma3, limits);
    check.verdicts[1] =
        Verdict(StrengthTheory::MaxLinearStrain, sigma1 - Number(limits.poissonRatio) * (sigma2 + sigma3), tension);
    check.verdicts[2] = Verdict(StrengthTheory::MaxShearStress, sigma1 - sigma3, tension);
    check.verdicts[3] =
        Verdict(StrengthTheory::DistortionEnergy, DistortionEnergy(check.sigma1, check.sigma2, check.sigma3), tension);
    const Number k = Number(tension) / limits.allowableCompression;
    check.verdicts[4] = Verdict(StrengthTheory::Mohr, sigma1 - k * sigma3, tension);
    return check;
}

}  // namespace

StrengthCheck CheckStrength(const StressResult& result, const MaterialLimits& limits) {
    return CheckOrdered(OrderPrincipalStresses(result), limits);
}

StrengthCheck CheckPrincipalStrength(double first, double second, double third, const MaterialLimits& limits) {
    std::array<double, 3> principal{first, second, third};
    std::ranges::sort(principal, std::greater<>());
    const PrincipalStresses ordered{principal[0], principal[1], principal[2],
                                    StoreDouble((Number(principal[0]) - principal[2]) * 0.5L)};
    return CheckOrdered(ordered, limits);
}

}  // namespace tensora
