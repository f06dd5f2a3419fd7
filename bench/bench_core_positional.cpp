// Speed of the positional filters: one call on the full 10,000-row table, as the filter run makes it.
#include "NumClass_4.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kKill = -1;
constexpr int kKeep = 0;
constexpr int kTarget = 5;

// A full candidate table and a side table of the same rows; the target slot is reset before
// every call (tick slots start empty, strike slots full), which costs a few hundred word copies.
struct Tables
{
    CandidateTable haoma = CandidateTable::withAllNumbers();
    CandidateTable side = CandidateTable::withAllNumbers(101);
};

// Up to 1,000 spaced three-digit codes, as a pasted list would hold them.
QString tripleCodeList(int count)
{
    QString list;
    for (int i = 0; i < count; ++i)
        list += QStringLiteral("%1 ").arg((i * 7) % 1000, 3, 10, QLatin1Char('0'));
    return list;
}

// The 81 shape patterns of the positional shape list, all checked.
QString allShapePatterns()
{
    const QString symbols = u"/|\\"_s;
    QStringList patterns;
    for (QChar a : symbols)
        for (QChar b : symbols)
            for (QChar c : symbols)
                for (QChar d : symbols)
                    patterns.append(QString(a) + b + c + d);
    return patterns.join(u';');
}

template <typename Call> void runTick(benchmark::State& state, CandidateTable& target, Call call)
{
    call(); // builds the shared attribute tables outside the timing
    for (auto _ : state) {
        target.clearSlot(kTarget);
        call();
        benchmark::DoNotOptimize(target.slot(kTarget).words());
    }
}

template <typename Call> void runStrike(benchmark::State& state, CandidateTable& target, Call call)
{
    call();
    for (auto _ : state) {
        target.fillAll(kTarget);
        call();
        benchmark::DoNotOptimize(target.slot(kTarget).words());
    }
}

} // namespace

static void BM_op_dingweiA(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString x = u"1357"_s;
    runTick(state, t.haoma, [&] { lib.op_dingweiA(x, 3, t.haoma, kTarget, kKill); });
}
BENCHMARK(BM_op_dingweiA);

static void BM_op_DWRC(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString zhibiao = u"01/2468/789/5"_s;
    const QString rongcuo = u"1-2"_s;
    runStrike(state, t.side, [&] { lib.op_DWRC(zhibiao, rongcuo, kKill, t.side, kTarget); });
}
BENCHMARK(BM_op_DWRC);

static void BM_op_DWYM(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString str = u"258"_s;
    const QString position = u"百十个有码"_s;
    runTick(state, t.side, [&] { lib.op_DWYM(str, t.haoma, t.side, position, kTarget); });
}
BENCHMARK(BM_op_DWYM);

static void BM_op_dwxt_81patterns(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString patterns = allShapePatterns();
    const QString previous = u"3829"_s;
    runStrike(state, t.haoma, [&] { lib.op_dwxt(patterns, kKill, t.haoma, kTarget, previous); });
}
BENCHMARK(BM_op_dwxt_81patterns);

static void BM_op_dw_3mA_1000codes(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString codes = tripleCodeList(1000);
    const QString position = u"1,3,4"_s;
    runStrike(state, t.side, [&] { lib.op_dw_3mA(codes, t.haoma, t.side, position, kTarget, kKeep); });
}
BENCHMARK(BM_op_dw_3mA_1000codes);

static void BM_op_dw_3m_100codes(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString codes = tripleCodeList(100);
    const QString position = u"2,3,4"_s;
    runStrike(state, t.haoma, [&] { lib.op_dw_3m(codes, t.haoma, position, kTarget, kKill); });
}
BENCHMARK(BM_op_dw_3m_100codes);

static void BM_op_dingweiLMA(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString codes = u"01 12 23 34 45 56 67 78 89 90 13 57 "_s;
    const QString position = u"个-百"_s;
    runStrike(state, t.side, [&] { lib.op_dingweiLMA(position, codes, t.haoma, t.side, kTarget, kKeep); });
}
BENCHMARK(BM_op_dingweiLMA);

static void BM_op_dingweiLMA_X(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString codes = u"34 "_s;
    const QString position = u"十-个"_s;
    runStrike(state, t.haoma, [&] { lib.op_dingweiLMA_X(position, codes, t.haoma, kTarget, kKill); });
}
BENCHMARK(BM_op_dingweiLMA_X);

static void BM_op_dingweiLMHW_sum(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString sums = u" 3 7 11 15 18 "_s;
    const QString position = u"千个"_s;
    const QString mode = u"和值"_s;
    runStrike(state, t.side,
              [&] { lib.op_dingweiLMHW(sums, t.haoma, t.side, position, kTarget, kKeep, mode); });
}
BENCHMARK(BM_op_dingweiLMHW_sum);

static void BM_op_dingweiLMHW_X_tail(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString tails = u"0369"_s;
    const QString position = u"百十"_s;
    const QString mode = u"合值"_s;
    runStrike(state, t.haoma, [&] { lib.op_dingweiLMHW_X(tails, t.haoma, position, kTarget, kKill, mode); });
}
BENCHMARK(BM_op_dingweiLMHW_X_tail);

static void BM_op_dingweiLMC(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString values = u"1357"_s;
    const QString position = u"千百"_s;
    const QString ape = u"绝对差"_s;
    runStrike(state, t.side,
              [&] { lib.op_dingweiLMC(values, t.haoma, t.side, position, kTarget, kKill, ape); });
}
BENCHMARK(BM_op_dingweiLMC);

static void BM_op_dingweiLMC_X(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString values = u"2468"_s;
    const QString position = u"十个"_s;
    const QString ape = u"进位差"_s;
    runStrike(state, t.haoma, [&] { lib.op_dingweiLMC_X(values, t.haoma, position, kTarget, kKeep, ape); });
}
BENCHMARK(BM_op_dingweiLMC_X);

static void BM_op_dingweiGXA_digits(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString p1 = u"千位"_s;
    const QString p2 = u"个位"_s;
    const QString gx = u"大于等于"_s;
    runTick(state, t.haoma, [&] { lib.op_dingweiGXA(p1, p2, gx, t.haoma, kTarget); });
}
BENCHMARK(BM_op_dingweiGXA_digits);

static void BM_op_dingweiGXA_combinations(benchmark::State& state)
{
    Tables t;
    const NumClass_4 lib;
    const QString p1 = u"百十个组合"_s;
    const QString p2 = u"千百十组合"_s;
    const QString gx = u"大于"_s;
    runTick(state, t.haoma, [&] { lib.op_dingweiGXA(p1, p2, gx, t.haoma, kTarget); });
}
BENCHMARK(BM_op_dingweiGXA_combinations);

BENCHMARK_MAIN();
