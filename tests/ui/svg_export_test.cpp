// The diagram as SVG: the paint area's record is the drawing the diagram's script sends for the window's state,
// and the document written from it is well-formed, has one element for each of its operations, at their
// pixels and in their colours, and looks like the paint area's picture where lines and shapes lie.
#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "core/diagram_script.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "tests/core/recording_canvas.h"
#include "tests/ui/window_test_support.h"
#include "ui/output/drawing_svg.h"
#include "ui/widgets/paint_area.h"

using namespace tensora;

namespace {

struct SvgElement {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    QString Attribute(const char* attribute) const { return attributes.value(QLatin1String(attribute)).toString(); }
};

struct ParsedSvg {
    QString error;
    QXmlStreamAttributes root;
    std::vector<SvgElement> elements;  // the root's children, in order
};

// The document read with Qt's XML reader, which reports anything that is not well-formed; the elements
// of the drawing are the root's children, none of which has children of its own.
ParsedSvg Parse(const QByteArray& document) {
    ParsedSvg parsed;
    QXmlStreamReader reader(document);
    if (!reader.readNextStartElement() || reader.name() != u"svg" ||
        reader.namespaceUri() != u"http://www.w3.org/2000/svg") {
        parsed.error = QStringLiteral("no SVG root");
        return parsed;
    }
    parsed.root = reader.attributes();
    while (reader.readNextStartElement()) {
        SvgElement element{reader.name().toString(), reader.attributes(), {}};
        element.text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        parsed.elements.push_back(element);
    }
    while (!reader.atEnd()) reader.readNext();
    if (reader.hasError()) parsed.error = reader.errorString();
    return parsed;
}

QString Integer(std::int64_t n) { return QString::fromStdString(NumberText::WriteInteger(n)); }

// A number of half pixels as the document writes it.
QString Halves(std::int64_t halves) {
    const QString whole = Integer(std::abs(halves) / 2);
    return (halves < 0 ? QStringLiteral("-") : QString()) + whole +
           (halves % 2 != 0 ? QStringLiteral(".5") : QString());
}
QString Centre(std::int64_t pixel) { return Halves(2 * pixel + 1); }
QString Hex(Colour c) { return QColor(c.red, c.green, c.blue).name(); }

// The operations the paint area shows: its window's last outcome, which it drew.
const std::vector<DrawOp>& Drawn(const PaintArea& area) {
    return qobject_cast<const TForm1*>(area.window())->Session().Outcome().drawing;
}

// The paint area's last drawing as the export writes it.
QByteArray PaintAreaSvg(const PaintArea& area) {
    return DrawingSvg(DrawnPicture{area.Frame(), area.DrawingFont(), Drawn(area)});
}

// The drawing the script sends for the window's state on the paint area, up to where it stops.
std::vector<DrawOp> ScriptDrawing(const TForm1& window, const PaintArea& area) {
    const ProgramState& state = window.State();
    RecordingCanvas canvas;
    canvas.measure = MeasureIn(area.DrawingFont());
    try {
        DiagramScript::Draw(state.results, state.mapping, area.width(), area.height(), state.settings, canvas,
                            DiagramOptions{state.threeCircles});
    } catch (const ArithmeticError&) {
        // The paint area's drawing stopped at the same operation.
    }
    return canvas.ops;
}

// The paint area's record against the script's drawing, operation by operation.
void CompareDrawings(const std::vector<DrawOp>& recorded, const std::vector<DrawOp>& script) {
    for (std::size_t i = 0; i < std::min(recorded.size(), script.size()); ++i) {
        std::ostringstream both;
        PrintTo(recorded[i], &both);
        both << " recorded, ";
        PrintTo(script[i], &both);
        both << " sent, operation " << i;
        QVERIFY2(recorded[i] == script[i], both.str().c_str());
    }
    QCOMPARE(recorded.size(), script.size());
}

// The fields set without their own redraws, then one recalculation by the draw button.
void DrawFields(const QWidget& window, std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (const auto& [name, text] : fields) {
        auto* field = FindChild<QLineEdit>(window, name);
        const QSignalBlocker quiet(field);
        field->setText(QString::fromUtf8(text));
    }
    FindChild<QPushButton>(window, "BitBtn1")->click();
}

// Walks the recorded operations with the pen and the position the paint area's canvas keeps, and compares each
// with its element(s): the class that marks it, where it lies and its colours.
void CompareElementsWithDrawing(const ParsedSvg& svg, const PaintArea& area) {
    const DrawingFrame frame = area.Frame();
    const QFontMetrics metrics(area.DrawingFont(), &area.Picture());
    QCOMPARE(svg.root.value(QLatin1String("width")).toString(), Integer(area.width()));
    QCOMPARE(svg.root.value(QLatin1String("height")).toString(), Integer(area.height()));
    QCOMPARE(svg.root.value(QLatin1String("viewBox")).toString(),
             QStringLiteral("0 0 %1 %2").arg(Integer(area.width()), Integer(area.height())));
    QVERIFY(!svg.elements.empty());
    QCOMPARE(svg.elements[0].Attribute("class"), QStringLiteral("background"));
    QCOMPARE(svg.elements[0].Attribute("fill"), Hex(frame.background));

    std::size_t next = 1;
    const auto take = [&]() -> const SvgElement& {
        static const SvgElement missing{QStringLiteral("missing"), {}, {}};
        return next < svg.elements.size() ? svg.elements[next++] : missing;
    };
    Colour pen = frame.pen;
    std::int32_t x = 0, y = 0;
    for (const DrawOp& op : Drawn(area)) {
        switch (op.kind) {
        case DrawOp::Kind::SetPen: pen = op.colour; break;
        case DrawOp::Kind::MoveTo:
            x = op.x1;
            y = op.y1;
            break;
        case DrawOp::Kind::LineTo: {
            const SvgElement& line = take();
            QCOMPARE(line.Attribute("class"), QStringLiteral("line"));
            const std::int64_t dx = std::int64_t{op.x1} - x, dy = std::int64_t{op.y1} - y;
            if (dx == 0 && dy == 0) {
                QCOMPARE(line.name, QStringLiteral("g"));
            } else {
                QCOMPARE(line.name, QStringLiteral("line"));
                QCOMPARE(line.Attribute("x1"), Centre(x));
                QCOMPARE(line.Attribute("y1"), Centre(y));
                QCOMPARE(line.Attribute("stroke"), Hex(pen));
                // One step short of the end along the major axis, within a pixel of it across.
                const bool xMajor = std::abs(dx) >= std::abs(dy);
                const std::int64_t major = xMajor ? op.x1 - (dx > 0 ? 1 : -1) : op.y1 - (dy > 0 ? 1 : -1);
                const std::int64_t minor = xMajor ? op.y1 : op.x1;
                QCOMPARE(line.Attribute(xMajor ? "x2" : "y2"), Centre(major));
                const QString across = line.Attribute(xMajor ? "y2" : "x2");
                QVERIFY2(across == Centre(minor - 1) || across == Centre(minor) || across == Centre(minor + 1),
                         qPrintable(across));
            }
            x = op.x1;
            y = op.y1;
            break;
        }
        case DrawOp::Kind::Rectangle:
        case DrawOp::Kind::Ellipse:
        case DrawOp::Kind::EllipseOutline: {
            const SvgElement& shape = take();
            const QString cls = op.kind == DrawOp::Kind::Rectangle ? QStringLiteral("rect")
                                : op.kind == DrawOp::Kind::Ellipse ? QStringLiteral("ellipse")
                                                                   : QStringLiteral("outline");
            QCOMPARE(shape.Attribute("class"), cls);
            const std::int64_t left = std::min(op.x1, op.x2), right = std::max(op.x1, op.x2);
            const std::int64_t top = std::min(op.y1, op.y2), bottom = std::max(op.y1, op.y2);
            if (right - left <= 2 || bottom - top <= 2) {
                // The diagram's boxes are markers and circles; a point-like one is drawn as a bar in the pen.
                QVERIFY(right > left && bottom > top);
                QCOMPARE(shape.name, QStringLiteral("rect"));
                QCOMPARE(shape.Attribute("x"), Integer(left));
                QCOMPARE(shape.Attribute("width"), Integer(right - left));
                QCOMPARE(shape.Attribute("fill"), Hex(pen));
                break;
            }
            QCOMPARE(shape.Attribute("stroke"), Hex(pen));
            QCOMPARE(shape.Attribute("fill"),
                     op.kind == DrawOp::Kind::EllipseOutline ? QStringLiteral("none") : Hex(frame.background));
            if (op.kind == DrawOp::Kind::Rectangle) {
                QCOMPARE(shape.name, QStringLiteral("rect"));
                QCOMPARE(shape.Attribute("x"), Centre(left));
                QCOMPARE(shape.Attribute("y"), Centre(top));
                QCOMPARE(shape.Attribute("width"), Integer(right - left - 1));
                QCOMPARE(shape.Attribute("height"), Integer(bottom - top - 1));
            } else {
                QCOMPARE(shape.name, QStringLiteral("ellipse"));
                QCOMPARE(shape.Attribute("cx"), Halves(left + right));
                QCOMPARE(shape.Attribute("cy"), Halves(top + bottom));
                QCOMPARE(shape.Attribute("rx"), Halves(right - left - 1));
                QCOMPARE(shape.Attribute("ry"), Halves(bottom - top - 1));
            }
            break;
        }
        case DrawOp::Kind::Text: {
            const QString text = QString::fromStdString(op.text);
            const SvgElement& cell = take();
            QCOMPARE(cell.Attribute("class"), QStringLiteral("text-bg"));
            QCOMPARE(cell.Attribute("x"), Integer(op.x1));
            QCOMPARE(cell.Attribute("y"), Integer(op.y1));
            QCOMPARE(cell.Attribute("width"), Integer(metrics.horizontalAdvance(text)));
            QCOMPARE(cell.Attribute("height"), Integer(metrics.height()));
            QCOMPARE(cell.Attribute("fill"), Hex(frame.background));
            const SvgElement& glyphs = take();
            QCOMPARE(glyphs.name, QStringLiteral("text"));
            QCOMPARE(glyphs.Attribute("x"), Integer(op.x1));
            QCOMPARE(glyphs.Attribute("y"), Integer(std::int64_t{op.y1} + metrics.ascent()));
            QCOMPARE(glyphs.Attribute("fill"), Hex(frame.textColour));
            QCOMPARE(glyphs.text, text);
            x = static_cast<std::int32_t>(
                std::min<std::int64_t>(std::int64_t{op.x1} + metrics.horizontalAdvance(text), INT32_MAX));
            y = op.y1;
            break;
        }
        }
        if (QTest::currentTestFailed()) {
            qInfo("at an operation of kind %d at (%d, %d)", static_cast<int>(op.kind), op.x1, op.y1);
            return;
        }
    }
    QCOMPARE(next, svg.elements.size());
}

// Whether the outline of the ellipse in `box` passes slanted within two pixels of the point, where Qt SVG's
// antialiasing tints it: the ellipse's radius through the point against the point's distance from the centre,
// away from the four ends of its axes, where the outline runs along the pixels' rows or columns.
bool NearSlantedOutline(const QRect& box, QPoint point) {
    const double a = box.width() / 2.0, b = box.height() / 2.0;
    const double dx = point.x() + 0.5 - (box.left() + a), dy = point.y() + 0.5 - (box.top() + b);
    if (std::abs(dx) > a - 2 || std::abs(dy) > b - 2) return false;
    return std::abs(std::hypot(dx / a, dy / b) - 1) * std::min(a, b) < 2;
}

// Pixels that the document and the paint area both draw without antialiasing or glyphs: the middle and the
// top edge of each rectangle, and the middle of each horizontal or vertical line, unless a text's cell, a
// slanted line or the outline of a circle drawn over them lies within a pixel or two of them.
std::vector<QPoint> ProbePixels(const PaintArea& area) {
    const QFontMetrics metrics(area.DrawingFont(), &area.Picture());
    std::vector<QRect> avoid;
    std::vector<QRect> outlines;
    std::vector<QPoint> probes;
    QPoint position;
    for (const DrawOp& op : Drawn(area)) {
        const QPoint point(op.x1, op.y1);
        switch (op.kind) {
        case DrawOp::Kind::MoveTo: position = point; break;
        case DrawOp::Kind::LineTo:
            if (position.x() == point.x() || position.y() == point.y()) {
                probes.push_back((position + point) / 2);
            } else {
                avoid.push_back(QRect(position, point).normalized().adjusted(-1, -1, 1, 1));
            }
            position = point;
            break;
        case DrawOp::Kind::Text: {
            const int advance = metrics.horizontalAdvance(QString::fromStdString(op.text));
            avoid.push_back(QRect(op.x1 - 2, op.y1 - 2, advance + 4, metrics.height() + 4));
            position = QPoint(op.x1 + advance, op.y1);
            break;
        }
        case DrawOp::Kind::Rectangle: {
            const QRect box = QRect(point, QPoint(op.x2, op.y2)).normalized();
            probes.push_back(QPoint(box.center().x(), box.top()));
            probes.push_back(box.center());
            break;
        }
        case DrawOp::Kind::EllipseOutline: outlines.push_back(QRect(point, QPoint(op.x2, op.y2)).normalized()); break;
        default: break;
        }
    }
    std::vector<QPoint> kept;
    const QRect image(QPoint(0, 0), area.size());
    for (const QPoint& probe : probes) {
        const auto covered = [&probe](const QRect& r) { return r.contains(probe); };
        const auto passed = [&probe](const QRect& box) { return NearSlantedOutline(box, probe); };
        if (image.contains(probe) && std::none_of(avoid.begin(), avoid.end(), covered) &&
            std::none_of(outlines.begin(), outlines.end(), passed)) {
            kept.push_back(probe);
        }
    }
    return kept;
}

// The document rendered by Qt SVG at the picture's own resolution; each probe is looked at in the device pixel
// under its logical pixel's centre.
void CompareRenderedWithPicture(const QByteArray& document, const PaintArea& area) {
    QSvgRenderer renderer(document);
    QVERIFY(renderer.isValid());
    const QImage& picture = area.Picture();
    QImage rendered(picture.size(), QImage::Format_RGB32);
    rendered.fill(Qt::magenta);
    {
        QPainter painter(&rendered);
        renderer.render(&painter);
    }
    const qreal ratio = picture.devicePixelRatio();
    const auto device = [ratio](QPoint logical) {
        return QPoint(static_cast<int>((logical.x() + 0.5) * ratio), static_cast<int>((logical.y() + 0.5) * ratio));
    };
    const std::vector<QPoint> probes = ProbePixels(area);
    QVERIFY(probes.size() >= 10);
    // Qt SVG antialiases: a curve passing by may tint a probe a few levels, while a pixel in another of the
    // diagram's colours differs by a hundred or more.
    const auto near = [](QRgb a, QRgb b) {
        constexpr int tolerance = 16;
        return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
               std::abs(qBlue(a) - qBlue(b)) <= tolerance;
    };
    for (const QPoint& probe : probes) {
        const QRgb expected = picture.pixel(device(probe)), actual = rendered.pixel(device(probe));
        QVERIFY2(near(actual, expected), qPrintable(QStringLiteral("(%1, %2): %3 rendered, %4 painted")
                                                        .arg(probe.x())
                                                        .arg(probe.y())
                                                        .arg(QColor(actual).name(), QColor(expected).name())));
    }
    // The corner has only the background.
    QCOMPARE(QColor(rendered.pixel(device(QPoint(0, area.height() - 1)))).name(), Hex(area.Frame().background));
}

}  // namespace

