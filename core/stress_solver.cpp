#include "core/stress_solver.h"

#include "core/checked_math.h"
#include "core/checked_number.h"

namespace tensora::StressSolver {
namespace {

using Checked::ArcTan;
using Checked::Cos;
using Checked::Degrees;
using Checked::Number;
using Checked::Sin;
using Checked::Sqrt;
using Checked::StoreDouble;

// AlfaSM = arctan(-tauYX / (SigmaMax - sigmaY)) * 180 / pi, from the stored SigmaMax.
// A zero divisor (tauYX = 0 with sigmaX < sigmaY, or a tauYX too small to move the stored SigmaMax off
// sigmaY) takes the limit of the formula instead of faulting: the plane of SigmaMax is then the Y plane.
double PrincipalAngleDeg(double sigmaMax, double sigmaY, double tauYX) {
    const Number divisor = Number(sigmaMax) - sigmaY;
    if (divisor.Value() == 0) return tauYX > 0 ? -90.0 : 90.0;
    return StoreDouble(Degrees(ArcTan(-Number(tauYX) / divisor)));
}

}  // namespace

// With H = ((sigmaX - sigmaY) * 0.5)^2 and tau = tauYX:
//   SigmaMax, SigmaMin = (sigmaX + sigmaY) * 0.5 +- sqrt(tau^2 + H);  R = TauMax = -TauMin = sqrt(H + tau^2)
// and on the planes turned by Alfa:
//   SigmaX1 = cos^2(Alfa) sigmaX + sin^2(Alfa) sigmaY - sin(2 Alfa) tau
//   SigmaY1 = sin^2(Alfa) sigmaX + cos^2(Alfa) sigmaY + sin(2 Alfa) tau
//   TauY1X1 = sin(2 Alfa) (sigmaX - sigmaY) * 0.5 + cos(2 Alfa) tau
//   TauX1Y1 = sin(2 Alfa) (sigmaX - sigmaY) * (-0.5) - cos(2 Alfa) tau
// Each formula is evaluated left to right in extended precision and stored as a double; later steps read
// the stored values. Only the stores can fault: sums, products and squares of doubles stay far inside
// the extended range. So the unspecified order of an operator's operands never decides which message
// comes first; the stores raise theirs in the order of the statements.
SolveOutcome Solve(const StressInput& input) {
    const Number sigmaX = input.sigmaX;
    const Number sigmaY = input.sigmaY;
    const Number tau = input.tauYX;

    SolveOutcome outcome;
    StressResult& r = outcome.result;
    r.SigmaX = input.sigmaX;
    r.SigmaY = input.sigmaY;
    r.TauYX = input.tauYX;
    r.TauXY = -input.tauYX;
    r.Alfa = StoreDouble(Number(input.alfaDeg) * Checked::Pi / 180);

    const Number halfDifference = (sigmaX - sigmaY) * 0.5L;
    const Number h = halfDifference * halfDifference;
    const Number tauSquared = tau * tau;
    r.SigmaMax = StoreDouble(Sqrt(tauSquared + h) + (sigmaX + sigmaY) * 0.5L);
    r.SigmaMin = StoreDouble((sigmaX + sigmaY) * 0.5L - Sqrt(tauSquared + h));
    const double sigma0 = StoreDouble((sigmaX + sigmaY) * 0.5L);

    // The circle is a point when the stored extremes do not differ from the centre; the degenerate
    // outcome carries only what was formed before this test, the centre not among it.
    if (r.SigmaMax == r.SigmaMin && r.SigmaMax == sigma0) {
        outcome.degenerate = true;
        return outcome;
    }
    r.Sigma0 = sigma0;

    r.AlfaSM = PrincipalAngleDeg(r.SigmaMax, input.sigmaY, input.tauYX);
    r.AlfaTM = StoreDouble(Number(r.AlfaSM) + 45);

    const Number radius = Sqrt(h + tauSquared);
    r.TauMax = StoreDouble(radius);
    r.TauMin = StoreDouble(-radius);
    r.R = StoreDouble(radius);

    // The angle field may hold AlfaSM or AlfaTM itself (the actions that turn the planes onto the principal
    // planes or those of the extreme shear write it there). At those angles the formulas below leave a
    // rounding rest, a shear of 1E-15 where there is none, so the planes take what the formulas give there
    // in exact arithmetic: the principal stresses without shear, or the centre with the extreme shears.
    if (input.alfaDeg == r.AlfaSM) {
        r.SigmaX1 = r.SigmaMax;
        r.SigmaY1 = r.SigmaMin;
        r.TauY1X1 = 0;
        r.TauX1Y1 = 0;
        return outcome;
    }
    if (input.alfaDeg == r.AlfaTM) {
        r.SigmaX1 = r.Sigma0;
        r.SigmaY1 = r.Sigma0;
        r.TauY1X1 = r.TauMax;
        r.TauX1Y1 = r.TauMin;
        return outcome;
    }

    const Number alfa = r.Alfa;
    const Number sinAlfa = Sin(alfa);
    const Number cosAlfa = Cos(alfa);
    const Number sinSquared = sinAlfa * sinAlfa;
    const Number cosSquared = cosAlfa * cosAlfa;
    const Number sinDouble = Sin(2 * alfa);
    const Number cosDouble = Cos(2 * alfa);

    r.SigmaX1 = StoreDouble(cosSquared * sigmaX + sinSquared * sigmaY - sinDouble * tau);
    r.SigmaY1 = StoreDouble(sinSquared * sigmaX + cosSquared * sigmaY + sinDouble * tau);
    r.TauY1X1 = StoreDouble(sinDouble * (sigmaX - sigmaY) * 0.5L + cosDouble * tau);
    r.TauX1Y1 = StoreDouble(sinDouble * (sigmaX - sigmaY) * -0.5L - cosDouble * tau);
    return outcome;
}

}  // namespace tensora::StressSolver
