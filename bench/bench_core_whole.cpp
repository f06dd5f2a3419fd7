/*
 * Measures the whole-number filters of NumClass_4, one benchmark per filter. Apart from the last,
 * the functions share a pattern: a Fixture supplies the library object and a full table, the input
 * texts are built before the loop, and each pass resets the slot, calls the filter and marks the
 * result as used. Filters that tick numbers get an emptied slot and those that strike them a
 * filled one, so every pass starts from the same state. BM_QuickTest uses no table and tests one
 * number per pass.
 */
#include "core/CandidateTable.h"
#include "core/NumClass_4.h"
#include "core/NumberAttributes.h"

#include <benchmark/benchmark.h>

// One call of each whole-number filter family on the full 10,000-row table. The target slot is
// reset inside the timed loop (a 157-word copy), which is far below the cost of a call.

namespace {

// The reset, the filter call and the read have to name the same slot; otherwise marks from earlier
// passes would remain.
constexpr int kSlot = 1;

// Each benchmark function makes its own, before its timed loop, so neither the table nor the
// shared attributes are built inside a measurement.
struct Fixture
{
    Fixture() { NumberAttributes::instance(); } // attributes are built once per program
    NumClass_4 library;
    CandidateTable table = CandidateTable::withAllNumbers();
};

// The first argument chooses between ten digits and two, the second between the flags -1 and 0.
void BM_SingleValueTick(benchmark::State& state)
{
    Fixture f;
    const QString list = state.range(0) ? QStringLiteral("0123456789") : QStringLiteral("05");
    const int flag = state.range(1) ? -1 : 0;
    for (auto _ : state) {
        f.table.clearSlot(kSlot);
        f.library.op_hwA(list, f.table, kSlot, flag);
        benchmark::DoNotOptimize(f.table.slot(kSlot).words());
    }
}
// The product gives four runs: each of the two lists with each of the two flags.
BENCHMARK(BM_SingleValueTick)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"allDigits", "kill"});

void BM_SumSpanTick(benchmark::State& state)
{
    Fixture f;
    const QString list = QStringLiteral("13579");
    for (auto _ : state) {
        f.table.clearSlot(kSlot);
        f.library.op_HKzc(list, f.table, kSlot, -1);
        benchmark::DoNotOptimize(f.table.slot(kSlot).words());
    }
}
BENCHMARK(BM_SumSpanTick);

void BM_SpacedSumTick(benchmark::State& state)
{
    Fixture f;
    // Starting with a space and adding one after each value puts a space on both sides of every
    // number. The values 0 to 36 cover every sum of four digits, as 4 * 9 = 36.
    QString list = QStringLiteral(" ");
    for (int v = 0; v <= 36; ++v)
        list += QString::number(v) + QLatin1Char(' ');
    for (auto _ : state) {
        f.table.clearSlot(kSlot);
        f.library.op_HeZhiA(list, f.table, kSlot, 0);
        benchmark::DoNotOptimize(f.table.slot(kSlot).words());
    }
}
BENCHMARK(BM_SpacedSumTick);

void BM_FrontThreeSumTick(benchmark::State& state)
{
    Fixture f;
    // Padded with spaces at both ends, like the list in BM_SpacedSumTick.
    const QString list = QStringLiteral(" 10 11 12 13 14 15 16 17 ");
    const QString p3 = QStringLiteral("p3");
    for (auto _ : state) {
        f.table.clearSlot(kSlot);
        f.library.op_hezhi_p3l3A(list, f.table, p3, kSlot, -1);
        benchmark::DoNotOptimize(f.table.slot(kSlot).words());
    }
}
BENCHMARK(BM_FrontThreeSumTick);

void BM_ACStrike(benchmark::State& state)
{
    Fixture f;
    const QString list = QStringLiteral("1256");
    for (auto _ : state) {
        f.table.fillAll(kSlot);
        f.library.op_AC(list, f.table, kSlot, 0);
        benchmark::DoNotOptimize(f.table.slot(kSlot).words());
    }
}
BENCHMARK(BM_ACStrike);

