#pragma once

#include <vector>

#include "core/results_report.h"

class QTextEdit;

namespace tensora {

// Replaces whatever the pane holds with the report, one paragraph a line, each in its colour and in
// the pane's font.
void WriteReportLines(QTextEdit& pane, const std::vector<ReportLine>& lines);

// The lines the pane shows, each with the colour of its block; none when the pane is empty.
std::vector<ReportLine> ReadReportLines(const QTextEdit& pane);

}  // namespace tensora
