/*
 * Names a run's history file after its finishing time and writes the result text there.
 */
#include "run/HistoryFile.h"

#include "core/NumberText.h"
#include "util/FileC.h"

#include <QDir>

using namespace Qt::StringLiterals;

QString HistoryFile::stamp(const QDateTime& when)
{
    return NumberText::digitStream(when.toString(u"yyyy-M-d H:mm:ss"_s));
}

QString HistoryFile::path(const QString& programDir, const QString& stamp)
{
    return QDir(programDir).filePath(u"his/"_s + stamp + u".txt"_s);
}

bool HistoryFile::write(const QString& programDir, const QString& stamp, const QString& result)
{
    // mkpath() also succeeds when the folder already exists, so repeated runs pass here.
    if (!QDir(programDir).mkpath(u"his"_s))
        return false;
    return FileC().Save_File(path(programDir, stamp), result, -1);
}
