#include "HeavyScheme.h"
#include "model/ConditionModel.h"
#include "model/SchemeFile.h"
#include "run/FilterRun.h"
#include "util/MessageSink.h"

#include <benchmark/benchmark.h>
#include <cstdio>

// Benchmarks of the filter run: an empty run, and a heavy run with every group active, each
// list group with 100 rows under group tolerance and the quick filters on; a run whose number
// fields hold megabytes of text.
//   bench_run --write-heavy-scheme FILE         writes the heavy scheme (for timing quadrel-filter)
//   bench_run --write-large-field-scheme FILE   the heavy scheme with 3 MB in each number field
//                                               (for the peak memory of quadrel-filter)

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

// About `bytes` characters of space-separated codes of `width` digits, counting up.
QString largeCodeText(qsizetype bytes, int width)
{
    int modulus = 1;
    for (int i = 0; i < width; ++i)
        modulus *= 10;
    QString text;
    text.reserve(bytes + width + 1);
    for (int n = 0; text.size() < bytes; ++n)
        text += QStringLiteral("%1 ").arg(n % modulus, width, 10, QLatin1Char('0'));
    return text;
}

// The heavy scheme with a text of `bytes` in each of the number fields 杀直选号码,
// 杀两码 and 杀三码 (the fields a player pastes lists into).
ConditionModel largeFieldModel(qsizetype bytes)
{
    ConditionModel m = heavyModel();
    m.fe_shazhixuan = largeCodeText(bytes, 4);
    m.fe_sha2ma = largeCodeText(bytes, 2);
    m.fe_sha3ma = largeCodeText(bytes, 3);
    return m;
}

void BM_RunLargeFields(benchmark::State& state)
{
    runBenchmark(state, largeFieldModel(state.range(0)));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(BM_RunLargeFields)->ArgName("bytes")->Arg(100 << 10)->Arg(3 << 20)->Unit(benchmark::kMillisecond);

bool writeScheme(const char* path, ConditionModel model)
{
    model.draws = someDraws();
    QString error;
    if (SchemeFile::save(QString::fromLocal8Bit(path), model, &error))
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--write-large-field-scheme")
        return writeScheme(argv[2], largeFieldModel(3 << 20)) ? 0 : 1;
    if (argc == 3 && QByteArray(argv[1]) == "--write-heavy-scheme")
        return writeScheme(argv[2], heavyModel()) ? 0 : 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
