#include "core/stress_solver.h"

#include "core/checked_math.h"

namespace tensora::StressSolver {
namespace {

using Checked::Add;
using Checked::Divide;
using Checked::Multiply;
using Checked::StoreDouble;
using Checked::Subtract;

// AlfaSM = arctan(-tauYX / (SigmaMax - sigmaY)) * 180 / pi, from the stored SigmaMax.
// A zero divisor (tauYX = 0 with sigmaX < sigmaY, or a tauYX too small to move the stored SigmaMax off
// sigmaY) takes the limit of the formula instead of faulting: the plane of SigmaMax is then the Y plane.
double PrincipalAngleDeg(double sigmaMax, double sigmaY, double tauYX) {
    const long double divisor = Subtract(sigmaMax, sigmaY);
    if (divisor == 0) return tauYX > 0 ? -90.0 : 90.0;
    const long double quotient = Divide(-static_cast<long double>(tauYX), divisor);
    return StoreDouble(Checked::Degrees(Checked::ArcTan(quotient)));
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
// the stored values.
SolveOutcome Solve(const StressInput& input) {
    const long double sigmaX = input.sigmaX;
    const long double sigmaY = input.sigmaY;
    const long double tau = input.tauYX;

    SolveOutcome outcome;
    StressResult& r = outcome.result;
    r.SigmaX = input.sigmaX;
    r.SigmaY = input.sigmaY;
    r.TauYX = input.tauYX;
    r.TauXY = -input.tauYX;
    r.Alfa = StoreDouble(Divide(Multiply(input.alfaDeg, Checked::Pi), 180));

    const long double halfDifference = Multiply(Subtract(sigmaX, sigmaY), 0.5L);
    const long double h = Multiply(halfDifference, halfDifference);
    const long double tauSquared = Multiply(tau, tau);
    r.SigmaMax = StoreDouble(Add(Checked::Sqrt(Add(tauSquared, h)), Multiply(Add(sigmaX, sigmaY), 0.5L)));
    r.SigmaMin = StoreDouble(Subtract(Multiply(Add(sigmaX, sigmaY), 0.5L), Checked::Sqrt(Add(tauSquared, h))));
    const double sigma0 = StoreDouble(Multiply(Add(sigmaX, sigmaY), 0.5L));

    // The circle is a point when the stored extremes do not differ from the centre; the degenerate
    // outcome carries only what was formed before this test, the centre not among it.
    if (r.SigmaMax == r.SigmaMin && r.SigmaMax == sigma0) {
        outcome.degenerate = true;
        return outcome;
    }
    r.Sigma0 = sigma0;

    r.AlfaSM = PrincipalAngleDeg(r.SigmaMax, input.sigmaY, input.tauYX);
    r.AlfaTM = StoreDouble(Add(r.AlfaSM, 45));

    const long double radius = Checked::Sqrt(Add(h, tauSquared));
    r.TauMax = StoreDouble(radius);
    r.TauMin = StoreDouble(-radius);
    r.R = StoreDouble(radius);

    const long double alfa = r.Alfa;
    const long double sinAlfa = Checked::Sin(alfa);
    const long double cosAlfa = Checked::Cos(alfa);
    const long double sinSquared = Multiply(sinAlfa, sinAlfa);
    const long double cosSquared = Multiply(cosAlfa, cosAlfa);
    const long double sinDouble = Checked::Sin(Multiply(2, alfa));
    const long double cosDouble = Checked::Cos(Multiply(2, alfa));

    r.SigmaX1 = StoreDouble(Subtract(Add(Multiply(cosSquared, sigmaX), Multiply(sinSquared, sigmaY)),
                                     Multiply(sinDouble, tau)));
    r.SigmaY1 = StoreDouble(Add(Add(Multiply(sinSquared, sigmaX), Multiply(cosSquared, sigmaY)),
                                Multiply(sinDouble, tau)));
    r.TauY1X1 = StoreDouble(Add(Multiply(Multiply(sinDouble, Subtract(sigmaX, sigmaY)), 0.5L),
                                Multiply(cosDouble, tau)));
    r.TauX1Y1 = StoreDouble(Subtract(Multiply(Multiply(sinDouble, Subtract(sigmaX, sigmaY)), -0.5L),
                                     Multiply(cosDouble, tau)));
    return outcome;
}

}  // namespace tensora::StressSolver
