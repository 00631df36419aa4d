#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/calculation_file.h"
#include "core/page_diagram.h"
#include "core/solution_steps.h"
#include "ui/output/protocol_layout.h"

namespace tensora {

// The rosette's page of the protocol.
struct ProtocolRosette {
    RosetteTexts given;
    // E in the unit and μ as the rosette reads them.
    std::string youngModulus, poissonRatio;
    // The results as the window lists them; none when the texts give none, `problem` saying why.
    std::vector<std::string> results;
    std::string problem;
    // The strain circle drawn for the page.
    std::optional<PageDiagram> circle;
    // The solution step by step; empty when there is none.
    std::vector<SolutionLine> solution;
};

namespace RosetteProtocol {

// The page of the calculation's rosette in its unit and the display settings' digits: its data and results, the
// strain circle with its points' coordinates, and the steps when the header asks for the solution.
ProtocolRosette Of(const RosetteTexts& rosette, const Calculation& calculation, const DisplaySettings& settings);

// The page's blocks, from a page of its own.
void AddTo(std::vector<ProtocolLayout::Block>& blocks, const ProtocolLayout::Page& page, const ProtocolRosette& rosette,
           const std::string& unit);

}  // namespace RosetteProtocol
}  // namespace tensora
