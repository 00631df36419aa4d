/*
 * Replays a picture's recorded operations through a GdiCanvas set up from its frame and font.
 */
#include "ui/output/drawn_picture.h"

#include <cmath>

#include "ui/output/gdi_canvas.h"
#include "ui/output/gui_colours.h"

namespace tensora {

QImage RasterImage(const DrawnPicture& picture) {
    const DrawingFrame& frame = picture.frame;
    const qreal ratio = picture.pixelRatio;
    // Rounded up to keep partial edge pixels: 719 by 349 at ratio 1.25 gives 899 by 437.
    QImage image(static_cast<int>(std::ceil(frame.width * ratio)), static_cast<int>(std::ceil(frame.height * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    GdiCanvas canvas;
    canvas.SetImage(&image);
    canvas.Clear(ToQColor(frame.background));
    canvas.SetFont(picture.font, ToQColor(frame.textColour));
    // Matches the cleared background, so an ellipse painted first needs only its outline.
    canvas.SetBrushColour(ToQColor(frame.background));
    canvas.SetPenColour(ToQColor(frame.pen));
    for (const DrawOp& op : picture.ops) canvas.Apply(op);
    return image;
}

}  // namespace tensora
