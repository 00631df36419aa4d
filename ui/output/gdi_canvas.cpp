#include "ui/output/gdi_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "ui/output/gui_colours.h"
#include "ui/raster/raster_shapes.h"

namespace tensora {
namespace {

// Writes the runs of the rasteriser straight into the scanlines of a 32-bit image. QColor::rgb() is
// always opaque, as everything the canvas paints is.
class ScanlineSink final : public Raster::SpanSink {
public:
    // `brushShown`: every pixel the brush would paint already has its colour, and the brush's runs are left out.
    ScanlineSink(QImage& image, const QColor& pen, const QColor& brush, bool brushShown = false)
        : m_bits(image.bits()),
          m_bytesPerLine(image.bytesPerLine()),
          m_pen(pen.rgb()),
          m_brush(brush.rgb()),
          m_brushShown(brushShown) {}

    void Fill(Raster::Paint paint, std::int32_t y, std::int32_t left, std::int32_t right) override {
        if (paint == Raster::Paint::Brush && m_brushShown) return;
        QRgb* pixel = reinterpret_cast<QRgb*>(m_bits + static_cast<qsizetype>(y) * m_bytesPerLine) + left;
        const Block& block = paint == Raster::Paint::Pen ? m_pen : m_brush;
        std::int32_t count = right - left + 1;
        // Whole blocks at a time: a fixed-size copy compiles to a few vector stores, where a plain loop
        // would write one pixel per step, and the ellipse's inside is most of a drawing's pixels.
        for (; count >= Block::size; count -= Block::size, pixel += Block::size) {
            std::memcpy(pixel, block.pixels, sizeof block.pixels);
        }
        std::fill(pixel, pixel + count, block.pixels[0]);
    }

private:
    struct Block {
        static constexpr std::int32_t size = 8;
        explicit Block(QRgb colour) { std::fill(std::begin(pixels), std::end(pixels), colour); }
        QRgb pixels[size];
    };

    uchar* m_bits;
    qsizetype m_bytesPerLine;
    Block m_pen, m_brush;
    bool m_brushShown;
};

// The image to draw on, or nullptr when there is none. The scanlines are written as 32-bit pixels, so an
// image of another format is converted once, to the format the paint area uses.
QImage* DrawableImage(QImage* image) {
    if (image == nullptr || image->isNull()) return nullptr;
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: break;
    default: image->convertTo(QImage::Format_ARGB32); break;
    }
    return image;
}

Raster::ClipSize ClipOf(const QImage& image) { return {image.width(), image.height()}; }

std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Where the logical pixels of the drawing lie on an image of a higher (or lower) resolution: logical column x
// covers device columns [Device(x), Device(x + 1)), and a line or an outline one logical pixel wide is the
// ratio rounded to whole device pixels wide (at least one).
class DeviceScale {
public:
    explicit DeviceScale(qreal ratio)
        : m_ratio(std::clamp<qreal>(ratio, kSmallestRatio, kLargestRatio)),
          m_penWidth(std::max<std::int64_t>(1, std::llround(m_ratio))) {}

    // |logical| < 2^31 and the ratio at most 16 keep the product below 2^35.
    std::int64_t Device(std::int64_t logical) const {
        return static_cast<std::int64_t>(std::floor(static_cast<qreal>(logical) * m_ratio));
    }
    std::int64_t PenWidth() const { return m_penWidth; }

private:
    static constexpr qreal kSmallestRatio = 0.25, kLargestRatio = 16;
    qreal m_ratio;
    std::int64_t m_penWidth;
};

// The box of a rectangle or an ellipse on the device, corners normalised: left and top inside it, right and
// bottom just past it.
struct DeviceBox {
    std::int64_t left, top, right, bottom;
};

DeviceBox DeviceBoxOf(const DrawOp& op, const DeviceScale& scale) {
    return {scale.Device(std::min(op.x1, op.x2)), scale.Device(std::min(op.y1, op.y2)),
            scale.Device(std::max(op.x1, op.x2)), scale.Device(std::max(op.y1, op.y2))};
}

// For each row of the image, the leftmost and rightmost pixel a shape sends in the chosen paints; an ellipse's
// runs on one row are side by side, so they make one extent.
class RowExtents final : public Raster::SpanSink {
public:
    enum class Paints { PenAndBrush, BrushOnly };
    struct Extent {
        std::int32_t left, right;
    };

    RowExtents(int height, Paints paints) : m_rows(static_cast<std::size_t>(height)), m_paints(paints) {}

