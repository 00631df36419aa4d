#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/calculation_file.h"
#include "core/page_diagram.h"
#include "core/results_report.h"
#include "core/results_table.h"
#include "core/solution_steps.h"
#include "core/strength_report.h"
#include "core/stress_element.h"
#include "core/stress_solver.h"
#include "ui/output/protocol_sections.h"
#include "ui/output/rosette_protocol.h"
#include "ui/output/spatial_protocol.h"
#include "ui/output/strain_protocol.h"

class QPagedPaintDevice;

namespace tensora {

// Everything the protocol of a calculation shows.
struct ProtocolContent {
    QDateTime made;
    // Who hands it in, and to whom; an empty text prints as a line to fill in by hand.
    ProtocolTexts header;
    InputTexts input;
    // The stress unit written after values ("МПа").
    std::string unit;
    // The results as a table; of a degenerate state only the given ones, its message in `note`.
    std::vector<ResultRow> results;
    std::vector<std::string> note;
    // The Mohr circle drawn for the page and the element at α beside it; none without a complete solve.
    std::optional<PageDiagram> diagram;
    std::optional<StressElementDrawing> element;
    std::optional<ProtocolStrength> strength;
    // The solution step by step; empty when there is none.
    std::vector<SolutionLine> solution;
    // The spatial state's page, when the calculation has taken the state up and the header asks for it.
    std::optional<ProtocolSpatial> spatial;
    // The strains' page, when the calculation has taken them up and the header asks for it.
    std::optional<ProtocolStrain> strain;
    // The rosette's page, when the calculation has taken the rosette up and the header asks for it.
    std::optional<ProtocolRosette> rosette;
};

// The protocol of a calculation, or the message that says why there is none.
using ProtocolOrProblem = std::variant<ProtocolContent, QString>;

namespace Protocol {

// The strength check of a solved state under the material's fields; nothing when the fields do not read or the
// check overflows (the strength window then shows why).
std::optional<ProtocolStrength> StrengthOf(const StressResult& result, const LimitTexts& material,
                                           const DisplaySettings& settings, StressUnit unit);

// Draws the protocol on A4 pages of the device. The first page: the heading with the date, the header, the data,
// the results table, the diagram with its points' coordinates and the element. Then, from a page of their own, the
// strength check and the solution where they exist. False when the device cannot be painted on.
bool Paint(QPagedPaintDevice& device, const ProtocolContent& content);

// The protocol as a PDF file (vector, searchable text), written through QSaveFile; the problem in words when it
// fails, the file left as it was.
std::optional<QString> WritePdf(const QString& path, const ProtocolContent& content);

}  // namespace Protocol

}  // namespace tensora
