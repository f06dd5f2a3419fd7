#pragma once

#include "draws/DrawImport.h"
#include "draws/PastDraw.h"

#include <QList>

class QIODevice;

// A draw history read for a backtest: compact draws, ordered by issue, each issue once, and
// the lines of the text that were not taken.
struct PastDrawList
{
    QList<PastDraw> draws;
    QList<SkippedLine> skipped;
};

// Reads draw text (the import forms, UTF-8 or GBK) from a stream line by line: a file, a pipe,
// a FIFO or a process substitution alike, until the stream ends. Only the draws are kept, a few
// integers each, so a long history costs little more than its draws.
namespace DrawStream {
enum class Status
{
    Read,
    Unreadable, // a read failed
    TooLarge,   // more than maxBytes: not a draw history, or a stream that does not end
};

// The device is open for reading; a read blocks until the writer sends more or ends.
Status read(QIODevice& device, qint64 maxBytes, PastDrawList* history);
} // namespace DrawStream
