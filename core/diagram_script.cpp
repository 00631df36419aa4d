#include "core/diagram_script.h"

#include <algorithm>
#include <utility>

#include "core/checked_math.h"
#include "core/checked_number.h"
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
    Painter(const ViewMapping& mapping, const DisplaySettings& settings, PointLabels labels, Canvas& canvas)
        : m_mapping(mapping), m_settings(settings), m_labels(labels), m_canvas(canvas) {}

    std::int32_t X(long double sigma) const { return m_mapping.SigmaToX(sigma); }
    std::int32_t Y(long double tau) const { return m_mapping.TauToY(tau); }

    void SetPen(Colour colour) {
        DrawOp op;
        op.kind = DrawOp::Kind::SetPen;
        op.colour = colour;
        m_canvas.Apply(op);
    }
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
        Send(DrawOp::Kind::Rectangle, x1, y1, x2, y2);
    }
    void MoveTo(std::int32_t x, std::int32_t y) { Send(DrawOp::Kind::MoveTo, x, y); }
    void LineTo(std::int32_t x, std::int32_t y) { Send(DrawOp::Kind::LineTo, x, y); }
    void Text(std::int32_t x, std::int32_t y, std::string text) {
        Send(DrawOp::Kind::Text, x, y, 0, 0, std::move(text));
    }

    // A circle in the box of its diameter's ends on the σ axis and ±radius; with sx ≠ sy an ellipse.
    void Circle(long double low, long double high, long double radius, DrawOp::Kind kind = DrawOp::Kind::Ellipse) {
        const std::int32_t left = X(low);
        const std::int32_t bottom = Y(-radius);
        const std::int32_t right = X(high);
        const std::int32_t top = Y(radius);
        Send(kind, left, bottom, right, top);
    }

    // A marker 8 pixels square centred on the point, labelled "(σ;  τ)" or with its symbol below and to its
    // right: the label's cell starts at the same place whatever its width.
    void DrawPoint(DiagramPointKind kind, Colour colour, long double sigma, long double tau) {
        SetPen(colour);
        const std::int32_t x = X(sigma);
        const std::int32_t y = Y(tau);
        Rectangle(Offset(x, -MarkerHalfSize), Offset(y, -MarkerHalfSize), Offset(x, MarkerHalfSize),
                  Offset(y, MarkerHalfSize));
        std::string label =
            m_labels == PointLabels::Symbols ? PointNames::Symbol(kind) : DiagramPoints::Label(sigma, tau, m_settings);
        Text(Offset(x, LabelOffset), Offset(y, LabelOffset), std::move(label));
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
    PointLabels m_labels;
    Canvas& m_canvas;
};

// The circle on the diameter from σ = 0 to `end`, with the radius stored as tauAbsMax is, so that the largest
// circle's top is the row of the τmax абс marker.
void CircleThroughZero(Painter& p, double end) {
    const double low = std::min(end, 0.0), high = std::max(end, 0.0);
    const double radius = Checked::StoreDouble((Checked::Number(high) - low) * 0.5L);
    // Only the outline: drawn over the finished diagram, a filled circle would hide what lies inside it.
    p.Circle(low, high, radius, DrawOp::Kind::EllipseOutline);
}

// The in-plane circle is σmax…σmin; the other two of the three circles pass through σ = 0 (the zero stress
// normal to the plane): the one to σmax, then the one to σmin. A principal stress of zero makes one of them a
// point. Then the top of the largest circle, marked like the other points; the pen ends black as the
// in-plane drawing leaves it, since it carries into the next drawing.
void DrawThreeCircles(Painter& p, const StressResult& r) {
    p.SetPen(Colours::Gray);
    CircleThroughZero(p, r.SigmaMax);
    CircleThroughZero(p, r.SigmaMin);
    const DiagramPoint top = DiagramPoints::TauAbsMaxPoint(r);
    p.DrawPoint(top.kind, top.colour, top.sigma, top.tau);
    p.SetPen(Colours::Black);
}

}  // namespace

// The order matters: later items are painted over earlier ones, and the pen colour carries from
// one item to the next, and from the end of one drawing (or the point where it stopped) into the
// circle of the next.
void Draw(const StressResult& r, const ViewMapping& mapping, std::int32_t width, std::int32_t height,
          const DisplaySettings& settings, Canvas& canvas, DiagramOptions options) {
    Painter p(mapping, settings, options.pointLabels, canvas);
    const std::int32_t x0 = mapping.x0, y0 = mapping.y0;

    // The circle, in the box of the extreme normal stresses and ±R.
    p.Circle(r.SigmaMin, r.SigmaMax, r.R);

    p.DrawPoint(DiagramPointKind::PlaneX, Colours::Green, r.SigmaX, r.TauYX);
    // The diameter through the points of the given stresses.
    p.MoveTo(p.X(r.SigmaX), p.Y(r.TauYX));
    p.LineTo(p.X(r.SigmaY), p.Y(-static_cast<long double>(r.TauYX)));
    p.DrawPoint(DiagramPointKind::PlaneY, Colours::Green, r.SigmaY, r.TauXY);

    p.DrawPoint(DiagramPointKind::SigmaMax, Colours::Red, r.SigmaMax, 0);
    p.DrawPoint(DiagramPointKind::SigmaMin, Colours::Red, r.SigmaMin, 0);
    p.DrawPoint(DiagramPointKind::Centre, Colours::Black, r.Sigma0, 0);
    p.DrawPoint(DiagramPointKind::TauMax, Colours::Blue, r.Sigma0, r.TauMax);
    p.DrawPoint(DiagramPointKind::TauMin, Colours::Blue, r.Sigma0, r.TauMin);

    // The pole: the construction lines for the planes pass through it.
    p.DrawPoint(DiagramPointKind::Pole, Colours::Green, r.SigmaY, r.TauYX);
    p.MoveTo(p.X(r.SigmaY), p.Y(r.TauXY));
    p.LineTo(p.X(r.SigmaY), p.Y(r.TauYX));
    p.LineTo(p.X(r.SigmaX), p.Y(r.TauYX));

    p.DrawPoint(DiagramPointKind::PlaneX1, Colours::Purple, r.SigmaX1, r.TauY1X1);
    p.DrawPoint(DiagramPointKind::PlaneY1, Colours::Purple, r.SigmaY1, r.TauX1Y1);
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

    // Only a completed in-plane drawing gets the three circles: one that stops part-way (a fault) shows none
    // of them, and neither does the degenerate state, for which nothing is drawn.
    if (options.threeCircles) DrawThreeCircles(p, r);
}

}  // namespace tensora::DiagramScript
