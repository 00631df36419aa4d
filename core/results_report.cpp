#include "core/results_report.h"
