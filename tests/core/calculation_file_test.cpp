#include <gtest/gtest.h>

#include "core/calculation_file.h"
