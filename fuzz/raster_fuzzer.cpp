// The rasteriser of the platform canvas fed any shapes with any 32-bit coordinates on images of up to
// 1024 × 1024 pixels. Every run must lie inside the image and inside its shape, no pixel may come twice
// from one shape, a rectangle must cover its box exactly, and a line must start on its first pixel and
// leave out its last. A hang shows as libFuzzer's timeout.
//
// The input: the image's width and height (two little-endian 16-bit numbers, taken modulo 1026, less 1),
// then up to 8 records of 17 bytes: a kind byte (modulo 3: line, rectangle, ellipse; bit 7 set keeps only the
// low 16 bits, sign-extended, of each coordinate, which brings most shapes near the image) and x1, y1,
// x2, y2 as little-endian 32-bit numbers.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "ui/raster/raster_shapes.h"

using namespace tensora;
using Fuzz::Require;

namespace {

constexpr std::int32_t LargestSide = 1024;
constexpr std::size_t RecordSize = 17;
// More shapes find nothing new that fewer on the same image do not, and cost time.
constexpr std::size_t MaxShapes = 8;

struct Box {
    std::int64_t left, top, right, bottom;
};  // inclusive

// Checks each run as it comes and marks its pixels, so that a pixel sent twice is caught.
class CheckingSink final : public Raster::SpanSink {
public:
    // The marks are kept from one input to the next, all clear, so that a large image costs nothing
    // until its pixels are drawn.
    explicit CheckingSink(Raster::ClipSize clip) : m_clip(clip) {
        static std::vector<unsigned char> marks(std::size_t{LargestSide} * LargestSide);
        m_marks = marks.data();
    }
    ~CheckingSink() override { Unmark(); }
    CheckingSink(const CheckingSink&) = delete;
    CheckingSink& operator=(const CheckingSink&) = delete;

    // The shape about to be drawn: its runs must stay inside bounds.
    void Begin(Box bounds) {
        Unmark();
        m_bounds = bounds;
        m_pixels = 0;
    }

    void Fill(Raster::Paint paint, std::int32_t y, std::int32_t left, std::int32_t right) override {
        Require(paint == Raster::Paint::Pen || paint == Raster::Paint::Brush, "a run is in the pen or the brush");
        Require(y >= 0 && y < m_clip.height && left >= 0 && left <= right && right < m_clip.width,
                "a run lies inside the image");
        Require(y >= m_bounds.top && y <= m_bounds.bottom && left >= m_bounds.left && right <= m_bounds.right,
                "a run lies inside its shape's box");
        const std::size_t count = static_cast<std::size_t>(right - left) + 1;
        Require(std::memchr(Mark(y, left), 1, count) == nullptr, "no pixel comes twice from one shape");
        std::memset(Mark(y, left), 1, count);
        m_runs.push_back({paint, y, left, right});
        m_pixels += std::int64_t{right} - left + 1;
    }

    bool Marked(std::int64_t x, std::int64_t y) const {
        return x >= 0 && x < m_clip.width && y >= 0 && y < m_clip.height &&
               m_marks[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_clip.width) +
                       static_cast<std::size_t>(x)] != 0;
    }

    struct Run {
        Raster::Paint paint;
        std::int32_t y, left, right;
    };
    const std::vector<Run>& Runs() const { return m_runs; }
    std::int64_t Pixels() const { return m_pixels; }

private:
    void Unmark() {
        for (const Run& run : m_runs)
            std::memset(Mark(run.y, run.left), 0, static_cast<std::size_t>(run.right - run.left) + 1);
        m_runs.clear();
    }

    unsigned char* Mark(std::int32_t y, std::int32_t x) {
        return m_marks + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_clip.width) +
               static_cast<std::size_t>(x);
    }

    Raster::ClipSize m_clip;
    unsigned char* m_marks;
    std::vector<Run> m_runs;
    Box m_bounds{};
    std::int64_t m_pixels = 0;
};

std::uint32_t Little32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

std::int32_t Coordinate(const std::uint8_t* bytes, bool near) {
    const std::uint32_t bits = Little32(bytes);
    if (near) return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
    return static_cast<std::int32_t>(bits);
}

