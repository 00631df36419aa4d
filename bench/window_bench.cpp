// The window's share of a keystroke and of a mouse move, on a real main window shown offscreen (unless
// QT_QPA_PLATFORM says otherwise). Run by hand: build/bench/window_bench
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/diagram_script.h"
#include "core/number_text.h"
#include "core/results_report.h"
#include "core/stress_solver.h"
#include "paint_counter.h"
#include "ui/platform/message_boxes.h"
#include "ui/qtcore/core_translation.h"
#include "ui/un_more.h"
#include "ui/widgets/paint_area.h"
#include "ui/widgets/report_pane.h"

namespace tensora {
namespace {

// A box would stop the benchmark; the boxes are counted instead and fail the run.
class CountingBoxes final : public MessageBoxes {
public:
    void ShowError(QWidget*, const QString&) override { ++shown; }
    void ShowInformation(QWidget*, const QString&) override { ++shown; }
    int shown = 0;
};

// The main window as the program shows it, with the default input, drawn once.
class ShownWindow {
public:
    ShownWindow() {
        NumberText::SetDecimalSeparator(U',');
        SetMessageBoxes(&boxes);
        window = std::make_unique<TForm1>();
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
        QCoreApplication::processEvents();
        paintArea = window->findChild<PaintArea*>(QStringLiteral("PB"));
        report = window->findChild<QTextEdit*>(QStringLiteral("RES"));
        sigmaX = window->findChild<QLineEdit*>(QStringLiteral("edSigmaX"));
        status = window->findChild<QLabel*>(QStringLiteral("Label5"));
        diagramPaints = std::make_unique<PaintCounter>(*paintArea);
        reportPaints = std::make_unique<PaintCounter>(*report->viewport());
    }
    ~ShownWindow() {
        diagramPaints.reset();
        reportPaints.reset();
        window.reset();
        SetMessageBoxes(nullptr);
    }

    // Fails the benchmark when a box appeared or when some iteration left the report or diagram unpainted.
    void Check(benchmark::State& bench, bool expectPaints) const {
        bench.counters["diagramPaints"] = benchmark::Counter(diagramPaints->paints, benchmark::Counter::kAvgIterations);
        bench.counters["reportPaints"] = benchmark::Counter(reportPaints->paints, benchmark::Counter::kAvgIterations);
        if (!exposed) bench.SkipWithError("the window was never shown");
        if (boxes.shown != 0) bench.SkipWithError("a message box appeared");
        if (expectPaints && (diagramPaints->paints < bench.iterations() || reportPaints->paints < bench.iterations()))
            bench.SkipWithError("an iteration did not repaint the report and the diagram");
    }

