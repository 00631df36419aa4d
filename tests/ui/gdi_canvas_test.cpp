/*
 * Checks, pixel by pixel, what GdiCanvas paints for a sequence of DrawOps. Small helpers build the
 * steps, a Scene supplies an image with a canvas attached, and the result is read back as rows of
 * characters or as sets of coordinates. Expected pixels come from hand-drawn pictures, from
 * independent references for lines and circles, or from a second drawing that must come out the
 * same. State carries from step to step: the pen colour and the current position that one step
 * leaves are what the next one uses. Coordinates reach the ends of the 32-bit range, and some
 * images have a device pixel ratio other than 1.
 */
#include <QtTest>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/colours.h"
#include "core/diagram_script.h"
#include "ui/output/gdi_canvas.h"

using tensora::Colour;
using tensora::DrawOp;
using tensora::GdiCanvas;

namespace {

// The reference line multiplies two values of about 2^32, and the product of about 2^64 does not
// fit into 64 bits. __extension__ keeps pedantic builds from warning about the non-standard type.
__extension__ using Int128 = __int128;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The three colours differ from one another, so a pixel tells which part of a shape painted it. A
// blended pixel, as from antialiasing, matches none of them.
constexpr QRgb kBackground = qRgb(192, 192, 192);
constexpr QRgb kPen = qRgb(255, 0, 0);
constexpr QRgb kBrush = qRgb(255, 255, 0);
// The same red as kPen in the type the drawing steps take; the two must change together, or
// PixelsOf with kPen finds nothing.
constexpr Colour kPenColour{255, 0, 0};

// Steps that need a single point leave x2 and y2 at 0.
DrawOp Op(DrawOp::Kind kind, std::int32_t x1, std::int32_t y1, std::int32_t x2 = 0, std::int32_t y2 = 0) {
    DrawOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    return op;
}
DrawOp SetPen(Colour c) {
    DrawOp op = Op(DrawOp::Kind::SetPen, 0, 0);
    op.colour = c;
    return op;
}
DrawOp MoveTo(std::int32_t x, std::int32_t y) { return Op(DrawOp::Kind::MoveTo, x, y); }
DrawOp LineTo(std::int32_t x, std::int32_t y) { return Op(DrawOp::Kind::LineTo, x, y); }
DrawOp Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return Op(DrawOp::Kind::Rectangle, x1, y1, x2, y2);
}
DrawOp Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return Op(DrawOp::Kind::Ellipse, x1, y1, x2, y2);
}
// The point is the top left corner of the text's cell, not its baseline; textCell relies on this.
DrawOp Text(std::int32_t x, std::int32_t y, const std::string& text) {
    DrawOp op = Op(DrawOp::Kind::Text, x, y);
    op.text = text;
    return op;
}

// A size in pixels keeps the text's extent independent of the resolution of the image it is drawn
// on.
QFont DiagramFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    return font;
}

// An image in the background colour with a canvas on it: red pen, yellow brush, the diagram's font.
struct Scene {
    // The canvas draws into the image it was given by address, so tests can read the member or
    // change its device pixel ratio afterwards and the canvas sees the same object.
    Scene(int width, int height) : image(width, height, QImage::Format_RGB32) {
        image.fill(kBackground);
        canvas.SetImage(&image);
        canvas.SetBrushColour(QColor(kBrush));
        canvas.SetFont(DiagramFont(), Qt::black);
        // The pen has no setter like the brush and the font; it is set by a drawing step and stays
        // until the next such step.
        canvas.Apply(SetPen(kPenColour));
    }
    // A copied canvas would still point at the first scene's image, hence no copies.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Declared before the canvas that points at it, so it is destroyed after it.
    QImage image;
    GdiCanvas canvas;
};

// The image as text, one string per row: '#' pen, 'o' brush, '.' untouched, '?' anything else.
QStringList Art(const QImage& image) {
    // Works on device pixels and compares exact colours, so a '?' in a failure message means a
    // shade that neither pen, brush nor background has.
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            row += pixel == kPen          ? QChar('#')
                   : pixel == kBrush      ? QChar('o')
                   : pixel == kBackground ? QChar('.')
                                          : QChar('?');
        }
        rows << row;
    }
    return rows;
}

// The set sorts its pixels, so a comparison does not depend on the order in which they were
// painted.
std::set<std::pair<int, int>> PixelsOf(const QImage& image, QRgb colour) {
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) pixels.insert({x, y});
        }
    }
    return pixels;
}

// "x,y x,y ..." as a set of pixels.
std::set<std::pair<int, int>> ParsePixels(const QString& text) {
    std::set<std::pair<int, int>> pixels;
    // Skipping empty parts lets an empty text mean no pixels; otherwise it would give one part
    // without a comma, and parts.at(1) would be out of range.
    for (const QString& pair : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(',');
        pixels.insert({parts.at(0).toInt(), parts.at(1).toInt()});
    }
    return pixels;
}

// Comparing the described sets instead of the sets themselves makes a failing QCOMPARE print the
// coordinates.
QString Describe(const std::set<std::pair<int, int>>& pixels) {
    QStringList parts;
    for (const auto& [x, y] : pixels) parts << QStringLiteral("%1,%2").arg(x).arg(y);
    return parts.join(' ');
}

// The line rule stated pixel by pixel, independently of how the canvas walks a line: on an x-major line each
// column from the start up to, not including, the end has the pixel nearest the true line, a tie going to
// the upper one; a y-major line is the same with rows and columns swapped, a tie going to the left.
bool OnReferenceLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t px,
                     std::int64_t py) {
    // An example with a tie: from (0,0) to (4,2), column 1 has its true y at 0.5. Here length is 4
    // and along is 1, so row 0 gives error 0 - 4 = -4, which passes -length <= error, while row 1
    // gives 8 - 4 = 4, which fails error < length. The upper pixel wins.
    const std::int64_t dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0) return false;
    // Swapping the axes makes the line x-major, so this recurses once at most. Exact diagonals
    // have equal lengths and stay x-major.
    if (std::abs(dx) < std::abs(dy)) return OnReferenceLine(y1, x1, y2, x2, py, px);
    const std::int64_t length = std::abs(dx);
    // Counted from the start in the direction of travel, so that the end is the pixel left out
    // whichever way the line runs.
    const std::int64_t along = dx > 0 ? px - x1 : x1 - px;
    if (along < 0 || along >= length) return false;
    // 2 |dx| times (py − the true y of the line in this column)
    const Int128 error = Int128{2 * (py - y1)} * length - Int128{2 * along} * dy;
    // In these units half a pixel is length. The closed lower and open upper bound give a tie to
    // the smaller coordinate.
    return -length <= error && error < length;
}

