#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/diagram_script.h"

namespace tensora {

inline void PrintTo(Colour c, std::ostream* os) {
    *os << "(" << int{c.red} << ", " << int{c.green} << ", " << int{c.blue} << ")";
}

inline void PrintTo(const DrawOp& op, std::ostream* os) {
    switch (op.kind) {
    case DrawOp::Kind::SetPen:
        *os << "SetPen";
        PrintTo(op.colour, os);
        return;
    case DrawOp::Kind::Ellipse: *os << "Ellipse"; break;
    case DrawOp::Kind::EllipseOutline: *os << "EllipseOutline"; break;
    case DrawOp::Kind::Rectangle: *os << "Rectangle"; break;
    case DrawOp::Kind::MoveTo: *os << "MoveTo(" << op.x1 << ", " << op.y1 << ")"; return;
    case DrawOp::Kind::LineTo: *os << "LineTo(" << op.x1 << ", " << op.y1 << ")"; return;
    case DrawOp::Kind::Text: *os << "Text(" << op.x1 << ", " << op.y1 << ", \"" << op.text << "\")"; return;
    }
    *os << "(" << op.x1 << ", " << op.y1 << ", " << op.x2 << ", " << op.y2 << ")";
}

// Shorthands for expected drawings.
namespace Ops {
inline DrawOp SetPen(Colour c) {
    DrawOp op;
    op.kind = DrawOp::Kind::SetPen;
    op.colour = c;
    return op;
}
inline DrawOp Box(DrawOp::Kind kind, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    DrawOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    return op;
}
inline DrawOp Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return Box(DrawOp::Kind::Ellipse, x1, y1, x2, y2);
}
inline DrawOp EllipseOutline(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return Box(DrawOp::Kind::EllipseOutline, x1, y1, x2, y2);
}
inline DrawOp Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return Box(DrawOp::Kind::Rectangle, x1, y1, x2, y2);
}
inline DrawOp MoveTo(std::int32_t x, std::int32_t y) { return Box(DrawOp::Kind::MoveTo, x, y, 0, 0); }
inline DrawOp LineTo(std::int32_t x, std::int32_t y) { return Box(DrawOp::Kind::LineTo, x, y, 0, 0); }
inline DrawOp Text(std::int32_t x, std::int32_t y, std::string text) {
    DrawOp op = Box(DrawOp::Kind::Text, x, y, 0, 0);
    op.text = std::move(text);
    return op;
}
}  // namespace Ops

// A canvas that records what reaches the paint area. Like the real one it keeps its pen colour
// from one drawing to the next (black at start-up), and notes the pen each operation drew with.
class RecordingCanvas final : public Canvas {
public:
    void Apply(const DrawOp& op) override {
        if (op.kind == DrawOp::Kind::SetPen) pen = op.colour;
        ops.push_back(op);
        pens.push_back(pen);
    }
    std::optional<TextExtent> Measure(const std::string& text) const override {
        if (!measure) return std::nullopt;
        return measure(text);
    }
    // What the paint area shows after it is cleared: nothing; the pen stays.
    void Clear() {
        ops.clear();
        pens.clear();
    }

    std::vector<DrawOp> ops;
    std::vector<Colour> pens;
    Colour pen = Colours::Black;
    // The font the canvas measures its texts in; none: it does not know its font.
    TextMeasure measure;
};

}  // namespace tensora
