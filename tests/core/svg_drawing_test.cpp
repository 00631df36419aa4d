#include <gtest/gtest.h>

#include "core/svg_drawing.h"
