#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/calculation_file.h"
#include "core/page_diagram.h"
#include "core/solution_steps.h"
#include "ui/output/protocol_layout.h"
#include "ui/output/protocol_sections.h"

namespace tensora {

// The spatial state's page of the protocol.
struct ProtocolSpatial {
    SpatialTexts given;
    // The results as the window lists them; none when the texts give none, `problem` saying why.
    std::vector<std::string> results;
    std::string problem;
    // The three circles drawn for the page.
    std::optional<PageDiagram> circles;
    std::optional<ProtocolStrength> strength;
    // The solution step by step; empty when there is none.
    std::vector<SolutionLine> solution;
};

namespace SpatialProtocol {

// The page of the calculation's spatial state in its unit and the display settings' digits: its data and results,
// the three circles, then the strength check of the material and the steps, each when the header asks for them.
ProtocolSpatial Of(const SpatialTexts& spatial, const Calculation& calculation, const DisplaySettings& settings);

// The page's blocks, from a page of its own.
void AddTo(std::vector<ProtocolLayout::Block>& blocks, const ProtocolLayout::Page& page, const ProtocolSpatial& spatial,
           const std::string& unit);

}  // namespace SpatialProtocol
}  // namespace tensora
