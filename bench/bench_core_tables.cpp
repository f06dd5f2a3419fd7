// Speed of the library's one-time tables and of the set-text helpers on a full 10,000-number set.
#include "core/ContainmentTable.h"
#include "core/NumClass_4.h"
#include "core/NumberAttributes.h"

#include <QRandomGenerator>
#include <algorithm>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// All 10,000 numbers in a shuffled order, joined by sep.
QString shuffledSetText(const QString& sep)
{
    QStringList numbers;
    for (int r = 0; r < 10000; ++r)
        numbers.append(numberText(r));
    QRandomGenerator random(7);
    std::shuffle(numbers.begin(), numbers.end(), random);
    return numbers.join(sep);
}

void BM_BuildNumberAttributes(benchmark::State& state)
{
    for (auto _ : state) {
        NumberAttributes attributes;
        benchmark::DoNotOptimize(attributes.withValue(NumberAttributes::Sum, 18).words());
    }
}
BENCHMARK(BM_BuildNumberAttributes)->Unit(benchmark::kMillisecond);

void BM_BuildContainmentTable(benchmark::State& state)
{
    NumberAttributes::instance(); // the table reads the shared attributes; build them first
    for (auto _ : state) {
        ContainmentTable table;
        benchmark::DoNotOptimize(table.numbers(12).words());
    }
}
BENCHMARK(BM_BuildContainmentTable)->Unit(benchmark::kMillisecond);

void BM_Format_KongGe(benchmark::State& state)
{
    const NumClass_4 num;
    const QString text = shuffledSetText(u","_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(num.Format_KongGe(text, 4));
}
BENCHMARK(BM_Format_KongGe)->Unit(benchmark::kMicrosecond);

void BM_PX_ZhiXuanA(benchmark::State& state)
{
    NumClass_4 num;
    const QString text = shuffledSetText(u" "_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(num.PX_ZhiXuanA(text, 4));
}
BENCHMARK(BM_PX_ZhiXuanA)->Unit(benchmark::kMicrosecond);

void BM_Del_Duplicate(benchmark::State& state)
{
    const NumClass_4 num;
    // 10,000 numbers with every number twice: half of the pieces are repeats.
    const QString half = shuffledSetText(u" "_s).left(5000 * 5 - 1);
    const QString text = half + u' ' + half;
    for (auto _ : state)
        benchmark::DoNotOptimize(num.Del_Duplicate(text, u" "_s));
}
BENCHMARK(BM_Del_Duplicate)->Unit(benchmark::kMicrosecond);

void BM_Display_zhushu(benchmark::State& state)
{
    const NumClass_4 num;
    const QString text = shuffledSetText(u" "_s) + u' ';
    for (auto _ : state)
        benchmark::DoNotOptimize(num.Display_zhushu(text));
}
BENCHMARK(BM_Display_zhushu)->Unit(benchmark::kMicrosecond);

// Three loaded sets; the counts are restored outside the timing because the call resets them.
void BM_Dadi_RongCuoA(benchmark::State& state)
{
    const NumClass_4 num;
    NumClass_4::MembershipTable loaded = NumClass_4::makeMembershipTable();
    QRandomGenerator random(11);
    for (auto& row : loaded)
        row[1] = int(random.bounded(4));
    NumClass_4::MembershipTable table = loaded;
    const int n2 = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        table = loaded;
        state.ResumeTiming();
        benchmark::DoNotOptimize(num.Dadi_RongCuoA(0, n2, 3, table));
    }
}
BENCHMARK(BM_Dadi_RongCuoA)->ArgName("n2")->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
