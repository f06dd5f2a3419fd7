// Speed of the positional filters: one call on the full 10,000-row table, as the filter run makes it.
#include "core/NumClass_4.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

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

// Tick groups mark their slot and so start from an empty one; strike groups empty theirs and
// start from a full one.
enum class Start
{
    Empty,
    Full,
};

// One benchmark: its name, how its target slot starts, which table holds that slot and the
// library call with its inputs (built once, outside the timing).
struct Case
{
    const char* name;
    Start start;
    CandidateTable Tables::*target;
    std::function<void(const NumClass_4&, Tables&)> call;
};

void run(benchmark::State& state, const Case& c)
{
    Tables t;
    const NumClass_4 lib;
    CandidateTable& target = t.*c.target;
    c.call(lib, t); // builds the shared attribute tables outside the timing
    for (auto _ : state) {
        if (c.start == Start::Empty)
            target.clearSlot(kTarget);
        else
            target.fillAll(kTarget);
        c.call(lib, t);
        benchmark::DoNotOptimize(target.slot(kTarget).words());
    }
}

// Short names for the calls' parameters, so that each case stays a short row.
using Lib = const NumClass_4&;
using Tabs = Tables&;

const std::vector<Case>& cases()
{
    static const std::vector<Case> all{
        {"BM_op_dingweiA", Start::Empty, &Tables::haoma,
         [x = u"1357"_s](Lib lib, Tabs t) { lib.op_dingweiA(x, 3, t.haoma, kTarget, kKill); }},
        {"BM_op_DWRC", Start::Full, &Tables::side,
         [zhibiao = u"01/2468/789/5"_s, rongcuo = u"1-2"_s](Lib lib, Tabs t) {
             lib.op_DWRC(zhibiao, rongcuo, kKill, t.side, kTarget);
         }},
        {"BM_op_DWYM", Start::Empty, &Tables::side,
         [str = u"258"_s, position = u"百十个有码"_s](Lib lib, Tabs t) {
             lib.op_DWYM(str, t.haoma, t.side, position, kTarget);
         }},
        {"BM_op_dwxt_81patterns", Start::Full, &Tables::haoma,
         [patterns = allShapePatterns(), previous = u"3829"_s](Lib lib, Tabs t) {
             lib.op_dwxt(patterns, kKill, t.haoma, kTarget, previous);
         }},
        {"BM_op_dw_3mA_1000codes", Start::Full, &Tables::side,
         [codes = tripleCodeList(1000), position = u"1,3,4"_s](Lib lib, Tabs t) {
             lib.op_dw_3mA(codes, t.haoma, t.side, position, kTarget, kKeep);
         }},
        {"BM_op_dw_3m_100codes", Start::Full, &Tables::haoma,
         [codes = tripleCodeList(100), position = u"2,3,4"_s](Lib lib, Tabs t) {
             lib.op_dw_3m(codes, t.haoma, position, kTarget, kKill);
         }},
        {"BM_op_dingweiLMA", Start::Full, &Tables::side,
         [codes = u"01 12 23 34 45 56 67 78 89 90 13 57 "_s, position = u"个-百"_s](Lib lib, Tabs t) {
             lib.op_dingweiLMA(position, codes, t.haoma, t.side, kTarget, kKeep);
         }},
        {"BM_op_dingweiLMA_X", Start::Full, &Tables::haoma,
         [codes = u"34 "_s, position = u"十-个"_s](Lib lib, Tabs t) {
             lib.op_dingweiLMA_X(position, codes, t.haoma, kTarget, kKill);
         }},
        {"BM_op_dingweiLMHW_sum", Start::Full, &Tables::side,
         [sums = u" 3 7 11 15 18 "_s, position = u"千个"_s, mode = u"和值"_s](Lib lib, Tabs t) {
             lib.op_dingweiLMHW(sums, t.haoma, t.side, position, kTarget, kKeep, mode);
         }},
        {"BM_op_dingweiLMHW_X_tail", Start::Full, &Tables::haoma,
         [tails = u"0369"_s, position = u"百十"_s, mode = u"合值"_s](Lib lib, Tabs t) {
             lib.op_dingweiLMHW_X(tails, t.haoma, position, kTarget, kKill, mode);
         }},
        {"BM_op_dingweiLMC", Start::Full, &Tables::side,
         [values = u"1357"_s, position = u"千百"_s, ape = u"绝对差"_s](Lib lib, Tabs t) {
             lib.op_dingweiLMC(values, t.haoma, t.side, position, kTarget, kKill, ape);
         }},
        {"BM_op_dingweiLMC_X", Start::Full, &Tables::haoma,
         [values = u"2468"_s, position = u"十个"_s, ape = u"进位差"_s](Lib lib, Tabs t) {
             lib.op_dingweiLMC_X(values, t.haoma, position, kTarget, kKeep, ape);
         }},
        {"BM_op_dingweiGXA_digits", Start::Empty, &Tables::haoma,
         [p1 = u"千位"_s, p2 = u"个位"_s, gx = u"大于等于"_s](Lib lib, Tabs t) {
             lib.op_dingweiGXA(p1, p2, gx, t.haoma, kTarget);
         }},
        {"BM_op_dingweiGXA_combinations", Start::Empty, &Tables::haoma,
         [p1 = u"百十个组合"_s, p2 = u"千百十组合"_s, gx = u"大于"_s](Lib lib, Tabs t) {
             lib.op_dingweiGXA(p1, p2, gx, t.haoma, kTarget);
         }},
    };
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    for (const Case& c : cases())
        benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& state) { run(state, c); });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
