#include "core/diagram_script.h"

#include <utility>

#include "core/diagram_points.h"
#include "core/pixel_arithmetic.h"

namespace tensora::DiagramScript {
namespace {

// Pixel offsets wrap around at 32 bits like the mapped coordinates themselves.
constexpr auto Offset = PixelArithmetic::WrapAdd;

using DiagramPoints::LabelOffset;
using DiagramPoints::MarkerHalfSize;

// Every operation goes to the canvas as soon as its coordinates are known, so that a coordinate
// that cannot be mapped stops the drawing with the earlier operations already on the canvas.
class Painter {
public:
    Painter(const ViewMapping& mapping, const DisplaySettings& settings, Canvas& canvas)
        : m_mapping(mapping), m_settings(settings), m_canvas(canvas) {}

    std::int32_t X(long double sigma) const { return m_mapping.SigmaToX(sigma); }
    std::int32_t Y(long double tau) const { return m_mapping.TauToY(tau); }

    void SetPen(Colour colour) {
        DrawOp op;
        op.kind = DrawOp::Kind::SetPen;
        op.colour = colour;
        m_canvas.Apply(op);
    }
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
        Send(DrawOp::Kind::Ellipse, x1, y1, x2, y2);
    }
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
        Send(DrawOp::Kind::Rectangle, x1, y1, x2, y2);
    }
    void MoveTo(std::int32_t x, std::int32_t y) { Send(DrawOp::Kind::MoveTo, x, y); }
    void LineTo(std::int32_t x, std::int32_t y) { Send(DrawOp::Kind::LineTo, x, y); }
    void Text(std::int32_t x, std::int32_t y, std::string text) {
        Send(DrawOp::Kind::Text, x, y, 0, 0, std::move(text));
    }

    // A marker 8 pixels square centred on the point, labelled "(σ;  τ)" below and to its right.
    void DrawPoint(Colour colour, long double sigma, long double tau) {
        SetPen(colour);
        const std::int32_t x = X(sigma);
        const std::int32_t y = Y(tau);
        Rectangle(Offset(x, -MarkerHalfSize), Offset(y, -MarkerHalfSize), Offset(x, MarkerHalfSize),
                  Offset(y, MarkerHalfSize));
        Text(Offset(x, LabelOffset), Offset(y, LabelOffset), DiagramPoints::Label(sigma, tau, m_settings));
    }

private:
    void Send(DrawOp::Kind kind, std::int32_t x1, std::int32_t y1, std::int32_t x2 = 0, std::int32_t y2 = 0,
              std::string text = {}) {
        DrawOp op;
        op.kind = kind;
        op.x1 = x1;
        op.y1 = y1;
        op.x2 = x2;
        op.y2 = y2;
        op.text = std::move(text);
        m_canvas.Apply(op);
    }

    const ViewMapping& m_mapping;
    const DisplaySettings& m_settings;
    Canvas& m_canvas;
};

}  // namespace

// The order matters: later items are painted over earlier ones, and the pen colour carries from
// one item to the next, and from the end of one drawing (or the point where it stopped) into the
// circle of the next.
void Draw(const StressResult& r, const ViewMapping& mapping, std::int32_t width, std::int32_t height,
          const DisplaySettings& settings, Canvas& canvas) {
    Painter p(mapping, settings, canvas);
    const std::int32_t x0 = mapping.x0, y0 = mapping.y0;

    // The circle, in the box of the extreme normal stresses and ±R; with sx ≠ sy an ellipse.
    {
        const std::int32_t left = p.X(r.SigmaMin);
        const std::int32_t bottom = p.Y(-static_cast<long double>(r.R));
        const std::int32_t right = p.X(r.SigmaMax);
        const std::int32_t top = p.Y(r.R);
        p.Ellipse(left, bottom, right, top);
    }

    p.DrawPoint(Colours::Green, r.SigmaX, r.TauYX);
    // The diameter through the points of the given stresses.
    p.MoveTo(p.X(r.SigmaX), p.Y(r.TauYX));
    p.LineTo(p.X(r.SigmaY), p.Y(-static_cast<long double>(r.TauYX)));
    p.DrawPoint(Colours::Green, r.SigmaY, r.TauXY);

    p.DrawPoint(Colours::Red, r.SigmaMax, 0);
    p.DrawPoint(Colours::Red, r.SigmaMin, 0);
    p.DrawPoint(Colours::Black, r.Sigma0, 0);
    p.DrawPoint(Colours::Blue, r.Sigma0, r.TauMax);
    p.DrawPoint(Colours::Blue, r.Sigma0, r.TauMin);

    // The pole: the construction lines for the planes pass through it.
    p.DrawPoint(Colours::Green, r.SigmaY, r.TauYX);
    p.MoveTo(p.X(r.SigmaY), p.Y(r.TauXY));
    p.LineTo(p.X(r.SigmaY), p.Y(r.TauYX));
    p.LineTo(p.X(r.SigmaX), p.Y(r.TauYX));

    p.DrawPoint(Colours::Purple, r.SigmaX1, r.TauY1X1);
    p.DrawPoint(Colours::Purple, r.SigmaY1, r.TauX1Y1);
    p.MoveTo(p.X(r.SigmaX1), p.Y(r.TauY1X1));
    p.LineTo(p.X(r.SigmaY), p.Y(r.TauYX));
    p.LineTo(p.X(r.SigmaY1), p.Y(r.TauX1Y1));

    p.SetPen(Colours::Navy);
    // The σ axis reaches past the right edge by x0 when the origin is moved right, and always
    // reaches the edge itself, whichever way the origin has moved.
    p.MoveTo(0, y0);
    p.LineTo(x0 > 0 ? Offset(width, x0) : width, y0);
    p.Text(Offset(width, -50), Offset(y0, 5), "+Sigma");
    p.Text(Offset(x0, -10), Offset(y0, -15), "0");
    p.MoveTo(x0, height);
    p.LineTo(x0, 0);
    p.Text(Offset(x0, 5), 5, "+Tau");
    p.SetPen(Colours::Black);
}

}  // namespace tensora::DiagramScript
