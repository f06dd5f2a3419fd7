// Set work on the result and the base-set page: each operation is one pass over 0000-9999.
#include "setwork/BaseSetGroup.h"
#include "setwork/BaseSetWork.h"
#include "setwork/ResultBlocks.h"
#include "setwork/SetText.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {
// The text is written once, on the first call, and every later call returns the same string. The
// reference stays valid until the process ends.
const QString& fullResult()
{
    static const QString text = SetText::write(NumberSet::all());
    return text;
}

// bounded(100) yields 0 to 99, so percent 60 accepts 0 to 59 and keeps about 6,000 of the 10,000
// numbers. The generator is passed by reference, so successive calls carry on its sequence and
// give different sets.
NumberSet randomSet(QRandomGenerator& random, int percent)
{
    return NumberSet::fromPredicate([&](int) { return int(random.bounded(100)) < percent; });
}
} // namespace

static void BM_ComplementFullResult(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SetText::complement(fullResult()));
}
BENCHMARK(BM_ComplementFullResult)->Unit(benchmark::kMillisecond);

static void BM_CopyAllAndBlocksOfFullResult(benchmark::State& state)
{
    const QString promotion = QStringLiteral("推广信息");
    for (auto _ : state) {
        const QString all = fullResult() + QStringLiteral("\r\n") + promotion;
        const ResultBlocks::Block first = ResultBlocks::first(fullResult(), 7000);
        // The second block is cut from the count the first one reports, not from the 7000 asked
        // for, so the first must be made before it.
        const auto second = ResultBlocks::second(fullResult(), first.count);
        benchmark::DoNotOptimize(all);
        benchmark::DoNotOptimize(second);
    }
}
BENCHMARK(BM_CopyAllAndBlocksOfFullResult)->Unit(benchmark::kMillisecond);

static void BM_GroupIntersection100Sets(benchmark::State& state)
{
    // The fixed seed gives the same sets in every run, which keeps timings comparable.
    QRandomGenerator random(7);
    BaseSetGroup group;
    for (int k = 0; k < BaseSetGroup::kMaxSets; ++k) {
        const NumberSet set = randomSet(random, 60);
        group.add(SetText::write(set), set.count(), set);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(SetText::write(*group.intersection(0, 30)));
}
BENCHMARK(BM_GroupIntersection100Sets)->Unit(benchmark::kMillisecond);

static void BM_StoreSetInGroup(benchmark::State& state)
{
    BaseSetWork work;
    for (auto _ : state) {
        // The count passed must match the text: 0000 to 9999 is 10,000 numbers.
        work.store(0, fullResult(), 10000);
        // A full group is emptied with the clock stopped, so the next store finds room and the
        // clearing is not measured.
        if (work.group(0).size() == BaseSetGroup::kMaxSets) {
            state.PauseTiming();
            work.group(0).clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StoreSetInGroup)->Unit(benchmark::kMillisecond);

static void BM_FormatFullResult(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(BaseSetWork::format(fullResult()));
}
BENCHMARK(BM_FormatFullResult)->Unit(benchmark::kMillisecond);

static void BM_ReadTenMegabytePaste(benchmark::State& state)
{
    // 10 MB of numbers, words and control bytes, as a careless paste brings them.
    QString text;
    text.reserve(10 * 1024 * 1024);
    // Whole lines of 21 characters are added until the bound is reached: 499,322 lines, or
    // 10,485,762 characters, two past it. The size counts UTF-16 units, so the text takes about
    // twice that in bytes.
    while (text.size() < 10 * 1024 * 1024)
        text += QStringLiteral("1234 5678 abc\x01 9012\r\n");
    for (auto _ : state)
        benchmark::DoNotOptimize(SetText::read(text));
}
BENCHMARK(BM_ReadTenMegabytePaste)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
