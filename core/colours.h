#pragma once

#include <cstdint>

namespace tensora {

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(Colour, Colour) = default;
};

namespace Colours {
inline constexpr Colour Black{0, 0, 0}, Green{0, 128, 0}, Red{255, 0, 0}, Blue{0, 0, 255}, Purple{128, 0, 128},
    Navy{0, 0, 128}, Gray{128, 128, 128};
// The three circles and their points: darker than Gray, so that a thin outline stays legible in grey print.
inline constexpr Colour DarkGray{96, 96, 96};
// The region of all planes of a spatial state: pale enough for the circles and names over it to stay legible, and a
// light grey in grey print.
inline constexpr Colour PaleBlue{214, 228, 246};
// Two more of the strength theories' limit curves, apart from blue, green and purple in colour and in grey print.
inline constexpr Colour Orange{230, 120, 0}, Brown{140, 70, 20};
}  // namespace Colours

}  // namespace tensora
