#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "core/calculation_file.h"
#include "core/diagram_script.h"
#include "core/number_text.h"
#include "core/page_diagram.h"
#include "core/results_table.h"
#include "core/solution_steps.h"
#include "core/strength_report.h"
#include "core/stress_element.h"
#include "core/stress_solver.h"
#include "tests/core/recording_canvas.h"
#include "tests/ui/file_size_limit.h"
#include "tests/ui/window_test_support.h"
#include "ui/document/protocol_printing.h"
#include "ui/output/default_look.h"
#include "ui/output/gdi_canvas.h"
#include "ui/output/outcome_outputs.h"
#include "ui/output/page_diagram_painting.h"
#include "ui/output/painter_canvas.h"
#include "ui/platform/qt_colours.h"
#include "ui/session/calculation_session.h"

using namespace tensora;

// Lets a mapping be a column of test data. The macro has to stand outside every namespace and
// before the first addColumn that names the type.
Q_DECLARE_METATYPE(tensora::ViewMapping)

namespace {

// The operations are recorded for this size and the images they are replayed on are made with it,
// so one pair of numbers serves both. The background is also the colour that pixel comparisons
// treat as empty.
constexpr std::int32_t FrameWidth = 719, FrameHeight = 349;
constexpr Colour FrameBackground{239, 239, 239};
// Column of the stress origin, row of the axis, then the two scales. At 20 and scale 1 a stress of
// 300 falls at column 320; row 174 is the middle of 349 rows.
const ViewMapping DefaultMapping{20, 174, 1, 1};

DrawingFrame Frame() {
    return DrawingFrame{FrameWidth, FrameHeight, FrameBackground, Colours::Black, "Arial",
                        9,          false,       false,           Colours::Black};
}

// Draws on a canvas that only records, so the same operations can go into a protocol's content or
// be replayed on another canvas.
std::vector<DrawOp> DiagramOps(const StressResult& result, const ViewMapping& mapping) {
    RecordingCanvas canvas;
    DiagramScript::Draw(result, mapping, FrameWidth, FrameHeight, DefaultDisplaySettings, canvas);
    return canvas.ops;
}

const MaterialLimits DefaultMaterial{160, 160, 0.3};

// The solution of a state as the protocol prints it, in МПа; with the strength check's steps when `material`.
std::vector<SolutionLine> SolutionOf(const SolveOutcome& outcome, const std::optional<MaterialLimits>& material) {
    return SolutionSteps::Build(outcome, "30", {DefaultDisplaySettings, "МПа", material});
}

// The protocol of a state at α = 30° in МПа, with the default material: its results, its diagram and element, the
// strength check and the solution.
ProtocolContent ContentOf(const StressInput& input, bool threeCircles = false) {
    const SolveOutcome outcome = StressSolver::Solve(input);
    const auto text = [](double value) { return NumberText::WriteGeneral(value, {15, 2}); };
    ProtocolContent content;
    content.made = QDateTime(QDate(2026, 12, 16), QTime(10, 30));
    content.input = {text(input.sigmaX), text(input.sigmaY), text(input.tauYX), "30"};
    content.unit = "МПа";
    content.results = ResultsTable::Rows(outcome.result, "30", DefaultDisplaySettings, "МПа");
    content.diagram = PageDiagrams::Build(outcome.result, threeCircles, DefaultDisplaySettings);
    content.element = StressElement::Build(outcome.result, DefaultDisplaySettings, StressUnit::MPa);
    content.strength = Protocol::StrengthOf(outcome.result, StrengthReport::DefaultLimitTexts(), DefaultDisplaySettings,
                                            StressUnit::MPa);
    content.solution = SolutionOf(outcome, DefaultMaterial);
    return content;
}

// The default state σx = 300, σy = 80, τyx = 120, α = 30°.
ProtocolContent DefaultContent() { return ContentOf({300, 80, 120, 30}); }

// Gives the program's standard output, or a short text naming the program when it did not start,
// did not end within a minute or returned an error. A comparison that expects some text then fails
// and shows which tool was at fault; a check that a text is absent would pass, so it needs a check
// for presence beside it.
QString RunPoppler(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the PDF as poppler reads it, one form feed after each page.
QString PdfText(const QString& path) {
    // The layout option keeps the cells of a table row on one line, which lets a test look for a
    // whole row as one text. The final dash sends the result to standard output instead of a file.
    return RunPoppler(QStringLiteral(TENSORA_PDFTOTEXT), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// Only the path of pdftotext is configured; the other poppler tools are expected in the same
// directory.
QString PdfInfo(const QString& path) {
    return RunPoppler(QFileInfo(QStringLiteral(TENSORA_PDFTOTEXT)).dir().filePath(QStringLiteral("pdfinfo")), {path});
}

// Poppler names the size of every page, A4 when it is one within a point.
bool IsA4(const QString& pdfInfo) {
    // A4 is 595.28 by 841.89 points, so 595 or 596 by 841 or 842 is accepted, with or without
    // decimals. The brackets around the name are escaped because they are part of the printed
    // text.
    return pdfInfo.contains(
        QRegularExpression(QStringLiteral("Page size: +59[56](\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")));
}

// Every run of blanks, line ends and page ends made one space, so that a line is found however it was laid out.
QString Normalised(const QString& text) { return text.simplified(); }

// Reads the bytes as UTF-8, which the Cyrillic and Greek letters of the expected lines need.
QString Text(const std::string& text) { return QString::fromStdString(text); }

// The lines the text lacks in their order: each is looked for after the one before it.
QStringList MissingInOrder(const QString& pdfText, const std::vector<std::string>& lines) {
    // Both sides are normalised alike, so double spaces in an expected line do not matter. A blank
    // line becomes an empty text, which is found at once and so is never reported.
    const QString all = Normalised(pdfText);
    QStringList missing;
    qsizetype from = 0;
    for (const std::string& line : lines) {
        const QString wanted = Normalised(Text(line));
        const qsizetype at = all.indexOf(wanted, from);
        if (at < 0) {
            // The starting point stays where it was, so one missing line does not make the lines
            // after it look missing too.
            missing << Text(line);
        } else {
            // Going on behind the match means that a line expected twice must be in the text
            // twice, and that swapped lines are noticed.
            from = at + wanted.size();
        }
    }
    return missing;
}

// The table's rows as poppler reads them: symbol, meaning, value and unit.
std::vector<std::string> ResultTexts(const ProtocolContent& content) {
    std::vector<std::string> texts;
    for (const ResultRow& row : content.results) {
        texts.push_back(row.symbol + " " + row.meaning + " " + row.value + " " + row.unit);
    }
    return texts;
}

std::vector<std::string> SolutionTexts(const ProtocolContent& content) {
    return SolutionSteps::LineTexts(content.solution);
}

// The pixels of `a` in a colour other than the background that have no pixel of their colour in `b` within
// one pixel: the first few, as "x,y".
QStringList Strays(const QImage& a, const QImage& b, QRgb background) {
    // Looks one way only: what b has and a lacks goes unseen, so a full comparison calls it in
    // both orders. A pixel at 10,10 is matched by one of its colour at 11,9 but not by one at
    // 12,10. The search stops at five strays, enough to show where the images part.
    QStringList strays;
    for (int y = 0; y < a.height() && strays.size() < 5; ++y) {
        for (int x = 0; x < a.width() && strays.size() < 5; ++x) {
            const QRgb colour = a.pixel(x, y);
            if (colour == background) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    // The validity check comes first, because the neighbours of a pixel on the
                    // edge may lie outside the image.
                    near = b.valid(x + dx, y + dy) && b.pixel(x + dx, y + dy) == colour;
                }
            }
            if (!near) strays << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    return strays;
}

// Compares the whole value, alpha included, so the colour has to be given opaque, as QColor::rgb()
// gives it.
int PixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

// The pixels nearly black, as the anti-aliased lines of a black pen leave them.
int DarkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
    }
    return count;
}

// One page of the PDF as poppler renders it at 150 dpi.
QImage RenderedPage(const QString& pdf, int page) {
    const QString image = pdf + QStringLiteral("-page");
    RunPoppler(QFileInfo(QStringLiteral(TENSORA_PDFTOTEXT)).dir().filePath(QStringLiteral("pdftoppm")),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"),
                QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), pdf,
                image});
    return QImage(image + QStringLiteral(".png"));
}

}  // namespace

