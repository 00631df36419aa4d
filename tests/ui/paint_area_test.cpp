// The paint area shows its backing picture: exactly the part a paint event asks for, with the background
// wherever the picture does not reach.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "ui/widgets/paint_area.h"

using namespace tensora;

namespace {

const QColor Marker(255, 0, 255);

// The area drawn into an image that starts as Marker, through a paint event limited to region.
QImage Rendered(PaintArea& area, const QRegion& region) {
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Marker);
    // render() puts the top left of the region at the offset given.
    area.render(&image, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
    return image;
}

// The picture with a recognisable pattern: no two neighbouring pixels alike.
void Scribble(PaintArea& area) {
    area.Clear();
    QImage& picture = const_cast<QImage&>(area.Picture());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x + y) % 256));
    }
}

}  // namespace

class PaintAreaTest : public QObject {
    Q_OBJECT

private slots:
    void paintsOnlyTheAskedForPart() {
        PaintArea area;
        area.resize(120, 80);
        Scribble(area);
        const QRect asked(17, 9, 40, 23);
        const QImage image = Rendered(area, asked);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb expected = asked.contains(x, y) ? area.Picture().pixel(x, y) : Marker.rgb();
                QCOMPARE(image.pixel(x, y), expected);
            }
        }
    }

    // Grown after its last recalculation, the area shows the old picture at the top left and the
    // background around it.
    void backgroundWherePictureDoesNotReach() {
        PaintArea area;
        area.resize(60, 40);
        Scribble(area);
        const QImage picture = area.Picture();
        area.resize(90, 55);
        const QImage image = Rendered(area, QRect(QPoint(0, 0), area.size()));
        const QRgb background = area.palette().color(QPalette::Window).rgb();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb expected = x < 60 && y < 40 ? picture.pixel(x, y) : background;
                QCOMPARE(image.pixel(x, y), expected);
            }
        }
    }
};

QTEST_MAIN(PaintAreaTest)
#include "paint_area_test.moc"
