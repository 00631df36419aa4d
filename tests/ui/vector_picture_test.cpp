// The illustration's vector picture form: what is recorded plays back as it was drawn, stretched to any
// box, and damaged data draws a prefix at worst.
#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResource>
#include <QSvgRenderer>
#include <QtTest>
#include <functional>

#include "ui/picture/vector_picture.h"
#include "ui/picture/vector_picture_recorder.h"
#include "ui/widgets/picture_view.h"

using namespace tensora;

namespace {

const QSizeF Frame(200, 100);

using Drawing = std::function<void(QPainter&)>;

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

QImage Direct(const Drawing& draw, QSize size, QTransform stretch = {}) {
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setTransform(stretch);
    draw(painter);
    return image;
}

QByteArray Record(const Drawing& draw, QString* unsupported = nullptr) {
    VectorPictureRecorder recorder(Frame);
    QPainter painter(&recorder);
    draw(painter);
    painter.end();
    if (unsupported != nullptr) *unsupported = recorder.Unsupported();
    return recorder.Data();
}

QImage Played(const QByteArray& data, QSize size, bool* whole = nullptr) {
    QImage image = Blank(size);
    QPainter painter(&image);
    const std::optional<VectorPicture> picture = VectorPicture::FromData(data);
    const bool played = picture && picture->Play(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    if (whole != nullptr) *whole = played;
    return image;
}

// Pixels whose channels differ by more than tolerance.
int DifferingPixels(const QImage& a, const QImage& b, int tolerance) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance) {
                ++count;
            }
        }
    }
    return count;
}

// Everything the illustration uses: filled polygons, lines and polylines, a dashed line, circles, curves,
// a rectangle frame, round caps and joins, texts, all under a non-uniform scale like the SVG's.
void DrawSample(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1, 1.16964);
    painter.setPen(QPen(Qt::black, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(10, 10), QPointF(120, 70));
    painter.drawPolyline(QPolygonF({QPointF(20, 75), QPointF(60, 40), QPointF(90, 75)}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 0));
    painter.drawPolygon(QPolygonF({QPointF(130, 10), QPointF(150, 30), QPointF(125, 35)}));
    painter.setPen(QPen(QColor(0, 0, 255), 1.5, Qt::DashLine));
    painter.drawLine(QPointF(160, 5), QPointF(160, 80));
    painter.setPen(QPen(Qt::red, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(100, 40), 30, 30);
    painter.drawRect(QRectF(5, 50, 40, 25));
    QPainterPath curve;
    curve.moveTo(120, 80);
    curve.cubicTo(140, 40, 170, 90, 190, 50);
    painter.drawPath(curve);
    painter.rotate(-20);
    painter.setPen(QColor(200, 0, 0));
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(20);
    font.setItalic(true);
    painter.setFont(font);
    painter.drawText(QPointF(40, 80), QStringLiteral("σx τ"));
}

void DrawShapesOnly(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1, 1.16964);
    painter.setPen(QPen(Qt::black, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0, 128, 0));
    painter.drawPolygon(QPolygonF({QPointF(30, 10), QPointF(150, 30), QPointF(25, 75)}), Qt::WindingFill);
    painter.setPen(QPen(QColor(0, 0, 255), 1.5, Qt::DashLine));
    painter.drawLine(QPointF(160, 5), QPointF(160, 80));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter.drawEllipse(QPointF(100, 40), 30, 30);
}

}  // namespace

class VectorPictureTest : public QObject {
    Q_OBJECT

private slots:
    // Outlines, pens and transforms play back as drawn: only the last bit of an edge's coverage may
    // differ (the form keeps single precision).
    void shapesPlayBackAsDrawn_data() {
        QTest::addColumn<QSize>("box");
        QTest::newRow("frame size") << Frame.toSize();
        QTest::newRow("stretched wider") << QSize(400, 100);
        QTest::newRow("squeezed lower") << QSize(200, 37);
    }
    void shapesPlayBackAsDrawn() {
        QFETCH(QSize, box);
        QString unsupported;
        const QByteArray data = Record(DrawShapesOnly, &unsupported);
        QCOMPARE(unsupported, QString());
        bool whole = false;
        const QImage played = Played(data, box, &whole);
        QVERIFY(whole);
        const QTransform stretch = QTransform::fromScale(box.width() / Frame.width(), box.height() / Frame.height());
        const QImage direct = Direct(DrawShapesOnly, box, stretch);
        QCOMPARE(DifferingPixels(played, direct, 8), 0);
        QVERIFY(DifferingPixels(played, Blank(box), 64) > box.width() * box.height() / 20);
    }

