#pragma once

#include <vector>

#include "core/results_report.h"

class QTextEdit;

namespace tensora {

// Replaces whatever the pane holds with the report, one paragraph a line, each in its colour and in
// the pane's font.
void WriteReportLines(QTextEdit& pane, const std::vector<ReportLine>& lines);

}  // namespace tensora