// The textbook midpoint circle of radius r about (cx, cy), with its eightfold symmetry.
std::set<std::pair<int, int>> MidpointCircle(int cx, int cy, int r) {
    // Walks one eighth of the circle, from the top to the diagonal, and mirrors it. For r = 2 it
    // visits (0,2) and (1,2) and then stops at x = 2, y = 1, which gives 12 pixels. The set
    // swallows the duplicates that mirroring makes on the axes and diagonals.
    std::set<std::pair<int, int>> pixels;
    int x = 0, y = r, decision = 1 - r;
    while (x <= y) {
        for (const auto& [u, v] : {std::pair{x, y}, {y, x}, {-x, y}, {-y, x}, {x, -y}, {y, -x}, {-x, -y}, {-y, -x}}) {
            pixels.insert({cx + u, cy + v});
        }
        // A negative value means the midpoint between the two candidates is inside the circle, so
        // y stays; otherwise the curve has moved in by one row.
        if (decision < 0) {
            decision += 2 * x + 3;
        } else {
            decision += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
    return pixels;
}

// The steps of the default drawing (σx 300, σy 80, τyx 120, α 30 on 719 × 349 pixels).
std::vector<DrawOp> DefaultDrawing() {
    using tensora::Colours::Black;
    using tensora::Colours::Blue;
    using tensora::Colours::Green;
    using tensora::Colours::Navy;
    using tensora::Colours::Purple;
    using tensora::Colours::Red;
    // The circle comes before the first SetPen, so it takes the pen that the previous drawing
    // left, or black on a new canvas. Its box is centred on (210, 174), where the centre's marker
    // goes.
    std::vector<DrawOp> ops{Ellipse(47, 337, 373, 11)};
    // The marker's far edges are excluded, so it covers x - 4 to x + 3: the point (320, 54) gives
    // Rectangle(316, 50, 324, 58) and a label at (325, 59). The lines that follow a point are
    // drawn in its colour.
    const auto point = [&ops](Colour c, std::int32_t x, std::int32_t y, const std::string& label) {
        ops.insert(ops.end(), {SetPen(c), Rectangle(x - 4, y - 4, x + 4, y + 4), Text(x + 5, y + 5, label)});
    };
    point(Green, 320, 54, "(300;  120)");
    ops.insert(ops.end(), {MoveTo(320, 54), LineTo(100, 294)});
    point(Green, 100, 294, "(80;  -120)");
    point(Red, 373, 174, "(352,8;  0)");
    point(Red, 47, 174, "(27,21;  0)");
    point(Black, 210, 174, "(190;  0)");
    point(Blue, 210, 11, "(190;  162,8)");
    point(Blue, 210, 337, "(190;  -162,8)");
    point(Green, 100, 54, "(80;  120)");
    ops.insert(ops.end(), {MoveTo(100, 294), LineTo(100, 54), LineTo(320, 54)});
    point(Purple, 161, 19, "(141,1;  155,3)");
    point(Purple, 259, 329, "(238,9;  -155,3)");
    ops.insert(ops.end(), {MoveTo(161, 19), LineTo(100, 54), LineTo(259, 329)});
    // The axes come last and so lie over the markers. The final SetPen(Black) matters for the next
    // drawing, whose circle sets no pen of its own.
    ops.insert(ops.end(), {SetPen(Navy), MoveTo(0, 174), LineTo(739, 174), Text(669, 179, "+Sigma"), Text(10, 159, "0"),
                           MoveTo(20, 349), LineTo(20, 0), Text(25, 5, "+Tau"), SetPen(Black)});
    return ops;
}

}  // namespace

// Slots ending in _data give the rows for the test of the same name. Each test makes its own
// canvas, so no pen or position carries over from one test to another.
class GdiCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void lineTiesAndEnds_data();
    void lineTiesAndEnds();
    void lineMatchesRule_data();
    void lineMatchesRule();
    void axesAcrossThePaintArea();
    void lineStartsAtCurrentPosition();

    void rectangle_data();
    void rectangle();
    void rectangleClippedKeepsCorners();

    void smallEllipses_data();
    void smallEllipses();
    void ellipseShape_data();
    void ellipseShape();
    void circleIsMidpointCircle();
    void hugeEllipses_data();
    void hugeEllipses();
    void hugeCircleArcFollowsTheCurve();

    void textCell_data();
    void textCell();
    void textFarAwayDrawsNothing();

    void penCarriesOverBetweenDrawings();
    void withoutImageOnlyStateChanges();
    void otherImageFormatIsConverted();
    void defaultDrawing();
    void ratioTwoWidensLinesAndOutlines_data();
    void ratioTwoWidensLinesAndOutlines();
    void ratioTwoLineBeyondThirtyTwoBits();
    void ellipseOutlineLeavesTheInside_data();
    void ellipseOutlineLeavesTheInside();
    void aClearedImageGivesTheSamePixels_data();
    void aClearedImageGivesTheSamePixels();
};

void GdiCanvasTest::lineTiesAndEnds_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("pixels");
    // The lists follow the direction of drawing for the reader, but are compared as sets. The
    // start is in them and the end, here (5,2), is not.
    QTest::newRow("right") << QPoint(1, 2) << QPoint(5, 2) << "1,2 2,2 3,2 4,2";
    QTest::newRow("left") << QPoint(5, 2) << QPoint(1, 2) << "5,2 4,2 3,2 2,2";
    QTest::newRow("down") << QPoint(3, 1) << QPoint(3, 4) << "3,1 3,2 3,3";
    QTest::newRow("up") << QPoint(3, 4) << QPoint(3, 1) << "3,4 3,3 3,2";
    QTest::newRow("45 down-right") << QPoint(1, 1) << QPoint(4, 4) << "1,1 2,2 3,3";
    QTest::newRow("45 up-left") << QPoint(4, 4) << QPoint(1, 1) << "4,4 3,3 2,2";
    QTest::newRow("45 up-right") << QPoint(1, 4) << QPoint(4, 1) << "1,4 2,3 3,2";
    QTest::newRow("45 down-left") << QPoint(4, 1) << QPoint(1, 4) << "4,1 3,2 2,3";
    // In column 2 the true y is 4/7, nearer to 1, and in column 5 it is 10/7, nearer to 1 as well,
    // hence the run of four in row 1.
    QTest::newRow("shallow") << QPoint(0, 0) << QPoint(7, 2) << "0,0 1,0 2,1 3,1 4,1 5,1 6,2";
    QTest::newRow("steep") << QPoint(0, 0) << QPoint(2, 7) << "0,0 0,1 1,2 1,3 1,4 1,5 2,6";
    // Exact halves: the upper pixel on x-major lines, the left one on y-major lines, either way round.
    QTest::newRow("x-major ties down") << QPoint(0, 0) << QPoint(4, 2) << "0,0 1,0 2,1 3,1";
    // A line and its reverse differ in more than the missing end if ties follow the direction of
    // travel. Here column 3 is at 1.5 and takes row 1, the upper one, just as it would going
    // forward.
    QTest::newRow("x-major ties down, reversed") << QPoint(4, 2) << QPoint(0, 0) << "4,2 3,1 2,1 1,0";
    QTest::newRow("x-major ties up") << QPoint(0, 2) << QPoint(4, 0) << "0,2 1,1 2,1 3,0";
    QTest::newRow("x-major ties up, reversed") << QPoint(4, 0) << QPoint(0, 2) << "4,0 3,0 2,1 1,1";
    QTest::newRow("y-major ties right") << QPoint(0, 0) << QPoint(2, 4) << "0,0 0,1 1,2 1,3";
    QTest::newRow("y-major ties right, reversed") << QPoint(2, 4) << QPoint(0, 0) << "2,4 1,3 1,2 0,1";
    QTest::newRow("y-major ties left") << QPoint(2, 0) << QPoint(0, 4) << "2,0 1,1 1,2 0,3";
    QTest::newRow("y-major ties left, reversed") << QPoint(0, 4) << QPoint(2, 0) << "0,4 0,3 1,2 1,1";
    QTest::newRow("zero length") << QPoint(3, 3) << QPoint(3, 3) << "";
    QTest::newRow("one pixel") << QPoint(3, 3) << QPoint(4, 3) << "3,3";
    // Clipping must not restart the line at the edge: it crosses column 0 at y = 0.5, a tie that
    // goes to row 0, and continues from there with the original slope.
    QTest::newRow("from above the left edge") << QPoint(-3, -1) << QPoint(5, 3) << "0,0 1,1 2,1 3,2 4,2";
    QTest::newRow("into the right edge") << QPoint(9, 8) << QPoint(14, 8) << "9,8 10,8 11,8";
    // Row 10 is the first one below the ten rows of the image.
    QTest::newRow("below the image") << QPoint(0, 10) << QPoint(11, 10) << "";
}