class SvgExportTest : public QObject {
    Q_OBJECT

private slots:
    void init() { OpenMainWindow(m_window, m_boxes); }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    // The window at its start: 300, 80, 120 and 30 drawn once, with the pen black as the program starts.
    void defaultDrawingAsSvg() {
        const PaintArea& area = Area();
        CompareDrawings(Drawn(area), ScriptDrawing(*m_window, area));
        QVERIFY(Drawn(area).size() > 40);
        const DrawingFrame frame = area.Frame();
        QCOMPARE(frame.width, area.width());
        QCOMPARE(frame.height, area.height());
        QCOMPARE(Hex(frame.background), area.palette().color(QPalette::Window).name());
        QCOMPARE(Hex(frame.textColour), area.TextColour().name());
        QCOMPARE(QString::fromStdString(frame.fontFamily), area.TextFont().family());
        QCOMPARE(frame.fontPixelSize, 9);
        QCOMPARE(frame.pen, Colours::Black);

        const QByteArray document = PaintAreaSvg(area);
        const ParsedSvg svg = Parse(document);
        QCOMPARE(svg.error, QString());
        CompareElementsWithDrawing(svg, area);
        CompareRenderedWithPicture(document, area);
    }

    // The two circles through zero follow as outlines of two rings each, and the record is again the script's
    // drawing.
    void threeCirclesAsSvg() {
        auto* threeCircles = FindChild<QAction>(*m_window, "miThreeCircles");
        QVERIFY(threeCircles->isCheckable());
        threeCircles->trigger();
        QVERIFY(m_window->State().threeCircles);
        const PaintArea& area = Area();
        CompareDrawings(Drawn(area), ScriptDrawing(*m_window, area));
        QCOMPARE(std::count_if(Drawn(area).begin(), Drawn(area).end(),
                               [](const DrawOp& op) { return op.kind == DrawOp::Kind::EllipseOutline; }),
                 4);

        const QByteArray document = PaintAreaSvg(area);
        const ParsedSvg svg = Parse(document);
        QCOMPARE(svg.error, QString());
        CompareElementsWithDrawing(svg, area);
        QCOMPARE(std::count_if(svg.elements.begin(), svg.elements.end(),
                               [](const SvgElement& e) { return e.Attribute("class") == u"outline"; }),
                 4);
        CompareRenderedWithPicture(document, area);
    }

