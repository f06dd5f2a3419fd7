#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// The command-line runner `quadrel-filter [--ini FILE] [--data DIR] [--import FILE]
// [--save-scheme FILE] [--summary FILE] [--count] [--history] SCHEME.json`: runs a scheme once,
// prints the result (or its count) on `out`, the run's messages and the closing line
// "注数：<count> 条件数：<R groups>" on `err`; writes the history file only with --history.
// With `--backtest DRAWS.txt [--last N] [--per-group]` it tests the scheme on past draws
// instead (BacktestCommand).
namespace FilterCommand {
enum ExitCode
{
    Success = 0,
    OutputNotWritten = 1, // the run completed, but --save-scheme, --summary or --history could not be written
    InputNotRead = 2,     // bad command line, or a scheme, import, ini or draw file that cannot be read
};

// arguments as the program receives them (the program name first). programDir is the program
// folder: "data" in it is the default data folder, "info.ini" the default draw record, "his"
// receives the history file when asked for.
int run(const QStringList& arguments, const QString& programDir, QTextStream& out, QTextStream& err);
} // namespace FilterCommand
