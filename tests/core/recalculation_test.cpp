#include "core/recalculation.h"
