#pragma once

#include <QByteArray>
#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QSizeF>
#include <QTransform>
#include <optional>

class QPainter;
class QRectF;

namespace tensora {

// One outline of a vector picture with the transform it was drawn under: stroked when it has a pen,
// filled when it has a fill colour.
struct VectorShape {
    QTransform transform;
    QPainterPath path;
    std::optional<QPen> pen;
    std::optional<QColor> fill;
    bool antialiased = true;
};

// A picture kept as outlines only (texts already turned into glyph outlines), so that showing it needs no
// font and no SVG reader, yet it stays sharp at any size: the program's illustration is compiled from SVG
// into this form when the program is built. The shapes stay in their compact binary form and are decoded
// while they are drawn, so a picture costs no memory beyond its data.
class VectorPicture {
public:
    VectorPicture() = default;
    // nullopt when data does not start like a picture of this form.
    static std::optional<VectorPicture> FromData(const QByteArray& data);

    QSizeF Frame() const { return m_frame; }
    // Draws the frame stretched over target, without keeping its proportions. False when the data ends
    // inside a shape or holds something unknown; the shapes before it are drawn.
    bool Play(QPainter& painter, const QRectF& target) const;

private:
    QSizeF m_frame;
    QByteArray m_shapes;
};

// Builds the binary form of a picture of the given frame, shape by shape.
class VectorPictureWriter {
public:
    explicit VectorPictureWriter(QSizeF frame);
    void Add(const VectorShape& shape);
    const QByteArray& Data() const { return m_data; }

private:
    QByteArray m_data;
};

}  // namespace tensora
