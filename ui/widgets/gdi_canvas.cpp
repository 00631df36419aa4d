#include "ui/widgets/gdi_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

#include "ui/platform/qt_colours.h"
#include "ui/raster/raster_shapes.h"

namespace tensora {
namespace {

// Writes the runs of the rasteriser straight into the scanlines of a 32-bit image. QColor::rgb() is
// always opaque, as everything the canvas paints is.
class ScanlineSink final : public Raster::SpanSink {
public:
    ScanlineSink(QImage& image, const QColor& pen, const QColor& brush)
        : m_bits(image.bits()), m_bytesPerLine(image.bytesPerLine()), m_pen(pen.rgb()), m_brush(brush.rgb()) {}

    void Fill(Raster::Paint paint, std::int32_t y, std::int32_t left, std::int32_t right) override {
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

}  // namespace

void GdiCanvas::SetImage(QImage* image) { m_image = image; }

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
        if (QImage* image = DrawableImage(m_image)) {
            ScanlineSink sink(*image, m_penColour, m_brushColour);
            Raster::TraceLine(from.x(), from.y(), op.x1, op.y1, ClipOf(*image), sink);
        }
        break;
    }
    case DrawOp::Kind::Rectangle:
        if (QImage* image = DrawableImage(m_image)) {
            ScanlineSink sink(*image, m_penColour, m_brushColour);
            Raster::DrawRectangle(op.x1, op.y1, op.x2, op.y2, ClipOf(*image), sink);
        }
        break;
    case DrawOp::Kind::Ellipse:
        if (QImage* image = DrawableImage(m_image)) {
            ScanlineSink sink(*image, m_penColour, m_brushColour);
            Raster::DrawEllipse(op.x1, op.y1, op.x2, op.y2, ClipOf(*image), sink);
        }
        break;
    case DrawOp::Kind::Text: DrawText(op.x1, op.y1, op.text); break;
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

    const std::int64_t width = image->width(), imageHeight = image->height();
    const std::int64_t left = std::max<std::int64_t>(x, 0), right = std::min(std::int64_t{x} + advance, width) - 1;
    const std::int64_t top = std::max<std::int64_t>(y, 0), bottom = std::min(std::int64_t{y} + height, imageHeight) - 1;
    if (left <= right) {
        ScanlineSink sink(*image, m_penColour, m_brushColour);
        for (std::int64_t row = top; row <= bottom; ++row) {
            sink.Fill(Raster::Paint::Brush, static_cast<std::int32_t>(row), static_cast<std::int32_t>(left),
                      static_cast<std::int32_t>(right));
        }
    }
    // Glyphs may overhang their cell a little; a text more than a cell height away from the image is not
    // drawn, which also keeps the painter's coordinates far inside int.
    if (std::int64_t{x} + advance + height < 0 || std::int64_t{x} - height >= width ||
        std::int64_t{y} + 2 * height < 0 || std::int64_t{y} - height >= imageHeight) {
        return;
    }
    QPainter painter(image);
    painter.setFont(m_font);
    painter.setPen(m_textColour);
    painter.drawText(QPoint(x, y + metrics.ascent()), string);
}

}  // namespace tensora
