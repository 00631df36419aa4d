/*
 * Writes the protocol of a stress calculation to PDF, a printer or the print preview and checks
 * what came out by reading it back with the poppler tools. Most tests start from one content built
 * by DefaultContent, change the part in question, and compare poppler's text, page count or
 * rendered pixels with the lines and colours the content holds. The last test leaves the protocol
 * aside and replays one recorded list of drawing operations on two canvases to compare their
 * pixels. The expected texts carry a decimal comma, so the separator has to be set before the
 * first content is built.
 */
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

#include "core/diagram_script.h"
#include "core/number_text.h"
#include "core/results_report.h"
#include "core/solution_steps.h"
#include "core/strength_report.h"
#include "core/stress_solver.h"
#include "tests/core/recording_canvas.h"
#include "tests/ui/file_size_limit.h"
#include "tests/ui/window_test_support.h"
#include "ui/document/protocol_printing.h"
#include "ui/output/default_look.h"
#include "ui/output/gdi_canvas.h"
#include "ui/output/painter_canvas.h"
#include "ui/platform/qt_colours.h"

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

// The default state as the main window hands it over: σx = 300, σy = 80, τyx = 120, α = 30°, the report in the
// pane's font, the diagram of the default mapping on the paint area's frame, the default material.
ProtocolContent DefaultContent() {
    // The numbers solved here and the texts below, including the "30" given to the report and the
    // solution, are written separately. Change them together, or the parts of the protocol will
    // describe different states.
    const SolveOutcome outcome = StressSolver::Solve({300, 80, 120, 30});
    ProtocolContent content;
    content.made = QDateTime(QDate(2026, 12, 16), QTime(10, 30));
    content.input = {"300", "80", "120", "30"};
    content.report = ResultsReport::Build(outcome.result, "30", DefaultDisplaySettings);
    content.reportFont = FontOfPixelSize(QStringLiteral("Courier New"), 11);
    content.diagramFrame = Frame();
    content.diagram = DiagramOps(outcome.result, DefaultMapping);
    content.strength =
        Protocol::StrengthOf(outcome.result, StrengthReport::DefaultLimitTexts(), DefaultDisplaySettings);
    content.solution = SolutionSteps::Build(outcome, "30", DefaultDisplaySettings);
    return content;
}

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

