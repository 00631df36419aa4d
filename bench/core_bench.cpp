// The core's share of one keystroke: the four stress texts parsed, the solve, the 26 report lines and
// the drawing script, sent to a canvas that discards. Run by hand: build/bench/core_bench
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "core/checked_math.h"
#include "core/diagram_script.h"
#include "core/number_text.h"
#include "core/problem_sets.h"
#include "core/recalculation.h"
#include "core/results_report.h"
#include "core/stress_solver.h"

namespace tensora {
namespace {

class DiscardingCanvas final : public Canvas {
public:
    void Apply(const DrawOp& op) override {
        benchmark::DoNotOptimize(&op);
        ++operations;
    }
    std::int64_t operations = 0;
};

// The main window at start-up, with nothing behind its report pane and paint area.
class BenchWindow final : public RecalcWindow {
public:
    std::string FieldText(TextField field) const override { return fields[static_cast<std::size_t>(field)]; }
    std::int32_t OriginValue(OriginField field) const override { return field == OriginField::CenterX ? 20 : 0; }
    std::int32_t PaintWidth() const override { return 719; }
    std::int32_t PaintHeight() const override { return 349; }
    void ClearPaintArea() override {}
    Canvas& PaintCanvas() override { return canvas; }
    void WriteReport(const std::vector<ReportLine>& lines) override { benchmark::DoNotOptimize(lines.data()); }
    void ShowInformation(std::string_view) override { ++informations; }

    // In the order of TextField.
    std::array<std::string, 6> fields{"300", "80", "120", "30", "1,0", "1,0"};
    DiscardingCanvas canvas;
    int informations = 0;
};

ProgramState StartState() {
    ProgramState state;
    state.mapping = {20, 174, 1.0, 1.0};
    state.settings = DefaultDisplaySettings;
    return state;
}

StressInput ParseInput(const std::array<std::string, 6>& fields) {
    StressInput input;
    input.sigmaX = Checked::StoreDouble(NumberText::ParseDecimal(fields[0]));
    input.sigmaY = Checked::StoreDouble(NumberText::ParseDecimal(fields[1]));
    input.tauYX = Checked::StoreDouble(NumberText::ParseDecimal(fields[2]));
    input.alfaDeg = Checked::StoreDouble(NumberText::ParseDecimal(fields[3]));
    return input;
}

// The whole procedure, alternating σx between 300 and 3005 as a typed and a deleted digit do.
void BM_CorePipeline(benchmark::State& bench) {
    NumberText::SetDecimalSeparator(U',');
    ProgramState state = StartState();
    BenchWindow window;
    bool typed = false;
    for (auto _ : bench) {
        typed = !typed;
        window.fields[0] = typed ? "3005" : "300";
        Recalculate(state, window);
        benchmark::DoNotOptimize(state);
    }
    if (window.informations != 0) bench.SkipWithError("the input was degenerate");
    bench.counters["drawOps"] =
        benchmark::Counter(static_cast<double>(window.canvas.operations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CorePipeline);

// The stages one by one, to show where the pipeline's time goes.
void BM_ParseFourTexts(benchmark::State& bench) {
    NumberText::SetDecimalSeparator(U',');
    const BenchWindow window;
    for (auto _ : bench) benchmark::DoNotOptimize(ParseInput(window.fields));
}
BENCHMARK(BM_ParseFourTexts);

void BM_Solve(benchmark::State& bench) {
    const StressInput input{300, 80, 120, 30};
    for (auto _ : bench) benchmark::DoNotOptimize(StressSolver::Solve(input));
}
BENCHMARK(BM_Solve);

void BM_BuildReport(benchmark::State& bench) {
    NumberText::SetDecimalSeparator(U',');
    const StressResult result = StressSolver::Solve({300, 80, 120, 30}).result;
    for (auto _ : bench) benchmark::DoNotOptimize(ResultsReport::Build(result, "30", DefaultDisplaySettings));
}
BENCHMARK(BM_BuildReport);

void BM_DrawingScript(benchmark::State& bench) {
    NumberText::SetDecimalSeparator(U',');
    const StressResult result = StressSolver::Solve({300, 80, 120, 30}).result;
    const ProgramState state = StartState();
    DiscardingCanvas canvas;
    for (auto _ : bench) DiagramScript::Draw(result, state.mapping, 719, 349, state.settings, canvas);
}
BENCHMARK(BM_DrawingScript);

// The core's share of making a class's problem set: 500 plane variants with their answers and the key's CSV (the
// command that also writes the sheets as PDF aims at under 2 s in all).
void BM_PlaneProblemSetWithKey(benchmark::State& bench) {
    std::uint64_t seed = 2027;
    for (auto _ : bench) {
        const ProblemKey key{ProblemKind::Plane, ProblemSets::Generate(ProblemKind::Plane, 500, seed++)};
        benchmark::DoNotOptimize(ProblemSets::KeyCsv(key));
    }
}
BENCHMARK(BM_PlaneProblemSetWithKey)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tensora

BENCHMARK_MAIN();
