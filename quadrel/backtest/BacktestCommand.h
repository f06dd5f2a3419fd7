#pragma once

#include "backtest/BacktestResult.h"
#include "draws/DrawStream.h"

#include <QString>
#include <optional>

class QTextStream;
struct ConditionModel;

// The runner's backtest: `quadrel-filter --backtest DRAWS.txt [--last N] [--per-group]
// SCHEME.json`. Standard output: the table of tested draws (and with --per-group, after a
// blank line, the record of every active group); standard error: skipped lines of the draw
// file and the totals.
namespace BacktestCommand {
struct Request
{
    QString drawsFile;
    int last = 0;
    bool perGroup = false;
    QString dataDir;
};

// The draws of the file ordered by issue, and the lines not taken; nothing (and why) when the
// file cannot be read or holds fewer draws than a backtest needs (eleven: ten of context and
// one to test). The file may be a stream (a pipe, a FIFO, /dev/stdin): it is read to its end.
std::optional<PastDrawList> readDraws(const QString& fileName, QString* error);

// Runs the backtest and writes its output; returns the exit code (0).
int run(const ConditionModel& model, const PastDrawList& draws, const Request& request, QTextStream& out,
        QTextStream& err);

// The standard output: header and one line per tested draw, tab-separated; with the group
// records after a blank line.
void writeTable(const BacktestResult& result, bool perGroup, QTextStream& out);
// The totals as they go to standard error.
QString totalsText(const BacktestTotals& totals, const Stakes& stakes);
// A ratio as a percentage with two decimals ("33.33%").
QString percent(double ratio);
// Money in yuan: whole amounts without decimals, others with two.
QString money(double yuan);
} // namespace BacktestCommand