    CountingBoxes boxes;
    std::unique_ptr<TForm1> window;
    bool exposed = false;
    PaintArea* paintArea = nullptr;
    QTextEdit* report = nullptr;
    QLineEdit* sigmaX = nullptr;
    QLabel* status = nullptr;
    std::unique_ptr<PaintCounter> diagramPaints, reportPaints;
};

// σx set to 300 or 3005 by turns, without the change handler, so that each recalculation writes a new report.
void SetSigmaXQuietly(QLineEdit& field, bool typed) {
    const QSignalBlocker quiet(field);
    field.setText(typed ? QStringLiteral("3005") : QStringLiteral("300"));
}

// The draw button's recalculation for σx 300 and 3005 by turns; the flush of the paint event it posts
// is timed or not.
void Recalculations(benchmark::State& bench, bool flushTimed) {
    ShownWindow shown;
    bool typed = false;
    for (auto _ : bench) {
        bench.PauseTiming();
        typed = !typed;
        SetSigmaXQuietly(*shown.sigmaX, typed);
        bench.ResumeTiming();
        shown.window->BitBtn1Click();
        if (!flushTimed) bench.PauseTiming();
        QCoreApplication::processEvents();
        if (!flushTimed) bench.ResumeTiming();
    }
    shown.Check(bench, flushTimed);
}

// The recalculation as the draw button runs it, and the paint event it posts, flushed.
void BM_RecalculateAndPaint(benchmark::State& bench) { Recalculations(bench, true); }
BENCHMARK(BM_RecalculateAndPaint);

// The recalculation alone: report pane written and backing image painted, nothing shown yet.
void BM_RecalculateUnflushed(benchmark::State& bench) { Recalculations(bench, false); }
BENCHMARK(BM_RecalculateUnflushed);

// The two halves of the recalculation's window work, on the shown window's own report pane and paint
// area: the 26 lines rewritten (for σx 300 and 3005 by turns), and the backing image cleared and drawn.
void BM_ReportPaneRewrite(benchmark::State& bench) {
    ShownWindow shown;
    const DisplaySettings settings = shown.window->State().settings;
    const std::vector<ReportLine> reports[2] = {
        ResultsReport::Build(StressSolver::Solve({300, 80, 120, 30}).result, "30", settings),
        ResultsReport::Build(StressSolver::Solve({3005, 80, 120, 30}).result, "30", settings)};
    std::size_t turn = 0;
    for (auto _ : bench) WriteReportLines(*shown.report, reports[++turn % 2]);
    if (shown.report->document()->blockCount() != 26) bench.SkipWithError("the report was not written");
    shown.Check(bench, false);
}
BENCHMARK(BM_ReportPaneRewrite);

void BM_DiagramIntoBackingImage(benchmark::State& bench) {
    ShownWindow shown;
    const ProgramState& state = shown.window->State();
    PaintArea& area = *shown.paintArea;
    for (auto _ : bench) {
        area.Clear();
        DiagramScript::Draw(state.results, state.mapping, area.width(), area.height(), state.settings,
                            area.DrawingCanvas());
    }
    shown.Check(bench, false);
}
BENCHMARK(BM_DiagramIntoBackingImage);

// The menu actions triggered, so that their windows are open and their switches on.
void Trigger(ShownWindow& shown, std::initializer_list<const char*> actions) {
    for (const char* name : actions) shown.window->findChild<QAction*>(QLatin1String(name))->trigger();
    QCoreApplication::processEvents();
}

// A digit typed after "300" in edSigmaX and then deleted, one keystroke an iteration: the key filter
// admits it, the change guard clicks the draw button, and the posted paint is flushed. With the strength
// check, its window is open and the three circles are on; with the teaching views, the element is shown and the
// solution window open: each keystroke also redraws those.
void Keystrokes(benchmark::State& bench, std::initializer_list<const char*> opened) {
    ShownWindow shown;
    Trigger(shown, opened);
    shown.sigmaX->setFocus();
    shown.sigmaX->end(false);
    bool typed = false;
    for (auto _ : bench) {
        typed = !typed;
        if (typed) {
            QTest::sendKeyEvent(QTest::Click, shown.sigmaX, Qt::Key_5, QStringLiteral("5"), Qt::NoModifier);
        } else {
            QTest::sendKeyEvent(QTest::Click, shown.sigmaX, Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier);
        }
        QCoreApplication::processEvents();
    }
    if (shown.sigmaX->text() != (typed ? QStringLiteral("3005") : QStringLiteral("300")))
        bench.SkipWithError("the keys did not reach the field");
    shown.Check(bench, true);
}
void BM_KeystrokeToPaintedResult(benchmark::State& bench) { Keystrokes(bench, {}); }
BENCHMARK(BM_KeystrokeToPaintedResult);
void BM_KeystrokeWithStrengthCheck(benchmark::State& bench) {
    Keystrokes(bench, {"miStrengthCheck", "miThreeCircles"});
}
BENCHMARK(BM_KeystrokeWithStrengthCheck);
void BM_KeystrokeWithTeachingViews(benchmark::State& bench) { Keystrokes(bench, {"miElementView", "miSolutionSteps"}); }
BENCHMARK(BM_KeystrokeWithTeachingViews);
// The strength window, the element and the solution all open: every view follows the keystroke.
void BM_KeystrokeWithEveryView(benchmark::State& bench) {
    Keystrokes(bench, {"miStrengthCheck", "miElementView", "miSolutionSteps"});
}
BENCHMARK(BM_KeystrokeWithEveryView);

// A 5 typed at the end of one of the spatial window's fields and then deleted, one keystroke an iteration: the
// window reads its fields, solves, writes the lines of the shown page, draws its circles, checks the strength and
// repaints, every iteration (a hidden tab waits until it is shown). `page` is the tab shown, `text` the field's
// starting text; `prepare` sets the window up.
void SpatialKeystrokes(benchmark::State& bench, const char* fieldName, const QString& text, int page,
                       const char* linesName, const std::function<void(QWidget&)>& prepare) {
    ShownWindow shown;
    Trigger(shown, {"miSpatialState"});
    QWidget* spatial = shown.window->findChild<QWidget*>(QStringLiteral("SpatialWindow"));
    spatial->findChild<QTabWidget*>(QStringLiteral("tabSpatial"))->setCurrentIndex(page);
    prepare(*spatial);
    auto* field = spatial->findChild<QLineEdit*>(QLatin1String(fieldName));
    field->setText(text);
    PaintCounter lines(*spatial->findChild<QWidget*>(QLatin1String(linesName)));
    PaintCounter circles(*spatial->findChild<QWidget*>(QStringLiteral("pbSpatialCircles")));
    spatial->activateWindow();
    field->setFocus();
    field->end(false);
    QCoreApplication::processEvents();
    bool typed = false;
    for (auto _ : bench) {
        typed = !typed;
        if (typed) {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_5, QStringLiteral("5"), Qt::NoModifier);
        } else {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier);
        }
        QCoreApplication::processEvents();
    }
    bench.counters["linesPaints"] = benchmark::Counter(lines.paints, benchmark::Counter::kAvgIterations);
    bench.counters["circlesPaints"] = benchmark::Counter(circles.paints, benchmark::Counter::kAvgIterations);
    if (field->text() != (typed ? text + QLatin1Char('5') : text))
        bench.SkipWithError("the keys did not reach the field");
    if (lines.paints < bench.iterations() || circles.paints < bench.iterations())
        bench.SkipWithError("an iteration did not repaint the lines and the circles");
    if (shown.boxes.shown != 0) bench.SkipWithError("a message box appeared");
}
// σz of the stresses, the results shown.
void BM_KeystrokeInSpatialWindow(benchmark::State& bench) {
    SpatialKeystrokes(bench, "edSigmaZ", QStringLiteral("-65"), 0, "teSpatialResults", [](QWidget&) {});
}
BENCHMARK(BM_KeystrokeInSpatialWindow);
// εx of the strains given, their page shown: the stresses follow by Hooke's law, and every result with them.
void BM_KeystrokeInStrainsGiven(benchmark::State& bench) {
    SpatialKeystrokes(bench, "edEpsX", QStringLiteral("-207"), 2, "teSpatialStrains", [](QWidget& spatial) {
        spatial.findChild<QCheckBox*>(QStringLiteral("cbGivenStrains"))->click();
    });
}
BENCHMARK(BM_KeystrokeInStrainsGiven);

