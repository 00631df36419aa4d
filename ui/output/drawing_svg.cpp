#include "ui/output/drawing_svg.h"

#include <QFontMetrics>
#include <QImage>
#include <QString>

namespace tensora {

// The canvas measures on the picture, an image of the default resolution; metrics taken on such an image
// give the same advance, height and ascent whatever the screen's resolution.
TextMeasure MeasureIn(const QFont& font) {
    const QImage device(1, 1, QImage::Format_RGB32);
    return [metrics = QFontMetrics(font, &device)](const std::string& text) {
        return TextExtent{metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height(), metrics.ascent()};
    };
}

QByteArray DrawingSvg(const DrawnPicture& picture) {
    SvgCanvas canvas(picture.frame, MeasureIn(picture.font));
    for (const DrawOp& op : picture.ops) canvas.Apply(op);
    return QByteArray::fromStdString(canvas.Document());
}

}  // namespace tensora
