#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <variant>

#include "core/calculation_file.h"
#include "program_run.h"
#include "ui/document/document_outputs.h"
#include "ui/output/drawing_svg.h"
#include "ui/qtcore/calculation_file_json.h"
#include "ui/un_more.h"
#include "ui/widgets/paint_area.h"
#include "window_test_support.h"

using namespace tensora;

// The export without a window draws what the main window draws: the same pixels, the same SVG, for the default
// calculation and for a file, on the same machine, under a C locale and the window's own.
class ExportMatchesWindowTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    QString Path(const QString& name) const { return m_folder.filePath(name); }
    void Export(const QStringList& arguments) {
        const ProgramRun run =
            RunProgram(QStringLiteral(TENSORA_PROGRAM), QStringList{QStringLiteral("--export")} + arguments,
                       Path(QStringLiteral("config")));
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
    }
    // The window's picture of its last outcome and the files the export wrote of the same calculation.
    void CompareWithWindow(const QStringList& file) {
        Export(QStringList{Path(QStringLiteral("out.png"))} + file);
        Export(QStringList{Path(QStringLiteral("out.svg"))} + file);
        const OutcomeOutputs::PictureOrProblem picture = PictureOf(*m_window);
        QVERIFY(std::holds_alternative<DrawnPicture>(picture));
        const QImage window = Find<PaintArea>("PB")->Picture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(QImage(Path(QStringLiteral("out.png"))).convertToFormat(QImage::Format_RGB32), window);
        QFile svg(Path(QStringLiteral("out.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QCOMPARE(svg.readAll(), DrawingSvg(std::get<DrawnPicture>(picture)));
    }

private slots:
    // With the decimal point of the export's C locale: the diagram's labels hold numbers.
    void init() { OpenMainWindow(m_window, m_boxes, std::nullopt, U'.'); }
    void cleanup() { CloseMainWindow(m_window, m_boxes); }

    void theDefaultCalculation() { CompareWithWindow({}); }

    // A file with the three circles and a moved origin, opened in the window as in the export.
    void aFile() {
        Calculation calculation = CalculationFile::Defaults(U'.');
        calculation.input = {"-120.5", "40", "-75", "12"};
        calculation.view = {"0.7", "0.9", -30, 25, true};
        const QString file = Path(QStringLiteral("three.tensora"));
        QVERIFY(!CalculationJson::Save(file, calculation, U'.'));
        QVERIFY(m_window->Document().Open(file));
        QVERIFY(m_window->State().threeCircles);
        CompareWithWindow({file});
    }

    // A file in psi: the export reads its unit as the window opens it, and its report, like the window's, names no
    // unit.
    void aFileInPsi() {
        Calculation calculation = CalculationFile::Defaults(U'.');
        calculation.unit = StressUnit::Psi;
        calculation.input = {"43511.3", "11603.02", "17404.53", "30"};
        calculation.view.scaleX = calculation.view.scaleY = "0.00689475729316836";
        calculation.material = {"23206.04", "23206.04", "0.3"};
        const QString file = Path(QStringLiteral("psi.tensora"));
        QVERIFY(!CalculationJson::Save(file, calculation, U'.'));
        QVERIFY(m_window->Document().Open(file));
        QCOMPARE(m_window->Session().Content().unit, StressUnit::Psi);
        CompareWithWindow({file});
        Export({Path(QStringLiteral("psi.txt")), file});
        QFile report(Path(QStringLiteral("psi.txt")));
        QVERIFY(report.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList shown = ReportLines(*m_window);
        shown.removeAll(QString());
        QCOMPARE(lines, shown);
        QCOMPARE(lines.filter(QStringLiteral("psi")), QStringList{});
    }
};

// The application as the program makes it: QTEST_MAIN's would set Qt::AA_Use96Dpi, which changes how glyphs are
// rendered.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ExportMatchesWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "export_matches_window_test.moc"
