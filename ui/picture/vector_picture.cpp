#include "ui/picture/vector_picture.h"

#include <QPainter>
#include <QRectF>
#include <QtEndian>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace tensora {
namespace {

// The binary form of a vector picture, little-endian, reals as 32-bit IEEE floats:
//   header  u32 Magic, f32 frame width, f32 frame height
//   shape   u8 flags (ShapeFlag), 6 × f32: the affine transform m11 m12 m21 m22 dx dy,
//           if filled:  u32 fill colour (QRgb), u8 fill rule (Qt::FillRule) of the path,
//           if stroked: u32 colour (QRgb), f32 width, u8 cap (Qt::PenCapStyle >> 4), u8 join (Qt::PenJoinStyle >> 6),
//                       f32 miter limit, u8 dash count, that many f32, f32 dash offset,
//           u32 element count, then per element u8 type (QPainterPath::ElementType), f32 x, f32 y.
constexpr quint32 Magic = 0x32505654;  // "TVP2" in file order

enum ShapeFlag : quint8 {
    Antialiased = 1,
    Filled = 2,
    Stroked = 4,
    CosmeticPen = 8,
};
constexpr quint8 KnownFlags = Antialiased | Filled | Stroked | CosmeticPen;

constexpr int ElementBytes = 1 + 4 + 4;

// Reads the little-endian fields of the form; once a read runs past the end, every later read gives zero
// and Failed() stays true.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& data) : m_at(data.constData()), m_end(data.constData() + data.size()) {}

    bool AtEnd() const { return m_at == m_end; }
    bool Failed() const { return m_failed; }
    qsizetype Left() const { return m_end - m_at; }

    quint8 U8() { return Take<quint8>(); }
    quint32 U32() { return qFromLittleEndian(Take<quint32>()); }
    float F32() {
        const quint32 bits = U32();
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) m_failed = true;
        return m_failed ? 0.0f : value;
    }

private:
    template <typename T>
    T Take() {
        T value{};
        if (m_failed || Left() < static_cast<qsizetype>(sizeof value)) {
            m_failed = true;
            return value;
        }
        std::memcpy(&value, m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }

    const char* m_at;
    const char* m_end;
    bool m_failed = false;
};

void PutU8(QByteArray& out, quint8 value) { out.append(static_cast<char>(value)); }
void PutU32(QByteArray& out, quint32 value) {
    const quint32 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}
// A double beyond the float range has no float to become (the conversion would be undefined): it is
// written as the largest float of its sign, which the reader takes as it is.
void PutF32(QByteArray& out, qreal value) {
    const auto single = static_cast<float>(std::clamp<qreal>(value, -FLT_MAX, FLT_MAX));
    quint32 bits = 0;
    std::memcpy(&bits, &single, sizeof bits);
    PutU32(out, bits);
}

QTransform ReadTransform(ByteReader& in) {
    const qreal m11 = in.F32(), m12 = in.F32(), m21 = in.F32(), m22 = in.F32(), dx = in.F32(), dy = in.F32();
    return QTransform(m11, m12, m21, m22, dx, dy);
}

std::optional<QPen> ReadPen(ByteReader& in, bool cosmetic) {
    const QRgb colour = in.U32();
    const qreal width = in.F32();
    QPen pen(QColor::fromRgba(colour), width);
    const quint8 cap = in.U8(), join = in.U8();
    // Joins run 0 (miter), 1 (bevel), 2 (round) and 4 (SVG miter).
    if (cap > 2 || join > 4 || join == 3) return std::nullopt;
    pen.setCapStyle(static_cast<Qt::PenCapStyle>(cap << 4));
    pen.setJoinStyle(static_cast<Qt::PenJoinStyle>(join << 6));
    pen.setMiterLimit(in.F32());
    const quint8 dashes = in.U8();
    if (dashes > 0) {
        QList<qreal> pattern;
        for (quint8 i = 0; i < dashes; ++i) pattern.append(in.F32());
        pen.setDashPattern(pattern);
    }
    const qreal dashOffset = in.F32();
    if (dashes > 0) pen.setDashOffset(dashOffset);
    pen.setCosmetic(cosmetic);
    return pen;
}

std::optional<QPainterPath> ReadPath(ByteReader& in) {
    const quint32 count = in.U32();
    if (in.Failed() || qsizetype{count} > in.Left() / ElementBytes) return std::nullopt;
    QPainterPath path;
    path.reserve(static_cast<int>(count));
    for (quint32 i = 0; i < count; ++i) {
        const quint8 type = in.U8();
        const qreal x = in.F32(), y = in.F32();
        switch (type) {
        case QPainterPath::MoveToElement: path.moveTo(x, y); break;
        case QPainterPath::LineToElement: path.lineTo(x, y); break;
        case QPainterPath::CurveToElement: {
            // A curve is its first control point followed by two data elements.
            if (i + 2 >= count || in.U8() != QPainterPath::CurveToDataElement) return std::nullopt;
            const qreal x2 = in.F32(), y2 = in.F32();
            if (in.U8() != QPainterPath::CurveToDataElement) return std::nullopt;
            const qreal x3 = in.F32(), y3 = in.F32();
            path.cubicTo(x, y, x2, y2, x3, y3);
            i += 2;
            break;
        }
        default: return std::nullopt;
        }
    }
    if (in.Failed()) return std::nullopt;
    return path;
}

