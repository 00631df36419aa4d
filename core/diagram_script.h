#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/colours.h"
#include "core/diagram_points.h"
#include "core/number_text.h"
#include "core/stress_solver.h"
#include "core/text_extent.h"
#include "core/view_mapping.h"

namespace tensora {

// One canvas operation, in paint-area pixels. Rectangles and ellipses exclude their right and
// bottom edges, and their corners may come in any order.
struct DrawOp {
    // EllipseOutline: the ellipse's outline only, its inside left as it is.
    enum class Kind { SetPen, Ellipse, Rectangle, MoveTo, LineTo, Text, EllipseOutline };
    Kind kind = Kind::MoveTo;
    Colour colour;  // SetPen
    // Ellipse and Rectangle use all four; MoveTo, LineTo and Text use x1, y1.
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;  // Text
    friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

// The pen colour is the canvas's own state and carries over from one drawing to the next.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void Apply(const DrawOp& op) = 0;
    // A text in the canvas's font, for placing the labels the drawing adds to the in-plane one clear of its
    // labels; a canvas that does not know its font answers nothing, and those labels stand where the in-plane
    // drawing's would.
    virtual std::optional<TextExtent> Measure(const std::string& /*text*/) const { return std::nullopt; }
};

namespace DiagramScript {
// Sends the drawing of the Mohr circle step by step; a failure part-way leaves the operations already sent.
// With the three circles, their operations follow the whole of the in-plane drawing, which stays as it is; their
// outlines are two pixels wide and their labels stand clear of the in-plane markers and labels (Canvas::Measure).
void Draw(const StressResult& result, const ViewMapping& mapping, std::int32_t width, std::int32_t height,
          const DisplaySettings& settings, Canvas& canvas, DiagramOptions options = {});  // throws ArithmeticError

// The degenerate state, whose in-plane circle is a point: nothing, or with the three circles the one circle they
// make, through σ = 0 and the point σ (centre σ/2, radius |σ|/2), with the point and the circle's top labelled.
// Reads only SigmaX, SigmaY, TauYX, SigmaMax and SigmaMin. Throws ArithmeticError.
void DrawPointCircle(const StressResult& result, const ViewMapping& mapping, std::int32_t width, std::int32_t height,
                     const DisplaySettings& settings, Canvas& canvas, DiagramOptions options);
}  // namespace DiagramScript

}  // namespace tensora