std::vector<std::string> ReportTexts(const ProtocolContent& content) {
    std::vector<std::string> texts;
    for (const ReportLine& line : content.report) texts.push_back(line.text);
    return texts;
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

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows for its namesake. The tests share one temporary directory and keep apart
// by using different file names; those that check what is left in a directory make their own.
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

    // The default state: the heading, the header's lines to fill in, the input, the report and the diagram on the first
    // A4 page, the strength check and the solution on the second.
    void theProtocolHoldsEveryPartAsText() {
        const ProtocolContent content = DefaultContent();
        const QString path = WriteInTemp(QStringLiteral("protocol.pdf"), content);
        QVERIFY(!path.isEmpty());
        // The last page has a form feed behind it too, so splitting leaves an empty part at the
        // end, which is skipped to keep the count equal to the pages.
        const QStringList pages = PdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(content.report.size(), std::size_t{26});
        QCOMPARE(MissingInOrder(pages[0], ReportTexts(content)), QStringList());
        // The principal stresses are 190 ± √(110² + 120²) = 190 ± 162.79, that is 352.79 and
        // 27.21, shown with four significant digits as 352,8 and 27,21. The lines must come in
        // this order on the page.
        const std::vector<std::string> firstPage{"Протокол расчёта плоского напряжённого состояния",
                                                 "16.12.2026 10:30",
                                                 "Студент: ____________________",
                                                 "Группа: ____________________",
                                                 "Вариант: ____________________",
                                                 "Преподаватель: ____________________",
                                                 "σx = 300;  σy = 80;  τyx = 120;  α = 30°",
                                                 "(352,8;  0)",
                                                 "+Sigma",
                                                 "Страница 1 из 2"};
        QCOMPARE(MissingInOrder(pages[0], firstPage), QStringList());
        // With σ3 = 0 the greatest shear is 352.79 / 2 = 176.4, and both the first theory and
        // Mohr's compare 352.79 with 160, which is 220.5 percent. The table rows are written as
        // poppler reads them, cell after cell with one space between.
        const std::vector<std::string> strength{"σ1 = 352,8;  σ2 = 27,21;  σ3 = 0;  τmax абс = 176,4",
                                                "[σр] = 160;  [σс] = 160;  μ = 0,3",
                                                "I (наибольших нормальных напряжений) σ1 или |σ3| 352,8 160 220,5 "
                                                "не выполняется",
                                                "II (наибольших линейных деформаций)",
                                                "III (наибольших касательных напряжений)",
                                                "IV (энергетическая)",
                                                "Мора σ1 − kσ3 352,8 160 220,5 не выполняется"};
        QCOMPARE(MissingInOrder(pages[1], strength), QStringList());
        QCOMPARE(MissingInOrder(pages[1], content.solution), QStringList());
        const QString info = PdfInfo(path);
        QVERIFY2(IsA4(info), qPrintable(info));
        // The line end in the pattern makes the title exactly this text, with nothing after it.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +Протокол Tensora\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Creator: +Tensora\n"))), qPrintable(info));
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

    // Each part in its own colours, found in pixels of exactly those colours on the first page as poppler renders
    // it: the report's lines, the verdicts (red where the check fails, green where it holds), the diagram's pens.
    void theColoursAreKept_data() {
        QTest::addColumn<bool>("withReportColours");
        QTest::addColumn<bool>("withDiagram");
        QTest::addColumn<bool>("withStrength");
        QTest::addColumn<double>("checkedSigmaX");  // the strength check of σx alone
        QTest::addColumn<QList<QColor>>("colours");
        const auto colours = [](std::initializer_list<Colour> list) {
            QList<QColor> result;
            for (const Colour colour : list) result << ToQColor(colour);
            return result;
        };
        QTest::newRow("the report") << true << false << false << 0.0
                                    << colours({Colours::Green, Colours::Red, Colours::Blue, Colours::Purple,
                                                Colours::Black});
        // 300 is above the limit of 160 and 50 is below it, so each of these two rows expects the
        // verdicts in a single colour.
        QTest::newRow("failing verdicts") << false << false << true << 300.0 << colours({Colours::Red});
        QTest::newRow("holding verdicts") << false << false << true << 50.0 << colours({Colours::Green});
        // The pens are gathered from the recorded operations, each colour once, so the row follows
        // the diagram when its colours change.
        QList<QColor> pens;
        for (const DrawOp& op : DefaultContent().diagram) {
            if (op.kind == DrawOp::Kind::SetPen && !pens.contains(ToQColor(op.colour))) pens << ToQColor(op.colour);
        }
        QTest::newRow("the diagram") << false << true << false << 0.0 << pens;
    }
    void theColoursAreKept() {
        QFETCH(bool, withReportColours);
        QFETCH(bool, withDiagram);
        QFETCH(bool, withStrength);
        QFETCH(double, checkedSigmaX);
        QFETCH(QList<QColor>, colours);
        ProtocolContent content = DefaultContent();
        // Red and green occur in more than one part. The report is blackened and the other parts
        // are left out unless the row asks for them, so a colour that is found must come from the
        // part under test.
        if (!withReportColours) {
            for (ReportLine& line : content.report) line.colour = Colours::Black;
        }
        // A frame of zero width stands for no diagram. Without it the strength check, otherwise on
        // the second page, comes on the first, the only page rendered below.
        if (!withDiagram) content.diagramFrame.width = 0;
        content.strength.reset();
        if (withStrength) {
            const StressResult result = StressSolver::Solve({checkedSigmaX, 0, 0, 0}).result;
            content.strength =
                Protocol::StrengthOf(result, StrengthReport::DefaultLimitTexts(), DefaultDisplaySettings);
        }
        const QString path = WriteInTemp(QStringLiteral("colours.pdf"), content);
        const QString image = m_dir.filePath(QStringLiteral("colours"));
        // Renders page one alone at 150 dots per inch. The singlefile option keeps the page number
        // out of the name, so the result is the given name with .png added.
        RunPoppler(QFileInfo(QStringLiteral(TENSORA_PDFTOTEXT)).dir().filePath(QStringLiteral("pdftoppm")),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"),
                    QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), path,
                    image});
        const QImage page(image + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        QVERIFY(colours.size() >= 1);
        for (const QColor& colour : colours) {
            // Smoothed edges blend with the paper and do not count. More than 50 pixels of the
            // exact colour are asked for, so a few chance ones are not enough.
            QVERIFY2(PixelsOf(page, colour.rgb()) > 50, qPrintable(colour.name()));
        }
    }

    // A state within the limits: the verdicts say so.
    void aStateThatHoldsSaysSo() {
        ProtocolContent content = DefaultContent();
        // 50 against 160 is 31.25 percent, the figure in the expected row.
        const StressResult result = StressSolver::Solve({50, 0, 0, 0}).result;
        content.strength = Protocol::StrengthOf(result, StrengthReport::DefaultLimitTexts(), DefaultDisplaySettings);
        QVERIFY(content.strength.has_value());
        const QString text = Normalised(PdfText(WriteInTemp(QStringLiteral("holds.pdf"), content)));
        QVERIFY(text.contains(QStringLiteral("Мора σ1 − kσ3 50 160 31,25 выполняется")));
        // The line above looks at Mohr's row only; this one covers the verdicts of the other
        // theories.
        QVERIFY(!text.contains(QStringLiteral("не выполняется")));
    }

    // The case with both parts present is left to theProtocolHoldsEveryPartAsText.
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
        // Copied before the solution may be cleared, so its absence can be checked as well as its
        // presence.
        const std::string solutionLine = content.solution.at(1);
        if (!withStrength) content.strength.reset();
        if (!withSolution) content.solution.clear();
        const QString text = PdfText(WriteInTemp(QStringLiteral("parts.pdf"), content));
        QCOMPARE(MissingInOrder(text, ReportTexts(content)), QStringList());
        QCOMPARE(text.contains(QStringLiteral("Проверка прочности")), withStrength);
        QCOMPARE(text.contains(QStringLiteral("энергетическая")), withStrength);
        QCOMPARE(text.contains(QStringLiteral("τmax абс")), withStrength);
        QCOMPARE(text.contains(QStringLiteral("Решение по шагам")), withSolution);
        QCOMPARE(Normalised(text).contains(Normalised(Text(solutionLine))), withSolution);
        // Without either the protocol is one A4 page.
        QCOMPARE(text.split(QLatin1Char('\f'), Qt::SkipEmptyParts).size(), withStrength || withSolution ? 2 : 1);
    }

    // The report stays on the first page; the steps follow in order over as many pages as they need, each page
    // numbered.
    void aLongSolutionGoesOnOverPages() {
        ProtocolContent content = DefaultContent();
        content.solution.clear();
        // The number makes each step different, and the colon after it keeps step 1 from matching
        // step 15, so a lost or misplaced step shows. The strength check stays in the content and
        // takes its share of the four pages.
        for (int step = 1; step <= 150; ++step) {
            content.solution.push_back("Шаг " + NumberText::WriteInteger(step) + ": σ0 = (σx + σy) / 2 = 190");
        }
        const QString text = PdfText(WriteInTemp(QStringLiteral("long.pdf"), content));
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 4);
        QCOMPARE(MissingInOrder(pages[0], ReportTexts(content)), QStringList());
        QCOMPARE(MissingInOrder(text, content.solution), QStringList());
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

    // The old file is four megabytes of one letter, far longer than the protocol. Written over in
    // place, it would leave a tail of that letter after the new end; the checks of the first
    // bytes, the end mark and the letter rule this out.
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
        QVERIFY(Normalised(PdfText(path)).contains(QStringLiteral("SigmaMax = 352,8; SigmaMin = 27,21")));
    }

    // Printing to a file gives the same pages.
    void aPrinterGetsTheSamePages() {
        const ProtocolContent content = DefaultContent();
        const QString path = m_dir.filePath(QStringLiteral("printed.pdf"));
        {
            // The printer lives only in this block, so it is gone before poppler opens the file.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            QCOMPARE(Protocol::PrintOn(printer, content), std::nullopt);
        }
        const QString text = PdfText(path);
        QCOMPARE(MissingInOrder(text, ReportTexts(content)), QStringList());
        QCOMPARE(MissingInOrder(text, content.solution), QStringList());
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
