#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "core/spatial_analysis.h"
#include "core/spatial_diagram.h"
#include "ui/widgets/page_diagram_view.h"

using namespace tensora;

namespace {

using SigmaTau = std::pair<double, double>;

// The published example, σ1 = 37,58, σ2 = −65,34, σ3 = −72,24, with the plane of normal (1, 1, 1).
PageDiagram PublishedDiagram() {
    const SpatialReading reading = SpatialAnalyses::Read({"-55", "20", "-65", "30", "-25", "-10", {"1", "1", "1"}});
    if (!reading.analysis) qFatal("the example does not read");
    return SpatialDiagrams::Build(*reading.analysis, DefaultDisplaySettings);
}

// The middle of the pixels of the given plane's green marker, in the view's coordinates; none when none shows.
std::optional<QPointF> GreenMarker(QWidget& view) {
    const QImage image = view.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    double x = 0, y = 0;
    int count = 0;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            const QColor c = image.pixelColor(column, row);
            if (c.green() > 90 && c.red() < 60 && c.blue() < 60) {
                x += column + 0.5;
                y += row + 0.5;
                ++count;
            }
        }
    }
    if (count == 0) return std::nullopt;
    return QPointF(x / count, y / count) / ratio;
}

void Wheel(QWidget& view, QPointF at, int angle) {
    QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&view, &wheel);
}

}  // namespace

// The three circles in their view: the readout under the cursor, the wheel's zoom, the drag, the fit again.
class PageDiagramViewTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PageDiagramView> m_view;
    std::optional<SigmaTau> m_readout;
    int m_readouts = 0;

    // The cursor moved to a point, as the window system delivers it to the view.
    void MoveTo(QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, m_view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &move);
    }
    // σ and τ of the painted point under the cursor, and one pixel's worth of stress at the view's scale.
    void ExpectReadoutAtMarker(const PagePoint& point, double pixelStress) {
        const std::optional<QPointF> marker = GreenMarker(*m_view);
        QVERIFY(marker.has_value());
        // The cursor at the marker's middle, within half a pixel of it.
        MoveTo(*marker);
        QVERIFY(m_readout.has_value());
        QVERIFY2(std::abs(m_readout->first - point.sigma) <= pixelStress,
                 qPrintable(QString::number(m_readout->first)));
        QVERIFY2(std::abs(m_readout->second - point.tau) <= pixelStress,
                 qPrintable(QString::number(m_readout->second)));
    }

