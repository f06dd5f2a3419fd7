#pragma once

#include "draws/DrawImport.h"
#include "draws/DrawRecord.h"

#include <QList>
#include <QString>

// The long draw history of the suite, data/draws.txt in the program folder: one draw a line,
// issue, five digits and time separated by tabs, ordered by issue, each issue once. Several
// programs append at once: every change is made under the lock file beside the store (as
// info.ini's writers do) and lands by renaming a finished copy over the file, so readers need
// no lock and never see a half-written store.
class DrawStore
{
public:
    // Lock waits of callers that may block (command line, worker threads).
    static constexpr int kBlockingWaitMs = 20000;

    enum class Status
    {
        Written,   // the store was rewritten with the new draws
        Unchanged, // every draw was stored already (or none was valid)
        Busy,      // another program held the lock for longer than the caller would wait
        Failed,    // the store could not be read or written; it is as it was
    };

    struct AppendReport
    {
        Status status = Status::Failed;
        int added = 0;
        int alreadyStored = 0;
        QList<DrawRecord> conflicts; // draws whose issue is stored with another number (the stored one stays)
        QList<DrawRecord> invalid;   // draws without a valid issue or five digits
    };

    struct LoadResult
    {
        bool ok = false; // false: the file is there but cannot be read
        QList<DrawRecord> draws;
        QList<SkippedLine> skipped;
    };

    struct ImportReport
    {
        int read = 0;               // draws read from the text
        QList<SkippedLine> skipped; // lines of the text not taken, and why
        AppendReport append;
    };

    explicit DrawStore(const QString& fileName) : m_fileName(fileName) {}

    // "data/draws.txt": where the history lies inside the program folder.
    static QString relativePath();
    // programDir + "/data/draws.txt"
    static QString pathIn(const QString& programDir);
    QString fileName() const { return m_fileName; }
    QString lockFileName() const { return m_fileName + QStringLiteral(".lock"); }

    // Every stored draw, ordered by issue. A missing store is an empty one.
    LoadResult load() const;

    // Adds the draws the store does not hold yet. Waits at most lockWaitMs for the lock; 0 tries
    // once and never blocks (UI threads: see DrawStoreWriter, which retries from the event loop).
    AppendReport append(const QList<DrawRecord>& draws, int lockWaitMs = kBlockingWaitMs) const;

    // Import of draw text from a file or the clipboard (UTF-8 or GBK bytes).
    ImportReport importText(const QByteArray& bytes, int lockWaitMs = kBlockingWaitMs) const;

    // One stored line (without its line end).
    static QString lineOf(const DrawRecord& draw);

private:
    QString m_fileName;
};
