#pragma once

#include "backtest/BacktestResult.h"
#include "draws/DrawImport.h"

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
// file cannot be read or holds no draw at all.
std::optional<DrawImportResult> readDraws(const QString& fileName, QString* error);

// Runs the backtest and writes its output; returns the exit code (0).
int run(const ConditionModel& model, const DrawImportResult& draws, const Request& request, QTextStream& out,
        QTextStream& err);

// The standard-output text: header and one line per tested draw, tab-separated; with the
// group records after a blank line.
QString tableText(const BacktestResult& result, bool perGroup);
// The totals as they go to standard error.
QString totalsText(const BacktestTotals& totals, const Stakes& stakes);
} // namespace BacktestCommand
