#pragma once

#include <QList>
#include <QString>
#include <utility>

class IniDocument;

// What became of a write: on disk, queued behind another program's lock, or refused.
enum class IniWriteStatus
{
    Written,
    Queued,
    Failed
};

// Keys of one section to be written together.
struct IniWrite
{
    QString section;
    QList<std::pair<QString, QString>> keys;
};

// Rewrites a profile file under its lock file, so that the writers of all the suite's programs
// take turns and a reader always sees one whole version.
class LockedIniWriter
{
public:
    enum class Result
    {
        Written,
        Busy,  // another writer held the lock for the whole wait
        Failed // the lock or the file could not be used; nothing was changed
    };

    // A write holds the lock for milliseconds. A lock whose owner is known to be dead is taken
    // over at once, one that names no owner (empty or unreadable) after a short grace
    // (LockFileWait), any other after this time.
    static constexpr int StaleLockMs = 5000;

    // Applies the writes in order in one replacement of the file. Waits at most waitMs for the
    // lock (0: one attempt).
    static Result write(const QString& iniFileName, const QList<IniWrite>& writes, int waitMs);

    // Applies the writes in order to a document (as a write does, and as a reader of this
    // process must see writes still waiting).
    static void apply(IniDocument& document, const QList<IniWrite>& writes);

    static QString lockFileName(const QString& iniFileName) { return iniFileName + QStringLiteral(".lock"); }
};
