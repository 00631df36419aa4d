/*
 * Checks that nothing covers a label of the stress element. For each row of a table of states,
 * angles and view sizes, the test solves the state, builds the drawing, paints it and takes the
 * label rectangles the painter returns. The same drawing is then broken into plain segments, and
 * each rectangle is tested against the view, the other labels and those segments. Painting and
 * mapping must get the same view, texts and font, or the segments would not lie where the picture
 * has them.
 */
#include "ui/output/element_painting.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QtTest>
#include <array>
#include <cmath>
#include <vector>

#include "core/stress_element.h"
#include "core/stress_solver.h"
#include "tests/core/separator_scope.h"
#include "tests/ui/window_test_support.h"
#include "ui/output/default_look.h"
#include "ui/un_more.h"
#include "ui/widgets/picture_view.h"

using namespace tensora;

namespace {

// The element's labels in the font the main window's view gives them.
QFont LabelFont() {
    // Pixel size and shaping both change how wide a text is, so they must match the view's font
    // for the rectangles to be the ones a user gets.
    QFont font = FontOfPixelSize(QStringLiteral("Arial"), 12);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A segment meets a rectangle when an end lies in it or it crosses one of its sides.
bool Meets(const QLineF& segment, const QRectF& box) {
    // The ends are tested first because a segment lying wholly inside the box crosses none of its
    // sides.
    if (box.contains(segment.p1()) || box.contains(segment.p2())) return true;
    const std::array<QLineF, 4> sides{QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
                                      QLineF(box.bottomRight(), box.bottomLeft()),
                                      QLineF(box.bottomLeft(), box.topLeft())};
    for (const QLineF& side : sides) {
        // Only a crossing within both segments counts; when just their extensions meet, Qt reports
        // an unbounded intersection and the box stays clear.
        if (segment.intersects(side, nullptr) == QLineF::BoundedIntersection) return true;
    }
    return false;
}

// A piece of the drawing in view coordinates, with the words that finish a failure message, as in
// "covers a line".
struct NamedSegment {
    QLineF segment;
    QString what;
};

QPointF Mapped(const QTransform& map, ElementPoint p) { return map.map(QPointF(p.x, p.y)); }

// The lines, the outlines and the arrows with their heads as the view draws them.
std::vector<NamedSegment> Segments(const StressElementDrawing& drawing, const QTransform& map) {
    std::vector<NamedSegment> segments;
    for (const ElementLine& line : drawing.lines)
        segments.push_back({QLineF(Mapped(map, line.from), Mapped(map, line.to)), QStringLiteral("a line")});
    for (const ElementPolygon& polygon : drawing.polygons) {
        for (std::size_t i = 0; i < polygon.corners.size(); ++i) {
            // The index wraps to close the outline: with four corners, i = 3 joins the last corner
            // to corner 0.
            const ElementPoint next = polygon.corners[(i + 1) % polygon.corners.size()];
            segments.push_back(
                {QLineF(Mapped(map, polygon.corners[i]), Mapped(map, next)), QStringLiteral("an outline")});
        }
    }
    for (const ElementArrow& arrow : drawing.arrows) {
        const QLineF shaft(Mapped(map, arrow.tail), Mapped(map, arrow.head));
        // Skipping shafts shorter than one unit also keeps the divisions by the length below away
        // from zero.
        if (shaft.length() < 1) continue;
        const QPointF unit = (shaft.p2() - shaft.p1()) / shaft.length();
        // The direction turned by a quarter: a shaft pointing right has unit (1, 0) and across (0,
        // 1), so the head's base corners lie below and above the shaft on the screen.
        const QPointF across(-unit.y(), unit.x());
        // The head is cut to the shaft's length, so on a short arrow its base does not fall behind
        // the tail.
        const QPointF base = shaft.p2() - unit * std::min(ElementPainting::ArrowHeadLength, shaft.length());
        const QPointF left = base + across * ElementPainting::ArrowHeadHalfWidth;
        const QPointF right = base - across * ElementPainting::ArrowHeadHalfWidth;
        const QString what =
            arrow.stress == ElementStress::Normal ? QStringLiteral("a normal arrow") : QStringLiteral("a shear arrow");
        for (const QLineF& piece : {shaft, QLineF(left, shaft.p2()), QLineF(right, shaft.p2()), QLineF(left, right)})
            segments.push_back({piece, what});
    }
    return segments;
}

}  // namespace

// Lets the type be a test data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(tensora::StressInput)

// Where the element's labels go in views of three sizes, for a table of states and angles: within the view and
// clear of one another, of every line (the axes, the principal directions), of the outlines and of the arrows.
class ElementPaintingTest : public QObject {
    Q_OBJECT

private slots:
    // The view's size in the main window, where the element takes the illustration's place.
    void initTestCase() {
        RecordingBoxes boxes;
        std::unique_ptr<TForm1> window;
        OpenMainWindow(window, boxes);
        // Qt Test runs initTestCase before the data function, so the size is known when the rows
        // are made.
        m_normalSize = FindChild<PictureView>(*window, "Image1")->size();
        CloseMainWindow(window, boxes);
        QVERIFY(m_normalSize.width() > 600);
    }

