// A class's problem set on paper: 500 plane variants drawn, their sheets and their key as PDF and CSV made in memory,
// as --problem-set makes them before writing. Goal: under 2 s. Run by hand: build/bench/problem_set_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "core/number_text.h"
#include "core/problem_sets.h"
#include "ui/output/problem_key_pdf.h"
#include "ui/output/problem_sheets_pdf.h"

namespace tensora {
namespace {

void BM_PlaneProblemSetWithSheetsAndKey(benchmark::State& bench) {
    std::uint64_t seed = 2027;
    for (auto _ : bench) {
        const ProblemKey key{ProblemKind::Plane, ProblemSets::Generate(ProblemKind::Plane, 500, seed++)};
        benchmark::DoNotOptimize(ProblemSheetsPdf::Bytes(key));
        benchmark::DoNotOptimize(ProblemKeyPdf::Bytes(key, DefaultDisplaySettings));
        benchmark::DoNotOptimize(ProblemSets::KeyCsv(key));
    }
}
BENCHMARK(BM_PlaneProblemSetWithSheetsAndKey)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tensora

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
