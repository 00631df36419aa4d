#pragma once

#include <QPaintDevice>
#include <QString>
#include <memory>

#include "ui/picture/vector_picture.h"

namespace tensora {

class RecordingPaintEngine;

// A paint device that keeps what is painted on it in the binary form of a VectorPicture: outlines, pens,
// fill colours and transforms. Texts arrive as glyph outlines. What a vector picture cannot hold (images,
// clipping, opacity, gradients) is not kept and is named in Unsupported().
class VectorPictureRecorder : public QPaintDevice {
public:
    explicit VectorPictureRecorder(QSizeF frame);
    ~VectorPictureRecorder() override;

    const QByteArray& Data() const;
    // Empty when everything painted was kept.
    QString Unsupported() const;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF m_frame;
    std::unique_ptr<RecordingPaintEngine> m_engine;
};

}  // namespace tensora