void BM_ClassSumStrike(benchmark::State& state)
{
    Fixture f;
    // The two forms differ in text and flag together: argument 1 passes unspaced digits with -1,
    // argument 0 spaced values with 0.
    const bool tailForm = state.range(0) != 0;
    const QString list =
        tailForm ? QStringLiteral("02468") : QStringLiteral("1 3 5 7 9 11 13 15 17 19 21 23 25");
    for (auto _ : state) {
        f.table.fillAll(kSlot);
        // The call gets a fresh copy in each pass, so a change it made to its argument could not
        // carry over. Copying a QString shares the data and costs little.
        QString zhibiao = list;
        f.library.op_JSHZ(zhibiao, f.table, kSlot, tailForm ? -1 : 0, 0);
        benchmark::DoNotOptimize(f.table.slot(kSlot).words());
    }
}
BENCHMARK(BM_ClassSumStrike)->Arg(0)->Arg(1)->ArgName("tailForm");

// Taking one digit from each list gives 5 * 5 * 10 * 5 = 1250 numbers.
void BM_FuShiStrike(benchmark::State& state)
{
    Fixture f;
    const QString q = QStringLiteral("13579");
    const QString b = QStringLiteral("02468");
    const QString s = QStringLiteral("0123456789");
    const QString g = QStringLiteral("56789");
    for (auto _ : state) {
        f.table.fillAll(kSlot);
        f.library.op_zhixuan_FuShi_SingleA(f.table, q, b, s, g, kSlot, -1);
        benchmark::DoNotOptimize(f.table.slot(kSlot).words());
    }
}
BENCHMARK(BM_FuShiStrike);

// range(0) patterns, drawn from a mix of fixed and draw-dependent letters.
void BM_ShapeStrike(benchmark::State& state)
{
    Fixture f;
    const QStringList pool{QStringLiteral("大大大大"), QStringLiteral("小奇偶质"), QStringLiteral("亲疏加减"),
                           QStringLiteral("邻孤传复"), QStringLiteral("012X"),     QStringLiteral("DZX合"),
                           QStringLiteral("热温冷中"), QStringLiteral("奇奇偶偶")};
    QStringList patterns;
    // The index wraps round, so more than eight patterns would repeat the pool. The registered
    // runs take the first one, the first four, or all eight once.
    for (int i = 0; i < state.range(0); ++i)
        patterns.append(pool.at(i % pool.size()));
    const QString xt = patterns.join(QLatin1Char(','));
    const QString pre = QStringLiteral("31790");
    // Each of the next three groups of texts divides the ten digits without overlap, for example
    // 317, 9 and 024568. Keep that when changing one of them.
    const QString fu = QStringLiteral("317"), ge = QStringLiteral("9"), zhong = QStringLiteral("024568");
    const QString re = QStringLiteral("13"), wen = QStringLiteral("79"), leng = QStringLiteral("024568");
    const QString lin = QStringLiteral("0268"), gu = QStringLiteral("45"), chuan = QStringLiteral("1379");
    for (auto _ : state) {
        f.table.fillAll(kSlot);
        f.library.op_SXTAA(xt, f.table, kSlot, -1, true, pre, fu, ge, zhong, re, wen, leng, lin, gu, chuan);
        benchmark::DoNotOptimize(f.table.slot(kSlot).words());
    }
}
BENCHMARK(BM_ShapeStrike)->Arg(1)->Arg(4)->Arg(8)->ArgName("patterns");

void BM_QuickTest(benchmark::State& state)
{
    NumClass_4 library;
    const QString x = QStringLiteral("059");
    int r = 0;
    for (auto _ : state) {
        // The number's text is made inside the loop, so its cost is part of the figure.
        benchmark::DoNotOptimize(library.op_TX_single(x, numberText(r), 0));
        // Moves to the next number and returns to 0 after the last, so the timing averages over
        // many numbers instead of one.
        r = (r + 1) % NumberSet::kSize;
    }
}
BENCHMARK(BM_QuickTest);

} // namespace

BENCHMARK_MAIN();