// A digit typed after "-350" in the rosette window's third reading and then deleted, one keystroke an iteration:
// the window reads its fields, reduces the rosette, writes its results, draws the strain circle and repaints, every
// iteration (the steps' tab, hidden, waits until it is shown). The budget is 1 ms at scale 1.
void BM_KeystrokeInRosetteWindow(benchmark::State& bench) {
    ShownWindow shown;
    Trigger(shown, {"miRosette"});
    QWidget* rosette = shown.window->findChild<QWidget*>(QStringLiteral("RosetteWindow"));
    auto* reading = rosette->findChild<QLineEdit*>(QStringLiteral("edReading3"));
    PaintCounter results(*rosette->findChild<QWidget*>(QStringLiteral("teRosetteResults")));
    PaintCounter circle(*rosette->findChild<QWidget*>(QStringLiteral("pbStrainCircle")));
    rosette->activateWindow();
    reading->setFocus();
    reading->end(false);
    QCoreApplication::processEvents();
    bool typed = false;
    for (auto _ : bench) {
        typed = !typed;
        if (typed) {
            QTest::sendKeyEvent(QTest::Click, reading, Qt::Key_5, QStringLiteral("5"), Qt::NoModifier);
        } else {
            QTest::sendKeyEvent(QTest::Click, reading, Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier);
        }
        QCoreApplication::processEvents();
    }
    bench.counters["resultsPaints"] = benchmark::Counter(results.paints, benchmark::Counter::kAvgIterations);
    bench.counters["circlePaints"] = benchmark::Counter(circle.paints, benchmark::Counter::kAvgIterations);
    if (reading->text() != (typed ? QStringLiteral("-3505") : QStringLiteral("-350")))
        bench.SkipWithError("the keys did not reach the field");
    if (results.paints < bench.iterations() || circle.paints < bench.iterations())
        bench.SkipWithError("an iteration did not repaint the results and the circle");
    if (shown.boxes.shown != 0) bench.SkipWithError("a message box appeared");
}
BENCHMARK(BM_KeystrokeInRosetteWindow);

