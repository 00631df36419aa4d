#pragma once

#include <cstdint>

namespace tensora {

// The pixel row of τ = 0: half the paint area's height (truncated) less the Y origin field, so that a
// positive field moves the origin up. Wraps around in 32 bits like the rest of the pixel arithmetic.
std::int32_t OriginRow(std::int32_t paintHeight, std::int32_t centerY);

}  // namespace tensora
