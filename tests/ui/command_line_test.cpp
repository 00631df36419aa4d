/*
 * Runs the built program as a separate process and judges it by what a user can see: its exit
 * code, its output streams and the files it leaves. The cases share one temporary folder: Path
 * places names in it, File saves a calculation there for the program to read, and Tensora starts
 * the program with a config folder inside it. Expected values come from the core itself for the
 * text report and from literals for most of the rest, while PDF contents are read back through
 * Poppler's tools. As the folder outlives each case, whatever a case leaves in the config folder
 * would reach the runs after it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "core/calculation_file.h"
#include "core/recalculation.h"
#include "core/results_report.h"
#include "core/stress_solver.h"
#include "program_run.h"
#include "ui/qtcore/calculation_file_json.h"

using namespace tensora;

using Run = ProgramRun;

// The program run from the command line as a user runs it, with no display and a decimal point (the C locale).
class CommandLineTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object and is removed with it. A file one case writes is still
    // there for the next, so a check that an output does not exist needs a name that no earlier
    // case has written.
    QTemporaryDir m_folder;

    // The name must be relative: QTemporaryDir answers an absolute one with an empty path. Folders
    // within the name are not created.
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    Run Tensora(const QStringList& arguments) {
        return RunProgram(QStringLiteral(TENSORA_PROGRAM), arguments, Path(QStringLiteral("config")));
    }
    // The defaults with only the input texts replaced, saved with a decimal point. Save's result
    // is true on failure, hence the bare if. It is also called while data rows are being built and
    // has to return a path, so a failure ends the whole test program through qFatal instead of a
    // QVERIFY, which returns no value.
    QString File(const QString& name, const InputTexts& input) {
        Calculation calculation = CalculationFile::Defaults(U'.');
        calculation.input = input;
        const QString path = Path(name);
        if (CalculationJson::Save(path, calculation, U'.')) qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // No calculation file is given, so the program reports on its own defaults, and the expected
    // text is built here from the same state: 300, 80, 120 at 30 degrees.
    void reportOfTheDefaultCalculation() {
        const Run run = Tensora({QStringLiteral("--export"), Path(QStringLiteral("report.txt"))});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QFile file(Path(QStringLiteral("report.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Build runs in this process, not in the program's, so the separator has to be set here
        // before it writes any number; otherwise the two texts could differ in their decimal sign
        // alone.
        NumberText::SetDecimalSeparator(U'.');
        QByteArray expected;
        const SolveOutcome outcome = StressSolver::Solve({300, 80, 120, 30});
        for (const ReportLine& line : ResultsReport::Build(outcome.result, "30", DefaultDisplaySettings)) {
            expected += QByteArray::fromStdString(line.text) + '\n';
        }
        QCOMPARE(file.readAll(), expected);
        // The comparison above would still hold if the core lost a line, since both sides are
        // built by it. The fixed count catches that.
        QCOMPARE(expected.count('\n'), 26);
    }

    // The report in the language the program shows: the one remembered in its settings, the only setting an export
    // reads (the remembered precision is not).
    void reportInTheRememberedLanguage() {
        {
            // The inner block destroys the store before the program starts. QSettings may hold its
            // changes in memory until then, and the run could otherwise find no settings file.
            QSettings store(Path(QStringLiteral("config/Tensora/Tensora.conf")), QSettings::IniFormat);
            store.setValue(QStringLiteral("interface/language"), QStringLiteral("en"));
            // With six digits this state's largest stress reads 352.788, so a run that took up
            // this precision would not write the 352.8 expected below.
            store.setValue(QStringLiteral("display/precision"), 8);
        }
        const Run run = Tensora({QStringLiteral("--export"), Path(QStringLiteral("english.txt"))});
        // Removed before the first check of the run: a failed QCOMPARE leaves the function at
        // once, and the file would then turn the reports of the later cases to English.
        QVERIFY(QFile::remove(Path(QStringLiteral("config/Tensora/Tensora.conf"))));
        QCOMPARE(run.exitCode, 0);
        QFile file(Path(QStringLiteral("english.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.first(), QByteArray("Normal stresses along the axes X, Y:"));
        QCOMPARE(lines.at(1), QByteArray("SigmaX = 300;  SigmaY = 80"));
        // Matches a whole line, not a part of one, because the list holds the report split at its
        // line ends.
        QVERIFY(lines.contains("SigmaMax = 352.8;  SigmaMin = 27.21"));
    }

    // The file's texts, written with a comma, read with the program's point.
    void reportOfAFile() {
        Calculation calculation = CalculationFile::Defaults(U',');
        calculation.input = {"100,5", "-20", "0", "0"};
        const QString input = Path(QStringLiteral("comma.tensora"));
        // Save is told the separator the texts are written with. The program runs under a point,
        // so it must turn 100,5 into 100.5 while reading, not take the comma as a conversion
        // error.
        QVERIFY(!CalculationJson::Save(input, calculation, U','));
        const Run run = Tensora({QStringLiteral("--export"), Path(QStringLiteral("comma.txt")), input});
        QCOMPARE(run.exitCode, 0);
        QFile file(Path(QStringLiteral("comma.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll().contains("100.5"), "the comma of the file became the point of the locale");
    }

    // One run for each kind of output, chosen by the extension alone. The picture has the same
    // size, 719 by 349, as a PNG and as an SVG.
    void pictureAndProtocol() {
        QCOMPARE(Tensora({QStringLiteral("--export"), Path(QStringLiteral("circle.png"))}).exitCode, 0);
        QCOMPARE(QImage(Path(QStringLiteral("circle.png"))).size(), QSize(719, 349));

        QCOMPARE(Tensora({QStringLiteral("--export"), Path(QStringLiteral("circle.svg"))}).exitCode, 0);
        QFile svg(Path(QStringLiteral("circle.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&svg);
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name(), QLatin1String("svg"));
        QCOMPARE(reader.attributes().value(QLatin1String("width")).toString(), QStringLiteral("719"));
        while (!reader.atEnd()) reader.readNext();
        // The loop above also ends when the reader meets malformed XML, as atEnd is true after an
        // error too. Only this check tells a complete document from a broken one.
        QVERIFY(!reader.hasError());

        // The capitals are deliberate: the extension is matched whatever its case.
        QCOMPARE(Tensora({QStringLiteral("--export"), Path(QStringLiteral("protocol.PDF"))}).exitCode, 0);
        QFile pdf(Path(QStringLiteral("protocol.PDF")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }

    // One line on standard error, nothing written, exit code 1.
    void failuresWriteNothing_data() {
        // Rows with a calculation file write it while the table is built, before the first run. An
        // empty message marks the row whose wording is not fixed here; it is checked only for the
        // name of the file.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("message");
        QTest::newRow("a field that does not convert")
            << QStringList{File(QStringLiteral("abc.tensora"), {"abc", "80", "120", "30"})} << QStringLiteral("abc.txt")
            << QStringLiteral("'abc' is not a valid floating point value.\n");
        // Equal normal stresses without shear give a circle of radius 0 around 50, which has no
        // picture. The message is expected on one line, so simplified turns any line break in it
        // into a space.
        QTest::newRow("the degenerate state")
            << QStringList{File(QStringLiteral("point.tensora"), {"50", "50", "0", "30"})}
            << QStringLiteral("point.png")
            << QString::fromStdString(std::string(DegenerateMessage)).simplified() + '\n';
        // The same bad field as in the first row, but a protocol puts its own words before the
        // conversion message, where the text report gives the message bare.
        QTest::newRow("the protocol of a state that does not solve")
            << QStringList{File(QStringLiteral("abc.tensora"), {"abc", "80", "120", "30"})} << QStringLiteral("abc.pdf")
            << QStringLiteral("Протокол не сохранён: 'abc' is not a valid floating point value.\n");
        QTest::newRow("an extension it does not know")
            << QStringList{} << QStringLiteral("report.docx")
            << QStringLiteral("Неизвестный формат файла «report.docx»: ожидается .txt, .png, .svg или .pdf.\n");
        QTest::newRow("a file that is missing")
            << QStringList{Path(QStringLiteral("missing.tensora"))} << QStringLiteral("missing.svg") << QString();
    }
    // The output path follows --export directly, and the calculation file, when the row has one,
    // comes last as a plain argument.
    void failuresWriteNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(QString, message);
        const Run run = Tensora(QStringList{QStringLiteral("--export"), Path(output)} + arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.count('\n'), 1);
        if (message.isEmpty()) {
            QVERIFY2(run.err.contains("missing.tensora"), run.err.constData());
        } else {
            QCOMPARE(QString::fromUtf8(run.err), message);
        }
        // Holds because no other case writes these output names into the shared folder.
        QVERIFY(!QFile::exists(Path(output)));
    }

    // The three circles as the file says, as the window would draw them: their outlines in the SVG, two rings a
    // circle.
    void theFileDecidesTheThreeCircles() {
        // Both rounds use the same two file names, so the second also shows that an existing SVG
        // is replaced: with the old one left in place, the count would stay at 4 where 0 is
        // expected.
        for (const bool three : {true, false}) {
            Calculation calculation = CalculationFile::Defaults(U'.');
            calculation.view.threeCircles = three;
            const QString file = Path(QStringLiteral("three.tensora"));
            QVERIFY(!CalculationJson::Save(file, calculation, U'.'));
            const QString svg = Path(QStringLiteral("three.svg"));
            QCOMPARE(Tensora({QStringLiteral("--export"), svg, file}).exitCode, 0);
            QFile written(svg);
            QVERIFY(written.open(QIODevice::ReadOnly));
            // Two rings for each of two circles make 4. The in-plane circle is drawn in both
            // rounds and adds none, as the 0 without the option shows.
            QCOMPARE(written.readAll().count(R"(class="outline")"), three ? 4 : 0);
        }
    }

    // The points' labels as the file says: the SVG's texts are those the window writes.
    void theFileDecidesThePointLabels() {
        // Collects the contents of the SVG's text elements in document order. A file that does not
        // open gives a one-entry list, so the comparison that follows fails and prints the reason
        // instead of an empty list.
        const auto textsOf = [](const QString& svg) {
            QFile written(svg);
            if (!written.open(QIODevice::ReadOnly)) return QStringList{QStringLiteral("not written")};
            QXmlStreamReader reader(&written);
            QStringList texts;
            while (!reader.atEnd()) {
                if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1StringView("text"))
                    texts << reader.readElementText();
            }
            return texts;
        };
        const QString file = Path(QStringLiteral("labels.tensora"));
        const QString svg = Path(QStringLiteral("labels.svg"));
        Calculation calculation = CalculationFile::Defaults(U'.');
        calculation.view.pointLabels = PointLabels::Symbols;
        QVERIFY(!CalculationJson::Save(file, calculation, U'.'));
        QCOMPARE(Tensora({QStringLiteral("--export"), svg, file}).exitCode, 0);
        // The order counts as well as the words: the list is compared entry by entry, so a change
        // in the order of drawing the labels shows up here.
        QCOMPARE(textsOf(svg),
                 (QStringList{"X", "Y", "σmax", "σmin", "σ0", "τmax", "τmin", "P", "X1", "Y1", "+Sigma", "0", "+Tau"}));

        calculation.view.pointLabels = PointLabels::Coordinates;
        QVERIFY(!CalculationJson::Save(file, calculation, U'.'));
        QCOMPARE(Tensora({QStringLiteral("--export"), svg, file}).exitCode, 0);
        const QStringList texts = textsOf(svg);
        // As many texts as with symbols: the option changes what a label says, not how many there
        // are. The first, X before, is now that point's normal and shear stress, 300 and 120.
        QCOMPARE(texts.size(), 13);
        QCOMPARE(texts.first(), QStringLiteral("(300;  120)"));
    }

    // The degenerate state has a protocol: its message where the report would be, and the strength check.
    void protocolOfTheDegenerateState() {
        // The same state that is refused as a PNG in the failure rows. As a PDF it succeeds with
        // exit code 0 and an empty error stream, so the two paths must treat a degenerate solve
        // differently.
        const QString file = File(QStringLiteral("point.tensora"), {"50", "50", "0", "30"});
        const Run run = Tensora({QStringLiteral("--export"), Path(QStringLiteral("point.pdf")), file});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QFile pdf(Path(QStringLiteral("point.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }

    // A protocol read back from its PDF: a file in кПа written under a decimal comma, exported under a point, keeps
    // its header's words as they are (the comma in the name among them) while its numbers take the point; its
    // results table and its numbered solution follow on the first and the second page, in the file's unit.
    void theProtocolOfAFileReadsBack() {
        Calculation calculation = CalculationFile::Defaults(U',');
        // The half pascal fraction makes the separator visible in the numbers: 300,5 in the file
        // has to come out as 300.5, and (300.5 + 80) / 2 = 190.25 is printed as 190.3.
        calculation.input = {"300,5", "80", "120", "30"};
        // The teacher's entry holds 1,5 on purpose: it looks like a number but is text, so
        // converting every comma in the file would spoil it and fail the search below.
        calculation.protocol = {"Иванов, И. И.", "МТ-21", "7", "доц. Петров, 1,5 ставки", true, true};
        calculation.unit = StressUnit::kPa;
        const QString file = Path(QStringLiteral("header.tensora"));
        QVERIFY(!CalculationJson::Save(file, calculation, U','));
        const QString pdf = Path(QStringLiteral("header.pdf"));
        const Run run = Tensora({QStringLiteral("--export"), pdf, file});
        QCOMPARE(run.exitCode, 0);
        QProcess text;
        text.start(QStringLiteral(TENSORA_PDFTOTEXT), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        // Line and page breaks become single spaces, so a phrase is found even where the layout
        // wraps it. The search therefore depends on the order of the words but not on where the
        // lines end.
        const QString pages = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        for (const char* wanted : {"Студент: Иванов, И. И.", "Группа: МТ-21", "Вариант: 7",
                                   "Преподаватель: доц. Петров, 1,5 ставки", "σx = 300.5 кПа", "σmax", "353.2",
                                   "Страница 1 из 2", "1. σ0 = (σx + σy) / 2 = (300.5 + 80) / 2 = 190.3 кПа",
                                   "[σр] = 160 кПа", "Ответ: σmax = 353.2 кПа", "Страница 2 из 2"}) {
            QVERIFY2(pages.contains(QString::fromUtf8(wanted)), wanted);
        }
        // With the file in кПа, a single МПа anywhere would mean that some part of the protocol
        // kept its own unit.
        QVERIFY(!pages.contains(QStringLiteral("МПа")));
    }

    // The spatial state's page goes with the file's section when its header asks for it, and only then.
    void theSpatialStatesPageIsExportedAsTheHeaderAsks() {
        // The spatial section is in the file in both rounds and only the header's flag changes, so
        // a page missing in the second round is due to the flag and not to missing data.
        for (const bool page : {true, false}) {
            Calculation calculation = CalculationFile::Defaults(U',');
            calculation.spatial = CalculationFile::DefaultSpatial();
            calculation.protocol.spatialState = page;
            const QString file = Path(QStringLiteral("spatial.tensora"));
            QVERIFY(!CalculationJson::Save(file, calculation, U','));
            const QString pdf = Path(QStringLiteral("spatial.pdf"));
            QCOMPARE(Tensora({QStringLiteral("--export"), pdf, file}).exitCode, 0);
            QProcess text;
            text.start(QStringLiteral(TENSORA_PDFTOTEXT), {pdf, QStringLiteral("-")});
            QVERIFY(text.waitForFinished(60000));
            const QString pages = QString::fromUtf8(text.readAllStandardOutput()).simplified();
            QCOMPARE(pages.contains(QStringLiteral("σ1 = 37.58 МПа: l = 0.3229, m = 0.9118, n = -0.2537")), page);
            QCOMPARE(pages.contains(QStringLiteral("Объёмное напряжённое состояние")), page);
        }
    }

    // A problem set's key and answers template: the same arguments give the same bytes, the key its kind's header.
    void aProblemSetIsTheSameOnEveryRun() {
        // Each round is a process of its own with its own file names, so equal bytes cannot come
        // from state kept in memory or from a file left by the first round. The seed is the
        // largest accepted, 2^64 - 1.
        QStringList runs[2];
        for (int round = 0; round < 2; ++round) {
            const QString suffix = QString::number(round);
            runs[round] = {Path(QStringLiteral("key") + suffix + QStringLiteral(".csv")),
                           Path(QStringLiteral("answers") + suffix + QStringLiteral(".csv"))};
            const Run run = Tensora({QStringLiteral("--problem-set"), QStringLiteral("12"), QStringLiteral("--seed"),
                                     QStringLiteral("18446744073709551615"), QStringLiteral("--kind"),
                                     QStringLiteral("spatial"), QStringLiteral("--key"), runs[round][0],
                                     QStringLiteral("--answers-template"), runs[round][1]});
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.err, QByteArray());
        }
        const QStringList& first = runs[0];
        const QStringList& second = runs[1];
        for (int i = 0; i < 2; ++i) {
            QFile a(first[i]), b(second[i]);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            const QByteArray bytes = a.readAll();
            QCOMPARE(bytes, b.readAll());
            // The header line and one line for each of the 12 variants.
            QCOMPARE(bytes.count('\n'), 13);
        }
        QFile key(first[0]);
        QVERIFY(key.open(QIODevice::ReadOnly));
        QVERIFY(key.readLine().startsWith("variant,sigmaX,sigmaY,sigmaZ,tauXY,tauYZ,tauZX,l,m,n,sigma1,"));
    }

    // The key on paper: its title, then each variant's data beside its answers, the same pages on every run.
    void aProblemSetsKeyIsPrintedTheSameOnEveryRun() {
        // No --kind is given; the title searched for below shows that the plane state is then
        // taken. The rounds are compared by their extracted text, not by the bytes of the PDFs.
        QString texts[2];
        for (int round = 0; round < 2; ++round) {
            const QString pdf = Path(QStringLiteral("key%1.pdf").arg(round));
            const Run run = Tensora({QStringLiteral("--problem-set"), QStringLiteral("40"), QStringLiteral("--seed"),
                                     QStringLiteral("2027"), QStringLiteral("--key"), pdf});
            QCOMPARE(run.exitCode, 0);
            QProcess text;
            text.start(QStringLiteral(TENSORA_PDFTOTEXT), {pdf, QStringLiteral("-")});
            QVERIFY(text.waitForFinished(60000));
            texts[round] = QString::fromUtf8(text.readAllStandardOutput());
        }
        QCOMPARE(texts[1], texts[0]);
        const QString pages = texts[0].simplified();
        for (const char* wanted : {"Ключ: плоское напряжённое состояние, вариантов: 40",
                                   "Вариант 1 Дано: σx = ", "Ответы: σmax = ", "Вариант 40"}) {
            QVERIFY2(pages.contains(QString::fromUtf8(wanted)), wanted);
        }
        // pdftotext ends each page with a form feed, so more than one means at least two pages.
        // This is counted in the raw text because simplified would turn the form feeds into
        // spaces.
        QVERIFY(texts[0].count(QLatin1Char('\f')) > 1);
    }

    // Runs a tool that lies in the same folder as the configured pdftotext and returns what it
    // writes to standard output. A tool that does not start or takes longer than a minute gives an
    // empty array, so callers have to rule out an empty result before comparing two of them.
    QByteArray Poppler(const char* tool, const QStringList& arguments) {
        QProcess process;
        process.start(QFileInfo(QStringLiteral(TENSORA_PDFTOTEXT)).dir().filePath(QString::fromLatin1(tool)),
                      arguments);
        if (!process.waitForFinished(60000)) return {};
        return process.readAllStandardOutput();
    }

    // The sheets of every kind: three variants a page, each with its number, the lines to write on, its data and
    // its task, none of its answers; a rerun draws the same pages.
    void aProblemSetsSheetsHoldTheTasksWithoutAnswers_data() {
        // The values wanted belong to seed 2027 and the kind of the row. A change in how variants
        // are generated, even in the order of the random draws, calls for new ones.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("wanted");
        QTest::newRow("plane") << QStringLiteral("plane")
                               << QStringList{"σx = -150 МПа",        "τyx = -130 МПа", "α = -15°",
                                              "повёрнутых на угол α", "σy = 130 МПа",   "x1"};
        QTest::newRow("spatial") << QStringLiteral("spatial")
                                 << QStringList{"Нормаль площадки: (l, m, n) ∥ (1, 1, 1)", "Tσ =", "-85", "МПа",
                                                "октаэдрические напряжения"};
        QTest::newRow("rosette") << QStringLiteral("rosette") << QStringList{"тип розетки = 0°/45°/90°",
                                                                             "εa = -1250 µε",
                                                                             "E = 110000 МПа",
                                                                             "μ = 0.34",
                                                                             "b (45°)",
                                                                             "по показаниям розетки"};
    }
    void aProblemSetsSheetsHoldTheTasksWithoutAnswers() {
        QFETCH(QString, kind);
        QFETCH(QStringList, wanted);
        QByteArray firstPages[2];
        for (int round = 0; round < 2; ++round) {
            const QString pdf = Path(kind + QStringLiteral("-sheets%1.pdf").arg(round));
            const Run run =
                Tensora({QStringLiteral("--problem-set"), QStringLiteral("7"), QStringLiteral("--seed"),
                         QStringLiteral("2027"), QStringLiteral("--kind"), kind, QStringLiteral("--sheets"), pdf});
            QCOMPARE(run.exitCode, 0);
            // Without an output name pdftoppm writes the image to standard output. Comparing the
            // first page as a 30 dpi picture checks what is drawn and leaves out data in the PDF
            // that does not show on the page.
            firstPages[round] = Poppler(
                "pdftoppm", {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"),
                             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf});
        }
        // Two failed conversions would both be empty and so compare equal.
        QVERIFY(!firstPages[0].isEmpty());
        QCOMPARE(firstPages[1], firstPages[0]);
        const QString text =
            QString::fromUtf8(Poppler("pdftotext", {Path(kind + QStringLiteral("-sheets0.pdf")), QStringLiteral("-")}));
        // Seven variants at three a page fill two pages and leave one variant for a third, and
        // each page ends with one form feed.
        QCOMPARE(text.count(QLatin1Char('\f')), 3);
        const QString pages = text.simplified();
        for (const char* always : {"Вариант 1", "Вариант 7", "Фамилия, имя:", "Группа:", "Дано:", "Задание:"})
            QVERIFY2(pages.contains(QString::fromUtf8(always)), always);
        for (const QString& part : wanted) QVERIFY2(pages.contains(part), qPrintable(part));
        // Some entries include the equals sign: the bare symbol may stand in a task's wording, but
        // the symbol followed by a value would give an answer away.
        for (const char* answer : {"Ответы", "σmax", "σ1 =", "ε1 =", "εx ="})
            QVERIFY2(!pages.contains(QString::fromUtf8(answer)), answer);
    }

    // A class's answers checked against the key into a result with a score per student.
    void aClassIsCheckedAgainstItsKey() {
        const QString key = Path(QStringLiteral("class-key.csv"));
        QCOMPARE(Tensora({QStringLiteral("--problem-set"), QStringLiteral("3"), QStringLiteral("--seed"),
                          QStringLiteral("7"), QStringLiteral("--key"), key})
                     .exitCode,
                 0);
        QFile keyFile(key);
        QVERIFY(keyFile.open(QIODevice::ReadOnly));
        // Skips the header, so that the next line read is variant 1.
        keyFile.readLine();
        const QList<QByteArray> first = keyFile.readLine().trimmed().split(',');
        const QString answers = Path(QStringLiteral("class-answers.csv"));
        QFile answersFile(answers);
        QVERIFY(answersFile.open(QIODevice::WriteOnly));
        // Field 5 of the key's row, counted from 0, is handed in as SigmaMax and must be marked
        // ok; the 1 given for TauMax must be marked wrong, which makes 1/2. The comma in the name
        // needs the quotes, and they have to come back in the result.
        answersFile.write("student,variant,SigmaMax,TauMax\n\"Иванов, И.\",1," + first[5] + ",1\n");
        // Closing flushes the buffered row to disk; the program, a separate process, could
        // otherwise read an empty file.
        answersFile.close();
        const QString result = Path(QStringLiteral("class-result.csv"));
        const Run run = Tensora({QStringLiteral("--check-answers"), answers, QStringLiteral("--key"), key,
                                 QStringLiteral("--out"), result});
        QCOMPARE(run.exitCode, 0);
        QFile resultFile(result);
        QVERIFY(resultFile.open(QIODevice::ReadOnly));
        QCOMPARE(resultFile.readAll(),
                 QByteArray("student,variant,SigmaMax,TauMax,score\n\"Иванов, И.\",1,ok,wrong,1/2\n"));
    }

    // Each refusal is one line (its words as given, whole or as the start) and writes nothing; a write that fails
    // removes the files this run wrote before it.
    void aProblemSetRefusesInOneLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // The rows that give a key name this file first, so its absence afterwards shows that the
        // refusal left nothing behind.
        const QString key = QStringLiteral("refused-key.csv");
        QTest::newRow("no seed") << QStringList{"--problem-set", "5", "--key", key}
                                 << QStringLiteral("Для --problem-set нужно --seed.");
        // This row and the next stand just outside the accepted range of 1 to 500, at 0 and at
        // 501.
        QTest::newRow("no variants") << QStringList{"--problem-set", "0", "--seed", "1", "--key", key}
                                     << QStringLiteral("Число вариантов «0»: ожидается целое число от 1 до 500.");
        QTest::newRow("too many") << QStringList{"--problem-set", "501", "--seed", "1", "--key", key}
                                  << QStringLiteral("Число вариантов «501»: ожидается целое число от 1 до 500.");
        // This is 2^64, one more than the largest seed, so a conversion that wrapped round would
        // read it as 0 and accept it.
        QTest::newRow("a seed beyond 64 bits")
            << QStringList{"--problem-set", "5", "--seed", "18446744073709551616", "--key", key}
            << QStringLiteral("Зерно «18446744073709551616»: ожидается целое число от 0 до 18446744073709551615.");
        QTest::newRow("an unknown kind")
            << QStringList{"--problem-set", "5", "--seed", "1", "--kind", "beam", "--key", key}
            << QStringLiteral("Неизвестный вид заданий «beam»: ожидается plane, spatial или rosette.");
        QTest::newRow("no output") << QStringList{"--problem-set", "5", "--seed", "1"}
                                   << QStringLiteral("Не задан ни один файл: --sheets, --key или --answers-template.");
        // Two keys are asked for: the first can be written, the second cannot because its folder
        // does not exist. The first must then be taken away again. The message names the file
        // without its folder.
        QTest::newRow("a folder that is not there")
            << QStringList{"--problem-set", "5", "--seed", "1", "--key", key, "--key", "missing/key.csv"}
            << QStringLiteral("Не удалось записать файл «key.csv»: ");
        QTest::newRow("a key of another format")
            << QStringList{"--problem-set", "5", "--seed", "1", "--key", key, "--key", "key.docx"}
            << QStringLiteral("Ключ «key.docx»: ожидается .csv или .pdf.");
        QTest::newRow("a check without its key") << QStringList{"--check-answers", "a.csv", "--out", "r.csv"}
                                                 << QStringLiteral("Для --check-answers нужны --key и --out.");
    }
    void aProblemSetRefusesInOneLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // Arguments ending in .csv are moved into the temporary folder and the others are passed
        // as they are. So key.docx reaches the program unchanged, and its message can be compared
        // word for word.
        QStringList inFolder;
        for (const QString& argument : arguments)
            inFolder << (argument.endsWith(QLatin1String(".csv")) ? Path(argument) : argument);
        const Run run = Tensora(inFolder);
        QCOMPARE(run.exitCode, 1);
        // The system's reason after the program's words is the system's own.
        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(err.startsWith(message) && err.count(QLatin1Char('\n')) == 1 && err.endsWith(QLatin1Char('\n')),
                 qPrintable(err));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("refused-key.csv"))));
    }

    // Answered before any window system is asked for: the environment has no display.
    void anOptionItDoesNotKnowIsOneLine_data() {
        // The last row holds two calculation files: the program takes one at most, and a second is
        // refused like an unknown option.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown") << QStringList{QStringLiteral("--bogus")};
        QTest::newRow("unknown with one dash") << QStringList{QStringLiteral("-bogus")};
        QTest::newRow("a value missing") << QStringList{QStringLiteral("--export")};
        QTest::newRow("two files") << QStringList{QStringLiteral("a.tensora"), QStringLiteral("b.tensora")};
    }
    void anOptionItDoesNotKnowIsOneLine() {
        QFETCH(QStringList, arguments);
        const Run run = Tensora(arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.count('\n'), 1);
        // The complaint belongs on standard error alone, so that output piped to another program
        // stays empty.
        QCOMPARE(run.out, QByteArray());
    }

    // A pipe with a reader waiting is left a pipe, and the reader gets nothing.
    void anOutputThatIsNoFileIsLeftAlone() {
        const QString fifo = Path(QStringLiteral("o.txt"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A non-blocking open for reading succeeds at once, where a plain one would wait for a
        // writer. With this reader in place the program could open the pipe and write to it
        // without blocking, so only its own check of the file's kind stops it.
        const int reader = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        const Run run = Tensora({QStringLiteral("--export"), fifo});
        char byte = 0;
        // Read after the program has ended: with no writer left, an empty pipe gives 0, whereas a
        // byte written to it would give 1.
        const ssize_t read = ::read(reader, &byte, 1);
        // Closed before the checks, since a failed one returns at once and would leave the
        // descriptor open.
        close(reader);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("Нельзя записать «o.txt»: это не обычный файл\n"));
        QCOMPARE(read, ssize_t{0});
        QVERIFY(QFileInfo(fifo).isSymLink() == false && !QFileInfo(fifo).isFile());
        // Succeeds only if the pipe is still there; the line above would also hold for a path that
        // no longer exists.
        QVERIFY(QFile::remove(fifo));
    }

    void helpAndVersion() {
        const Run help = Tensora({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains("--export <OUT>"));
        const Run version = Tensora({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        // Compared as a whole, so any extra line on standard output fails here, while the help is
        // searched only for the export option.
        QCOMPARE(version.out, QByteArray("Tensora 1.0\n"));
    }
};

// The test needs no window system itself: QImage reads the picture without a GUI application, and
// the program runs in its own process.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
