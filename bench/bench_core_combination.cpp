/*
 * Measures the combination filters of NumClass_4, each with fixed input texts on a candidate table
 * of its own. A benchmark function hands runOperation() the starting state of the slot and a
 * lambda holding the library call; runOperation() prepares the tables, makes one untimed call and
 * then repeats the call in the timed loop. The table and slot number are passed into the lambda,
 * while the filter object and the longer texts are shared constants. The functions are registered
 * together at the end, so a new one also needs a line there to be run.
 */
#include "core/CandidateTable.h"
#include "core/ContainmentTable.h"
#include "core/NumClass_4.h"
#include "core/NumberAttributes.h"

#include <benchmark/benchmark.h>
#include <functional>

using namespace Qt::StringLiterals;

// One call of each combination filter on the full table (every number a candidate); the shared
// tables are built before timing starts.
namespace {

// Being at namespace scope, this object can be used in the lambdas without a capture, and building
// it is not part of a measurement.
const NumClass_4 filters;

// Tells runOperation() how to prepare the slot: Strike fills it first, Tick leaves it as the new
// table has it.
enum class Style
{
    Tick,
    Strike
};

// The call goes through std::function, which adds the same small cost to every benchmark here and
// keeps the loop in one place.
void runOperation(benchmark::State& state, Style style, const std::function<void(CandidateTable&, int)>& op)
{
    // The results are ignored on purpose: asking for the shared instances builds them now, so that
    // the first measured filter does not pay for it.
    NumberAttributes::instance();
    ContainmentTable::instance();
    CandidateTable table = CandidateTable::withAllNumbers();
    const int slot = 1;
    if (style == Style::Strike)
        table.fillAll(slot);
    op(table, slot); // builds the operation's own lookup tables once
    // Marking costs the same whatever the slot holds, so the slot is not reset between calls.
    for (auto _ : state) {
        op(table, slot);
        // These two lines make the slot's contents count as used, so the compiler cannot drop the
        // marking as work without effect.
        benchmark::DoNotOptimize(table.slot(slot).words());
        benchmark::ClobberMemory();
    }
}

// Three lines separated by line breaks, with none after the last.
const QString kThreeDecompositions = u"01234/56789\r\n02468/13579\r\n0369/124578"_s;
// Unlike the text above, this one ends with a line break, and its second line separates the four
// parts with * instead of /.
const QString kThreeBets = u"0123/4567/89/0123456789\r\n13579*02468*0123*456\r\n0/0/0/0\r\n"_s;

void BM_LiangMaX_kill(benchmark::State& s)
{
    runOperation(s, Style::Strike,
                 [](CandidateTable& t, int c) { filters.op_LiangMaX(t, u"12 33 47 59 06 88"_s, c, -1); });
}
// Uses commas where the kill case uses spaces, so the two cases also differ in separator and in
// the number of pairs, not just in the flag.
void BM_LiangMaX_keep(benchmark::State& s)
{
    runOperation(s, Style::Tick,
                 [](CandidateTable& t, int c) { filters.op_LiangMaX(t, u"12,33,47"_s, c, 0); });
}
void BM_SanMaA_kill(benchmark::State& s)
{
    runOperation(s, Style::Strike,
                 [](CandidateTable& t, int c) { filters.op_SanMaA(t, u"001 012 123 345 579 999"_s, c, -1); });
}
void BM_SanMaA_keep(benchmark::State& s)
{
    runOperation(s, Style::Tick, [](CandidateTable& t, int c) { filters.op_SanMaA(t, u"012 789"_s, c, 0); });
}
void BM_LMH(benchmark::State& s)
{
    runOperation(s, Style::Tick,
                 [](CandidateTable& t, int c) { filters.op_LMH(t, u"01234"_s, c, 0, u"123456789"_s, 0); });
}
// Differs from BM_LMH in the value list, which has commas here, and in the closing -1 in place of
// 0.
void BM_LMH_distinct(benchmark::State& s)
{
    runOperation(s, Style::Tick,
                 [](CandidateTable& t, int c) { filters.op_LMH(t, u"01234"_s, c, 0, u"2,3"_s, -1); });
}
void BM_LMC(benchmark::State& s)
{
    runOperation(s, Style::Tick, [](CandidateTable& t, int c) {
        filters.op_LMC(t, u"0123456789"_s, c, 0, u"123456789"_s, 0);
    });
}
void BM_LMHC(benchmark::State& s)
{
    runOperation(s, Style::Tick, [](CandidateTable& t, int c) {
        filters.op_LMHC(t, u"0123456789"_s, c, 0, u"123456789"_s, 0);
    });
}
void BM_SMH(benchmark::State& s)
{
    runOperation(s, Style::Tick,
                 [](CandidateTable& t, int c) { filters.op_SMH(t, u"13579"_s, c, 0, u"23"_s, 0); });
}
void BM_SMC(benchmark::State& s)
{
    runOperation(s, Style::Tick,
                 [](CandidateTable& t, int c) { filters.op_SMC(t, u"024"_s, c, 0, u"12"_s, 0); });
}
// Same digits and values as BM_LMHC, but with -1 as the last argument, so the two timings differ
// in more than the method called.
void BM_SMHC(benchmark::State& s)
{
    runOperation(s, Style::Tick, [](CandidateTable& t, int c) {
        filters.op_SMHC(t, u"0123456789"_s, c, 0, u"123456789"_s, -1);
    });
}
void BM_DanMaA_positions(benchmark::State& s)
{
    runOperation(s, Style::Strike,
                 [](CandidateTable& t, int c) { filters.op_DanMaA(t, u"1357"_s, u"12"_s, c, 0); });
}
// All ten digits and nine values make this a wider input than the four digits and two values of
// BM_DanMaA_positions.
void BM_DanMaA_distinct(benchmark::State& s)
{
    runOperation(s, Style::Strike, [](CandidateTable& t, int c) {
        filters.op_DanMaA(t, u"0123456789"_s, u"123456789"_s, c, -1);
    });
}
void BM_DuanZu(benchmark::State& s)
{
    runOperation(s, Style::Strike, [](CandidateTable& t, int c) {
        filters.op_DuanZu(u"012/345/678/9"_s, QString(), 0, t, c, u"12"_s);
    });
}
void BM_FenJieShi_3lines(benchmark::State& s)
{
    runOperation(s, Style::Strike,
                 [](CandidateTable& t, int c) { filters.op_FenJieShi(kThreeDecompositions, t, c, 0); });
}
// The text equals the first line of kThreeDecompositions, so the three-line timing can be set
// against that of a single line.
void BM_FenJieShi_single(benchmark::State& s)
{
    runOperation(s, Style::Strike,
                 [](CandidateTable& t, int c) { filters.op_FenJieShi_single(u"01234/56789"_s, t, c, 0); });
}
// Both directions of op_LJA start from a full slot, whereas for op_LiangMaX and op_SanMaA the flag
// 0 goes with Tick.
void BM_LJA_3lines_keep(benchmark::State& s)
{
    runOperation(s, Style::Strike, [](CandidateTable& t, int c) { filters.op_LJA(kThreeBets, t, c, 0); });
}
void BM_LJA_3lines_kill(benchmark::State& s)
{
    runOperation(s, Style::Strike, [](CandidateTable& t, int c) { filters.op_LJA(kThreeBets, t, c, -1); });
}
// Takes the first line of kThreeBets alone, for comparison with the three-line cases.
void BM_LJA_single(benchmark::State& s)
{
    runOperation(s, Style::Strike, [](CandidateTable& t, int c) {
        filters.op_LJA_single(u"0123/4567/89/0123456789"_s, t, c, 0);
    });
}

} // namespace

// No iteration count is given, so the library repeats each loop until its timing is steady enough.
BENCHMARK(BM_LiangMaX_kill);
BENCHMARK(BM_LiangMaX_keep);
BENCHMARK(BM_SanMaA_kill);
BENCHMARK(BM_SanMaA_keep);
BENCHMARK(BM_LMH);
BENCHMARK(BM_LMH_distinct);
BENCHMARK(BM_LMC);
BENCHMARK(BM_LMHC);
BENCHMARK(BM_SMH);
BENCHMARK(BM_SMC);
BENCHMARK(BM_SMHC);
BENCHMARK(BM_DanMaA_positions);
BENCHMARK(BM_DanMaA_distinct);
BENCHMARK(BM_DuanZu);
BENCHMARK(BM_FenJieShi_3lines);
BENCHMARK(BM_FenJieShi_single);
BENCHMARK(BM_LJA_3lines_keep);
BENCHMARK(BM_LJA_3lines_kill);
BENCHMARK(BM_LJA_single);

BENCHMARK_MAIN();