std::optional<VectorShape> ReadShape(ByteReader& in) {
    const quint8 flags = in.U8();
    if ((flags & ~KnownFlags) != 0) return std::nullopt;
    VectorShape shape;
    shape.antialiased = (flags & Antialiased) != 0;
    shape.transform = ReadTransform(in);
    Qt::FillRule fillRule = Qt::OddEvenFill;
    if (flags & Filled) {
        shape.fill = QColor::fromRgba(in.U32());
        const quint8 rule = in.U8();
        if (rule > Qt::WindingFill) return std::nullopt;
        fillRule = static_cast<Qt::FillRule>(rule);
    }
    if (flags & Stroked) {
        shape.pen = ReadPen(in, (flags & CosmeticPen) != 0);
        if (!shape.pen) return std::nullopt;
    }
    std::optional<QPainterPath> path = ReadPath(in);
    if (!path || in.Failed()) return std::nullopt;
    shape.path = std::move(*path);
    shape.path.setFillRule(fillRule);
    return shape;
}

}  // namespace

std::optional<VectorPicture> VectorPicture::FromData(const QByteArray& data) {
    ByteReader in(data);
    const quint32 magic = in.U32();
    const qreal width = in.F32(), height = in.F32();
    if (in.Failed() || magic != Magic || !(width > 0) || !(height > 0)) return std::nullopt;
    VectorPicture picture;
    picture.m_frame = QSizeF(width, height);
    picture.m_shapes = data.sliced(data.size() - in.Left());
    return picture;
}

bool VectorPicture::Play(QPainter& painter, const QRectF& target) const {
    if (m_frame.isEmpty()) return true;
    QTransform stretch;
    stretch.translate(target.left(), target.top());
    stretch.scale(target.width() / m_frame.width(), target.height() / m_frame.height());
    painter.save();
    ByteReader in(m_shapes);
    bool whole = true;
    while (!in.AtEnd()) {
        const std::optional<VectorShape> shape = ReadShape(in);
        if (!shape) {
            whole = false;
            break;
        }
        painter.setTransform(shape->transform * stretch);
        painter.setRenderHint(QPainter::Antialiasing, shape->antialiased);
        painter.setPen(shape->pen.value_or(QPen(Qt::NoPen)));
        painter.setBrush(shape->fill ? QBrush(*shape->fill) : QBrush(Qt::NoBrush));
        painter.drawPath(shape->path);
    }
    painter.restore();
    return whole;
}

VectorPictureWriter::VectorPictureWriter(QSizeF frame) {
    PutU32(m_data, Magic);
    PutF32(m_data, frame.width());
    PutF32(m_data, frame.height());
}

void VectorPictureWriter::Add(const VectorShape& shape) {
    quint8 flags = shape.antialiased ? Antialiased : 0;
    if (shape.fill) flags |= Filled;
    if (shape.pen) flags |= Stroked;
    if (shape.pen && shape.pen->isCosmetic()) flags |= CosmeticPen;
    PutU8(m_data, flags);
    const QTransform& t = shape.transform;
    for (const qreal value : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}) PutF32(m_data, value);
    if (shape.fill) {
        PutU32(m_data, shape.fill->rgba());
        PutU8(m_data, static_cast<quint8>(shape.path.fillRule()));
    }
    if (shape.pen) {
        const QPen& pen = *shape.pen;
        PutU32(m_data, pen.color().rgba());
        PutF32(m_data, pen.widthF());
        PutU8(m_data, static_cast<quint8>(pen.capStyle() >> 4));
        PutU8(m_data, static_cast<quint8>(pen.joinStyle() >> 6));
        PutF32(m_data, pen.miterLimit());
        const QList<qreal> pattern = pen.style() == Qt::SolidLine ? QList<qreal>{} : pen.dashPattern();
        PutU8(m_data, static_cast<quint8>(pattern.size()));
        for (const qreal dash : pattern) PutF32(m_data, dash);
        PutF32(m_data, pen.dashOffset());
    }
    PutU32(m_data, static_cast<quint32>(shape.path.elementCount()));
    for (int i = 0; i < shape.path.elementCount(); ++i) {
        const QPainterPath::Element element = shape.path.elementAt(i);
        PutU8(m_data, static_cast<quint8>(element.type));
        PutF32(m_data, element.x);
        PutF32(m_data, element.y);
    }
}

}  // namespace tensora
