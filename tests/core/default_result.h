#pragma once

#include "core/stress_solver.h"

namespace tensora {

// The solution of the default input σx = 300, σy = 80, τyx = 120, α = 30°, as the solver stores it.
inline StressResult DefaultResult() {
    StressResult r;
    r.SigmaX = 300;
    r.SigmaY = 80;
    r.TauYX = 120;
    r.TauXY = -120;
    r.Alfa = 0.52359877559829882;
    r.Sigma0 = 190;
    r.R = 162.78820596099706;
    r.SigmaMax = 352.78820596099706;
    r.SigmaMin = 27.211794039002936;
    r.AlfaSM = -23.744776460999578;
    r.AlfaTM = 21.255223539000422;
    r.TauMax = 162.78820596099706;
    r.TauMin = -162.78820596099706;
    r.SigmaX1 = 141.07695154586736;
    r.SigmaY1 = 238.92304845413264;
    r.TauY1X1 = 155.26279441628825;
    r.TauX1Y1 = -155.26279441628825;
    return r;
}

}  // namespace tensora
