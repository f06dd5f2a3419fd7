/*
 * Sets the per-number diagnosis and the check-up against figures worked out the long way.
 * context() gives a run its surroundings and draws() the past draws, both taken from HeavyScheme.
 * BM_Checkup times the check-up through checkup(); BM_NaiveCheckup gets the same figures from
 * changed copies of the model, made by without() or by setting the upper bound, and then compares
 * them row by row with a fresh report. The figures are only comparable because both ways use the
 * same model, context and draws.
 */
#include "HeavyScheme.h"
#include "backtest/Backtest.h"
#include "diagnosis/SchemeCheckup.h"
#include "diagnosis/SchemeDiagnosis.h"
#include "draws/DrawSeries.h"
#include "run/FilterRun.h"
#include "util/MessageSink.h"

#include <benchmark/benchmark.h>

// The diagnosis of the heavy scheme (every group active, 100-row lists, shape rows reading the
// draws): building the per-number tables after a run, a trace, and the check-up over 1,000
// past draws beside the naive way, one full run and one backtest per switched-off group and per
// overall upper bound. The naive way also counts the figures where the two disagree (counter
// "mismatches", must be 0).

namespace {

// draws() asks for kContextDraws more than this, since a tested draw needs earlier ones as its
// history.
constexpr int kTested = 1000;

const QList<PastDraw>& draws()
{
    // Made on the first call and then shared, so all benchmarks here work on the same draws.
    static const QList<PastDraw> series =
        DrawSeries::compact(HeavyScheme::drawSeries(kTested + DrawSeries::kContextDraws, 2025));
    return series;
}

// Turns messages off for as long as it lives. The destructor sets an empty handler and does not
// bring back the one before, so nested objects would end the silence when the inner one goes.
struct Silence
{
    Silence()
    {
        MessageSink::setHandler([](const QString&, const QString&, MessageSink::Icon) {});
    }
    ~Silence() { MessageSink::setHandler({}); }
};

// The P4L4 setting comes from the model, so a changed model needs a context of its own. The draws
// used here are those of someDraws(), not the series from draws() that the backtests run over.
RunContext context(const ConditionModel& model, const QString& dataDir)
{
    return RunContext::make(HeavyScheme::someDraws(), model.P4L4, dataDir, QString());
}

// The heavy scheme with one group's inputs emptied.
ConditionModel without(ConditionModel m, GroupId id)
{
    // The model was passed by value, so the caller's scheme keeps its inputs. The switch has no
    // default, which lets a compiler warn when a new group lacks a case; such a group would come
    // back unchanged and its naive figures would be those of the full scheme.
    switch (id) {
    case GroupId::Dingwei1:
        m.cbq.clear();
        break;
    case GroupId::Dingwei2:
        m.cbb.clear();
        break;
    case GroupId::Dingwei3:
        m.cbs.clear();
        break;
    case GroupId::Dingwei4:
        m.cbg.clear();
        break;
    case GroupId::Hewei:
        m.cbhw.clear();
        break;
    case GroupId::Kuadu:
        m.cbkd.clear();
        break;
    case GroupId::Danma:
        m.cbd.clear();
        break;
    case GroupId::Danzu:
        m.lvdm.clear();
        break;
    case GroupId::SixingHezhi:
        // The three sum groups have a flag as well as a text, under the same index, and both are
        // reset here.
        m.cb_hezhiFanWei[0] = false;
        m.fe_hz[0].clear();
        break;
    case GroupId::QiansanHezhi:
        m.cb_hezhiFanWei[1] = false;
        m.fe_hz[1].clear();
        break;
    case GroupId::HousanHezhi:
        m.cb_hezhiFanWei[2] = false;
        m.fe_hz[2].clear();
        break;
    case GroupId::DingweiLiangmaHezhi:
        m.lv_dwlmhw.clear();
        break;
    case GroupId::DingweiLiangmaChazhi:
        m.lv_dwlmc.clear();
        break;
    case GroupId::ZhixuanLajiFushi:
        m.fe_ljfs.clear();
        break;
    case GroupId::Fenjieshi:
        m.fe_fenjieshi.clear();
        break;
    case GroupId::ShaLiangma:
        m.fe_sha2ma.clear();
        break;
    case GroupId::DingLiangma:
        m.fe_ding2ma.clear();
        break;
    case GroupId::ShaDingweiLiangma:
        m.lv_dw2m_s.clear();
        break;
    case GroupId::ShangqiLiangma:
        m.fe_dz[0].clear();
        break;
    case GroupId::DingDingweiLiangma:
        m.lv_dw2m_d.clear();
        break;
    case GroupId::ShaSanma:
        m.fe_sha3ma.clear();
        break;
    case GroupId::DingSanma:
        m.fe_ding3ma.clear();
        break;
    case GroupId::DingDingweiSanma:
        m.lv_d_dwsanma.clear();
        break;
    case GroupId::ShaDingweiSanma:
        m.lv_s_dwsanma.clear();
        break;
    case GroupId::Zuidazhi:
        m.cb_zdz.clear();
        break;
    case GroupId::Zuixiaozhi:
        m.cb_zxz.clear();
        break;
    case GroupId::Zhengweijihe:
        m.cb_zwjw.clear();
        break;
    case GroupId::Fanweijihe:
        m.cb_fwjw.clear();
        break;
    case GroupId::HekuaHewei:
        m.cb_hkhw.clear();
        break;
    case GroupId::HekuaChazhi:
        m.cb_hkc.clear();
        break;
    case GroupId::HekuaZonghe:
        m.cb_hkzh.clear();
        break;
    case GroupId::HekuaZongcha:
        m.cb_hkzc.clear();
        break;
    case GroupId::DingweiGuanxi:
        m.lvdwgx.clear();
        break;
    case GroupId::Xingtai:
        m.lv.clear();
        break;
    case GroupId::TeshuXingtai:
        m.TV.clear();
        break;
    case GroupId::DingweiYouma:
        m.lv_ym.clear();
        break;
    case GroupId::Hecha:
        m.lv_hecha.clear();
        break;
    case GroupId::AcGeshu:
        m.cb_ac.clear();
        break;
    case GroupId::DingweiRongcuo:
        m.lv_dwrc.clear();
        break;
    case GroupId::Duanzu:
        m.lv_duanzu.clear();
        break;
    case GroupId::ShaHaoma:
        m.fe_shazhixuan.clear();
        break;
    case GroupId::DingHaoma:
        m.fe_dingzhixuan.clear();
        break;
    case GroupId::LishiHaoma:
        m.zhixuan_lishi.clear();
        break;
    case GroupId::Junzhi:
        m.cbjz.clear();
        break;
    case GroupId::DingweiXingtai:
        m.lv_dwxt.clear();
        break;
    case GroupId::JishuHezhi:
        // The six class-sum groups share one array, with indexes 0 to 5 in the order of these
        // cases. A wrong index would switch off a neighbouring group.
        m.fe_jshz[0].clear();
        break;
    case GroupId::OushuHezhi:
        m.fe_jshz[1].clear();
        break;
    case GroupId::ZhishuHezhi:
        m.fe_jshz[2].clear();
        break;
    case GroupId::HeshuHezhi:
        m.fe_jshz[3].clear();
        break;
    case GroupId::DashuHezhi:
        m.fe_jshz[4].clear();
        break;
    case GroupId::XiaoshuHezhi:
        m.fe_jshz[5].clear();
        break;
    // Not a group but the end mark of the enumeration, listed so that the switch is complete.
    case GroupId::Count:
        break;
    }
    return m;
}

void BM_DiagnosisAfterRun(benchmark::State& state)
{
    const Silence silence;
    const HeavyScheme::DataFolder data;
    const ConditionModel model = HeavyScheme::heavyModel();
    int count = 0;
    for (auto _ : state) {
        // The context is built in the same statement, so its cost is part of the time shown.
        const SchemeDiagnosis diagnosis(model, context(model, data.path()));
        count = diagnosis.count();
        benchmark::DoNotOptimize(count);
    }
    state.counters["count"] = count;
}
BENCHMARK(BM_DiagnosisAfterRun)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Trace(benchmark::State& state)
{
    const Silence silence;
    const HeavyScheme::DataFolder data;
    const ConditionModel model = HeavyScheme::heavyModel();
    // Built before the loop, so the timing covers the traces alone.
    const SchemeDiagnosis diagnosis(model, context(model, data.path()));
    int number = 0;
    qsizetype reasons = 0;
    for (auto _ : state) {
        const NumberTrace trace = diagnosis.trace(number);
        reasons += trace.reasons.size();
        // 7919 has no factor in common with 10,000, so the steps 0, 7919, 5838, 3757 and so on
        // reach every number once before any repeats. This spreads the traces over numbers with
        // few and many reasons.
        number = (number + 7919) % NumberSet::kSize;
    }
    // The library divides the total by the number of passes, which turns it into an average per
    // trace.
    state.counters["reasonsPerTrace"] =
        benchmark::Counter(double(reasons), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Trace)->Unit(benchmark::kMicrosecond);

// Used by BM_Checkup for timing and by BM_NaiveCheckup for comparison, so both see the same
// set-up. Model and context are made anew in each call and count towards the time.
CheckupReport checkup(const QString& dataDir, int threads)
{
    const ConditionModel model = HeavyScheme::heavyModel();
    SchemeCheckup::Settings settings;
    settings.threads = threads;
    return SchemeCheckup::run(model, context(model, dataDir), draws(), settings);
}

void BM_Checkup(benchmark::State& state)
{
    const Silence silence;
    const HeavyScheme::DataFolder data;
    CheckupReport report;
    for (auto _ : state) {
        report = checkup(data.path(), int(state.range(0)));
        benchmark::DoNotOptimize(report.totals.hits);
    }
    // Read after the loop, from the report of the last pass.
    state.counters["draws"] = report.totals.tested;
    state.counters["groups"] = double(report.groups.size());
    state.counters["uppers"] = double(report.tolerance.size());
}
// Argument: threads (0: one per core).
BENCHMARK(BM_Checkup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// For scale: the plain backtest of the same scheme over the same draws.
void BM_Backtest(benchmark::State& state)
{
    const Silence silence;
    const HeavyScheme::DataFolder data;
    BacktestResult result;
    for (auto _ : state) {
        // Empty braces pass the default settings, as in the backtests of BM_NaiveCheckup.
        result = Backtest(HeavyScheme::heavyModel(), data.path()).run(draws(), {});
        benchmark::DoNotOptimize(result.totals.hits);
    }
    state.counters["draws"] = result.totals.tested;
}
BENCHMARK(BM_Backtest)->Unit(benchmark::kMillisecond)->Iterations(3);

// One full run and one backtest per switched-off group and per upper bound.
void BM_NaiveCheckup(benchmark::State& state)
{
    const Silence silence;
    const HeavyScheme::DataFolder data;
    const ConditionModel model = HeavyScheme::heavyModel();
    // Gets the three figures for one changed model: the count from a full run, hits and profit
    // from a backtest. A new FilterRun each time keeps one model's run from carrying anything into
    // the next.
    const auto figures = [&](const ConditionModel& changed) {
        FilterRun run;
        const int count = run.run(changed, context(changed, data.path())).count;
        const BacktestResult result = Backtest(changed, data.path()).run(draws(), {});
        return std::tuple{count, result.totals.hits, result.totals.profit};
    };
    // The rule holds the counted groups as bits, so the number of set bits is the highest upper
    // bound worth trying. Three counted groups would mean the bounds 0, 1, 2 and 3, four models in
    // all.
    const int counted = std::popcount(SchemeDiagnosis(model, context(model, data.path())).rule().counted);
    std::vector<std::tuple<int, int, double>> off, upper;
    for (auto _ : state) {
        // Later the position in off is read as the group id and the position in upper as the
        // bound. Without clearing, a second pass would append to the first and leave old figures
        // at those positions.
        off.clear();
        upper.clear();
        for (int id = 0; id < kGroupCount; ++id)
            off.push_back(figures(without(model, GroupId(id))));
        for (int k = 0; k <= counted; ++k) {
            ConditionModel changed = model;
            // The bound is stored as text, in the second element of fe_zRc; the rest of the copy
            // stays as in the full scheme.
            changed.fe_zRc[1] = QString::number(k);
            upper.push_back(figures(changed));
        }
    }
    // After the timed loop: every figure of the check-up must equal its full run and backtest.
    const CheckupReport report = checkup(data.path(), 0);
    int mismatches = 0;
    for (const CheckupGroupRow& row : report.groups) {
        // A report row names its group by code, so the table turns the code into the id under
        // which the naive figures were stored.
        const auto& [count, hits, profit] = off[std::size_t(GroupTable::find(row.code)->id)];
        // A row adds at most 1, even if several of its figures differ. Profit is compared without
        // any allowance for rounding, so both ways have to arrive at exactly the same double.
        mismatches += row.countOff != count || row.hitsOff != hits || row.profitOff != profit;
    }
    for (const CheckupToleranceRow& row : report.tolerance) {
        // The bound itself is the index here, which relies on the loop above having started at 0
        // and left no gap.
        const auto& [count, hits, profit] = upper[std::size_t(row.upper)];
        mismatches += row.count != count || row.hits != hits || row.profit != profit;
    }
    state.counters["draws"] = kTested;
    state.counters["groups"] = double(report.groups.size());
    state.counters["mismatches"] = mismatches;
}
// One pass is enough, as it already makes a full run and a backtest for every group and every
// bound.
BENCHMARK(BM_NaiveCheckup)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
