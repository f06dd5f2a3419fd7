// The number tools: the file tool's tolerance intersection over many files, the result sorting
// window opening on a full result, and the number picture drawn and read back.
#include "toolrules/NumberScan.h"
#include "toolrules/ResultCounts.h"
#include "toolrules/SetTolerance.h"
#include "tools/NumberPicture.h"
#include "tools/ResultSortingDialog.h"

#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <vector>

namespace {
QString randomFileText(QRandomGenerator& random, int numbers)
{
    QString text;
    text.reserve(numbers * 6);
    for (int i = 0; i < numbers; ++i) {
        text += QString::number(random.bounded(10000)).rightJustified(4, u'0');
        text += QStringLiteral("\r\n");
    }
    return text;
}

const std::vector<QString>& hundredFiles()
{
    static const std::vector<QString> files = [] {
        QRandomGenerator random(7);
        std::vector<QString> out;
        for (int f = 0; f < 100; ++f)
            out.push_back(randomFileText(random, 10000));
        return out;
    }();
    return files;
}

QString fullResult()
{
    return NumberScan::setText(NumberSet::all());
}
} // namespace

// Reading one file's text of 10,000 numbers into a set (done on the loader thread).
static void BM_FileToolReadOneFile(benchmark::State& state)
{
    const QString& text = hundredFiles().front();
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberScan::numbers(text));
}
BENCHMARK(BM_FileToolReadOneFile)->Unit(benchmark::kMillisecond);

// "计算交集" after loading: counting 100 loaded sets, the tolerance selection and the box text.
static void BM_FileToolIntersect100Files(benchmark::State& state)
{
    std::vector<NumberSet> sets;
    for (const QString& text : hundredFiles())
        sets.push_back(NumberScan::numbers(text));
    for (auto _ : state) {
        OccurrenceCounter counter;
        for (const NumberSet& s : sets)
            counter.add(s);
        benchmark::DoNotOptimize(NumberScan::setText(counter.select(0, 40), true));
    }
}
BENCHMARK(BM_FileToolIntersect100Files)->Unit(benchmark::kMillisecond);

// The counts of every page on a 10,000-number result.
static void BM_ResultCountsAllPages(benchmark::State& state)
{
    const QString text = fullResult();
    ResultCounts::singleValuePage(ResultCounts::multiplicities(text)); // per-number table built once
    for (auto _ : state) {
        const auto mult = ResultCounts::multiplicities(text);
        benchmark::DoNotOptimize(ResultCounts::singleValuePage(mult));
        benchmark::DoNotOptimize(ResultCounts::multiValuePage(mult));
        benchmark::DoNotOptimize(ResultCounts::shapePage(mult));
    }
}
BENCHMARK(BM_ResultCountsAllPages)->Unit(benchmark::kMillisecond);

// Opening the sorting window (single-value table and chart) on a 10,000-number result.
static void BM_ResultSortingOpen(benchmark::State& state)
{
    const QString text = fullResult();
    for (auto _ : state) {
        ResultSortingDialog dialog(text);
        benchmark::DoNotOptimize(dialog.table(QStringLiteral("单  值")));
    }
}
BENCHMARK(BM_ResultSortingOpen)->Unit(benchmark::kMillisecond);

static void BM_PictureDrawAndRead(benchmark::State& state)
{
    QRandomGenerator random(3);
    NumberSet set;
    for (int i = 0; i < 5000; ++i)
        set.set(int(random.bounded(10000)));
    for (auto _ : state) {
        const QImage image = NumberPicture::draw(set, NumberPicture::Kind::A);
        benchmark::DoNotOptimize(NumberPicture::read(image, NumberPicture::Kind::A));
    }
}
BENCHMARK(BM_PictureDrawAndRead)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
