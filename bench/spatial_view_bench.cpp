// The spatial state's three circles repainted for a new diagram, as a keystroke in the spatial window does it, on a
// view shown offscreen (unless QT_QPA_PLATFORM says otherwise). Run by hand: build/bench/spatial_view_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScreen>
#include <QtTest>
#include <array>

#include "core/number_text.h"
#include "core/spatial_analysis.h"
#include "core/spatial_diagram.h"
#include "paint_counter.h"
#include "ui/widgets/page_diagram_view.h"

namespace tensora {
namespace {

// The published example and the same with σx typed as −550: two analyses a keystroke turns between.
std::array<SpatialAnalysis, 2> Analyses() {
    const SpatialReading first = SpatialAnalyses::Read({"-55", "20", "-65", "30", "-25", "-10", {"1", "1", "1"}});
    const SpatialReading second = SpatialAnalyses::Read({"-550", "20", "-65", "30", "-25", "-10", {"1", "1", "1"}});
    return {*first.analysis, *second.analysis};
}

// The view at a window's size, shown; each iteration gives it the other diagram, made or ready, and repaints it.
void Repaints(benchmark::State& bench, bool buildsTheDiagram) {
    NumberText::SetDecimalSeparator(U',');
    const std::array<SpatialAnalysis, 2> analyses = Analyses();
    const std::array<PageDiagram, 2> diagrams = {SpatialDiagrams::Build(analyses[0], DefaultDisplaySettings),
                                                 SpatialDiagrams::Build(analyses[1], DefaultDisplaySettings)};
    PageDiagramView view;
    view.resize(720, 480);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) bench.SkipWithError("the view was never shown");
    QCoreApplication::processEvents();
    PaintCounter counter(view);
    std::size_t turn = 0;
    for (auto _ : bench) {
        turn = 1 - turn;
        view.SetDiagram(buildsTheDiagram ? SpatialDiagrams::Build(analyses[turn], DefaultDisplaySettings)
                                         : diagrams[turn]);
        view.repaint();
    }
    bench.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    if (counter.paints < bench.iterations()) bench.SkipWithError("an iteration did not repaint the view");
}

void BM_SetDiagramAndRepaint(benchmark::State& bench) { Repaints(bench, false); }
BENCHMARK(BM_SetDiagramAndRepaint);

// With the diagram made from the analysis, as the window does at each keystroke.
void BM_BuildSetDiagramAndRepaint(benchmark::State& bench) { Repaints(bench, true); }
BENCHMARK(BM_BuildSetDiagramAndRepaint);

}  // namespace
}  // namespace tensora

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TENSORA_LARGE_SCREEN);
    }
    QApplication application(argc, argv);
    // QT_SCALE_FACTOR=2 measures a scaled screen; the report's header says which was measured.
    benchmark::AddCustomContext("device pixel ratio",
                                QString::number(QGuiApplication::primaryScreen()->devicePixelRatio()).toStdString());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