    // Texts become glyph outlines: no font is needed to show them, and they cover nearly the same pixels
    // as the same text drawn with its font.
    void textsBecomeOutlines() {
        QString unsupported;
        const QByteArray data = Record(DrawSample, &unsupported);
        QCOMPARE(unsupported, QString());
        const QImage played = Played(data, Frame.toSize());
        const QImage direct = Direct(DrawSample, Frame.toSize());
        const int drawn = DifferingPixels(direct, Blank(Frame.toSize()), 64);
        QVERIFY(drawn > 1000);
        const int differing = DifferingPixels(played, direct, 64);
        QVERIFY2(differing < drawn / 20, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(drawn)));
    }

    void whatTheFormCannotHoldIsNamed() {
        QString unsupported;
        Record(
            [](QPainter& painter) {
                QLinearGradient gradient(0, 0, 100, 0);
                painter.fillRect(QRectF(0, 0, 100, 50), gradient);
                painter.drawImage(QPointF(0, 0), QImage(4, 4, QImage::Format_RGB32));
                painter.setOpacity(0.5);
                painter.drawLine(0, 0, 10, 10);
            },
            &unsupported);
        QCOMPARE(unsupported, QStringLiteral("gradients and patterns, images, opacity"));
    }

    // Cut anywhere, the data still plays: the shapes before the cut are drawn and Play reports the cut.
    void damagedDataDrawsAPrefixAtWorst() {
        const QByteArray data = Record(DrawSample);
        const QImage whole = Played(data, Frame.toSize());
        QVERIFY(!VectorPicture::FromData(data.left(11)));
        QVERIFY(!VectorPicture::FromData(QByteArray("not a picture at all")));
        int cutsInsideAShape = 0;
        for (qsizetype length = 12; length < data.size(); length += 7) {
            bool played = true;
            Played(data.left(length), Frame.toSize(), &played);
            if (!played) ++cutsInsideAShape;
        }
        QVERIFY(cutsInsideAShape > 0);
        QByteArray flipped = data;
        for (qsizetype at = 12; at < flipped.size(); at += 5) flipped[at] = static_cast<char>(~flipped[at]);
        Played(flipped, Frame.toSize());
        QCOMPARE(Played(data, Frame.toSize()), whole);
    }

    // The illustration is compiled from its SVG when the program is built.
    void illustrationLooksLikeItsSvg() {
        const VectorPicture picture = ResourcePicture(QStringLiteral(":/illustration.vpic"));
        QCOMPARE(picture.Frame(), QSizeF(1000, static_cast<float>(486.4)));
        const QSize box(719, 299);
        QImage played = Blank(box);
        {
            QPainter painter(&played);
            QVERIFY(picture.Play(painter, QRectF(QPointF(0, 0), QSizeF(box))));
        }
        QImage svg = Blank(box);
        {
            QSvgRenderer renderer(QStringLiteral(TENSORA_ILLUSTRATION_SVG));
            QPainter painter(&svg);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(box)));
        }
        const int drawn = DifferingPixels(svg, Blank(box), 64);
        QVERIFY(drawn > 10000);
        // Stretched unevenly, Qt SVG draws its texts as outlines too: the two agree but for rounding.
        const int differing = DifferingPixels(played, svg, 16);
        QVERIFY2(differing < drawn / 200, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(drawn)));
    }

    void missingResourceGivesAnEmptyPicture() {
        QCOMPARE(ResourcePicture(QStringLiteral(":/no such picture")).Frame(), QSizeF());
        PictureView view(VectorPicture{});
        view.resize(50, 20);
        view.grab();
    }
};

QTEST_MAIN(VectorPictureTest)
#include "vector_picture_test.moc"