void GdiCanvasTest::lineTiesAndEnds() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, pixels);
    Scene scene(12, 10);
    scene.canvas.Apply(MoveTo(from.x(), from.y()));
    scene.canvas.Apply(LineTo(to.x(), to.y()));
    QCOMPARE(Describe(PixelsOf(scene.image, kPen)), Describe(ParsePixels(pixels)));
    // The image has 12 × 10 = 120 pixels. Pen and background together must account for them, so a
    // stray pixel in a third colour fails here.
    QCOMPARE(PixelsOf(scene.image, kBackground).size(), std::size_t{120} - ParsePixels(pixels).size());
}

void GdiCanvasTest::lineMatchesRule_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    const QSize small(64, 48);
    // Every direction from the middle, through all octants, ending inside and beyond the image.
    for (int step = 0; step < 48; ++step) {
        // The directions are 7.5 degrees apart. The added 0.05 radians turns them off the exact
        // axes and diagonals, which have their own rows in lineTiesAndEnds.
        const double angle = step * 2 * M_PI / 48 + 0.05;
        // Radius 19 ends inside the image. Radius 45 exceeds the 40 pixels from the centre (32,
        // 24) to a corner, so those lines cross the edge in whatever direction they go.
        for (int radius : {19, 45}) {
            const QPoint to(32 + static_cast<int>(std::lround(radius * std::cos(angle))),
                            24 + static_cast<int>(std::lround(radius * std::sin(angle))));
            QTest::addRow("centre to %d,%d", to.x(), to.y()) << small << QPoint(32, 24) << to;
            QTest::addRow("%d,%d to centre", to.x(), to.y()) << small << to << QPoint(32, 24);
        }
    }
    // Far-off ends: the visible part must lie on the true path.
    QTest::newRow("corner to corner of int") << small << QPoint(kMin, kMin) << QPoint(kMax, kMax);
    QTest::newRow("corner to corner of int, reversed") << small << QPoint(kMax, kMax) << QPoint(kMin, kMin);
    QTest::newRow("anti-diagonal of int") << small << QPoint(kMax, kMin) << QPoint(kMin, kMax);
    QTest::newRow("shallow across int") << small << QPoint(kMin, 10) << QPoint(kMax, 30);
    QTest::newRow("shallow across int, reversed") << small << QPoint(kMax, 30) << QPoint(kMin, 10);
    QTest::newRow("steep across int") << small << QPoint(10, kMin) << QPoint(40, kMax);
    QTest::newRow("steep across int, reversed") << small << QPoint(40, kMax) << QPoint(10, kMin);
    QTest::newRow("from the middle to int's corner") << small << QPoint(30, 20) << QPoint(kMax, kMin);
    QTest::newRow("from int's corner to the middle") << small << QPoint(kMin, kMax) << QPoint(30, 20);
    QTest::newRow("from the middle far right") << small << QPoint(30, 20) << QPoint(kMax, 20 + 1000000000);
    QTest::newRow("two billion across") << small << QPoint(-2000000000, 20) << QPoint(2000000000, 27);
    QTest::newRow("far away, missing") << small << QPoint(-2000000000, -5) << QPoint(2000000000, -30);
    // The line is 1999999980 across and 2000000342 up, so it is y-major by a hair although it
    // looks like an exact diagonal. Choosing the wrong axis or rounding the slope would show up
    // here.
    QTest::newRow("from below the paint area to far away")
        << QSize(719, 349) << QPoint(20, 349) << QPoint(2000000000, -1999999993);
    QTest::newRow("far away to below the paint area")
        << QSize(719, 349) << QPoint(2000000000, -1999999993) << QPoint(20, 349);
    QTest::newRow("steep through the paint area")
        << QSize(719, 349) << QPoint(-1000000007, kMax) << QPoint(1000000123, kMin + 5);
}

void GdiCanvasTest::lineMatchesRule() {
    QFETCH(QSize, size);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    Scene scene(size.width(), size.height());
    scene.canvas.Apply(MoveTo(from.x(), from.y()));
    scene.canvas.Apply(LineTo(to.x(), to.y()));
    int drawn = 0;
    // The whole image is visited, not just the line, so pixels painted beside it are found as
    // well.
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool expected = OnReferenceLine(from.x(), from.y(), to.x(), to.y(), x, y);
            const QRgb pixel = scene.image.pixel(x, y);
            QVERIFY2(pixel == (expected ? kPen : kBackground),
                     qPrintable(
                         QStringLiteral("pixel %1,%2 should be %3").arg(x).arg(y).arg(expected ? "pen" : "untouched")));
            drawn += expected ? 1 : 0;
        }
    }
    // A line has one pixel per step along its longer axis, so it cannot exceed the image's longer
    // side. The count comes from the reference, which makes this a check on the reference itself.
    QVERIFY(drawn <= std::max(size.width(), size.height()));
}

void GdiCanvasTest::axesAcrossThePaintArea() {
    Scene scene(719, 349);
    scene.canvas.Apply(MoveTo(0, 174));
    // The end lies 20 pixels beyond the last column, 718, so the axis fills the row.
    scene.canvas.Apply(LineTo(739, 174));
    std::set<std::pair<int, int>> expected;
    for (int x = 0; x < 719; ++x) expected.insert({x, 174});
    QCOMPARE(PixelsOf(scene.image, kPen), expected);

    Scene vertical(719, 349);
    // The start is one row below the image and the end, row 0, is excluded, which leaves rows 348
    // to 1.
    vertical.canvas.Apply(MoveTo(20, 349));
    vertical.canvas.Apply(LineTo(20, 0));
    expected.clear();
    for (int y = 1; y <= 348; ++y) expected.insert({20, y});
    QCOMPARE(PixelsOf(vertical.image, kPen), expected);
}

void GdiCanvasTest::lineStartsAtCurrentPosition() {
    Scene scene(12, 10);
    scene.canvas.Apply(MoveTo(1, 1));
    // This line leaves (4,1) unpainted but moves the current position there, and the next line
    // paints it as its start. Connected lines therefore have neither a gap nor a doubled pixel.
    scene.canvas.Apply(LineTo(4, 1));
    scene.canvas.Apply(LineTo(4, 4));
    scene.canvas.Apply(MoveTo(8, 8));
    scene.canvas.Apply(LineTo(6, 8));
    QCOMPARE(Describe(PixelsOf(scene.image, kPen)), Describe(ParsePixels("1,1 2,1 3,1 4,1 4,2 4,3 8,8 7,8")));
}

