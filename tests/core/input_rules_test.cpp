#include "core/input_rules.h"
