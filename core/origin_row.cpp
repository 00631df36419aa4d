/*
 * Places the vertical origin: a height of 401 and a field of 30 give 200 − 30 = 170.
 */
#include "core/origin_row.h"

#include "core/pixel_arithmetic.h"

namespace tensora {

std::int32_t OriginRow(std::int32_t paintHeight, std::int32_t centerY) {
    return PixelArithmetic::WrapSubtract(paintHeight / 2, centerY);
}

}  // namespace tensora