    void Fill(Raster::Paint paint, std::int32_t y, std::int32_t left, std::int32_t right) override {
        if (m_paints == Paints::BrushOnly && paint != Raster::Paint::Brush) return;
        std::optional<Extent>& row = m_rows[static_cast<std::size_t>(y)];
        row = row ? Extent{std::min(row->left, left), std::max(row->right, right)} : Extent{left, right};
    }
    const std::optional<Extent>& Row(int y) const { return m_rows[static_cast<std::size_t>(y)]; }

private:
    std::vector<std::optional<Extent>> m_rows;
    Paints m_paints;
};

// A shape drawn with an outline of the pen's width: the whole box in the pen, then the shape of the box
// inset by all but one of those pixels in the pen and brush, which leaves a ring of the pen's width.
template <class DrawShape>
void DrawWideOutline(DeviceBox box, std::int64_t penWidth, ScanlineSink& penOnly, ScanlineSink& sink,
                     DrawShape drawShape) {
    if (penWidth > 1) drawShape(box, penOnly);
    const std::int64_t inset = penWidth - 1;
    drawShape(DeviceBox{box.left + inset, box.top + inset, box.right - inset, box.bottom - inset}, sink);
}

}  // namespace

void GdiCanvas::SetImage(QImage* image) {
    m_image = image;
    m_blank = false;
}

void GdiCanvas::Clear(const QColor& background) {
    if (m_image == nullptr) return;
    m_image->fill(background);
    m_blank = true;
    m_blankColour = background;
}

// On an image just cleared to the brush's colour, filling an inside changes no pixel: the drawing's first shape, the
// circle that fills most of the area, is drawn as its outline alone, and a text's cell is not filled.
bool GdiCanvas::BrushShown() const { return m_blank && m_brushColour.rgb() == m_blankColour.rgb(); }

void GdiCanvas::SetFont(const QFont& font, const QColor& textColour) {
    m_font = font;
    m_textColour = textColour;
}

void GdiCanvas::SetBrushColour(const QColor& colour) { m_brushColour = colour; }

QColor GdiCanvas::PenColour() const { return m_penColour; }

void GdiCanvas::Apply(const DrawOp& op) {
    switch (op.kind) {
    case DrawOp::Kind::SetPen: m_penColour = ToQColor(op.colour); break;
    case DrawOp::Kind::MoveTo: m_position = QPoint(op.x1, op.y1); break;
    case DrawOp::Kind::LineTo: {
        const QPoint from = m_position;
        m_position = QPoint(op.x1, op.y1);
        if (QImage* image = DrawableImage(m_image)) DrawLine(*image, from, m_position);
        break;
    }
    case DrawOp::Kind::Rectangle:
    case DrawOp::Kind::Ellipse:
        if (QImage* image = DrawableImage(m_image)) {
            // On a blank image of the brush's colour a filled ellipse paints what its outline alone paints.
            if (op.kind == DrawOp::Kind::Ellipse && BrushShown()) {
                DrawEllipseOutline(*image, op);
            } else {
                DrawBoxShape(*image, op);
            }
        }
        break;
    case DrawOp::Kind::EllipseOutline:
        if (QImage* image = DrawableImage(m_image)) DrawEllipseOutline(*image, op);
        break;
    case DrawOp::Kind::Text: DrawText(op.x1, op.y1, op.text); break;
    }
    // Every operation but these paints: the image is no longer as Clear left it.
    if (op.kind != DrawOp::Kind::SetPen && op.kind != DrawOp::Kind::MoveTo) m_blank = false;
}

// The Windows rules at the device's resolution (at a ratio of 1, the drawing's own pixels); a line wider than
// one device pixel is drawn as parallel lines side by side across its direction.
void GdiCanvas::DrawLine(QImage& image, QPoint from, QPoint to) {
    ScanlineSink sink(image, m_penColour, m_brushColour);
    const DeviceScale scale(image.devicePixelRatio());
    const std::int64_t x1 = scale.Device(from.x()), y1 = scale.Device(from.y());
    const std::int64_t x2 = scale.Device(to.x()), y2 = scale.Device(to.y());
    const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    for (std::int64_t k = 0; k < scale.PenWidth(); ++k) {
        const std::int64_t dx = xMajor ? 0 : k, dy = xMajor ? k : 0;
        Raster::TraceLine(x1 + dx, y1 + dy, x2 + dx, y2 + dy, ClipOf(image), sink);
    }
}

// Rectangles and ellipses keep their logical boxes, taken to the device with the outline's width. The
// rasteriser takes 32-bit boxes, to which a box far beyond the image is held: at a ratio above 1 an ellipse
// whose box reaches beyond about a billion logical pixels is drawn as the ellipse of the held box.
void GdiCanvas::DrawBoxShape(QImage& image, const DrawOp& op) {
    const bool ellipse = op.kind == DrawOp::Kind::Ellipse;
    ScanlineSink sink(image, m_penColour, m_brushColour);
    const DeviceScale scale(image.devicePixelRatio());
    ScanlineSink penOnly(image, m_penColour, m_penColour);
    const auto drawShape = [&](DeviceBox box, ScanlineSink& into) {
        const std::int32_t left = Saturate(box.left), top = Saturate(box.top);
        const std::int32_t right = Saturate(box.right), bottom = Saturate(box.bottom);
        if (ellipse) {
            Raster::DrawEllipse(left, top, right, bottom, ClipOf(image), into);
        } else {
            Raster::DrawRectangle(left, top, right, bottom, ClipOf(image), into);
        }
    };
    DrawWideOutline(DeviceBoxOf(op, scale), scale.PenWidth(), penOnly, sink, drawShape);
}