    void labelsStayClearOfEverything_data() {
        QTest::addColumn<StressInput>("input");
        QTest::addColumn<QSize>("size");
        // Among the states are pure shear, equal stresses without shear, values in the millions
        // for long labels, and 1000, 0, 1, whose principal direction is only about 0.06° off the
        // axis, so that two lines nearly coincide.
        const std::array<StressInput, 8> states{{{300, 80, 120},
                                                 {-50, 30, 40},
                                                 {100, 0, 0},
                                                 {0, 0, 50},
                                                 {100, 100, 0},
                                                 {-200, -100, 0},
                                                 {1e6, -3e5, 2e5},
                                                 {1000, 0, 1}}};
        const std::array<std::pair<const char*, QSize>, 3> sizes{
            {{"small", QSize(480, 220)}, {"normal", m_normalSize}, {"large", QSize(1400, 800)}}};
        for (const StressInput& state : states) {
            // Eight states, five angles and three sizes give 120 rows.
            for (const double alfaDeg : {0.0, 30.0, 45.0, 90.0, -60.0}) {
                for (const auto& [name, size] : sizes) {
                    StressInput input = state;
                    input.alfaDeg = alfaDeg;
                    QTest::addRow("(%g, %g, %g) at %g, %s", state.sigmaX, state.sigmaY, state.tauYX, alfaDeg, name)
                        << input << size;
                }
            }
        }
    }
    void labelsStayClearOfEverything() {
        QFETCH(StressInput, input);
        QFETCH(QSize, size);
        const SeparatorScope comma{U','};
        const StressElementDrawing drawing =
            StressElement::Build(StressSolver::Solve(input), DefaultDisplaySettings, StressUnit::MPa);
        const QFont font = LabelFont();
        // Kept in the order of the drawing's labels: index i means the same label in the texts,
        // the places and the drawing.
        ElementPainting::LaidOutLabels texts;
        for (const ElementLabel& label : drawing.labels)
            texts.push_back(ElementPainting::LaidOut(QString::fromStdString(label.text), font));
        const QRectF view(QPointF(0, 0), size);
        // The pixels are not examined; painting is done for the rectangles it returns.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        const std::vector<QRectF> places = ElementPainting::Paint(painter, view, drawing, texts, font);
        painter.end();

        // A failure here ends the test before the loops index the places and the labels together.
        QCOMPARE(places.size(), drawing.labels.size());
        const std::vector<NamedSegment> segments =
            Segments(drawing, ElementPainting::Mapping(view, drawing, texts, font));
        for (std::size_t i = 0; i < places.size(); ++i) {
            const QString name = QString::fromStdString(drawing.labels[i].text);
            QVERIFY2(view.contains(places[i]), qPrintable(name + QStringLiteral(" leaves the view")));
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                // Rectangles that merely share an edge do not intersect for QRectF, whereas a
                // segment touching an edge counts as a hit in Meets.
                QVERIFY2(!places[i].intersects(places[j]), qPrintable(name + QStringLiteral(" covers ") +
                                                                      QString::fromStdString(drawing.labels[j].text)));
            }
            for (const NamedSegment& s : segments) {
                QVERIFY2(!Meets(s.segment, places[i]), qPrintable(name + QStringLiteral(" covers ") + s.what));
            }
        }
    }

private:
    QSize m_normalSize;
};

QTEST_MAIN(ElementPaintingTest)

#include "element_painting_test.moc"