void GdiCanvasTest::rectangle_data() {
    QTest::addColumn<QRect>("corners");  // x1, y1, x2, y2 kept as left, top, right, bottom of a QRect
    QTest::addColumn<QStringList>("art");
    // A picture of the pixels, one row to a line.
    // clang-format off
    const QStringList box{
        "............",
        "............",
        "..#####.....",
        "..#ooo#.....",
        "..#ooo#.....",
        "..#####.....",
        "............",
        "............",
    };
    // clang-format on
    const auto corners = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
    // Right and bottom are excluded: (2,2) to (7,6) covers columns 2 to 6 and rows 2 to 5. The
    // corners are put in order first, so the larger coordinate is the excluded one in the other
    // three orders too.
    QTest::newRow("top-left first") << corners(2, 2, 7, 6) << box;
    QTest::newRow("bottom-right first") << corners(7, 6, 2, 2) << box;
    QTest::newRow("bottom-left first") << corners(2, 6, 7, 2) << box;
    QTest::newRow("top-right first") << corners(7, 2, 2, 6) << box;
    QTest::newRow("one pixel") << corners(3, 3, 4, 4)
                               << QStringList{"............", "............", "............", "...#........",
                                              "............", "............", "............", "............"};
    QTest::newRow("one column") << corners(3, 1, 4, 5)
                                << QStringList{"............", "...#........", "...#........", "...#........",
                                               "...#........", "............", "............", "............"};
    // With a width or height of two the outline takes up the whole box and no room is left for the
    // brush.
    QTest::newRow("two columns") << corners(3, 1, 5, 5)
                                 << QStringList{"............", "...##.......", "...##.......", "...##.......",
                                                "...##.......", "............", "............", "............"};
    QTest::newRow("two rows") << corners(1, 3, 6, 5)
                              << QStringList{"............", "............", "............", ".#####......",
                                             ".#####......", "............", "............", "............"};
    const QStringList nothing(8, QStringLiteral("............"));
    // Equal coordinates on one axis make an empty box, which must not shrink to a visible line.
    QTest::newRow("no width") << corners(3, 1, 3, 5) << nothing;
    QTest::newRow("no height") << corners(1, 3, 6, 3) << nothing;
    QTest::newRow("a point") << corners(4, 4, 4, 4) << nothing;
    QTest::newRow("over the top-left corner")
        << corners(-3, -2, 3, 3) << QStringList{"oo#.........", "oo#.........", "###.........", "............",
                                                "............", "............", "............", "............"};
    QTest::newRow("over the bottom-right corner")
        << corners(9, 5, 20, 20) << QStringList{"............", "............", "............", "............",
                                                "............", ".........###", ".........#oo", ".........#oo"};
    // The edges lie far outside the image, so the brush alone is visible. The width, 2^32 - 1,
    // does not fit into 32 bits, so a computed width would go wrong where the plain edges do not.
    QTest::newRow("all of int") << corners(kMin, kMin, kMax, kMax) << QStringList(8, QStringLiteral("oooooooooooo"));
    QTest::newRow("all of int, reversed")
        << corners(kMax, kMax, kMin, kMin) << QStringList(8, QStringLiteral("oooooooooooo"));
    QTest::newRow("band across int") << corners(kMax, 3, kMin, 6)
                                     << QStringList{"............", "............", "............", "############",
                                                    "oooooooooooo", "############", "............", "............"};
    QTest::newRow("right edge at int's end")
        << corners(kMax, 1, 10, 4) << QStringList{"............", "..........##", "..........#o", "..........##",
                                                  "............", "............", "............", "............"};
}

void GdiCanvasTest::rectangle() {
    QFETCH(QRect, corners);
    QFETCH(QStringList, art);
    Scene scene(12, 8);
    // QRect stores right and bottom as given, so the corners come back exactly.
    scene.canvas.Apply(Rectangle(corners.left(), corners.top(), corners.right(), corners.bottom()));
    QCOMPARE(Art(scene.image), art);
}

void GdiCanvasTest::rectangleClippedKeepsCorners() {
    // The box -2..2 by -2..2: its right and bottom edges, rows and columns 2, are visible.
    Scene scene(6, 6);
    // The excluded corner (3,3) puts the last column and row at 2, so two of the four edges are on
    // the image.
    scene.canvas.Apply(Rectangle(-2, -2, 3, 3));
    QCOMPARE(scene.image.pixel(2, 2), kPen);
    QCOMPARE(scene.image.pixel(0, 2), kPen);
    QCOMPARE(scene.image.pixel(2, 0), kPen);
    QCOMPARE(scene.image.pixel(1, 1), kBrush);
    QCOMPARE(scene.image.pixel(3, 3), kBackground);
    QCOMPARE(scene.image.pixel(3, 0), kBackground);
    // The box -2..3: Qt's own drawRect loses its corner (3,3) when it starts off the image.
    Scene wider(6, 6);
    wider.canvas.Apply(Rectangle(-2, -2, 4, 4));
    QCOMPARE(wider.image.pixel(3, 3), kPen);
    QCOMPARE(wider.image.pixel(4, 4), kBackground);
}

void GdiCanvasTest::smallEllipses_data() {
    // The box excludes its right and bottom edge like a rectangle's, so a 3 × 3 box has its
    // outline on columns 1 and 3 and the brush at column 2.
    QTest::addColumn<QSize>("box");  // drawn at (1, 1) in an image two pixels larger
    QTest::addColumn<QStringList>("art");
    QTest::newRow("1 x 1") << QSize(1, 1) << QStringList{"...", ".#.", "..."};
    QTest::newRow("2 x 2") << QSize(2, 2) << QStringList{"....", ".##.", ".##.", "...."};
    QTest::newRow("3 x 3") << QSize(3, 3) << QStringList{".....", "..#..", ".#o#.", "..#..", "....."};
    QTest::newRow("4 x 4") << QSize(4, 4) << QStringList{"......", "..##..", ".#oo#.", ".#oo#.", "..##..", "......"};
    QTest::newRow("5 x 5") << QSize(5, 5)
                           << QStringList{".......", "..###..", ".#ooo#.", ".#ooo#.", ".#ooo#.", "..###..", "......."};
    QTest::newRow("6 x 4") << QSize(6, 4)
                           << QStringList{"........", "..####..", ".#oooo#.", ".#oooo#.", "..####..", "........"};
    QTest::newRow("7 x 7") << QSize(7, 7)
                           << QStringList{".........", "...###...", "..#ooo#..", ".#ooooo#.", ".#ooooo#.",
                                          ".#ooooo#.", "..#ooo#..", "...###...", "........."};
    // A width or height of one or two leaves no inside, and the ellipse becomes a solid bar in the
    // pen colour.
    QTest::newRow("2 x 5 is a bar") << QSize(2, 5)
                                    << QStringList{"....", ".##.", ".##.", ".##.", ".##.", ".##.", "...."};
    QTest::newRow("5 x 1 is a bar") << QSize(5, 1) << QStringList{".......", ".#####.", "......."};
    QTest::newRow("3 x 6") << QSize(3, 6)
                           << QStringList{".....", "..#..", ".#o#.", ".#o#.", ".#o#.", ".#o#.", "..#..", "....."};
    QTest::newRow("no width") << QSize(0, 4) << QStringList{"..", "..", "..", "..", "..", ".."};
    QTest::newRow("no height") << QSize(3, 0) << QStringList{".....", "....."};
}

void GdiCanvasTest::smallEllipses() {
    QFETCH(QSize, box);
    QFETCH(QStringList, art);
    // The border of one pixel around the box shows paint that spills over any side.
    Scene scene(box.width() + 2, box.height() + 2);
    scene.canvas.Apply(Ellipse(1, 1, 1 + box.width(), 1 + box.height()));
    QCOMPARE(Art(scene.image), art);
}

void GdiCanvasTest::ellipseShape_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Even and odd sizes are mixed because they differ in having a middle row or column; 0 stands
    // for the empty box. Paired with one another the 20 sizes make 400 rows.
    const int sizes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 16, 21, 32, 33, 50, 51, 80};
    for (int width : sizes) {
        for (int height : sizes) QTest::addRow("%d x %d", width, height) << width << height;
    }
}

