#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>

#include "core/diagram_script.h"

namespace tensora {

// A Canvas that draws into a QImage by the Windows raster rules the diagram's pixels are laid out for:
// rectangles and ellipses exclude their right and bottom edges, lines exclude their end pixel, and
// any 32-bit coordinate lands on its true path. Qt's own line and ellipse differ by a pixel, so
// everything but the glyphs is rasterised here. An image with a device pixel ratio other than 1 gets the
// same drawing at its own resolution: every position stays logical, lines and outlines one logical pixel
// wide, texts in the same font.
class GdiCanvas final : public Canvas {
public:
    // The image to draw into (Format_RGB32 or Format_ARGB32); it may be replaced between drawings.
    void SetImage(QImage* image);
    // Fills the whole image with the background, which a drawing then starts on.
    void Clear(const QColor& background);
    // The font and its colour for Text, from the paint area.
    void SetFont(const QFont& font, const QColor& textColour);
    // The brush fills the interiors of rectangles and ellipses and the background of texts.
    void SetBrushColour(const QColor& colour);
    // The pen starts black and keeps its colour from one drawing to the next; a drawing made again elsewhere
    // starts with the pen its first making started with.
    QColor PenColour() const;
    void SetPenColour(const QColor& colour) { m_penColour = colour; }

    void Apply(const DrawOp& op) override;

private:
    void DrawLine(QImage& image, QPoint from, QPoint to);
    void DrawBoxShape(QImage& image, const DrawOp& op);
    void DrawEllipseOutline(QImage& image, const DrawOp& op);
    void DrawText(std::int32_t x, std::int32_t y, const std::string& text);
    bool BrushShown() const;

    QImage* m_image = nullptr;
    QFont m_font;
    QColor m_textColour = Qt::black;
    QColor m_brushColour = Qt::white;
    QColor m_penColour = Qt::black;
    QPoint m_position;
    // Nothing painted since Clear filled the image with m_blankColour.
    bool m_blank = false;
    QColor m_blankColour;
};

}  // namespace tensora
