#include "core/diagram_script.h"