std::int64_t Overlap(std::int64_t from, std::int64_t to, std::int64_t size) {
    return std::max<std::int64_t>(0, std::min(to, size - 1) - std::max<std::int64_t>(from, 0) + 1);
}

void CheckLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Raster::ClipSize clip,
               CheckingSink& sink) {
    sink.Begin({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    Raster::TraceLine(x1, y1, x2, y2, clip, sink);
    for (const CheckingSink::Run& run : sink.Runs()) Require(run.paint == Raster::Paint::Pen, "a line is all pen");
    const bool drawn = x1 != x2 || y1 != y2;
    const bool startVisible = x1 >= 0 && x1 < clip.width && y1 >= 0 && y1 < clip.height;
    Require(sink.Marked(x1, y1) == (drawn && startVisible), "a line starts on its first pixel");
    Require(!sink.Marked(x2, y2), "a line leaves out its last pixel");
    const std::int64_t length = std::max(std::abs(std::int64_t{x2} - x1), std::abs(std::int64_t{y2} - y1));
    Require(sink.Pixels() <= length, "a line has at most one pixel per step");
}

// The pixels a rectangle or an ellipse given by two corners may cover: the far edges are left out.
Box ShapeBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return Box{std::min(x1, x2), std::min(y1, y2), std::int64_t{std::max(x1, x2)} - 1,
               std::int64_t{std::max(y1, y2)} - 1};
}

void CheckRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Raster::ClipSize clip,
                    CheckingSink& sink) {
    const Box box = ShapeBox(x1, y1, x2, y2);
    sink.Begin(box);
    Raster::DrawRectangle(x1, y1, x2, y2, clip, sink);
    const std::int64_t covered =
        box.right < box.left || box.bottom < box.top
            ? 0
            : Overlap(box.left, box.right, clip.width) * Overlap(box.top, box.bottom, clip.height);
    Require(sink.Pixels() == covered, "a rectangle covers its box exactly");
    for (const CheckingSink::Run& run : sink.Runs()) {
        const bool onEdgeRow = run.y == box.top || run.y == box.bottom;
        if (run.paint == Raster::Paint::Brush) {
            Require(!onEdgeRow && run.left > box.left && run.right < box.right, "the brush stays off the outline");
        } else {
            Require(onEdgeRow || (run.left == run.right && (run.left == box.left || run.left == box.right)),
                    "the pen draws only the outline");
        }
    }
}

void CheckEllipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Raster::ClipSize clip,
                  CheckingSink& sink) {
    const Box box = ShapeBox(x1, y1, x2, y2);
    sink.Begin(box);
    Raster::DrawEllipse(x1, y1, x2, y2, clip, sink);
    for (const CheckingSink::Run& run : sink.Runs()) {
        if (run.paint == Raster::Paint::Brush) {
            Require(run.y > box.top && run.y < box.bottom && run.left > box.left && run.right < box.right,
                    "the brush stays inside the ellipse's box");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const auto side = [](std::uint32_t bits) { return static_cast<std::int32_t>(bits % (LargestSide + 2)) - 1; };
    const Raster::ClipSize clip{side(std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8),
                                side(std::uint32_t{data[2]} | std::uint32_t{data[3]} << 8)};
    CheckingSink sink(clip);
    for (std::size_t at = 4; at + RecordSize <= size && at < 4 + MaxShapes * RecordSize; at += RecordSize) {
        const std::uint8_t kind = data[at];
        const bool near = (kind & 0x80) != 0;
        const std::int32_t x1 = Coordinate(data + at + 1, near), y1 = Coordinate(data + at + 5, near);
        const std::int32_t x2 = Coordinate(data + at + 9, near), y2 = Coordinate(data + at + 13, near);
        switch (kind % 3) {
        case 0: CheckLine(x1, y1, x2, y2, clip, sink); break;
        case 1: CheckRectangle(x1, y1, x2, y2, clip, sink); break;
        default: CheckEllipse(x1, y1, x2, y2, clip, sink); break;
        }
    }
    return 0;
}