// The ring the filled ellipse's outline would paint, the inside untouched: row by row, what the ellipse of the
// box covers less the inside of the ellipse of the box inset by the outline's width less one.
void GdiCanvas::DrawEllipseOutline(QImage& image, const DrawOp& op) {
    const DeviceScale scale(image.devicePixelRatio());
    const DeviceBox box = DeviceBoxOf(op, scale);
    const std::int64_t inset = scale.PenWidth() - 1;
    RowExtents covered(image.height(), RowExtents::Paints::PenAndBrush);
    RowExtents inside(image.height(), RowExtents::Paints::BrushOnly);
    Raster::DrawEllipse(Saturate(box.left), Saturate(box.top), Saturate(box.right), Saturate(box.bottom), ClipOf(image),
                        covered);
    Raster::DrawEllipse(Saturate(box.left + inset), Saturate(box.top + inset), Saturate(box.right - inset),
                        Saturate(box.bottom - inset), ClipOf(image), inside);
    ScanlineSink sink(image, m_penColour, m_brushColour);
    for (int y = 0; y < image.height(); ++y) {
        const std::optional<RowExtents::Extent> outer = covered.Row(y);
        if (!outer) continue;
        const std::optional<RowExtents::Extent> hole = inside.Row(y);
        if (!hole) {
            sink.Fill(Raster::Paint::Pen, y, outer->left, outer->right);
            continue;
        }
        if (outer->left < hole->left) sink.Fill(Raster::Paint::Pen, y, outer->left, hole->left - 1);
        if (hole->right < outer->right) sink.Fill(Raster::Paint::Pen, y, hole->right + 1, outer->right);
    }
}

// The text cell, x..x+advance-1 by y..y+height-1, is filled with the brush and the glyphs are drawn on it
// by Qt, antialiased as it does by default. The current position moves to the end of the text; it keeps to
// 32 bits, as every coordinate of the canvas does.
void GdiCanvas::DrawText(std::int32_t x, std::int32_t y, const std::string& text) {
    const QString string = QString::fromStdString(text);
    QImage* image = DrawableImage(m_image);
    const QFontMetrics metrics = image != nullptr ? QFontMetrics(m_font, image) : QFontMetrics(m_font);
    const std::int64_t advance = metrics.horizontalAdvance(string), height = metrics.height();
    m_position = QPoint(Saturate(std::int64_t{x} + advance), y);
    if (image == nullptr) return;

    // The cell on the device; at a ratio of 1 the device is the drawing's own pixels.
    const DeviceScale scale(image->devicePixelRatio());
    const std::int64_t width = image->width(), imageHeight = image->height();
    // Image sizes are far inside 32 bits.
    const auto logicalWidth = static_cast<std::int64_t>(std::ceil(image->deviceIndependentSize().width()));
    const auto logicalHeight = static_cast<std::int64_t>(std::ceil(image->deviceIndependentSize().height()));
    const std::int64_t left = std::max<std::int64_t>(scale.Device(x), 0);
    const std::int64_t right = std::min(scale.Device(std::int64_t{x} + advance), width) - 1;
    const std::int64_t top = std::max<std::int64_t>(scale.Device(y), 0);
    const std::int64_t bottom = std::min(scale.Device(std::int64_t{y} + height), imageHeight) - 1;
    if (left <= right) {
        ScanlineSink sink(*image, m_penColour, m_brushColour, BrushShown());
        for (std::int64_t row = top; row <= bottom; ++row) {
            sink.Fill(Raster::Paint::Brush, static_cast<std::int32_t>(row), static_cast<std::int32_t>(left),
                      static_cast<std::int32_t>(right));
        }
    }
    // Glyphs may overhang their cell a little; a text more than a cell height away from the image is not
    // drawn, which also keeps the painter's coordinates far inside int.
    if (std::int64_t{x} + advance + height < 0 || std::int64_t{x} - height >= logicalWidth ||
        std::int64_t{y} + 2 * height < 0 || std::int64_t{y} - height >= logicalHeight) {
        return;
    }
    QPainter painter(image);
    painter.setFont(m_font);
    painter.setPen(m_textColour);
    painter.drawText(QPoint(x, y + metrics.ascent()), string);
}

}  // namespace tensora
