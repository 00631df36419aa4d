#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tensora {

// A text as the paint area's font lays it out, in paint-area pixels: the width its drawing advances by, the
// height of its cell (the background painted behind it) and the baseline's distance from the cell's top.
struct TextExtent {
    std::int32_t advance = 0, height = 0, ascent = 0;
};
// Measures a UTF-8 text in the paint area's font; supplied by the window side, which knows the font.
using TextMeasure = std::function<TextExtent(const std::string& text)>;

}  // namespace tensora
