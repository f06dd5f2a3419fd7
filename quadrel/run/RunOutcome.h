#pragma once

#include "model/SummaryRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Everything a filter run produces for the window (or the command-line runner).
struct RunOutcome
{
    QString result;               // ascending, single spaces, no trailing space
    int count = 0;                // numbers in the result
    int rGroups = 0;              // active groups marked "R" (the label beside "条件数")
    QList<SummaryRecord> summary; // one record per active group, in evaluation order
    double elapsedSeconds = 0;
    QString timingText;   // "计算时间：0.000秒" when showtime is on, else empty
    QDateTime finishedAt; // the "生成时间" of the history row
    QString stamp;        // history file stem
    QString historyFile;  // empty when the run had no program folder
    bool historyWritten = false;
};
