#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/colours.h"
#include "core/number_text.h"
#include "core/stress_solver.h"

namespace tensora {

struct ReportLine {
    std::string text;
    Colour colour;
};

namespace ResultsReport {
// The 26 report lines; alfaText is the angle field's text exactly as typed.
std::vector<ReportLine> Build(const StressResult& result, std::string_view alfaText, const DisplaySettings& settings);
}  // namespace ResultsReport

}  // namespace tensora
