#include "draws/DrawStore.h"

#include "draws/DrawSeries.h"
#include "draws/PastDraw.h"
#include "util/LockFileWait.h"
#include "util/TextEncoding.h"
#include "util/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMap>

using namespace Qt::StringLiterals;

namespace {

// A write holds the lock for milliseconds; a lock this old belongs to a hung writer.
constexpr int kStaleLockMs = 30000;
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// The store rewritten with the new draws (ordered by issue, none stored yet). Every line of the
// store stays as it is, draw or not, in its place; a new draw goes before the first stored draw
// with a later issue, the others to the end. A store edited by hand may be out of order: the
// new draws still land once each.
QByteArray mergedStore(const QList<QStringView>& lines, const QList<qint64>& lineIssues,
                       const QList<DrawRecord>& added)
{
    QByteArray out;
    out.reserve(lines.size() * 32 + added.size() * 32);
    qsizetype next = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lineIssues[i] >= 0) {
            for (; next < added.size() && qint64(PastDraw::of(added[next]).issueKey()) < lineIssues[i];
                 ++next)
                out += DrawStore::lineOf(added[next]).toUtf8() + kLineEnd;
        }
        out += lines[i].toUtf8() + kLineEnd;
    }
    for (; next < added.size(); ++next)
        out += DrawStore::lineOf(added[next]).toUtf8() + kLineEnd;
    return out;
}

} // namespace

QString DrawStore::relativePath()
{
    return u"data/draws.txt"_s;
}

QString DrawStore::pathIn(const QString& programDir)
{
    return QDir(programDir).filePath(relativePath());
}

QString DrawStore::lineOf(const DrawRecord& draw)
{
    return draw.qh + u'\t' + draw.jh + u'\t' + draw.tm;
}

DrawStore::LoadResult DrawStore::load() const
{
    LoadResult result;
    QByteArray bytes;
    if (!WholeFile::readIfPresent(m_fileName, &bytes))
        return result;
    DrawImportResult parsed = DrawImport::parseBytes(bytes);
    DrawSeries::sortByIssue(parsed.draws);
    result.ok = true;
    result.draws = std::move(parsed.draws);
    result.skipped = std::move(parsed.skipped);
    return result;
}

DrawStore::AppendReport DrawStore::append(const QList<DrawRecord>& draws, int lockWaitMs) const
{
    AppendReport report;
    // The incoming draws by issue; the first of one issue counts.
    QMap<QString, DrawRecord> incoming;
    for (const DrawRecord& draw : draws) {
        QString reason;
        const std::optional<DrawRecord> valid = DrawImport::checked(draw, &reason);
        if (!valid) {
            report.invalid.append(draw);
            continue;
        }
        const auto found = incoming.constFind(valid->qh);
        if (found == incoming.constEnd())
            incoming.insert(valid->qh, *valid);
        else if (found->jh == valid->jh)
            ++report.alreadyStored;
        else
            report.conflicts.append(*valid);
    }

    // The lock file lies beside the store, so the folder must exist first.
    if (!QDir().mkpath(QFileInfo(m_fileName).absolutePath()))
        return report;
    QLockFile lock(lockFileName());
    lock.setStaleLockTime(kStaleLockMs);
    switch (LockFileWait::acquire(lock, lockWaitMs)) {
    case LockFileWait::Result::Locked:
        break;
    case LockFileWait::Result::Busy:
        report.status = Status::Busy;
        return report;
    case LockFileWait::Result::Failed:
        return report;
    }

    QByteArray bytes;
    // Never replace a store that is there but cannot be read: its draws would be lost.
    if (!WholeFile::readIfPresent(m_fileName, &bytes))
        return report;
    if (incoming.isEmpty()) {
        report.status = Status::Unchanged;
        return report;
    }

    // The whole store is read: a store edited by hand may hold its lines in any order, and
    // lines that are no draws, which stay.
    const QString text = TextCodec::decode(bytes).text;
    QList<QStringView> lines = DrawImport::splitLines(text);
    if (lines.constLast().isEmpty())
        lines.removeLast();   // after the last line end
    QList<qint64> lineIssues; // the issue key of each line, -1 for a line that is no draw
    lineIssues.reserve(lines.size());
    QHash<quint64, quint32> storedNumbers;
    for (const QStringView line : std::as_const(lines)) {
        QString reason;
        const std::optional<DrawRecord> draw = DrawImport::readLine(line, &reason);
        if (!draw) {
            lineIssues.append(-1);
            continue;
        }
        const PastDraw past = PastDraw::of(*draw);
        lineIssues.append(qint64(past.issueKey()));
        // The first line of an issue is the stored draw, as a load reads it.
        if (!storedNumbers.contains(past.issueKey()))
            storedNumbers.insert(past.issueKey(), past.digits);
    }
    QList<DrawRecord> added;
    for (const DrawRecord& draw : std::as_const(incoming)) {
        const PastDraw past = PastDraw::of(draw);
        const auto found = storedNumbers.constFind(past.issueKey());
        if (found == storedNumbers.constEnd()) {
            added.append(draw);
            ++report.added;
        } else if (*found == past.digits) {
            ++report.alreadyStored;
        } else {
            report.conflicts.append(draw);
        }
    }
    if (report.added == 0) {
        report.status = Status::Unchanged;
        return report;
    }

    bytes = mergedStore(lines, lineIssues, added);
    report.status = WholeFile::replace(m_fileName, bytes) ? Status::Written : Status::Failed;
    if (report.status == Status::Failed)
        report.added = 0;
    return report;
}

DrawStore::ImportReport DrawStore::importText(const QByteArray& bytes, int lockWaitMs) const
{
    ImportReport report;
    const DrawImportResult parsed = DrawImport::parseBytes(bytes);
    report.read = int(parsed.draws.size());
    report.skipped = parsed.skipped;
    report.append = append(parsed.draws, lockWaitMs);
    return report;
}
