#include "HeavyScheme.h"
#include "backtest/Backtest.h"
#include "draws/DrawSeries.h"
#include "run/FilterRun.h"
#include "util/MessageSink.h"

#include <benchmark/benchmark.h>

// The backtest of the heavy scheme (every group active, 100-row lists, shape rows reading the
// draws) over 10,000 past draws, against the naive loop of one full run per draw. The naive
// loop also counts the draws where the two disagree (counter "mismatches", must be 0).

namespace {

constexpr int kTested = 10000;

const QList<DrawRecord>& draws()
{
    static const QList<DrawRecord> series =
        HeavyScheme::drawSeries(kTested + DrawSeries::kContextDraws, 2024);
    return series;
}

struct Silence
{
    Silence()
    {
        MessageSink::setHandler([](const QString&, const QString&, MessageSink::Icon) {});
    }
    ~Silence() { MessageSink::setHandler({}); }
};

BacktestResult backtest(const QString& dataDir, int threads)
{
    const Backtest test(HeavyScheme::heavyModel(), dataDir);
    Backtest::Settings settings;
    settings.threads = threads;
    return test.run(draws(), settings);
}

void BM_Backtest(benchmark::State& state)
{
    const Silence silence;
    const HeavyScheme::DataFolder data;
    BacktestResult result;
    for (auto _ : state) {
        result = backtest(data.path(), int(state.range(0)));
        benchmark::DoNotOptimize(result.totals.hits);
    }
    state.counters["draws"] = double(result.totals.tested);
    state.counters["hits"] = result.totals.hits;
    state.counters["avgCount"] = result.totals.averageCount;
}
// Argument: threads (0: one per core).
BENCHMARK(BM_Backtest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NaiveFullRuns(benchmark::State& state)
{
    const Silence silence;
    const HeavyScheme::DataFolder data;
    const ConditionModel model = HeavyScheme::heavyModel();
    std::vector<int> counts(kTested);
    std::vector<char> hits(kTested);
    for (auto _ : state) {
        FilterRun run;
        for (int i = 0; i < kTested; ++i) {
            const qsizetype index = i + DrawSeries::kContextDraws;
            const RunOutcome outcome =
                run.run(model, RunContext::make(DrawSeries::historyBefore(draws(), index), model.P4L4,
                                                data.path(), {}));
            counts[std::size_t(i)] = outcome.count;
            const QString& number = draws()[index].jh;
            hits[std::size_t(i)] =
                char(outcome.result.contains(model.P4L4 ? number.left(4) : number.right(4)));
        }
    }
    // After the timed loop: the backtest must agree with every full run.
    const BacktestResult result = backtest(data.path(), 0);
    int mismatches = 0;
    for (int i = 0; i < kTested; ++i)
        mismatches += result.draws[i].count != counts[std::size_t(i)] ||
                      result.draws[i].hit != bool(hits[std::size_t(i)]);
    state.counters["draws"] = kTested;
    state.counters["mismatches"] = mismatches;
}
BENCHMARK(BM_NaiveFullRuns)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