// One frame of the animation of α with the element shown: the angle field written as the animation writes it,
// and the recalculation's paints flushed. The frame's budget is 16 ms.
void BM_AnimationFrame(benchmark::State& bench) {
    ShownWindow shown;
    Trigger(shown, {"miElementView"});
    auto* alfa = shown.window->findChild<QLineEdit*>(QStringLiteral("edAlfa"));
    int frame = 0;
    for (auto _ : bench) {
        frame = (frame + 1) % 360;
        alfa->setText(QString::fromStdString(NumberText::WriteGeneral(30 + frame / 2.0, {6, 2})));
        QCoreApplication::processEvents();
    }
    shown.Check(bench, true);
}
BENCHMARK(BM_AnimationFrame);

// A mouse move over the diagram to the new status text, as the window delivers it to the paint area.
void BM_MouseMoveReadout(benchmark::State& bench) {
    ShownWindow shown;
    QWidget* area = shown.paintArea;
    int step = 0;
    for (auto _ : bench) {
        const QPoint position(100 + step % 200, 50 + step % 150);
        ++step;
        QMouseEvent move(QEvent::MouseMove, position, area->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(area, &move);
    }
    if (!shown.status->text().startsWith(QStringLiteral("X = ")))
        bench.SkipWithError("the status line was not written");
    shown.Check(bench, false);
}
BENCHMARK(BM_MouseMoveReadout);

// The same through the window system, with the status line repainted.
void BM_MouseMoveRepainted(benchmark::State& bench) {
    ShownWindow shown;
    QWindow* window = shown.window->windowHandle();
    const QPoint areaOrigin = shown.paintArea->mapTo(shown.window.get(), QPoint(0, 0));
    int step = 0;
    for (auto _ : bench) {
        const QPoint position(100 + step % 200, 50 + step % 150);
        ++step;
        QTest::mouseMove(window, areaOrigin + position);
    }
    if (!shown.status->text().startsWith(QStringLiteral("X = ")))
        bench.SkipWithError("the status line was not written");
    shown.Check(bench, false);
}
BENCHMARK(BM_MouseMoveRepainted);

}  // namespace
}  // namespace tensora

int main(int argc, char* argv[]) {
    // Qt's offscreen screen is smaller than the main window: the window is measured on one that holds it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TENSORA_LARGE_SCREEN);
    }
    // The offscreen platform warns at every window it shows that it cannot pass on size hints.
    static const QtMessageHandler qtHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.contains(QLatin1String("propagateSizeHints"))) qtHandler(type, context, message);
    });
    QApplication application(argc, argv);
    // As the program does at start-up.
    tensora::InstallCoreTranslation();
    // QT_SCALE_FACTOR=2 measures a scaled screen; the report's header says which was measured.
    benchmark::AddCustomContext("device pixel ratio",
                                QString::number(QGuiApplication::primaryScreen()->devicePixelRatio()).toStdString());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
