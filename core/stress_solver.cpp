#include "core/stress_solver.h"
