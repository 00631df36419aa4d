// The main window on a scaled screen: the scale factor comes from QT_SCALE_FACTOR, which ctest sets to 2 and
// to 1.5 in two runs (2 when it is not set). Every position the window takes or reports stays logical; the
// diagram's picture has the device's pixels.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>
#include <cmath>

#include "core/number_text.h"
#include "tests/ui/window_test_support.h"
#include "ui/platform/message_boxes.h"
#include "ui/un_more.h"
#include "ui/widgets/paint_area.h"

using namespace tensora;
using namespace tensora::ScreenColours;

namespace {

// The default diagram on the 719 × 349 area: origin (20, 174), scales 1; its operations at factor 1 are
// listed in the drawing script's test.
constexpr int kAreaWidth = 719, kAreaHeight = 349;
constexpr int kSigmaAxisRow = 174;

}  // namespace

class HighDpiTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private:
    PaintArea* Area() { return Find<PaintArea>("PB"); }
    qreal Factor() const { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }
    // The first device pixel of logical pixel v.
    int Device(int v) const { return static_cast<int>(std::floor(v * Factor())); }
    // Lines and outlines are one logical pixel wide, rounded to whole device pixels.
    int PenWidth() const { return std::max(1, static_cast<int>(std::lround(Factor()))); }

    void MoveMouse(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        QMouseEvent move(QEvent::MouseMove, at, Area()->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(Area(), &move);
    }

private slots:
    void init() { OpenMainWindow(m_window, m_boxes); }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    void pictureHasTheDevicesPixels() {
        QCOMPARE(Area()->size(), QSize(kAreaWidth, kAreaHeight));
        QCOMPARE(Area()->devicePixelRatioF(), Factor());
        const QImage& picture = Area()->Picture();
        QCOMPARE(picture.devicePixelRatio(), Factor());
        QCOMPARE(picture.size(), QSize(static_cast<int>(std::ceil(kAreaWidth * Factor())),
                                       static_cast<int>(std::ceil(kAreaHeight * Factor()))));
        // What the window shows is that picture at its own pixels: the area's grab is the same size.
        const QPixmap grab = Area()->grab();
        QVERIFY2(std::abs(grab.width() - kAreaWidth * Factor()) <= 1, qPrintable(QString::number(grab.width())));
        QVERIFY2(std::abs(grab.height() - kAreaHeight * Factor()) <= 1, qPrintable(QString::number(grab.height())));
    }

    // Right of the circle the σ axis runs alone: exactly the pen's width of rows in its colour, background
    // above and below; a smoothed picture would blend it into the rows beside it.
    void sigmaAxisIsThePensWidthOfRows() {
        const QImage& picture = Area()->Picture();
        const QColor background = Area()->palette().color(QPalette::Window);
        const int top = Device(kSigmaAxisRow);
        for (int x = Device(400); x < Device(650); ++x) {
            QCOMPARE(picture.pixelColor(x, top - 1), background);
            for (int row = top; row < top + PenWidth(); ++row) QCOMPARE(picture.pixelColor(x, row), Navy);
            QCOMPARE(picture.pixelColor(x, top + PenWidth()), background);
        }
    }

    // A 1× picture blown up is uniform in every aligned block of factor × factor pixels; the diagonal lines,
    // the circle and the glyphs drawn at the device's resolution split many of them.
    void linesAndGlyphsSplitTheBlocksOfAScaledPicture() {
        if (Factor() != 2) QSKIP("aligned blocks exist at whole factors only");
        const QImage& picture = Area()->Picture();
        int split = 0;
        for (int y = 0; y + 1 < picture.height(); y += 2) {
            for (int x = 0; x + 1 < picture.width(); x += 2) {
                const QRgb first = picture.pixel(x, y);
                if (picture.pixel(x + 1, y) != first || picture.pixel(x, y + 1) != first ||
                    picture.pixel(x + 1, y + 1) != first) {
                    ++split;
                }
            }
        }
        QVERIFY2(split > 1000, qPrintable(QString::number(split)));
    }

    void markersSitWhereTheLogicalOperationsPutThem_data() {
        QTest::addColumn<QRect>("box");  // the marker's logical box, right and bottom edges excluded
        QTest::addColumn<QColor>("colour");
        QTest::newRow("centre") << QRect(QPoint(206, 170), QPoint(213, 177)) << Black;
        QTest::newRow("x point") << QRect(QPoint(316, 50), QPoint(323, 57)) << Green;
        QTest::newRow("sigma max") << QRect(QPoint(369, 170), QPoint(376, 177)) << Red;
        QTest::newRow("tau max") << QRect(QPoint(206, 7), QPoint(213, 14)) << Blue;
        QTest::newRow("first inclined plane") << QRect(QPoint(157, 15), QPoint(164, 22)) << Purple;
    }
    void markersSitWhereTheLogicalOperationsPutThem() {
        QFETCH(QRect, box);
        QFETCH(QColor, colour);
        const QImage& picture = Area()->Picture();
        const QColor background = Area()->palette().color(QPalette::Window);
        const int left = Device(box.left()), top = Device(box.top());
        const int right = Device(box.right() + 1) - 1, bottom = Device(box.bottom() + 1) - 1;
        for (const QPoint corner : {QPoint(left, top), QPoint(right, top), QPoint(left, bottom), QPoint(right, bottom)})
            QCOMPARE(picture.pixelColor(corner), colour);
        // The outline is the pen's width; inside is the background, outside the top-left corner too.
        QCOMPARE(picture.pixelColor(left + PenWidth() - 1, top + PenWidth() - 1), colour);
        QCOMPARE(picture.pixelColor(left + PenWidth() + 1, top + PenWidth() + 1), background);
        QCOMPARE(picture.pixelColor(left - 1, top - 1), background);
    }

    // A paste is as sharp as the screen: the copy has the device's pixels.
    void copyHasTheDevicesPixels() {
        QApplication::clipboard()->clear();
        Find<QAction>("miCopyPicture")->trigger();
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), Area()->Picture().size());
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), Area()->Picture().convertToFormat(QImage::Format_RGB32));
    }

    // The mouse speaks logical pixels, as at factor 1. (QTest's mouse moves of Qt 6.4 miss their point on a
    // scaled offscreen screen, so the move goes to the area itself, as Qt delivers it.)
    void readoutIsTheSameAsAtFactorOne() {
        MoveMouse(QPoint(120, 74));
        QCOMPARE(Find<QLabel>("Label5")->text(), QStringLiteral("X = 120;  Y = 74     ||     Sigma = 100; Tau = 100"));
    }

    void dragTurnsAlfaAsAtFactorOne() {
        const QPoint from(161, 19), to(210, 74);  // the first purple marker to above the centre
        QTest::mousePress(Area(), Qt::LeftButton, Qt::NoModifier, from);
        MoveMouse((from + to) / 2, Qt::LeftButton);
        MoveMouse(to, Qt::LeftButton);
        QTest::mouseRelease(Area(), Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(Find<QLineEdit>("edAlfa")->text(), QStringLiteral("21,3"));
        // The redrawn marker stands where the cursor led it: its box's top-left corner at (206, 7).
        QCOMPARE(Area()->Picture().pixelColor(Device(206), Device(7)), Purple);
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "high_dpi_test.moc"
