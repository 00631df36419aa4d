#include "core/diagram_script.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/checked_math.h"
#include "core/checked_number.h"
#include "core/diagram_points.h"
#include "core/pixel_arithmetic.h"

namespace tensora::DiagramScript {
namespace {

// Pixel offsets wrap around at 32 bits like the mapped coordinates themselves.
constexpr auto Offset = PixelArithmetic::WrapAdd;
using PixelArithmetic::Low32;

using DiagramPoints::LabelOffset;
using DiagramPoints::MarkerHalfSize;

// A cell of the drawing in 64-bit pixels, right and bottom edges excluded.
struct Cell {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;
    bool Meets(const Cell& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// Every operation goes to the canvas as soon as its coordinates are known, so that a coordinate
// that cannot be mapped stops the drawing with the earlier operations already on the canvas.
class Painter {
public:
    Painter(const ViewMapping& mapping, const DisplaySettings& settings, PointLabels labels, Canvas& canvas)
        : m_mapping(mapping), m_settings(settings), m_labels(labels), m_canvas(canvas) {}

    std::int32_t X(long double sigma) const { return m_mapping.SigmaToX(sigma); }
    std::int32_t Y(long double tau) const { return m_mapping.TauToY(tau); }

    // From here on the markers and the texts are kept, so that the labels placed later stand clear of them
    // within the paint area of `width` × `height`.
    void KeepCells(std::int32_t width, std::int32_t height) {
        m_keepCells = true;
        m_area = Cell{0, 0, width, height};
    }

    void SetPen(Colour colour) {
        DrawOp op;
        op.kind = DrawOp::Kind::SetPen;
        op.colour = colour;
        m_canvas.Apply(op);
    }
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
        Send(DrawOp::Kind::Rectangle, x1, y1, x2, y2);
        if (m_keepCells)
            m_taken.push_back(Cell{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    }
    void MoveTo(std::int32_t x, std::int32_t y) { Send(DrawOp::Kind::MoveTo, x, y); }
    void LineTo(std::int32_t x, std::int32_t y) { Send(DrawOp::Kind::LineTo, x, y); }
    void Text(std::int32_t x, std::int32_t y, std::string text) {
        if (m_keepCells) {
            if (const std::optional<TextExtent> extent = m_canvas.Measure(text)) {
                m_taken.push_back(Cell{x, y, std::int64_t{x} + extent->advance, std::int64_t{y} + extent->height});
            }
        }
        Send(DrawOp::Kind::Text, x, y, 0, 0, std::move(text));
    }

    // The box of a circle's diameter's ends on the σ axis and ±radius, mapped in that order: left, bottom, right,
    // top; with sx ≠ sy it holds an ellipse.
    struct CircleBox {
        std::int32_t left, bottom, right, top;
    };
    CircleBox BoxOf(long double low, long double high, long double radius) {
        const std::int32_t left = X(low);
        const std::int32_t bottom = Y(-radius);
        const std::int32_t right = X(high);
        const std::int32_t top = Y(radius);
        return {left, bottom, right, top};
    }

    void Circle(long double low, long double high, long double radius) {
        const CircleBox box = BoxOf(low, high, radius);
        Send(DrawOp::Kind::Ellipse, box.left, box.bottom, box.right, box.top);
    }

    // Only the outline, two pixels wide: the box, then the box one pixel inside it, so that the circle stays
    // visible beside the τ axis it touches and legible in grey print. Drawn over the finished diagram, a filled
    // circle would hide what lies inside it.
    void WideOutline(long double low, long double high, long double radius) {
        const auto [left, bottom, right, top] = BoxOf(low, high, radius);
        Send(DrawOp::Kind::EllipseOutline, left, bottom, right, top);
        const std::int32_t x1 = std::min(left, right), x2 = std::max(left, right);
        const std::int32_t y1 = std::min(top, bottom), y2 = std::max(top, bottom);
        // A box of fewer than three pixels has no inside to draw the second ring in.
        if (std::int64_t{x2} - x1 < 3 || std::int64_t{y2} - y1 < 3) return;
        Send(DrawOp::Kind::EllipseOutline, x1 + 1, y2 - 1, x2 - 1, y1 + 1);
    }

    // A marker 8 pixels square centred on the point, labelled "(σ;  τ)" or with its symbol below and to its
    // right: the label's cell starts at the same place whatever its width.
    void DrawPoint(DiagramPointKind kind, Colour colour, long double sigma, long double tau) {
        const std::int32_t x = Marker(colour, sigma, tau);
        const std::int32_t y = Y(tau);
        Text(Offset(x, LabelOffset), Offset(y, LabelOffset), LabelOf(kind, sigma, tau));
    }

    // A point of the three circles, its stresses labelled without a rounding rest (`result` tells its size), its
    // label clear of the markers and the texts drawn before it.
    void DrawOwnPoint(const DiagramPoint& point, const StressResult& result) {
        const long double sigma = DiagramPoints::WithoutRoundingRest(point.sigma, result);
        const long double tau = DiagramPoints::WithoutRoundingRest(point.tau, result);
        const std::int32_t x = Marker(point.colour, point.sigma, point.tau);
        PlaceLabel(x, Y(point.tau), LabelOf(point.kind, sigma, tau));
    }

private:
    std::int32_t Marker(Colour colour, long double sigma, long double tau) {
        SetPen(colour);
        const std::int32_t x = X(sigma);
        const std::int32_t y = Y(tau);
        Rectangle(Offset(x, -MarkerHalfSize), Offset(y, -MarkerHalfSize), Offset(x, MarkerHalfSize),
                  Offset(y, MarkerHalfSize));
        return x;
    }

    std::string LabelOf(DiagramPointKind kind, long double sigma, long double tau) const {
        return m_labels == PointLabels::Symbols ? PointNames::Symbol(kind)
                                                : DiagramPoints::Label(sigma, tau, m_settings);
    }

    bool Free(const Cell& cell) const {
        return std::none_of(m_taken.begin(), m_taken.end(), [&](const Cell& taken) { return taken.Meets(cell); });
    }
    bool Inside(const Cell& cell) const {
        return cell.left >= m_area.left && cell.top >= m_area.top && cell.right <= m_area.right &&
               cell.bottom <= m_area.bottom;
    }

    // Below and to the right of the marker as the in-plane labels stand, else above it, else to its left below,
    // else to its left above: the first that is free and inside the paint area, else the first that is free.
    // When none is free, below and to the right, pushed down past every cell it meets. A canvas that cannot
    // measure keeps the in-plane place.
    void PlaceLabel(std::int32_t x, std::int32_t y, std::string text) {
        const std::optional<TextExtent> extent = m_canvas.Measure(text);
        if (!extent) return Text(Offset(x, LabelOffset), Offset(y, LabelOffset), std::move(text));
        const std::int64_t width = extent->advance, height = extent->height;
        const std::int64_t right = LabelOffset, left = -LabelOffset - width;
        const std::int64_t below = LabelOffset, above = -LabelOffset - height;
        const auto cellAt = [&](std::int64_t dx, std::int64_t dy) {
            return Cell{x + dx, y + dy, x + dx + width, y + dy + height};
        };
        const std::array<std::pair<std::int64_t, std::int64_t>, 4> places{
            {{right, below}, {right, above}, {left, below}, {left, above}}};
        for (const bool insideOnly : {true, false}) {
            for (const auto& [dx, dy] : places) {
                const Cell cell = cellAt(dx, dy);
                if (Free(cell) && (!insideOnly || Inside(cell)))
                    return Text(Low32(x + dx), Low32(y + dy), std::move(text));
            }
        }
        std::int64_t dy = below;
        for (bool moved = true; moved;) {
            moved = false;
            const Cell cell = cellAt(right, dy);
            for (const Cell& taken : m_taken) {
                if (taken.Meets(cell)) {
                    dy = taken.bottom - y;
                    moved = true;
                    break;
                }
            }
        }
        Text(Low32(x + right), Low32(y + dy), std::move(text));
    }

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
    bool m_keepCells = false;
    Cell m_area;
    std::vector<Cell> m_taken;
};

// The circle on the diameter from σ = 0 to `end`, with the radius stored as tauAbsMax is, so that the largest
// circle's top is the row of the τmax абс marker.
void CircleThroughZero(Painter& p, double end) {
    const double low = std::min(end, 0.0), high = std::max(end, 0.0);
    const double radius = Checked::StoreDouble((Checked::Number(high) - low) * 0.5L);
    p.WideOutline(low, high, radius);
}

// The in-plane circle is σmax…σmin; the other two of the three circles pass through σ = 0 (the zero stress
// normal to the plane): the one to σmax, then the one to σmin. A principal stress of zero makes one of them a
// point. Then the top of the largest circle, marked like the other points; the pen ends black as the
// in-plane drawing leaves it, since it carries into the next drawing.
void DrawThreeCircles(Painter& p, const StressResult& r) {
    p.SetPen(Colours::DarkGray);
    CircleThroughZero(p, r.SigmaMax);
    CircleThroughZero(p, r.SigmaMin);
    p.DrawOwnPoint(DiagramPoints::TauAbsMaxPoint(r), r);
    p.SetPen(Colours::Black);
}

}  // namespace

// The order matters: later items are painted over earlier ones, and the pen colour carries from
// one item to the next, and from the end of one drawing (or the point where it stopped) into the
// circle of the next.
void Draw(const StressResult& r, const ViewMapping& mapping, std::int32_t width, std::int32_t height,
          const DisplaySettings& settings, Canvas& canvas, DiagramOptions options) {
    Painter p(mapping, settings, options.pointLabels, canvas);
    if (options.threeCircles) p.KeepCells(width, height);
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
    // of them.
    if (options.threeCircles) DrawThreeCircles(p, r);
}

// The two circles through σ = 0 are one here, drawn once; the point and the circle's top are labelled, as the
// in-plane drawing would label σmax and τmax.
void DrawPointCircle(const StressResult& r, const ViewMapping& mapping, std::int32_t width, std::int32_t height,
                     const DisplaySettings& settings, Canvas& canvas, DiagramOptions options) {
    if (!options.threeCircles) return;
    Painter p(mapping, settings, options.pointLabels, canvas);
    p.KeepCells(width, height);
    p.SetPen(Colours::DarkGray);
    CircleThroughZero(p, r.SigmaMax);
    p.DrawOwnPoint(DiagramPoints::PointCirclePoint(r), r);
    p.DrawOwnPoint(DiagramPoints::TauAbsMaxPoint(r), r);
    p.SetPen(Colours::Black);
}

}  // namespace tensora::DiagramScript