// What any ellipse must look like: inside its box, touching all four sides, symmetric both ways and under
// swapping width and height, convex, the same from any corner order, its outline one 8-connected ring
// around an inside of brush.
void GdiCanvasTest::ellipseShape() {
    QFETCH(int, width);
    QFETCH(int, height);
    const int margin = 2, left = margin, top = margin, right = left + width, bottom = top + height;
    Scene scene(width + 2 * margin, height + 2 * margin);
    scene.canvas.Apply(Ellipse(left, top, right, bottom));
    const QStringList art = Art(scene.image);

    // The three remaining ways to name the same box by two opposite corners must give the same
    // picture.
    for (const auto& corners : {std::tuple{right, bottom, left, top}, std::tuple{left, bottom, right, top},
                                std::tuple{right, top, left, bottom}}) {
        Scene other(width + 2 * margin, height + 2 * margin);
        other.canvas.Apply(
            Ellipse(std::get<0>(corners), std::get<1>(corners), std::get<2>(corners), std::get<3>(corners)));
        QCOMPARE(Art(other.image), art);
    }
    Scene transposed(height + 2 * margin, width + 2 * margin);
    // With x and y exchanged, pixel (x, y) of the first picture has to reappear at (y, x), which
    // is how transposedArt is indexed below.
    transposed.canvas.Apply(Ellipse(top, left, bottom, right));
    const QStringList transposedArt = Art(transposed.image);

    // Coordinates outside the picture count as untouched, so the neighbour checks need no bounds
    // of their own.
    const auto at = [&art](int x, int y) {
        return y < 0 || y >= art.size() || x < 0 || x >= art[y].size() ? QChar('.') : art[y][x];
    };
    // An empty box leaves the image alone. The test has to stop here, since outline would be empty
    // and outline.front() below needs an element.
    if (width == 0 || height == 0) {
        QCOMPARE(art, QStringList(art.size(), QString(width + 2 * margin, '.')));
        return;
    }
    std::vector<std::pair<int, int>> outline;
    for (int y = 0; y < art.size(); ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < art[y].size(); ++x) {
            const QChar c = at(x, y);
            QVERIFY2(c == '.' || c == '#' || c == 'o', qPrintable(art.join('\n')));
            QCOMPARE(c, transposedArt[x][y]);
            // The mirror of a column within the half-open box: with left 2 and right 5, column 2
            // maps to 2 + 5 - 1 - 2 = 4. Rows are mirrored the same way in the next check.
            QCOMPARE(c, at(left + right - 1 - x, y));
            QCOMPARE(c, at(x, top + bottom - 1 - y));
            if (c == '.') continue;
            QVERIFY2(x >= left && x < right && y >= top && y < bottom, qPrintable(art.join('\n')));
            if (first < 0) first = x;
            QVERIFY2(last < 0 || last == x - 1, qPrintable(art.join('\n')));  // one run per row
            last = x;
            // Brush is exactly what has painted pixels on all four sides. This forbids both a hole
            // in the outline that lets brush touch the background and an outline that is thicker
            // than it need be.
            const bool allNeighbours =
                at(x - 1, y) != '.' && at(x + 1, y) != '.' && at(x, y - 1) != '.' && at(x, y + 1) != '.';
            QVERIFY2(allNeighbours == (c == 'o'),
                     qPrintable(QStringLiteral("pixel %1,%2 in\n%3").arg(x).arg(y).arg(art.join('\n'))));
            if (c == '#') outline.emplace_back(x, y);
        }
        // Rows of the box have at least one painted pixel and the margin rows have none, so the
        // shape reaches the top and the bottom.
        QVERIFY2((first >= 0) == (y >= top && y < bottom), qPrintable(art.join('\n')));
    }
    for (int x = left; x < right; ++x) {  // one run per column too
        int runs = 0;
        // Counts the places where paint begins below an untouched pixel. One such place per
        // column, together with the single run per row, is the convexity meant here.
        for (int y = 0; y < art.size(); ++y) runs += at(x, y) != '.' && at(x, y - 1) == '.' ? 1 : 0;
        QCOMPARE(runs, 1);
    }
    // Touching the box: the left column, which mirrors the right one, and the top row, which mirrors the bottom.
    QVERIFY(art[top].contains('#'));
    QVERIFY(std::any_of(art.begin(), art.end(), [&](const QString& row) { return row[left] == '#'; }));
    // The outline is one 8-connected piece.
    std::set<std::pair<int, int>> unseen(outline.begin(), outline.end());
    // A flood fill over the outline, diagonal steps included. erase() returns 1 just the first
    // time a pixel is met, so each is queued once and the loop ends; what is left in unseen was
    // not reachable.
    std::vector<std::pair<int, int>> pending{outline.front()};
    unseen.erase(outline.front());
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (unseen.erase({x + dx, y + dy}) > 0) pending.emplace_back(x + dx, y + dy);
            }
        }
    }
    QVERIFY2(unseen.empty(), qPrintable(art.join('\n')));
}

void GdiCanvasTest::circleIsMidpointCircle() {
    for (int r = 0; r <= 80; ++r) {
        // A box of odd size 2r + 1 has a middle pixel, at 2 + r here, which serves as the centre
        // of the reference circle. Radius 0 is the single pixel.
        const int size = 2 * r + 1;
        Scene scene(size + 4, size + 4);
        scene.canvas.Apply(Ellipse(2, 2, 2 + size, 2 + size));
        // Just the outline is compared; that the inside is filled is checked by ellipseShape.
        QCOMPARE(Describe(PixelsOf(scene.image, kPen)), Describe(MidpointCircle(2 + r, 2 + r, r)));
    }
}

void GdiCanvasTest::hugeEllipses_data() {
    QTest::addColumn<QRect>("corners");  // x1, y1, x2, y2 as left, top, right, bottom
    QTest::addColumn<QStringList>("art");
    const auto corners = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
    const QStringList inside(6, QStringLiteral("oooooooooooo"));
    // The outline runs along the ends of the int range and the image lies near the centre, so it
    // is covered by brush.
    QTest::newRow("all of int") << corners(kMin, kMin, kMax, kMax) << inside;
    QTest::newRow("all of int, reversed") << corners(kMax, kMax, kMin, kMin) << inside;
    // A two-billion-pixel ellipse whose left end lies at column 4: there it is straight to far below a pixel.
    QTest::newRow("left end at column 4")
        << corners(4, -1000000000, 2000000004, 1000000000) << QStringList(6, QStringLiteral("....#ooooooo"));
    // The excluded right edge is 8, so the last painted column is 7. The vertical corners are
    // given bottom first, so ordering them is exercised with large values too.
    QTest::newRow("right end at column 7")
        << corners(-2000000000 + 8, 1000000003, 8, -999999997) << QStringList(6, QStringLiteral("ooooooo#...."));
    // The top of a four-billion-pixel ellipse at row 2: its flat top runs far beyond the image.
    QTest::newRow("top at row 2") << corners(-2000000000, 2, 2000000000, kMax)
                                  << QStringList{"............", "............", "############",
                                                 "oooooooooooo", "oooooooooooo", "oooooooooooo"};
    // The excluded bottom edge 4 puts the outline in row 3, below which the image stays untouched.
    QTest::newRow("bottom at row 3") << corners(kMin, kMin, kMax, 4)
                                     << QStringList{"oooooooooooo", "oooooooooooo", "oooooooooooo",
                                                    "############", "............", "............"};
    QTest::newRow("far away") << corners(kMin, kMin, -5, -5) << QStringList(6, QStringLiteral("............"));
    // Two rows high, so it is the solid bar of smallEllipses at a width of 2^32 - 1.
    QTest::newRow("thin and long") << corners(kMin, 2, kMax, 4)
                                   << QStringList{"............", "............", "############",
                                                  "############", "............", "............"};
}

