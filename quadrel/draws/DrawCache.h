#pragma once

#include "draws/DrawRecord.h"
#include "util/SystemClass.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The main program's cache of the draw record in info.ini (section `user`): loaded at start,
// extended by the draw poll, written back in the fixed key order. Other programs write the
// same keys one at a time without a lock, so every read of a record is repeated until two
// reads agree before the cache acts on it.
class DrawCache
{
public:
    enum class PollResult
    {
        NothingNew,  // same issue as the cache, or the cache has no issue yet
        FirstChange, // first new issue since start: the cache was reloaded from the file
        LaterChange, // the cache was shifted by one draw and written back
        Unsettled,   // the record was being written; try again on the next tick
    };

    // Reads one key of section `user`; replaceable so tests can interleave a writer.
    using KeyReader = std::function<QString(const QString& key)>;

    explicit DrawCache(const QString& iniFileName);

    void setKeyReader(KeyReader reader) { m_reader = std::move(reader); }

    const DrawHistory& history() const { return m_history; }
    // The manual draw entry overwrites the newest issue and number in the cache only.
    DrawHistory& history() { return m_history; }

    // Start-up: all 30 keys into the cache and the status-bar text from the newest draw.
    void load();
    // All 30 keys in the order latestqh, qh_pre_1..9, latestjh, jh_pre_1..9, latesttm,
    // tm_pre_1..9; false when the file could not be written.
    bool store() const;

    // One tick of the draw poll (every 3 s while it runs).
    PollResult pollTick();

    // The record of the file the last load or change was read from: the newest draw and its nine
    // predecessors as the file held them. After a later change the cache is shifted by one
    // draw, while the record may hold draws the poll never saw (the feed service was stopped
    // meanwhile): the long history takes all of them.
    const DrawHistory& lastRecord() const { return m_record; }

    bool firstChangeSeen() const { return m_firstChangeSeen; }
    // "期号：" + issue + " 奖号：" + number + " 时间：" + hh:mm
    QString statusText() const { return m_statusText; }
    // The history list: the ninth predecessor first, the newest draw last.
    QList<DrawRecord> historyRows() const;

    static QString statusTextFor(const DrawRecord& draw);
    // The draw time as hh:mm (the text around its first ":"); other texts unchanged.
    static QString formatDrawTime(const QString& tm);
    // The 30 key names in store order.
    static QStringList drawKeys();

private:
    DrawRecord readNewest() const;
    DrawHistory readAll() const;
    std::optional<DrawRecord> readNewestSettled() const;
    DrawHistory readAllSettled() const;

    SystemClass m_ini;
    KeyReader m_reader;
    DrawHistory m_history;
    DrawHistory m_record;
    QString m_statusText;
    bool m_firstChangeSeen = false;
    int m_waitedTicks = 0;
};
