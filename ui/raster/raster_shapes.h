#pragma once

#include <cstdint>

// The Windows raster rules for lines, rectangles and ellipses as pure integer arithmetic, so that any
// 32-bit coordinate lands on its true path and only the part inside the image costs time.
namespace tensora::Raster {

enum class Paint { Pen, Brush };

// Receives the pixels of a shape as horizontal runs already clipped to the image: columns left..right
// (inclusive) of row y. A shape never sends the same pixel twice.
class SpanSink {
public:
    virtual ~SpanSink() = default;
    virtual void Fill(Paint paint, std::int32_t y, std::int32_t left, std::int32_t right) = 0;
};

// The image: columns 0..width-1, rows 0..height-1.
struct ClipSize {
    std::int32_t width = 0, height = 0;
};

// A line from (x1, y1) towards (x2, y2): the first pixel drawn, the last not. Each column (x-major) or row
// (y-major) gets the pixel nearest the true line; a tie goes to the upper pixel on x-major lines and to
// the left one on y-major lines, whichever way the line runs. A line of length zero draws nothing.
// Coordinates may reach ±2^40, beyond 32 bits, for drawings at a device's resolution.
void TraceLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, ClipSize clip, SpanSink& sink);

// The box left..right-1, top..bottom-1 of the normalised corners: a 1-pixel outline in the pen, the
// inside in the brush. A box with no width or no height draws nothing.
void DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, ClipSize clip, SpanSink& sink);

// The ellipse inscribed in the same box, touching its four sides: a 1-pixel 8-connected outline in the
// pen, the inside in the brush. A box one or two pixels wide or high is a bar in the pen; a box with no
// width or no height draws nothing.
void DrawEllipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, ClipSize clip, SpanSink& sink);

}  // namespace tensora::Raster
