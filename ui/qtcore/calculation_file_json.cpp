#include "ui/qtcore/calculation_file_json.h"
