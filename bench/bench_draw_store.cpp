#include "HeavyScheme.h"
#include "draws/DrawStore.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The draw store at the size of about a year of draws (50,000 lines): what the feed's append
// of the ten newest draws costs (nine stored, one new), and loading the whole store.

namespace {

constexpr int kStored = 50000;

struct Store
{
    QTemporaryDir dir;
    QList<DrawRecord> draws = HeavyScheme::drawSeries(kStored + 5000, 99);
    DrawStore store{DrawStore::pathIn(dir.path())};

    Store() { store.append(draws.mid(0, kStored)); }
};

void BM_AppendTenNewest(benchmark::State& state)
{
    Store s;
    qsizetype newest = kStored;
    for (auto _ : state) {
        const DrawStore::AppendReport report = s.store.append(s.draws.mid(newest - 9, 10));
        if (report.added != 1)
            state.SkipWithError("the newest draw was not added");
        ++newest;
    }
}
BENCHMARK(BM_AppendTenNewest)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_LoadStore(benchmark::State& state)
{
    Store s;
    for (auto _ : state) {
        const DrawStore::LoadResult loaded = s.store.load();
        benchmark::DoNotOptimize(loaded.draws.size());
    }
}
BENCHMARK(BM_LoadStore)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