private slots:
    void init() {
        NumberText::SetDecimalSeparator(U',');
        m_view = std::make_unique<PageDiagramView>();
        m_readout.reset();
        m_readouts = 0;
        connect(m_view.get(), &PageDiagramView::CursorAt, this, [this](std::optional<SigmaTau> sigmaTau) {
            m_readout = sigmaTau;
            ++m_readouts;
        });
        m_view->resize(600, 400);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }
    void cleanup() { m_view.reset(); }

    void hasItsName() { QCOMPARE(m_view->objectName(), QStringLiteral("pbSpatialCircles")); }

    // Fitted, zoomed about the cursor and dragged: the readout at the plane's marker is its σν and τν within a
    // pixel, and the wheel keeps the stress under the cursor where it is.
    void theReadoutIsThePointUnderTheCursor() {
        const PageDiagram diagram = PublishedDiagram();
        const PagePoint& plane = diagram.points.back();
        QCOMPARE(plane.name, std::string("ν"));
        m_view->SetDiagram(diagram);
        const double fittedScale =
            std::min(600 / (diagram.sigmaHigh - diagram.sigmaLow), 400 / (diagram.tauHigh - diagram.tauLow));
        ExpectReadoutAtMarker(plane, 1 / fittedScale);

        const QPointF cursor(150, 120);
        MoveTo(cursor);
        const SigmaTau before = m_readout.value();
        Wheel(*m_view, cursor, 240);
        QVERIFY(std::abs(m_readout.value().first - before.first) < 1e-6 / fittedScale);
        QVERIFY(std::abs(m_readout.value().second - before.second) < 1e-6 / fittedScale);
        ExpectReadoutAtMarker(plane, 1 / (fittedScale * 1.44));

        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        QTest::mouseMove(m_view.get(), QPoint(260, 230));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(260, 230));
        ExpectReadoutAtMarker(plane, 1 / (fittedScale * 1.44));

        // Out of the view, nothing under the cursor.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_view.get(), &leave);
        QVERIFY(!m_readout.has_value());
    }

    // A double click fits the view to the diagram again; while the user has moved the view, a new diagram keeps
    // it, and once fitted again a new diagram is fitted too.
    void aDoubleClickFitsAgain() {
        m_view->SetDiagram(PublishedDiagram());
        const QImage fitted = m_view->grab().toImage();
        Wheel(*m_view, QPointF(100, 100), -120);
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        QTest::mouseMove(m_view.get(), QPoint(340, 180));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(340, 180));
        const QImage moved = m_view->grab().toImage();
        QVERIFY(moved != fitted);

        m_view->SetDiagram(PublishedDiagram());
        QCOMPARE(m_view->grab().toImage(), moved);

        QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        QCOMPARE(m_view->grab().toImage(), fitted);

        // A state twice the size fills the fitted view as the first did.
        const SpatialReading doubled =
            SpatialAnalyses::Read({"-110", "40", "-130", "60", "-50", "-20", {"1", "1", "1"}});
        QVERIFY(doubled.analysis.has_value());
        m_view->SetDiagram(SpatialDiagrams::Build(*doubled.analysis, DefaultDisplaySettings));
        const std::optional<QPointF> marker = GreenMarker(*m_view);
        MoveTo(QPointF(0, 0));
        QVERIFY(marker.has_value());
        m_view->SetDiagram(PublishedDiagram());
        const std::optional<QPointF> original = GreenMarker(*m_view);
        QVERIFY(original.has_value());
        QVERIFY(std::hypot(marker->x() - original->x(), marker->y() - original->y()) < 1);
    }

    // Pale between the largest circle and the two smaller, white inside the smaller and outside the largest; the
    // places worked out from the fitted box, at σ = the largest circle's centre and in the middle of σ1 – σ2.
    void theRegionOfAllPlanesIsShaded() {
        const PageDiagram diagram = PublishedDiagram();
        m_view->SetDiagram(diagram);
        const QImage image = m_view->grab().toImage();
        const double scale =
            std::min(600 / (diagram.sigmaHigh - diagram.sigmaLow), 400 / (diagram.tauHigh - diagram.tauLow));
        const double sigmaMiddle = (diagram.sigmaLow + diagram.sigmaHigh) / 2;
        const auto pixel = [&](double sigma, double tau) {
            const QPointF at(300 + (sigma - sigmaMiddle) * scale, 200 - tau * scale);
            return image.pixelColor((at * image.devicePixelRatio()).toPoint());
        };
        const PageCircle &largest = diagram.circles[0], &first = diagram.circles[1];
        // The smaller circle's height under the largest one's top.
        const double below =
            std::sqrt(first.radius * first.radius - (largest.centre - first.centre) * (largest.centre - first.centre));
        const QColor shaded = pixel(largest.centre, (largest.radius + below) / 2);
        QVERIFY2(shaded != QColor(Qt::white) && shaded.lightness() > 200, qPrintable(shaded.name()));
        QCOMPARE(pixel(largest.centre, -(largest.radius + below) / 2), shaded);
        QCOMPARE(pixel(first.centre, first.radius / 2), QColor(Qt::white));
        QCOMPARE(pixel(largest.centre, -largest.radius * 1.08), QColor(Qt::white));
    }

    // The names lie within the area and cover neither one another nor any point's marker, even where small
    // circles crowd their points together.
    void theNamesKeepClearOfTheMarkers_data() {
        QTest::addColumn<QStringList>("tensor");
        QTest::newRow("published") << QStringList{"-55", "20", "-65", "30", "-25", "-10"};
        QTest::newRow("σ2 near σ3") << QStringList{"100", "-20", "-21", "0", "0", "0"};
        QTest::newRow("σ1 near σ2") << QStringList{"100", "99", "-50", "0", "0", "0"};
        QTest::newRow("σ2 = σ3") << QStringList{"100", "-20", "-20", "0", "0", "0"};
        QTest::newRow("about zero") << QStringList{"1", "0", "-1", "0", "0", "0"};
    }
    void theNamesKeepClearOfTheMarkers() {
        QFETCH(QStringList, tensor);
        SpatialTexts texts{"", "", "", "", "", "", {"1", "2", "3"}};
        std::string* fields[] = {&texts.sigmaX, &texts.sigmaY, &texts.sigmaZ, &texts.tauXY, &texts.tauYZ, &texts.tauZX};
        for (int i = 0; i < 6; ++i) *fields[i] = tensor[i].toStdString();
        const SpatialReading reading = SpatialAnalyses::Read(texts);
        QVERIFY(reading.analysis.has_value());
        const PageDiagram diagram = SpatialDiagrams::Build(*reading.analysis, DefaultDisplaySettings);
        const QRectF area(0, 0, 480, 320);
        QImage image(area.size().toSize(), QImage::Format_RGB32);
        QFont font;
        font.setPixelSize(13);
        std::vector<QRectF> names;
        {
            QPainter painter(&image);
            names = PageDiagramPainting::Paint(painter, area, diagram, font);
        }
        QCOMPARE(names.size(), diagram.points.size());
        const PageDiagramPainting::Mapping map(diagram, area);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string& name = diagram.points[i].name;
            QVERIFY2(area.contains(names[i]), name.c_str());
            for (std::size_t j = 0; j < names.size(); ++j) {
                const QPointF marker = map(diagram.points[j].sigma, diagram.points[j].tau);
                QVERIFY2(!names[i].intersects(QRectF(marker - QPointF(2, 2), QSizeF(4, 4))),
                         (name + " / marker " + diagram.points[j].name).c_str());
                if (j < i) QVERIFY2(!names[i].intersects(names[j]), (name + " / " + diagram.points[j].name).c_str());
            }
        }
    }

    // No diagram: a white view, and the cursor over it reads nothing.
    void nothingToDrawPaintsWhite() {
        m_view->SetDiagram(PublishedDiagram());
        m_view->SetDiagram(std::nullopt);
        const QImage image = m_view->grab().toImage();
        for (int row = 0; row < image.height(); ++row) {
            for (int column = 0; column < image.width(); ++column) {
                if (image.pixel(column, row) != QColor(Qt::white).rgb()) {
                    QFAIL(qPrintable(QStringLiteral("not white at %1, %2").arg(column).arg(row)));
                }
            }
        }
        MoveTo(QPointF(300, 200));
        QVERIFY(m_readouts > 0);
        QVERIFY(!m_readout.has_value());
        Wheel(*m_view, QPointF(300, 200), 120);
        QCOMPARE(m_view->grab().toImage(), image);
    }
};

QTEST_MAIN(PageDiagramViewTest)
#include "page_diagram_view_test.moc"
