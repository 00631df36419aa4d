#pragma once

#include "core/errors.h"

namespace tensora {

struct StressInput {
    double sigmaX = 0, sigmaY = 0, tauYX = 0, alfaDeg = 0;
};

// Angles of planes in degrees; Alfa in radians.
struct StressResult {
    double SigmaX = 0, SigmaY = 0, TauYX = 0, TauXY = 0, Alfa = 0, Sigma0 = 0, R = 0, SigmaMax = 0, SigmaMin = 0,
           AlfaSM = 0, AlfaTM = 0, TauMax = 0, TauMin = 0, SigmaX1 = 0, SigmaY1 = 0, TauY1X1 = 0, TauX1Y1 = 0;
};

// A degenerate outcome (the circle is a point) holds only SigmaX, SigmaY, TauYX, TauXY, Alfa,
// SigmaMax and SigmaMin.
struct SolveOutcome {
    bool degenerate = false;
    StressResult result;
};

namespace StressSolver {
SolveOutcome Solve(const StressInput& input);  // throws ArithmeticError
}

}  // namespace tensora
