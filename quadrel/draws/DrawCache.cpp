/*
 * Keeps the newest draw and its predecessors in memory and in step with an INI file that another
 * writer may be changing. load() fills the cache, and each pollTick() then compares the newest
 * record in the file with the cached one. Since a record is spread over several keys, reads are
 * repeated until two agree or the limit is reached. The first change seen is adopted from the
 * file; later ones are shifted into the cache and written back.
 */
#include "draws/DrawCache.h"

#include <QRegularExpression>

namespace {

const QString kSection = QStringLiteral("user");

// Reads of one record repeated at most this often while looking for two that agree.
constexpr int kMaxReads = 5;
// Ticks to wait for a record whose issue changed while number and time stayed those of the
// cached draw (a writer between its keys); after that the record is taken as it stands.
constexpr int kMaxWaitTicks = 3;
// Keys of one kind (issue, number or time) in the store order: the newest and nine more.
constexpr int kKindSpan = DrawHistory::kPredecessors + 1;

} // namespace

DrawCache::DrawCache(const QString& iniFileName)
{
    m_ini.setINIFileName(iniFileName);
    m_reader = [this](const QString& key) { return m_ini.GetIniKey(kSection, key); };
}

// The keys run kind by kind, and readAll() and store() count on that order. With a span of 10,
// draw 3 has its keys at 3, 13 and 23: qh_pre_3, jh_pre_3 and tm_pre_3.
QStringList DrawCache::drawKeys()
{
    QStringList keys;
    for (const char* stem : {"qh", "jh", "tm"}) {
        keys.append(QStringLiteral("latest") + QLatin1String(stem));
        for (int k = 1; k <= DrawHistory::kPredecessors; ++k)
            keys.append(QLatin1String(stem) + QStringLiteral("_pre_") + QString::number(k));
    }
    return keys;
}

DrawRecord DrawCache::readNewest() const
{
    return {m_reader(QStringLiteral("latestqh")), m_reader(QStringLiteral("latestjh")),
            m_reader(QStringLiteral("latesttm"))};
}

DrawHistory DrawCache::readAll() const
{
    const QStringList keys = drawKeys();
    DrawHistory h;
    h.setLatest(readNewest());
    for (int k = 1; k <= DrawHistory::kPredecessors; ++k) {
        DrawRecord& r = h.pre[std::size_t(k - 1)];
        r.qh = m_reader(keys.at(k));
        r.jh = m_reader(keys.at(k + kKindSpan));
        r.tm = m_reader(keys.at(k + 2 * kKindSpan));
    }
    return h;
}

std::optional<DrawRecord> DrawCache::readNewestSettled() const
{
    DrawRecord previous = readNewest();
    // Starts at 1 because the read above counts too: at most five are made, and two in a row must
    // agree.
    for (int read = 1; read < kMaxReads; ++read) {
        const DrawRecord current = readNewest();
        if (current == previous)
            return current;
        previous = current;
    }
    return std::nullopt;
}

DrawHistory DrawCache::readAllSettled() const
{
    DrawHistory previous = readAll();
    for (int read = 1; read < kMaxReads; ++read) {
        const DrawHistory current = readAll();
        if (current == previous)
            return current;
        previous = current;
    }
    // Unlike readNewestSettled(), this gives the last read when no two agreed, so callers get a
    // history in either case.
    return previous;
}

void DrawCache::load()
{
    m_history = readAllSettled();
    m_record = m_history;
    m_statusText = statusTextFor(m_history.latest());
}

bool DrawCache::store() const
{
    const QStringList keys = drawKeys();
    QList<SystemClass::KeyValue> values;
    for (int kind = 0; kind < 3; ++kind) {
        for (int k = 0; k <= DrawHistory::kPredecessors; ++k) {
            const DrawRecord draw = m_history.draw(k);
            const QString& value = kind == 0 ? draw.qh : kind == 1 ? draw.jh : draw.tm;
            values.append({keys.at(kind * kKindSpan + k), value});
        }
    }
    return m_ini.WriteIniKeys(kSection, values);
}

DrawCache::PollResult DrawCache::pollTick()
{
    const std::optional<DrawRecord> newest = readNewestSettled();
    if (!newest)
        return PollResult::Unsettled;
    if (newest->qh == m_history.LatestQH || m_history.LatestQH.isEmpty())
        return PollResult::NothingNew;
    if (newest->qh.isEmpty())
        return PollResult::Unsettled;
    const bool onlyIssueChanged = newest->jh == m_history.LatestJH && newest->tm == m_history.LatestTM;
    // With a limit of 3, three ticks answer Unsettled and the fourth takes the record.
    if (onlyIssueChanged && m_waitedTicks < kMaxWaitTicks) {
        ++m_waitedTicks;
        return PollResult::Unsettled;
    }
    m_waitedTicks = 0;

    m_statusText = statusTextFor(*newest);
    if (!m_firstChangeSeen) {
        // Reads the whole history instead of shifting one draw in, and writes nothing: the file
        // decides this first time.
        m_history = readAllSettled();
        m_record = m_history;
        m_firstChangeSeen = true;
        return PollResult::FirstChange;
    }
    m_record = readAllSettled(); // before the shifted cache is written back over it
    m_history.shiftIn(*newest);
    store();
    return PollResult::LaterChange;
}

QList<DrawRecord> DrawCache::historyRows() const
{
    QList<DrawRecord> rows;
    // Counts down so that the oldest draw comes first and the newest, draw 0, last.
    for (int k = DrawHistory::kPredecessors; k >= 0; --k)
        rows.append(m_history.draw(k));
    return rows;
}

QString DrawCache::formatDrawTime(const QString& tm)
{
    // Takes the first hour and minute found: "9:05:30" becomes "09:05". Text without a match is
    // returned as it came.
    static const QRegularExpression clock(QStringLiteral("(\\d{1,2}):(\\d{1,2})"));
    const QRegularExpressionMatch match = clock.match(tm);
    if (!match.hasMatch())
        return tm;
    return match.captured(1).rightJustified(2, u'0') + u':' + match.captured(2).rightJustified(2, u'0');
}

QString DrawCache::statusTextFor(const DrawRecord& draw)
{
    return QStringLiteral("期号：") + draw.qh + QStringLiteral(" 奖号：") + draw.jh +
           QStringLiteral(" 时间：") + formatDrawTime(draw.tm);
}