void GdiCanvasTest::hugeEllipses() {
    QFETCH(QRect, corners);
    QFETCH(QStringList, art);
    Scene scene(12, 6);
    scene.canvas.Apply(Ellipse(corners.left(), corners.top(), corners.right(), corners.bottom()));
    QCOMPARE(Art(scene.image), art);
}

// A circle of a billion pixels whose outline crosses the image at 45 degrees: every pen pixel lies on the
// true circle to within a pixel, the brush inside it, nothing outside.
void GdiCanvasTest::hugeCircleArcFollowsTheCurve() {
    const std::int64_t radius = 1000000000;
    // The point of the circle at 45 degrees is radius/√2, about 707 million pixels, from the
    // centre along both axes. Placing the centre that far up and left brings the arc into the
    // image while the box still fits into 32 bits.
    const std::int64_t offset = static_cast<std::int64_t>(std::llround(radius / std::sqrt(2.0L)));
    const std::int64_t centreX = 32 - offset, centreY = 24 - offset;  // the curve passes near (32, 24)
    Scene scene(64, 48);
    // The 1 added to the far corners makes up for the excluded edge, so that the box is 2 · radius
    // + 1 wide and has the centre in a middle pixel.
    scene.canvas.Apply(Ellipse(static_cast<std::int32_t>(centreX - radius), static_cast<std::int32_t>(centreY - radius),
                               static_cast<std::int32_t>(centreX + radius + 1),
                               static_cast<std::int32_t>(centreY + radius + 1)));
    int pen = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const long double dx = x - centreX, dy = y - centreY;
            const long double distance = std::sqrt(dx * dx + dy * dy) - radius;  // in pixels, outward
            const QRgb pixel = scene.image.pixel(x, y);
            const QString where = QStringLiteral("pixel %1,%2 at %3").arg(x).arg(y).arg(static_cast<double>(distance));
            if (pixel == kPen) {
                ++pen;
                QVERIFY2(std::abs(distance) < 1.0L, qPrintable(where));
            } else if (pixel == kBrush) {
                QVERIFY2(distance < 0, qPrintable(where));
            } else {
                QVERIFY2(pixel == kBackground && distance > 0, qPrintable(where));
            }
        }
    }
    // The arc falls along x + y = 56, so it crosses the 48 rows within the image and needs a pen
    // pixel in each. Without this an empty or filled image could satisfy the checks above.
    QVERIFY(pen >= 48);
}

void GdiCanvasTest::textCell_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("text");
    QTest::newRow("inside") << QPoint(10, 12) << "+Sigma";
    QTest::newRow("digits and spaces") << QPoint(3, 2) << "(352,8;  0)";
    QTest::newRow("cyrillic") << QPoint(20, 20) << "σ Напряжение";
    QTest::newRow("over the left and top edges") << QPoint(-7, -4) << "+Tau";
    QTest::newRow("over the right and bottom edges") << QPoint(100, 35) << "(190;  -162,8)";
}

// The cell gets the brush and the glyphs, nothing outside it changes (but the line from the current
// position), and the current position moves to the end of the text.
void GdiCanvasTest::textCell() {
    QFETCH(QPoint, at);
    QFETCH(QString, text);
    Scene scene(120, 40);
    // Measured for the image itself, so that the font's metrics belong to the device the canvas
    // paints on.
    const QFontMetrics metrics(DiagramFont(), &scene.image);
    const QRect cell(at.x(), at.y(), metrics.horizontalAdvance(text), metrics.height());
    scene.canvas.Apply(Text(at.x(), at.y(), text.toStdString()));
    // Makes the current position visible. QRect::right() is the last column inside, so right() + 1
    // is where the text ends; a line from there to the same column is vertical just if the
    // position was moved by exactly the text's advance and kept its y.
    scene.canvas.Apply(LineTo(cell.right() + 1, cell.bottom() + 1));
    int brush = 0, ink = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            const QRgb pixel = scene.image.pixel(x, y);
            const QString where = QStringLiteral("pixel %1,%2").arg(x).arg(y);
            // Tested before the cell because this column lies directly beside it and would
            // otherwise be expected to be background. The line's end, one row below the cell, is
            // excluded.
            if (x == cell.right() + 1 && y >= cell.top() && y <= cell.bottom()) {
                QVERIFY2(pixel == kPen, qPrintable(where));  // the line down from the end of the text
            } else if (cell.contains(x, y)) {
                // Between the brush (yellow) and the text colour (black): never the background.
                QVERIFY2(qRed(pixel) == qGreen(pixel) && qBlue(pixel) == 0, qPrintable(where));
                brush += pixel == kBrush ? 1 : 0;
                ink += pixel != kBrush ? 1 : 0;
            } else {
                QVERIFY2(pixel == kBackground, qPrintable(where));
            }
        }
    }
    // A cell filled without glyphs, or glyphs without a fill, would pass the checks per pixel, so
    // both kinds have to occur.
    QVERIFY(brush > 0);
    QVERIFY(ink > 0);
}

void GdiCanvasTest::textFarAwayDrawsNothing() {
    Scene scene(64, 48);
    // Adding the text's width to this start would exceed the int range; a wrapped sum could bring
    // the cell back near the image.
    scene.canvas.Apply(Text(kMax - 2, kMax - 2, "+Tau"));
    scene.canvas.Apply(Text(kMin, 5, "+Sigma"));
    scene.canvas.Apply(Text(5, kMin, "(190;  -162,8)"));
    scene.canvas.Apply(Text(-2000000000, 2000000000, "0"));
    QCOMPARE(PixelsOf(scene.image, kBackground).size(), std::size_t{64 * 48});
    // The position after a text that ends beyond int stays at int's end.
    scene.canvas.Apply(Text(kMax - 2, 30, "+Tau"));
    // The text starts two pixels before the end of the range, so its end is held at kMax. The line
    // must match the reference drawn from (kMax, 30); a wrapped position would send it in from the
    // left.
    scene.canvas.Apply(LineTo(0, 10));
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            QCOMPARE(scene.image.pixel(x, y) == kPen, OnReferenceLine(kMax, 30, 0, 10, x, y));
        }
    }
}

void GdiCanvasTest::penCarriesOverBetweenDrawings() {
    GdiCanvas canvas;
    // A new canvas starts with a black pen, which is what the circle of the first drawing relies
    // on.
    QCOMPARE(canvas.PenColour(), QColor(Qt::black));
    QImage first(10, 10, QImage::Format_RGB32);
    first.fill(kBackground);
    canvas.SetImage(&first);
    canvas.Apply(SetPen(Colour{0, 0, 255}));
    canvas.Apply(Rectangle(1, 1, 4, 4));

    // The next drawing: a new image, font and brush; the pen stays blue.
    QImage second(10, 10, QImage::Format_ARGB32);
    second.fill(kBackground);
    // Giving the canvas another image redirects the drawing and must not reset the pen, unlike the
    // font and brush, which the test sets anew.
    canvas.SetImage(&second);
    canvas.SetFont(DiagramFont(), Qt::black);
    canvas.SetBrushColour(QColor(kBrush));
    QCOMPARE(canvas.PenColour(), QColor(0, 0, 255));
    canvas.Apply(Ellipse(0, 0, 5, 5));
    // The 5 × 5 ellipse has columns 1 to 3 of its top row in pen and its middle in brush, so these
    // two pixels show both colours.
    QCOMPARE(second.pixel(2, 0), qRgb(0, 0, 255));
    QCOMPARE(second.pixel(2, 2), kBrush);
    QCOMPARE(first.pixel(2, 0), kBackground);  // the first image is left alone
}

