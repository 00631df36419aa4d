#include "core/origin_row.h"

namespace tensora {

std::int32_t OriginRow(std::int32_t paintHeight, std::int32_t centerY) {
    const auto half = static_cast<std::uint32_t>(paintHeight / 2);
    return static_cast<std::int32_t>(half - static_cast<std::uint32_t>(centerY));
}

}  // namespace tensora
