#include "HeavyScheme.h"
#include "MessageSink.h"
#include "model/ConditionModel.h"
#include "model/SchemeFile.h"
#include "run/FilterRun.h"

#include <benchmark/benchmark.h>
#include <cstdio>

// Benchmarks of the filter run: an empty run, and a heavy run with every group active, each
// list group with 100 rows under group tolerance and the quick filters on.
//   bench_run --write-heavy-scheme FILE   writes the heavy scheme (for timing quadrel-filter)

namespace {

using HeavyScheme::DataFolder;
using HeavyScheme::heavyModel;
using HeavyScheme::someDraws;

void runBenchmark(benchmark::State& state, const ConditionModel& model)
{
    MessageSink::setHandler([](const QString&, const QString&, MessageSink::Icon) {});
    const DataFolder data;
    // No program folder: the history file (a disk write) is not part of the measured run.
    const RunContext context = RunContext::make(someDraws(), false, data.path(), QString());
    FilterRun run;
    int count = 0;
    for (auto _ : state) {
        const RunOutcome outcome = run.run(model, context);
        count = outcome.count;
        benchmark::DoNotOptimize(outcome.result.constData());
    }
    state.counters["count"] = count;
    MessageSink::setHandler({});
}

void BM_EmptyRun(benchmark::State& state)
{
    runBenchmark(state, ConditionModel{});
}
BENCHMARK(BM_EmptyRun)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_HeavyRun(benchmark::State& state)
{
    runBenchmark(state, heavyModel());
}
BENCHMARK(BM_HeavyRun)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--write-heavy-scheme") {
        QString error;
        if (!SchemeFile::save(
                QString::fromLocal8Bit(argv[2]),
                [] {
                    ConditionModel m = heavyModel();
                    m.draws = someDraws();
                    return m;
                }(),
                &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
