#include "core/checked_math.h"