class ProtocolTest : public QObject {
    Q_OBJECT

private:
    // An empty path means the writing failed; the reason goes to the test log, since the caller
    // gets only the path.
    QString WriteInTemp(const QString& name, const ProtocolContent& content) {
        const QString path = m_dir.filePath(name);
        const std::optional<QString> problem = Protocol::WritePdf(path, content);
        if (problem) qWarning() << *problem;
        return problem ? QString() : path;
    }

    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        // Applies to all the tests after it. With another separator the results would not match
        // expected texts such as "352,8". If this slot fails, Qt Test runs none of the others.
        NumberText::SetDecimalSeparator(U',');
        QVERIFY(m_dir.isValid());
    }

    // The default state: the heading, the header's lines to fill in, the data in the unit, the results table, the
    // diagram with its points' coordinates on the first A4 page; the strength check and the numbered solution with
    // its answer on the second.
    void theProtocolHoldsEveryPartAsText() {
        const ProtocolContent content = DefaultContent();
        const QString path = WriteInTemp(QStringLiteral("protocol.pdf"), content);
        QVERIFY(!path.isEmpty());
        const QStringList pages = PdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(content.results.size(), std::size_t{17});
        const std::vector<std::string> firstPage{"Протокол расчёта плоского напряжённого состояния",
                                                 "16.12.2026 10:30",
                                                 "Студент: ____________________",
                                                 "Группа: ____________________",
                                                 "Вариант: ____________________",
                                                 "Преподаватель: ____________________",
                                                 "σx = 300 МПа;  σy = 80 МПа;  τyx = 120 МПа;  α = 30°",
                                                 "Обозначение Величина Значение Единица",
                                                 "σx нормальное напряжение на площадке X 300 МПа",
                                                 "αSM − 90° угол главной площадки σmin -113,7 °",
                                                 "τx1y1 касательное напряжение на площадке Y1 -155,3 МПа",
                                                 "Круг Мора",
                                                 "Точка X Y σmax σmin σ0 τmax τmin P X1 Y1",
                                                 "σ, МПа 300 80 352,8 27,21 190 190 190 80 141,1 238,9",
                                                 "τ, МПа 120 -120 0 0 0 162,8 -162,8 120 155,3 -155,3",
                                                 "Страница 1 из 2"};
        QCOMPARE(MissingInOrder(pages[0], firstPage), QStringList());
        QCOMPARE(MissingInOrder(pages[0], ResultTexts(content)), QStringList());
        // The report's lines are the window's, not the protocol's.
        QVERIFY(!pages[0].contains(QStringLiteral("SigmaMax")));
        const std::vector<std::string> strength{"σ1 = 352,8 МПа;  σ2 = 27,21 МПа;  σ3 = 0 МПа;  τmax абс = 176,4 МПа",
                                                "[σр] = 160 МПа;  [σс] = 160 МПа;  μ = 0,3",
                                                "I (наибольших нормальных напряжений) σ1 или |σ3| 352,8 160 220,5 "
                                                "0,4535 не выполняется",
                                                "II (наибольших линейных деформаций)",
                                                "III (наибольших касательных напряжений)",
                                                "IV (энергетическая)",
                                                "Мора σ1 − kσ3 352,8 160 220,5 0,4535 не выполняется"};
        QCOMPARE(MissingInOrder(pages[1], strength), QStringList());
        QCOMPARE(MissingInOrder(pages[1], SolutionTexts(content)), QStringList());
        QCOMPARE(MissingInOrder(pages[1], {"1. σ0 = (σx + σy) / 2 = (300 + 80) / 2 = 190 МПа",
                                           "12. Проверка: σx1 + σy1 = 141,1 + 238,9 = 380 МПа = σx + σy = 300 + 80 = "
                                           "380 МПа",
                                           "Ответ: σmax = 352,8 МПа;  σmin = 27,21 МПа;  αSM = -23,74°;  τmax = "
                                           "162,8 МПа;  αTM = 21,26°;  σx1 = 141,1 МПа;  σy1 = 238,9 МПа;  τy1x1 = "
                                           "155,3 МПа",
                                           "Страница 2 из 2"}),
                 QStringList());
        const QString info = PdfInfo(path);
        QVERIFY2(IsA4(info), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +Протокол Tensora\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Creator: +Tensora\n"))), qPrintable(info));
    }

    // Another unit is written after every stress, an angle keeps its degrees.
    void theUnitFollowsTheValues() {
        const SolveOutcome outcome = StressSolver::Solve({300, 80, 120, 30});
        ProtocolContent content = DefaultContent();
        content.unit = "кПа";
        content.results = ResultsTable::Rows(outcome.result, "30", DefaultDisplaySettings, "кПа");
        content.solution = SolutionSteps::Build(outcome, "30", {DefaultDisplaySettings, "кПа", DefaultMaterial});
        content.element = StressElement::Build(outcome.result, DefaultDisplaySettings, StressUnit::kPa);
        content.strength = Protocol::StrengthOf(outcome.result, StrengthReport::DefaultLimitTexts(),
                                                DefaultDisplaySettings, StressUnit::kPa);
        const QString text = PdfText(WriteInTemp(QStringLiteral("kpa.pdf"), content));
        QCOMPARE(
            MissingInOrder(text, {"σx = 300 кПа;  σy = 80 кПа;  τyx = 120 кПа;  α = 30°",
                                  "σmax наибольшее главное напряжение в плоскости 352,8 кПа",
                                  "αSM угол главной площадки σmax -23,74 °", "σ, кПа", "τ, кПа",
                                  "[σр] = 160 кПа;  [σс] = 160 кПа", "3. σmax = σ0 + R = 190 + 162,8 = 352,8 кПа"}),
            QStringList());
        QVERIFY(!text.contains(QStringLiteral("МПа")));
    }

    // The header's texts as the student filled them in, a name with a comma among them; an empty one stays a line.
    void theHeaderCarriesItsTexts() {
        ProtocolContent content = DefaultContent();
        content.header.student = "Иванов, И. И.";
        content.header.group = "МТ-21";
        content.header.teacher = "доц. Петров";
        const QString text = PdfText(WriteInTemp(QStringLiteral("header.pdf"), content));
        QCOMPARE(MissingInOrder(text, {"Студент: Иванов, И. И.", "Группа: МТ-21", "Вариант: ____________________",
                                       "Преподаватель: доц. Петров"}),
                 QStringList());
    }

    // The page renders in grey print with every part told apart: the table in black with its accents, the
    // verdicts red where the check fails and green where it holds, the diagram's pens in their colours on white.
    void theColoursAreKept_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("checkedSigmaX");  // the strength check of σx alone
        QTest::addColumn<QList<QColor>>("colours");
        const auto colours = [](std::initializer_list<Colour> list) {
            QList<QColor> result;
            for (const Colour colour : list) result << ToQColor(colour);
            return result;
        };
        QTest::newRow("the first page") << 1 << 0.0
                                        << colours({Colours::Black, Colours::Green, Colours::Red, Colours::Blue,
                                                    Colours::Purple, Colours::Navy});
        QTest::newRow("failing verdicts") << 2 << 300.0 << colours({Colours::Red});
        QTest::newRow("holding verdicts") << 2 << 50.0 << colours({Colours::Green});
    }
    void theColoursAreKept() {
        QFETCH(int, page);
        QFETCH(double, checkedSigmaX);
        QFETCH(QList<QColor>, colours);
        ProtocolContent content = DefaultContent();
        if (checkedSigmaX != 0) {
            const StressResult result = StressSolver::Solve({checkedSigmaX, 0, 0, 0}).result;
            content.strength = Protocol::StrengthOf(result, StrengthReport::DefaultLimitTexts(), DefaultDisplaySettings,
                                                    StressUnit::MPa);
            content.solution.clear();
        }
        const QString path = WriteInTemp(QStringLiteral("colours.pdf"), content);
        const QImage rendered = RenderedPage(path, page);
        QVERIFY(!rendered.isNull());
        QVERIFY(colours.size() >= 1);
        for (const QColor& colour : colours) {
            QVERIFY2(PixelsOf(rendered, colour.rgb()) > 50, qPrintable(colour.name()));
        }
    }

    // The page's own view: the circle fills its frame whatever the window's scale, for small and huge stresses
    // and with the three circles; the names of its points lie inside the frame and do not cover one another.
    void theCircleFillsItsFrame_data() {
        QTest::addColumn<double>("sigmaX");
        QTest::addColumn<double>("sigmaY");
        QTest::addColumn<double>("tauYX");
        QTest::addColumn<bool>("threeCircles");
        QTest::addColumn<double>("largestDiameter");  // of the circles drawn, in stress
        QTest::newRow("default") << 300.0 << 80.0 << 120.0 << false << 325.6;
        QTest::newRow("a million") << 1e6 << 0.0 << 0.0 << false << 1e6;
        QTest::newRow("far from the origin") << 1000.0 << 1001.0 << 0.5 << false << 1.414;
        QTest::newRow("three circles") << 300.0 << 80.0 << 120.0 << true << 352.8;
        QTest::newRow("three circles in compression") << -200.0 << -100.0 << 30.0 << true << 216.6;
        // τmax абс on τmax: their names one above the other at the top of the frame.
        QTest::newRow("three circles about zero") << 1e6 << -3e5 << 2e5 << true << 1.360e6;
    }
    void theCircleFillsItsFrame() {
        QFETCH(double, sigmaX);
        QFETCH(double, sigmaY);
        QFETCH(double, tauYX);
        QFETCH(bool, threeCircles);
        QFETCH(double, largestDiameter);
        const StressResult result = StressSolver::Solve({sigmaX, sigmaY, tauYX, 30}).result;
        const PageDiagram diagram = PageDiagrams::Build(result, threeCircles, DefaultDisplaySettings);
        // The size the protocol gives its diagram, in pixels of a 96 dpi screen.
        constexpr int width = 354, height = 283;
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::gray);
        std::vector<QRectF> names;
        {
            QPainter painter(&image);
            names =
                PageDiagramPainting::Paint(painter, QRectF(0, 0, width, height), diagram, FontOfPixelSize("Arial", 12));
        }
        // On white, the largest circle across at least two thirds of the frame's height.
        QCOMPARE(image.pixel(2, 2), QColor(Qt::white).rgb());
        const double sigmaSpan = diagram.sigmaHigh - diagram.sigmaLow, tauSpan = diagram.tauHigh - diagram.tauLow;
        const double pixelsPerStress = std::min(width / sigmaSpan, height / tauSpan);
        QVERIFY2(largestDiameter * pixelsPerStress > 0.66 * height || largestDiameter * pixelsPerStress > 0.66 * width,
                 qPrintable(QString::number(largestDiameter * pixelsPerStress)));
        QVERIFY(DarkPixels(image) > 300);
        QCOMPARE(names.size(), diagram.points.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            QVERIFY2(QRectF(0, 0, width, height).contains(names[i]), diagram.points[i].name.c_str());
            for (std::size_t j = 0; j < i; ++j) {
                QVERIFY2(!names[i].intersects(names[j]),
                         (diagram.points[i].name + " / " + diagram.points[j].name).c_str());
            }
        }
    }

    // A state within the limits: the verdicts say so.
    void aStateThatHoldsSaysSo() {
        ProtocolContent content = DefaultContent();
        const StressResult result = StressSolver::Solve({50, 0, 0, 0}).result;
        content.strength =
            Protocol::StrengthOf(result, StrengthReport::DefaultLimitTexts(), DefaultDisplaySettings, StressUnit::MPa);
        content.solution.clear();
        QVERIFY(content.strength.has_value());
        const QString text = Normalised(PdfText(WriteInTemp(QStringLiteral("holds.pdf"), content)));
        QVERIFY(text.contains(QStringLiteral("Мора σ1 − kσ3 50 160 31,25 3,2 выполняется")));
        QVERIFY(!text.contains(QStringLiteral("не выполняется")));
    }

    void missingPartsAreLeftOut_data() {
        QTest::addColumn<bool>("withStrength");
        QTest::addColumn<bool>("withSolution");
        QTest::newRow("no strength check") << false << true;
        QTest::newRow("no solution") << true << false;
        QTest::newRow("neither") << false << false;
    }
    void missingPartsAreLeftOut() {
        QFETCH(bool, withStrength);
        QFETCH(bool, withSolution);
        ProtocolContent content = DefaultContent();
        const std::string solutionLine = content.solution.at(3).text;
        // Without the strength check the solution leaves out its steps, as the protocol of a calculation does.
        if (!withStrength) {
            content.strength.reset();
            content.solution = SolutionOf(StressSolver::Solve({300, 80, 120, 30}), std::nullopt);
        }
        if (!withSolution) content.solution.clear();
        const QString text = PdfText(WriteInTemp(QStringLiteral("parts.pdf"), content));
        QCOMPARE(MissingInOrder(text, ResultTexts(content)), QStringList());
        QCOMPARE(text.contains(QStringLiteral("Проверка прочности")), withStrength);
        QCOMPARE(text.contains(QStringLiteral("энергетическая")), withStrength);
        QCOMPARE(text.contains(QStringLiteral("σэкв III")), withStrength && withSolution);
        QCOMPARE(text.contains(QStringLiteral("Решение по шагам")), withSolution);
        QCOMPARE(Normalised(text).contains(Normalised(Text(solutionLine))), withSolution);
        // Without either the protocol is one A4 page.
        QCOMPARE(text.split(QLatin1Char('\f'), Qt::SkipEmptyParts).size(), withStrength || withSolution ? 2 : 1);
    }

    // The spatial state's page follows the plane state's from a page of its own: its data, its results, its three
    // circles with their points' coordinates, the strength check of its principal stresses and its steps.
    void theSpatialStatesPageFollows() {
        Calculation calculation = CalculationFile::Defaults(U',');
        calculation.protocol.spatialState = true;
        ProtocolContent content = DefaultContent();
        content.spatial = SpatialProtocol::Of(CalculationFile::DefaultSpatial(), calculation, DefaultDisplaySettings);
        const QString text = PdfText(WriteInTemp(QStringLiteral("spatial.pdf"), content));
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 3, qPrintable(text));
        const qsizetype first = pages.indexOf(pages.filter(QStringLiteral("Объёмное напряжённое состояние")).value(0));
        QVERIFY2(first >= 2, qPrintable(text));
        const QString spatial = QStringList(pages.mid(first)).join(QLatin1Char('\f'));
        std::vector<std::string> expected{"Объёмное напряжённое состояние",
                                          "σx = -55 МПа;  σy = 20 МПа;  σz = -65 МПа;  τxy = 30 МПа;  τyz = -25 МПа;  "
                                          "τzx = -10 МПа;  нормаль площадки: l = 1, m = 1, n = 1"};
        expected.insert(expected.end(), content.spatial->results.begin(), content.spatial->results.end());
        expected.insert(expected.end(), {"Круги Мора", "Точка σ1 σ2 σ3 τ12 τ23 τmax ν",
                                         "σ, МПа 37,58 -65,34 -72,24 -13,88 -68,79 -17,33 -36,67",
                                         "Проверка прочности в объёмном напряжённом состоянии",
                                         "σ1 = 37,58 МПа;  σ2 = -65,34 МПа;  σ3 = -72,24 МПа;  τmax абс = 54,91 МПа",
                                         "III (наибольших касательных напряжений) σ1 − σ3 109,8 160 68,64 1,457 "
                                         "выполняется",
                                         "Решение по шагам: объёмное напряжённое состояние"});
        const std::vector<std::string> steps = SolutionSteps::LineTexts(content.spatial->solution);
        expected.insert(expected.end(), steps.begin(), steps.end());
        QCOMPARE(MissingInOrder(spatial, expected), QStringList());
        QVERIFY(Normalised(steps.back().c_str()).startsWith(QStringLiteral("Ответ: σ1 = 37,58 МПа")));
    }

    // The strains' page: the material, how the strains are given, and the window's lines; given strains that do not
    // read say why.
    void theStrainsPageFollows() {
        Calculation calculation = CalculationFile::Defaults(U',');
        calculation.material.youngModulus = "2E5";
        ProtocolContent content = DefaultContent();
        content.strain = StrainProtocol::Of(CalculationFile::DefaultSpatial(), CalculationFile::DefaultStrain(),
                                            calculation, DefaultDisplaySettings);
        const QString text = PdfText(WriteInTemp(QStringLiteral("strain.pdf"), content));
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        std::vector<std::string> expected{"Деформации", "E = 2E5 МПа;  μ = 0,3",
                                          "Деформации — по закону Гука из напряжений объёмного напряжённого состояния"};
        expected.insert(expected.end(), content.strain->results.begin(), content.strain->results.end());
        QCOMPARE(MissingInOrder(pages.last(), expected), QStringList());
        QCOMPARE(content.strain->results.at(0), std::string("εx = -207,5 µε;  εy = 280 µε;  εz = -272,5 µε"));

        StrainTexts given = CalculationFile::DefaultStrain();
        given.given = StrainGiven::Strains;
        given.epsY = "abc";
        content.strain =
            StrainProtocol::Of(CalculationFile::DefaultSpatial(), given, calculation, DefaultDisplaySettings);
        const QString unread = Normalised(PdfText(WriteInTemp(QStringLiteral("strain-unread.pdf"), content)));
        QVERIFY(unread.contains(QStringLiteral("Заданы деформации: εx = 0 µε; εy = abc µε")));
        QVERIFY(unread.contains(QStringLiteral("εy: не число")));
    }

    // The published rosette on aluminium, from a page of its own after the plane state's: its data, results, the
    // strain circle with its points in µε, and the steps.
    void theRosettesPageFollows() {
        Calculation calculation = CalculationFile::Defaults(U',');
        calculation.protocol.rosette = true;
        calculation.material.youngModulus = "70000";
        calculation.material.poissonRatio = "0,33";
        ProtocolContent content = DefaultContent();
        content.rosette = RosetteProtocol::Of(CalculationFile::DefaultRosette(), calculation, DefaultDisplaySettings);
        const QString text = PdfText(WriteInTemp(QStringLiteral("rosette.pdf"), content));
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        const qsizetype first = pages.indexOf(pages.filter(QStringLiteral("тензорозетка 0°/45°/90°")).value(0));
        QVERIFY2(first >= 2, qPrintable(text));
        const QString rosette = QStringList(pages.mid(first)).join(QLatin1Char('\f'));
        std::vector<std::string> expected{"Тензорозетка",
                                          "тензорозетка 0°/45°/90°: θa = 0°, εa = 770 µε;  θb = 45°, εb = 1180 µε;  "
                                          "θc = 90°, εc = -350 µε;  E = 70000 МПа;  μ = 0,33"};
        expected.insert(expected.end(), content.rosette->results.begin(), content.rosette->results.end());
        expected.insert(expected.end(),
                        {"Круг Мора для деформаций", "Точка ε1 ε2 γmax/2 a b c", "ε, µε 1330 -910 210 770 1180 -350",
                         "γ/2, µε 0 0 1120 -970 560 970", "Решение по шагам: тензорозетка"});
        const std::vector<std::string> steps = SolutionSteps::LineTexts(content.rosette->solution);
        expected.insert(expected.end(), steps.begin(), steps.end());
        QCOMPARE(MissingInOrder(rosette, expected), QStringList());
        QVERIFY(Normalised(steps.back().c_str()).startsWith(QStringLiteral("Ответ: εx = 770 µε")));
    }

    // The page is the calculation's once the rosette is taken up and while the header asks for it.
    void theRosettesPageIsMadeWhenTheHeaderAsksForIt() {
        CalculationSession session;
        Calculation calculation = CalculationFile::Defaults(U',');
        calculation.rosette = CalculationFile::DefaultRosette();
        session.SetContent(calculation);
        session.SetPaintSize(400, 300);
        session.Recalculate();
        QVERIFY(!std::get<ProtocolContent>(OutcomeOutputs::Protocol(session)).rosette);
        calculation.protocol.rosette = true;
        session.SetContent(calculation);
        session.Recalculate();
        const ProtocolContent content = std::get<ProtocolContent>(OutcomeOutputs::Protocol(session));
        QVERIFY(content.rosette && !content.rosette->results.empty());
        QCOMPARE(content.rosette->results.front(),
                 std::string("Деформации: εx = 770 µε;  εy = -350 µε;  γxy = 1940 µε"));
    }

    // Texts that give no state print their data and what is wrong; the plane state's pages stay as they are.
    void aSpatialStateThatDoesNotReadSaysWhy() {
        Calculation calculation = CalculationFile::Defaults(U',');
        SpatialTexts texts = CalculationFile::DefaultSpatial();
        texts.tauYZ = "abc";
        ProtocolContent content = DefaultContent();
        content.spatial = SpatialProtocol::Of(texts, calculation, DefaultDisplaySettings);
        QVERIFY(!content.spatial->circles);
        const QString text = Normalised(PdfText(WriteInTemp(QStringLiteral("unread.pdf"), content)));
        QVERIFY(text.contains(QStringLiteral("τyz = abc МПа")));
        QVERIFY(text.contains(QStringLiteral("τyz: не число")));
        QVERIFY(!text.contains(QStringLiteral("Круги Мора")));
        QCOMPARE(MissingInOrder(text, ResultTexts(content)), QStringList());
    }

    // The report stays on the first page; the steps follow in order over as many pages as they need, each page
    // numbered.
    void aLongSolutionGoesOnOverPages() {
        ProtocolContent content = DefaultContent();
        content.solution.clear();
        for (int step = 1; step <= 150; ++step) {
            content.solution.push_back(
                {SolutionLine::Kind::Step, "Шаг " + NumberText::WriteInteger(step) + ": σ0 = (σx + σy) / 2 = 190"});
        }
        const QString text = PdfText(WriteInTemp(QStringLiteral("long.pdf"), content));
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 4);
        QCOMPARE(MissingInOrder(pages[0], ResultTexts(content)), QStringList());
        QCOMPARE(MissingInOrder(text, SolutionTexts(content)), QStringList());
        QVERIFY(pages[0].contains(QStringLiteral("Страница 1 из 4")));
        QVERIFY(pages[3].contains(QStringLiteral("Страница 4 из 4")));
        QVERIFY(pages[3].contains(QStringLiteral("Шаг 150:")));
    }

    // A path that leads through a plain file cannot be created by any user, so the failure does
    // not depend on permissions.
    void aPathThatCannotBeWrittenGivesAMessageAndNoFile() {
        QTemporaryDir dir;
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("text");
        plain.close();
        const QString path = dir.filePath(QStringLiteral("plain/protocol.pdf"));
        const std::optional<QString> problem = Protocol::WritePdf(path, DefaultContent());
        QVERIFY(problem.has_value());
        // The message names the file without its directory. The reason after the colon is left out
        // of the comparison.
        QVERIFY2(problem->startsWith(QStringLiteral("Не удалось сохранить протокол «protocol.pdf»: ")),
                 qPrintable(*problem));
        QVERIFY(!QFileInfo::exists(path));
        // Hidden files are listed too, so a temporary file left behind would be noticed. The plain
        // file must also keep its contents.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("plain")});
        QVERIFY(plain.open(QIODevice::ReadOnly));
        QCOMPARE(plain.readAll(), QByteArray("text"));
    }

    void anExistingFileIsReplacedWhole() {
        const QString path = m_dir.filePath(QStringLiteral("old.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4 * 1024 * 1024, 'x'));
        old.close();
        QCOMPARE(Protocol::WritePdf(path, DefaultContent()), std::nullopt);
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray bytes = old.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QVERIFY(!bytes.contains("xxxxxxxx"));
        QVERIFY(
            Normalised(PdfText(path)).contains(QStringLiteral("σmax наибольшее главное напряжение в плоскости 352,8")));
    }

    // Printing to a file gives the same pages.
    void aPrinterGetsTheSamePages() {
        const ProtocolContent content = DefaultContent();
        const QString path = m_dir.filePath(QStringLiteral("printed.pdf"));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            QCOMPARE(Protocol::PrintOn(printer, content), std::nullopt);
        }
        const QString text = PdfText(path);
        QCOMPARE(MissingInOrder(text, ResultTexts(content)), QStringList());
        QCOMPARE(MissingInOrder(text, SolutionTexts(content)), QStringList());
        QCOMPARE(text.count(QLatin1Char('\f')), 2);
        QVERIFY(IsA4(PdfInfo(path)));
    }

    // Printed to a file on a full disk, the protocol says so and leaves no file, not even an empty one.
    void printingToAFullDiskSaysSoAndLeavesNothing() {
        // A directory of its own, because the check at the end expects it to be empty.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        std::optional<QString> problem;
        {
            // The limit on file size plays the full disk and holds only inside this block. It is
            // checked to be in force first, for without it the printing would succeed and prove
            // nothing.
            const FileSizeLimit full(64);
            QVERIFY(full.Active());
            problem = Protocol::PrintOn(printer, DefaultContent());
        }
        QVERIFY(problem.has_value());
        QVERIFY2(problem->startsWith(QStringLiteral("Не удалось сохранить протокол «printed.pdf»: ")),
                 qPrintable(*problem));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // A printer that cannot begin (here one with no file to print to) says so in the program's words.
    void aPrinterThatFailsSaysSo() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QCOMPARE(Protocol::PrintOn(printer, DefaultContent()),
                 std::optional<QString>(QStringLiteral("Печать не удалась")));
    }

    // The preview's print button prints through the same path and shows its failure in one box; the preview's own
    // pages never show one.
    void thePreviewsPrintingShowsItsFailure() {
        // Takes the place of the real message boxes, so an error is recorded instead of waiting
        // for a click. It is unhooked before the test ends, because it lives on this function's
        // stack.
        RecordingBoxes boxes;
        SetMessageBoxes(&boxes);
        QWidget parent;
        parent.show();
        Protocol::Print(&parent, DefaultContent());
        auto* preview = parent.findChild<QPrintPreviewDialog*>();
        QVERIFY(preview != nullptr);
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        // Has the preview draw its pages again and lets pending events run, so a box raised by the
        // drawing would already be recorded at the next line.
        pages->updatePreview();
        QCoreApplication::processEvents();
        QCOMPARE(boxes.errors, QStringList());
        // Only now is the printer made unable to begin, as in the test above: PDF output with no
        // file name. Done earlier, it could disturb the preview's own pages.
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(QString());
        pages->print();
        QCOMPARE(boxes.TakeErrors(), QStringList{QStringLiteral("Печать не удалась")});
        preview->close();
        SetMessageBoxes(nullptr);
        VerifyNoUnexpectedBoxes(boxes);
    }

    void thePreviewIsWindowModalAndClosesAway() {
        QWidget parent;
        parent.show();
        Protocol::Print(&parent, DefaultContent());
        // The guarded pointer turns null when the dialog is destroyed, which is how the test sees
        // that closing also deletes it. The last check waits, since the deletion may need the
        // event loop.
        QPointer<QPrintPreviewDialog> preview = parent.findChild<QPrintPreviewDialog*>();
        QVERIFY(preview != nullptr);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowModality(), Qt::WindowModal);
        const QPrintPreviewWidget* pages = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(pages != nullptr);
        QCOMPARE(pages->pageCount(), 2);
        preview->close();
        QTRY_VERIFY(preview.isNull());
    }

    // The diagram's vectors at the paint area's size cover the paint area's pixels, each within a pixel, in
    // the same colours; among them a circle millions of pixels across, whose arc crosses the frame.
    void theDiagramsVectorsCoverThePaintAreasPixels_data() {
        QTest::addColumn<ViewMapping>("mapping");
        QTest::newRow("default mapping") << DefaultMapping;
        // The radius of 162.79 stretched three times makes the ellipse about 977 rows tall in a
        // frame of 349.
        QTest::newRow("stretched upright: an ellipse beyond the frame") << ViewMapping{20, 174, 1, 3};
        // σmin = 27,21 at column 300, the circle 3·10^8 pixels across.
        QTest::newRow("a huge circle's arc") << ViewMapping{300 - 27211794, 174, 1e6, 1e6};
    }
    void theDiagramsVectorsCoverThePaintAreasPixels() {
        QFETCH(ViewMapping, mapping);
        std::vector<DrawOp> ops = DiagramOps(StressSolver::Solve({300, 80, 120, 30}).result, mapping);
        // The texts' glyphs are Qt's in both; the shapes are what differs.
        std::erase_if(ops, [](const DrawOp& op) { return op.kind == DrawOp::Kind::Text; });
        const QRgb background = ToQColor(FrameBackground).rgb();

        QImage pixels(FrameWidth, FrameHeight, QImage::Format_RGB32);
        pixels.fill(background);
        // This canvas gets its image and brush colour by separate calls, made before the first
        // operation, while the other one takes them from the painter and the frame.
        GdiCanvas gdi;
        gdi.SetImage(&pixels);
        gdi.SetBrushColour(ToQColor(FrameBackground));
        for (const DrawOp& op : ops) gdi.Apply(op);

        QImage vectors(FrameWidth, FrameHeight, QImage::Format_RGB32);
        vectors.fill(background);
        {
            // The block ends the painter before the image is read.
            QPainter painter(&vectors);
            PainterCanvas canvas(painter, Frame());
            for (const DrawOp& op : ops) canvas.Apply(op);
        }
        // Two empty images would agree with each other, so the diagram must first have left more
        // than 1000 pixels.
        QVERIFY(FrameWidth * FrameHeight - PixelsOf(pixels, background) > 1000);
        // The first call finds shapes the vectors lack, the second shapes they add.
        QCOMPARE(Strays(pixels, vectors, background), QStringList());
        QCOMPARE(Strays(vectors, pixels, background), QStringList());
    }
};

// Makes the application object that the widgets and the preview need. The moc file is included
// below because the test class is declared in a source file, not a header.
QTEST_MAIN(ProtocolTest)
#include "protocol_test.moc"
