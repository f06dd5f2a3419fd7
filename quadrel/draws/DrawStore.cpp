#include "draws/DrawStore.h"

#include "LockFileWait.h"
#include "WholeFile.h"
#include "draws/DrawSeries.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>

using namespace Qt::StringLiterals;

namespace {

// A write holds the lock for milliseconds; a lock this old belongs to a hung writer.
constexpr int kStaleLockMs = 30000;
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// A draw as the store keeps it, or nothing when it is not a valid draw.
std::optional<DrawRecord> normalized(const DrawRecord& draw)
{
    const QString issue = DrawImport::canonicalIssue(draw.qh.trimmed());
    const QString number = draw.jh.trimmed();
    if (issue.isEmpty() || !DrawImport::isDrawNumber(number))
        return std::nullopt;
    QString time = draw.tm;
    time.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    return DrawRecord{issue, number, time.trimmed()};
}

// Where the store's lines that may meet the incoming draws begin: after the last line whose
// issue comes before the first incoming issue (the store is ordered by issue, so the lines
// from there on are the only ones an incoming draw can match or fall between).
qsizetype segmentStart(const QByteArray& bytes, const QString& firstIncoming)
{
    qsizetype start = bytes.size();
    while (start > 0) {
        qsizetype end = start;
        while (end > 0 && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r'))
            --end;
        const qsizetype lineStart = end > 0 ? bytes.lastIndexOf('\n', end - 1) + 1 : 0;
        const QList<DrawRecord> line = DrawImport::parseBytes(bytes.mid(lineStart, end - lineStart)).draws;
        if (line.size() == 1 && line.constFirst().qh < firstIncoming)
            break;
        start = lineStart;
    }
    return start;
}

QByteArray linesOf(const QList<DrawRecord>& draws)
{
    QByteArray out;
    for (const DrawRecord& draw : draws)
        out += DrawStore::lineOf(draw).toUtf8() + kLineEnd;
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
        const std::optional<DrawRecord> valid = normalized(draw);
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

    // Only the end of the store from the first incoming issue on is read and rewritten: new
    // draws mostly come after every stored one, and the store may be long.
    const qsizetype start = segmentStart(bytes, incoming.firstKey());
    QMap<QString, DrawRecord> segment;
    for (const DrawRecord& draw : DrawImport::parseBytes(bytes.mid(start)).draws)
        segment.insert(draw.qh, draw);
    for (const DrawRecord& draw : std::as_const(incoming)) {
        const auto found = segment.constFind(draw.qh);
        if (found == segment.constEnd()) {
            segment.insert(draw.qh, draw);
            ++report.added;
        } else if (found->jh == draw.jh) {
            ++report.alreadyStored;
        } else {
            report.conflicts.append(draw);
        }
    }
    if (report.added == 0) {
        report.status = Status::Unchanged;
        return report;
    }

    bytes.truncate(start);
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += kLineEnd;
    bytes += linesOf(segment.values());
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