void GdiCanvasTest::withoutImageOnlyStateChanges() {
    GdiCanvas canvas;
    canvas.SetFont(DiagramFont(), Qt::black);
    // Without an image the steps must be accepted and still keep track of the pen and the
    // position.
    for (const DrawOp& op : DefaultDrawing()) canvas.Apply(op);
    canvas.Apply(SetPen(kPenColour));
    canvas.Apply(MoveTo(2, 3));
    canvas.Apply(LineTo(6, 3));
    canvas.Apply(Rectangle(0, 0, 5, 5));
    canvas.Apply(Text(1, 1, "+Tau"));
    QCOMPARE(canvas.PenColour(), QColor(kPen));

    // The position the last text left is where the next line starts.
    QImage image(40, 12, QImage::Format_RGB32);
    image.fill(kBackground);
    canvas.SetImage(&image);
    // The text drawn without an image started at x = 1, so it must have moved the position by the
    // same advance that the metrics give for the image now attached.
    const int end = 1 + QFontMetrics(DiagramFont(), &image).horizontalAdvance(QStringLiteral("+Tau"));
    canvas.Apply(LineTo(end, 5));
    std::set<std::pair<int, int>> expected;
    // A vertical line from row 1, the text's y, to the excluded row 5. Nothing else is in pen, so
    // the earlier steps were not stored and painted later.
    for (int y = 1; y < 5; ++y) expected.insert({end, y});
    QCOMPARE(PixelsOf(image, kPen), expected);
}

void GdiCanvasTest::otherImageFormatIsConverted() {
    // Three bytes per pixel instead of four. The result is read through the caller's own image, so
    // whatever the canvas does about the format, the drawing has to end up there.
    QImage image(8, 6, QImage::Format_RGB888);
    image.fill(QColor(kBackground));
    GdiCanvas canvas;
    canvas.SetImage(&image);
    canvas.SetBrushColour(QColor(kBrush));
    canvas.Apply(SetPen(kPenColour));
    canvas.Apply(Rectangle(1, 1, 5, 5));
    QCOMPARE(image.pixel(1, 1), kPen);
    QCOMPARE(image.pixel(2, 2), kBrush);
    // The excluded corner of the rectangle; its last painted pixel is (4,4).
    QCOMPARE(image.pixel(5, 5), kBackground);
}

// The default drawing on the paint area's image: spot pixels where nothing later paints over.
void GdiCanvasTest::defaultDrawing() {
    // Background and brush are the same here, so the inside of a marker shows as face wherever it
    // hides something drawn earlier.
    const QRgb face = qRgb(240, 240, 240);
    QImage image(719, 349, QImage::Format_RGB32);
    image.fill(face);
    GdiCanvas canvas;
    canvas.SetImage(&image);
    canvas.SetBrushColour(QColor(face));
    canvas.SetFont(DiagramFont(), Qt::black);
    for (const DrawOp& op : DefaultDrawing()) canvas.Apply(op);

    const QRgb green = qRgb(0, 128, 0), navy = qRgb(0, 0, 128), red = qRgb(255, 0, 0), purple = qRgb(128, 0, 128);
    // The marker of σx, τyx: Rectangle(316, 50, 324, 58); the circle's outline passes just outside its
    // excluded corner (324, 58).
    QCOMPARE(image.pixel(316, 50), green);
    QCOMPARE(image.pixel(323, 50), green);
    QCOMPARE(image.pixel(316, 57), green);
    QCOMPARE(image.pixel(323, 57), green);
    // Column 324 is the marker's excluded right edge.
    QCOMPARE(image.pixel(324, 50), face);
    QCOMPARE(image.pixel(324, 58), qRgb(0, 0, 0));
    // The marker of the first inclined plane, Rectangle(157, 15, 165, 23), inside the circle.
    QCOMPARE(image.pixel(157, 15), purple);
    QCOMPARE(image.pixel(164, 22), purple);
    QCOMPARE(image.pixel(162, 17), face);
    QCOMPARE(image.pixel(165, 23), face);
    QCOMPARE(image.pixel(165, 15), face);
    QCOMPARE(image.pixel(157, 23), face);
    // The marker of σmin, Rectangle(43, 170, 51, 178), covers the circle's left end and the axis with brush.
    QCOMPARE(image.pixel(43, 170), red);
    QCOMPARE(image.pixel(50, 177), red);
    // Inside the marker, where the circle's left end ran before the marker's brush covered it.
    QCOMPARE(image.pixel(44, 173), face);
    // The σ axis runs across the whole width in navy; the τ axis leaves out its end pixel on the top row.
    for (int x = 0; x < 719; ++x) QCOMPARE(image.pixel(x, 174), navy);
    QCOMPARE(image.pixel(20, 348), navy);
    QCOMPARE(image.pixel(20, 1), navy);
    // The τ axis is drawn from row 349 up to row 0, and the end of a line is not painted.
    QCOMPARE(image.pixel(20, 0), face);
    // Right of the tau axis, row 100 crosses only lines between the two sides of the circle, whose outline
    // is in the black the pen had before the drawing, symmetric about the middle of the box 47..372.
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(100));
    // The search starts at column 21 to skip the τ axis in column 20 and stops at the first pixel
    // that is not background.
    const int leftSide = static_cast<int>(std::find_if(row + 21, row + 719, [&](QRgb p) { return p != face; }) - row);
    // The same search from the right. base() of a reverse iterator points one past the element
    // found, hence the final subtraction of 1.
    const int rightSide =
        static_cast<int>(std::find_if(std::make_reverse_iterator(row + 719), std::make_reverse_iterator(row),
                                      [&](QRgb p) { return p != face; })
                             .base() -
                         row) -
        1;
    QVERIFY(leftSide > 47 && leftSide < 100);
    // Mirror columns in the box add up to 47 + 372 = 419, so a left side at column 64, say, needs
    // its right side at 355.
    QCOMPARE(rightSide, 47 + 372 - leftSide);
    QCOMPARE(image.pixel(leftSide, 100), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(rightSide, 100), qRgb(0, 0, 0));
    // The drawing ends by setting black, so a second drawing on this canvas would begin like the
    // first.
    QCOMPARE(canvas.PenColour(), QColor(Qt::black));
}

// On an image of device pixel ratio 2 logical pixel (x, y) is the device block (2x..2x+1, 2y..2y+1); lines and
// outlines are two device pixels wide.
void GdiCanvasTest::ratioTwoWidensLinesAndOutlines_data() {
    QTest::addColumn<QList<DrawOp>>("ops");
    QTest::addColumn<QStringList>("art");
    // Logical pixels 1 to 4 become device columns 2 to 9, and logical row 1 becomes device rows 2
    // and 3. The excluded end is a whole logical pixel, two device columns.
    QTest::newRow("line") << QList<DrawOp>{MoveTo(1, 1), LineTo(5, 1)}
                          << QStringList{"............", "............", "..########..", "..########..",
                                         "............", "............", "............", "............"};
    // The box covers logical columns 1 to 4 and rows 1 to 3. The outline takes one logical pixel
    // on each side, which leaves device columns 4 to 7 and rows 4 to 5 for the brush.
    QTest::newRow("rectangle") << QList<DrawOp>{Rectangle(1, 1, 5, 4)}
                               << QStringList{"............", "............", "..########..", "..########..",
                                              "..##oooo##..", "..##oooo##..", "..########..", "..########.."};
    QTest::newRow("rectangle corners reversed")
        << QList<DrawOp>{Rectangle(5, 4, 1, 1)}
        << QStringList{"............", "............", "..########..", "..########..",
                       "..##oooo##..", "..##oooo##..", "..########..", "..########.."};
}

