#pragma once

#include <QtGlobal>

// The binary form of a vector picture, little-endian, reals as 32-bit IEEE floats:
//   header  u32 Magic, f32 frame width, f32 frame height
//   shape   u8 flags (ShapeFlag), 6 × f32: the affine transform m11 m12 m21 m22 dx dy,
//           if filled:  u32 fill colour (QRgb), u8 fill rule (Qt::FillRule) of the path,
//           if stroked: u32 colour (QRgb), f32 width, u8 cap (Qt::PenCapStyle >> 4), u8 join (Qt::PenJoinStyle >> 6),
//                       f32 miter limit, u8 dash count, that many f32, f32 dash offset,
//           u32 element count, then per element u8 type (QPainterPath::ElementType), f32 x, f32 y.
namespace tensora::VectorPictureFormat {

constexpr quint32 Magic = 0x32505654;  // "TVP2" in file order

enum ShapeFlag : quint8 {
    Antialiased = 1,
    Filled = 2,
    Stroked = 4,
    CosmeticPen = 8,
};
constexpr quint8 KnownFlags = Antialiased | Filled | Stroked | CosmeticPen;

constexpr int ElementBytes = 1 + 4 + 4;

}  // namespace tensora::VectorPictureFormat
