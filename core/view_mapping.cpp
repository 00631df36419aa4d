#include "core/view_mapping.h"
