#pragma once

#include <QDateTime>
#include <QFont>
#include <QString>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/calculation_file.h"
#include "core/results_report.h"
#include "core/strength_report.h"
#include "core/stress_solver.h"
#include "core/svg_drawing.h"

class QPagedPaintDevice;

namespace tensora {

// The strength check as the protocol shows it.
struct ProtocolStrength {
    std::string principalStresses;  // "σ1 = …;  σ2 = …;  σ3 = …;  τmax абс = …"
    LimitTexts material;
    std::vector<StrengthRow> rows;
};

// Everything the one-page protocol of a calculation shows.
struct ProtocolContent {
    QDateTime made;
    // Who hands it in, and to whom; an empty text prints as a line to fill in by hand.
    ProtocolTexts header;
    InputTexts input;
    // The report pane's lines in their colours, and the pane's font.
    std::vector<ReportLine> report;
    QFont reportFont;
    // The diagram's last drawing, operation by operation, on its frame; drawn as vectors.
    DrawingFrame diagramFrame;
    std::vector<DrawOp> diagram;
    std::optional<ProtocolStrength> strength;
    // The solution step by step; empty when there is none.
    std::vector<std::string> solution;
};

// The protocol of a calculation, or the message that says why there is none.
using ProtocolOrProblem = std::variant<ProtocolContent, QString>;

namespace Protocol {

// The strength check of a solved state under the material's fields; nothing when the fields do not read or the
// check overflows (the strength window then shows why).
std::optional<ProtocolStrength> StrengthOf(const StressResult& result, const LimitTexts& material,
                                           const DisplaySettings& settings);

// Draws the protocol on A4 pages of the device: the heading with the date, the input, the report in its colours,
// the diagram, then the strength check and the solution where they exist, on a second page when they do not fit.
// False when the device cannot be painted on.
bool Paint(QPagedPaintDevice& device, const ProtocolContent& content);

// The protocol as a PDF file (vector, searchable text), written through QSaveFile; the problem in words when it
// fails, the file left as it was.
std::optional<QString> WritePdf(const QString& path, const ProtocolContent& content);

}  // namespace Protocol

}  // namespace tensora
