#pragma once

#include <string>
#include <vector>

#include "core/calculation_file.h"
#include "ui/output/protocol_layout.h"

namespace tensora {

// The protocol's page of the spatial state's strains.
struct ProtocolStrain {
    StrainGiven given = StrainGiven::Stresses;
    // "E = 200000 МПа;  μ = 0,3" and the strains given, as typed.
    std::vector<std::string> data;
    // The strains' results as the window lists them; none when the texts give none, `problem` saying why.
    std::vector<std::string> results;
    std::string problem;
};

namespace StrainProtocol {

// The page of the calculation's strains with its spatial state, in its unit and the display settings' digits.
ProtocolStrain Of(const SpatialTexts& spatial, const StrainTexts& strain, const Calculation& calculation,
                  const DisplaySettings& settings);

// The page's blocks, from a page of its own.
void AddTo(std::vector<ProtocolLayout::Block>& blocks, const ProtocolLayout::Page& page, const ProtocolStrain& strain);

}  // namespace StrainProtocol
}  // namespace tensora