void GdiCanvasTest::ratioTwoWidensLinesAndOutlines() {
    QFETCH(QList<DrawOp>, ops);
    QFETCH(QStringList, art);
    Scene scene(12, 8);
    // Set after the image was handed to the canvas, so the ratio has to be taken from the image
    // when drawing, not remembered from SetImage.
    scene.image.setDevicePixelRatio(2);
    for (const DrawOp& op : ops) scene.canvas.Apply(op);
    QCOMPARE(Art(scene.image), art);
}

// Two billion logical pixels at ratio 2 are four billion device pixels: the line still lies on its true path.
void GdiCanvasTest::ratioTwoLineBeyondThirtyTwoBits() {
    Scene scene(12, 8);
    scene.image.setDevicePixelRatio(2);
    scene.canvas.Apply(MoveTo(-2000000000, -2000000000));
    scene.canvas.Apply(LineTo(2000000000, 2000000000));
    QStringList expected;
    // The diagonal in device pixels, two rows thick: column x has rows x and x + 1. The second
    // loop ends at column 6, as the image has eight rows and column 7 would need row 8. Together
    // that is 15 pixels, a staircase and not a chain of 2 × 2 blocks.
    for (int x = 0; x < 8; ++x) expected << QStringLiteral("%1,%2").arg(x).arg(x);
    for (int x = 0; x < 7; ++x) expected << QStringLiteral("%1,%2").arg(x).arg(x + 1);
    QCOMPARE(Describe(PixelsOf(scene.image, kPen)), Describe(ParsePixels(expected.join(' '))));
}

void GdiCanvasTest::ellipseOutlineLeavesTheInside_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("corners");  // x1, y1, x2, y2 as left, top, right, bottom
    QTest::newRow("ratio 1") << 1.0 << QRect(QPoint(1, 1), QPoint(11, 7));
    QTest::newRow("ratio 2") << 2.0 << QRect(QPoint(1, 1), QPoint(11, 7));
    QTest::newRow("ratio 1.5, reversed corners") << 1.5 << QRect(QPoint(11, 7), QPoint(1, 1));
    // The box reaches past the left, top and right edges of the 12 × 8 logical pixels, so clipping
    // at a wide outline is covered.
    QTest::newRow("ratio 3, over the edge") << 3.0 << QRect(QPoint(-4, -2), QPoint(9, 6));
}

// The outline is the pen of the filled ellipse, pixel for pixel, and nothing inside it changes.
void GdiCanvasTest::ellipseOutlineLeavesTheInside() {
    QFETCH(qreal, ratio);
    QFETCH(QRect, corners);
    // The sizes are in device pixels, so that the visible area is 12 × 8 logical pixels at each
    // ratio; 1.5 gives 18 × 12.
    Scene filled(static_cast<int>(12 * ratio), static_cast<int>(8 * ratio));
    Scene outlined(filled.image.width(), filled.image.height());
    for (Scene* scene : {&filled, &outlined}) scene->image.setDevicePixelRatio(ratio);
    // Both drawings use the same corners and differ in the kind of step alone.
    const auto box = [&](DrawOp::Kind kind) {
        return Op(kind, corners.left(), corners.top(), corners.right(), corners.bottom());
    };
    filled.canvas.Apply(box(DrawOp::Kind::Ellipse));
    outlined.canvas.Apply(box(DrawOp::Kind::EllipseOutline));
    // Two empty outlines would compare equal, so the filled ellipse is first required to have one.
    QVERIFY(!PixelsOf(filled.image, kPen).empty());
    QCOMPARE(Describe(PixelsOf(outlined.image, kPen)), Describe(PixelsOf(filled.image, kPen)));
    QVERIFY(PixelsOf(outlined.image, kBrush).empty());
}

// A canvas that knows its image was just cleared leaves out the first shape's inside and the first text's cell, which
// change no pixel there: the pixels are those of the same drawing on an image filled and then drawn on in full.
void GdiCanvasTest::aClearedImageGivesTheSamePixels_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QList<DrawOp>>("ops");
    QTest::addColumn<QRgb>("brush");
    // The small ellipse comes last, over the line in row 75. The image is no longer clear there,
    // so its inside has to be painted; leaving it out would let the line show through.
    const QList<DrawOp> circle{Ellipse(20, 10, 180, 140), MoveTo(0, 75), LineTo(200, 75), Ellipse(95, 70, 105, 80)};
    const QList<DrawOp> clipped{Ellipse(-300, -50, 120, 400), Text(5, 5, "+Tau")};
    // The text's cell may be skipped because it comes first; the ellipse then overlaps it and must
    // cover the glyphs.
    const QList<DrawOp> text{Text(30, 40, "(352,8; 0)"), Ellipse(25, 35, 90, 60)};
    const QList<DrawOp> box{Rectangle(10, 10, 150, 90), Ellipse(40, 20, 120, 80)};
    for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        const QByteArray at = QByteArray::number(ratio);
        QTest::newRow("circle, " + at) << ratio << circle << kBackground;
        QTest::newRow("circle beyond the image, " + at) << ratio << clipped << kBackground;
        QTest::newRow("text first, " + at) << ratio << text << kBackground;
        QTest::newRow("rectangle first, " + at) << ratio << box << kBackground;
        // The brush differs from the colour the image was cleared to, so here leaving out the
        // first inside would change the picture.
        QTest::newRow("a brush of another colour, " + at) << ratio << circle << kBrush;
    }
}

void GdiCanvasTest::aClearedImageGivesTheSamePixels() {
    QFETCH(qreal, ratio);
    QFETCH(QList<DrawOp>, ops);
    QFETCH(QRgb, brush);
    // Rounded up, so that 200 × 150 logical pixels fit whatever the ratio.
    const QSize size(static_cast<int>(std::ceil(200 * ratio)), static_cast<int>(std::ceil(150 * ratio)));
    const auto draw = [&](bool cleared) {
        QImage image(size, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        GdiCanvas canvas;
        // A QImage made from a size starts with undefined contents. Either this fill or the
        // Clear() below must set them, and with the fill the canvas is not told that the image is
        // clear.
        if (!cleared) image.fill(kBackground);
        canvas.SetImage(&image);
        // Clear() needs the image attached first, and nothing may be drawn between it and the
        // first step, since what may be left out depends on the image still being clear.
        if (cleared) canvas.Clear(QColor(kBackground));
        canvas.SetFont(QFont(QStringLiteral("Arial"), 9), Qt::black);
        canvas.SetBrushColour(QColor(brush));
        canvas.Apply(SetPen(kPenColour));
        for (const DrawOp& op : ops) canvas.Apply(op);
        return image;
    };
    // Compares the two images pixel by pixel, so a shape or a text cell that was wrongly left out
    // shows at once.
    QCOMPARE(draw(true), draw(false));
}

QTEST_MAIN(GdiCanvasTest)
#include "gdi_canvas_test.moc"
