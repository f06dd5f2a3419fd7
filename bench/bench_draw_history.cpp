#include "backtest/BacktestCommand.h"

#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

// The runner reading a long draw history (--backtest DRAWS.txt): ten years of a lottery drawn
// 120 times a day, as the draw store writes it. Counters: the heap the read draws hold per draw
// ("held_bytes_per_draw") and the growth of the process's peak memory over the first read per
// draw ("peak_bytes_per_draw").

namespace {

constexpr int kDraws = 120 * 3653;

struct HistoryFile
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("draws.txt"));

    HistoryFile()
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        QRandomGenerator random(17);
        for (int i = 0; i < kDraws; ++i) {
            const int sequence = i % 120 + 1;
            const int minute = 8 * 60 + (sequence - 1) * 7; // 08:00 to 21:53
            const QString line = QDate(2014, 1, 1).addDays(i / 120).toString(QStringLiteral("yyyyMMdd")) +
                                 QStringLiteral("-%1\t%2\t%3:%4\r\n")
                                     .arg(sequence, 3, 10, QLatin1Char('0'))
                                     .arg(random.bounded(100000), 5, 10, QLatin1Char('0'))
                                     .arg(minute / 60)
                                     .arg(minute % 60, 2, 10, QLatin1Char('0'));
            file.write(line.toUtf8());
        }
    }
};

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_ReadHistory(benchmark::State& state)
{
    const HistoryFile file;
    const long peakBefore = peakKiB();
    double held = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        QString error;
        const auto history = BacktestCommand::readDraws(file.path, &error);
        if (!history || history->draws.size() != kDraws) {
            state.SkipWithError("the history was not read whole");
            return;
        }
        held = double(mallinfo2().uordblks - before) / kDraws;
    }
    state.counters["held_bytes_per_draw"] = held;
    state.counters["peak_bytes_per_draw"] = double(peakKiB() - peakBefore) * 1024 / kDraws;
    state.counters["draws"] = kDraws;
}
BENCHMARK(BM_ReadHistory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
