#include "core/calculation_file.h"
