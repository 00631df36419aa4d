#pragma once

#include <cstdint>

namespace tensora::PixelArithmetic {

// Pixel coordinates wrap around at 32 bits, as the drawing's integer registers do; going through
// unsigned values keeps the wrap-around defined.
inline std::int32_t Low32(std::int64_t n) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(n)); }

inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t WrapSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace tensora::PixelArithmetic
