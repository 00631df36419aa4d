// Loads an application icon the way Qt desktops do and checks that it can stand for the program in a menu:
// the SVG parses, its view box is square, and drawn at menu size it fills most of its square.
//   svg_icon_check <icon.svg>     exits 0 when the icon is fit, 1 with the reason otherwise
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int Fail(const char* reason, const char* path) {
    std::fprintf(stderr, "%s: %s\n", path, reason);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: svg_icon_check <icon.svg>\n");
        return 2;
    }
    const char* path = argv[1];
    QSvgRenderer renderer{QString::fromLocal8Bit(path)};
    if (!renderer.isValid()) return Fail("Qt cannot read this SVG", path);
    const QRectF viewBox = renderer.viewBoxF();
    if (viewBox.isEmpty() || viewBox.width() != viewBox.height()) return Fail("the view box is not square", path);

    constexpr int sizePx = 48;
    QImage image(sizePx, sizePx, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    int opaquePixels = 0;
    for (int y = 0; y < sizePx; ++y) {
        for (int x = 0; x < sizePx; ++x) {
            if (qAlpha(image.pixel(x, y)) == 255) ++opaquePixels;
        }
    }
    // A view box that does not frame the drawing leaves a speck or an empty square in the menu.
    if (opaquePixels < sizePx * sizePx / 2) return Fail("the icon paints less than half of its square", path);
    return 0;
}