    // A drawing that stops part-way with coordinates near the ends of 32 bits: the record ends where the picture
    // does, its document is still whole, and the next drawing starts with the pen the stopped one left.
    void drawingStoppedPartWay() {
        DrawFields(*m_window, {{"edSigmaX", "695129"},
                               {"edSigmaY", "-695135"},
                               {"edTauYX", "695132"},
                               {"edAlfa", "-22,5000000000001"},
                               {"EdScaleX", "9382231015043"}});
        QCOMPARE(m_boxes.TakeErrors().size(), 1);
        const PaintArea& area = Area();
        CompareDrawings(Drawn(area), ScriptDrawing(*m_window, area));
        QVERIFY(!Drawn(area).empty());
        QVERIFY(Drawn(area).back() == Ops::SetPen(Colours::Purple));
        const ParsedSvg svg = Parse(PaintAreaSvg(area));
        QCOMPARE(svg.error, QString());
        CompareElementsWithDrawing(svg, area);

        DrawFields(*m_window,
                   {{"edSigmaX", "300"}, {"edSigmaY", "80"}, {"edTauYX", "120"}, {"edAlfa", "30"}, {"EdScaleX", "1"}});
        QCOMPARE(m_boxes.TakeErrors(), QStringList{});
        QCOMPARE(area.Frame().pen, Colours::Purple);
        CompareDrawings(Drawn(area), ScriptDrawing(*m_window, area));
        const ParsedSvg next = Parse(PaintAreaSvg(area));
        QCOMPARE(next.error, QString());
        QVERIFY(next.elements.size() > 1);
        QCOMPARE(next.elements[1].Attribute("class"), QStringLiteral("ellipse"));
        QCOMPARE(next.elements[1].Attribute("stroke"), Hex(Colours::Purple));
        CompareElementsWithDrawing(next, area);
    }

private:
    const PaintArea& Area() const { return *FindChild<PaintArea>(*m_window, "PB"); }

    std::unique_ptr<TForm1> m_window;
    RecordingBoxes m_boxes;
};

QTEST_MAIN(SvgExportTest)
#include "svg_export_test.moc"
