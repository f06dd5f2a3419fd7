#pragma once

#include <QDateTime>
#include <QString>

// The history file of a run: program folder + "/his/" + stamp + ".txt".
namespace HistoryFile {
// The date and time as year-month-day hour:minute:second (month, day and hour without leading
// zeros), reduced to its digits: 9:05:03 on 14 January 2014 gives "201411490503".
QString stamp(const QDateTime& when);
QString path(const QString& programDir, const QString& stamp);
// Writes the result (plus the closing CR LF of the file writer), creating "his" when missing,
// replacing a file of the same stamp. False when the file could not be written.
bool write(const QString& programDir, const QString& stamp, const QString& result);
} // namespace HistoryFile
