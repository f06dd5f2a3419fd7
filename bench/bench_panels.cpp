// Speed of the advanced pair window's "计算" and of the batch entry forms.
#include "panelrules/BatchLines.h"
#include "panelrules/GroupHits.h"
#include "panels/SplitGroupBatch.h"
#include "setwork/SetText.h"
#include "widgets/ConditionList.h"

#include <QApplication>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Builds the row results by calling the rule itself, so the combine step gets realistic sets. The
// rows differ by index: i = 9 gives the entry "9 10 19 01 23 45 67 89 " and passes false as the
// last argument, while even rows pass true.
QList<NumberSet> nineteenRows(const GroupHits& rules)
{
    QList<NumberSet> rows;
    for (int i = 0; i < 19; ++i) {
        const QString entry = QStringLiteral("%1 %2 %3 ").arg(i % 10).arg(i % 10 + 1).arg(10 + i);
        rows << rules.rowResult(NumberSet::all(), entry + QStringLiteral("01 23 45 67 89 "),
                                QStringLiteral("0,1,2,"), i % 2 == 0);
    }
    return rows;
}

// "计算" with 19 rows: every number tested against every row result, then written as text.
void BM_PairCalculate19Rows(benchmark::State& state)
{
    const GroupHits rules(2);
    // The rows are worked out before the loop, so the time covers only the combining and the
    // writing of the text.
    const QList<NumberSet> rows = nineteenRows(rules);
    for (auto _ : state) {
        const NumberSet kept = GroupHits::combine(NumberSet::all(), rows, 0, int(state.range(0)));
        benchmark::DoNotOptimize(SetText::write(kept));
    }
}
BENCHMARK(BM_PairCalculate19Rows)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// One "添加" of the pair window: a row result over all 10,000 numbers.
void BM_PairRowResult(benchmark::State& state)
{
    // The argument sets both the rule's constructor value and the entry text, and the two must
    // agree in code width: 2 takes the two-digit codes, and any other value takes the three-digit
    // ones.
    const GroupHits rules(int(state.range(0)));
    const QString entry = state.range(0) == 2 ? QStringLiteral("01 12 23 34 45 56 67 78 89 ")
                                              : QStringLiteral("012 123 234 345 456 567 678 789 ");
    for (auto _ : state)
        benchmark::DoNotOptimize(rules.rowResult(NumberSet::all(), entry, QStringLiteral("1,2,"), false));
}
BENCHMARK(BM_PairRowResult)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Fills the pattern's %1 with the last digit of the line index, so the text holds ten distinct
// lines, each repeated 1,000 times, with no line break after the last. A pattern must not put a
// digit right after %1, because QString::arg would read "%10" as place marker 10.
QString tenThousandLines(const QString& pattern)
{
    QStringList lines;
    lines.reserve(10000);
    for (int i = 0; i < 10000; ++i)
        lines << pattern.arg(i % 10);
    return lines.join(QStringLiteral("\r\n"));
}

void BM_BatchPositionTolerance10k(benchmark::State& state)
{
    const QString text = tenThousandLines(QStringLiteral("d:%1/123/456/*:0-1"));
    for (auto _ : state)
        benchmark::DoNotOptimize(BatchLines::positionTolerance(text));
}
BENCHMARK(BM_BatchPositionTolerance10k)->Unit(benchmark::kMillisecond);

void BM_BatchSplitGroups10k(benchmark::State& state)
{
    const QString text = tenThousandLines(QStringLiteral("%1/456/789:01"));
    for (auto _ : state)
        benchmark::DoNotOptimize(BatchLines::splitGroups(text));
}
BENCHMARK(BM_BatchSplitGroups10k)->Unit(benchmark::kMillisecond);

void BM_BatchBankers10k(benchmark::State& state)
{
    // The marker ends the left side, so the lines run from "120=123" to "129=123" and then start
    // over.
    const QString text = tenThousandLines(QStringLiteral("12%1=123"));
    for (auto _ : state)
        benchmark::DoNotOptimize(BatchLines::bankers(text, true));
}
BENCHMARK(BM_BatchBankers10k)->Unit(benchmark::kMillisecond);

// The whole "确定添加" of the 断组 form: 10,000 lines parsed and appended to the page list.
void BM_BatchFormAppend10k(benchmark::State& state)
{
    const QString text = tenThousandLines(QStringLiteral("%1/456/789:01"));
    for (auto _ : state) {
        // Each pass needs a fresh list and form, since confirm() appends to the list. Building
        // them, and filling the entry, stays outside the measured time.
        state.PauseTiming();
        auto host = std::make_unique<QWidget>();
        auto* list = new ConditionList(QStringLiteral("lv_duanzu"),
                                       {{QStringLiteral("序号"), 600},
                                        {QStringLiteral("断组内容"), 2000},
                                        {QStringLiteral("出数"), 800},
                                        {QStringLiteral("组数"), 800}},
                                       host.get());
        host->show();
        // QPointer turns null if the form is deleted while it closes, which keeps the delete below
        // from running twice on the same object.
        QPointer<SplitGroupBatch> form = new SplitGroupBatch(list, host.get());
        form->show();
        form->entry()->setPlainText(text);
        state.ResumeTiming();
        form->confirm();
        // Events that the append left pending are handled inside the measured time, so their cost
        // counts too.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(list->rowCount());
        state.PauseTiming();
        // The form goes before the host it was given. The list is not touched after host.reset().
        delete form.data(); // null when the closed form already went
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BatchFormAppend10k)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // The platform is read when QApplication is constructed, so this has to come first. A value
    // already set in the environment wins over the offscreen default.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need the application object before any benchmark runs. It also takes Qt's own
    // options out of argc and argv before the benchmark library parses the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
