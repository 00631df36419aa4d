/*
 * Plays a vector picture across a widget's current rectangle at every paint, and builds such
 * pictures from resource bytes.
 */
#include "ui/widgets/picture_view.h"

#include <QPainter>
#include <QResource>
#include <utility>

namespace tensora {

PictureView::PictureView(VectorPicture picture, QWidget* parent) : QWidget(parent), m_picture(std::move(picture)) {}

// A preference only: when a layout gives another size, painting stretches the picture to that.
QSize PictureView::sizeHint() const { return m_picture.Frame().toSize(); }

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_picture.Play(painter, rect());
}

VectorPicture ResourcePicture(const QString& name) {
    const QResource resource(name);
    if (!resource.isValid()) return {};
    // Stored uncompressed, the data is read in place from the program's image.
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
            : resource.uncompressedData();
    // In the uncompressed case data merely borrows the resource's bytes, so they must stay loaded
    // while it is used.
    return VectorPicture::FromData(data).value_or(VectorPicture{});
}

}  // namespace tensora
