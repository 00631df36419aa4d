#include "core/svg_drawing.h"
