#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/number_text.h"

namespace tensora {

// Stress values to paint-area pixels: σ runs right from column x0, τ runs up from row y0.
struct ViewMapping {
    std::int32_t x0 = 0, y0 = 0;
    double sx = 0, sy = 0;
    std::int32_t SigmaToX(long double sigma) const;  // throws ArithmeticError
    std::int32_t TauToY(long double tau) const;      // throws ArithmeticError
};

// The status line under the diagram for the mouse at (x, y): the position, then the stresses
// appended to it. When the stresses cannot be computed (a zero scale) the position stays alone and
// `failure` holds the error for the error box.
struct ReadoutLine {
    std::string text;
    std::optional<ArithmeticError> failure;
};

namespace CursorReadout {
ReadoutLine Line(std::int32_t x, std::int32_t y, const ViewMapping& mapping, const DisplaySettings& settings);
// "X = 120;  Y = 74"
std::string PositionText(std::int32_t x, std::int32_t y);
// "     ||     Sigma = 100; Tau = 100", appended to the position text; throws ArithmeticError.
std::string StressText(std::int32_t x, std::int32_t y, const ViewMapping& mapping, const DisplaySettings& settings);
}  // namespace CursorReadout

}  // namespace tensora
