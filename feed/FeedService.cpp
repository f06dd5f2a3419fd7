/*
 * Polls a feed and stores its newest draws, one asynchronous fetch at a time. start() fetches at
 * once and arms the timer; each tick runs poll(), whose conditions decide whether GetInfo() is
 * called. The reply arrives in onFetched(), which parses it, compares it with the stored issue,
 * appends to the history and writes the ini file. Each path through onFetched() ends in fetchDone,
 * with true only after a successful ini write.
 */
#include "feed/FeedService.h"

#include "feed/Clock.h"
#include "feed/FeedDocument.h"
#include "feed/FeedRecordRule.h"
#include "feed/FetchTimingRule.h"
#include "feed/PollTimer.h"
#include "feed/ServiceFeedReader.h"
#include "util/FeedKeys.h"
#include "util/HttpFetcher.h"
#include "util/ShownTime.h"
#include "util/WebAddress.h"

#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

// The clock is held by reference and must outlive the service; the fetcher is a child object,
// which QObject deletes.
FeedService::FeedService(const QString& iniPath, Clock& clock, TimerFactory& timers, QObject* parent)
    : QObject(parent), m_drawStore(DrawStore::pathIn(QFileInfo(iniPath).absolutePath())), m_clock(clock),
      m_pollTimer(timers.create(false)), m_fetcher(new HttpFetcher(this))
{
    m_ini.setINIFileName(iniPath);
    m_pollTimer->setCallback([this] { poll(); });
    connect(m_fetcher, &HttpFetcher::finished, this, &FeedService::onFetched);
}

// Defined here because destroying the unique_ptr needs the complete PollTimer, which the header
// only declares.
FeedService::~FeedService() = default;

void FeedService::start()
{
    // Bypasses the conditions in poll(), so a start outside the draw minutes still fetches.
    GetInfo();
    m_pollTimer->start(PollIntervalMs);
}

bool FeedService::isFetching() const
{
    return m_fetcher->isBusy();
}

void FeedService::poll()
{
    // A fetch still on its way (or its failure message still open) holds the poll back.
    if (isFetching() || m_failureMessage.isOpen())
        return;
    const QDateTime now = m_clock.now();
    const QString storedTime = m_ini.GetIniKey(FeedKeys::userSection(), FeedKeys::latestTime());
    if (!FetchTimingRule::checkTime(now.time(), storedTime, FetchTimingRule::Window::OpeningMinutes))
        return;
    // After a write at 10:00:40, polls up to and including 10:04:00 are skipped. qAbs keeps a
    // clock set far back from stalling the polling. The time is invalid until the first write of
    // this run.
    if (m_lastUpdateTime.isValid() && qAbs(m_lastUpdateTime.secsTo(now)) <= PauseAfterWriteSecs)
        return;
    addLog(u"时间标识："_s + ShownTime::text(now) + u"开始激活 Getinfo"_s);
    GetInfo();
}

void FeedService::GetInfo()
{
    // Repeated from poll() because start() and outside callers come here directly; it also keeps
    // m_fetchAddress from changing under a running fetch.
    if (isFetching())
        return;
    m_fetchAddress = m_ini.GetIniKey(FeedKeys::sysSection(), FeedKeys::serviceFeedUrl());
    // An address not set (or not http/https) fails from the event loop like any fetch, without
    // touching the network.
    m_fetcher->fetch(WebAddress::isNotSet(m_fetchAddress) ? QUrl() : WebAddress::fromSetting(m_fetchAddress));
}

void FeedService::onFetched(const FetchResult& result)
{
    // Tests the address kept when the fetch began, not the current setting, so a change made
    // meanwhile cannot mislabel this result.
    if (WebAddress::isNotSet(m_fetchAddress)) {
        reportAddressNotSet();
        emit fetchDone(false);
        return;
    }
    std::optional<QList<FeedDocument::Row>> rows;
    QString error = result.error;
    if (result.ok)
        rows = FeedDocument::readRows(result.body, ServiceFeedReader::DrawCount, &error);
    addLog(u"xmlDoc 获取结果："_s + (rows ? u"True"_s : u"False"_s));
    if (!rows) {
        reportFailure(u"读取失败："_s + error);
        emit fetchDone(false);
        return;
    }

    const std::optional<QList<FeedDraw>> draws = ServiceFeedReader::read(*rows, &error);
    if (!draws) {
        reportFailure(u"数据格式有误："_s + error);
        emit fetchDone(false);
        return;
    }
    // Placed before the record rule: a feed that was read but is refused below does not count as
    // an outage.
    m_outage.succeeded();

    const QString stored = m_ini.GetIniKey(FeedKeys::userSection(), FeedKeys::latestIssue());
    // The rule below refuses only an older newest issue, so without this test an unchanged feed
    // would be written again on each fetch.
    if (draws->first().issue == stored) {
        emit fetchDone(false);
        return;
    }
    QStringList issues;
    for (const FeedDraw& draw : *draws)
        issues.append(draw.issue);
    const QString refusal = FeedRecordRule::refusal(issues, stored);
    if (!refusal.isEmpty()) {
        addLog(u"数据未采用："_s + refusal);
        emit fetchDone(false);
        return;
    }
    // If the ini write then fails, the stored issue stays as it was, and a later fetch of the same
    // record comes through here again.
    appendToHistory(*draws);
    if (!writeDraws(*draws)) {
        addLog(u"INI文件写入失败"_s);
        emit fetchDone(false);
        return;
    }
    // Set only after a successful write, so a failed one does not start the pause in poll().
    m_lastUpdateTime = m_clock.now();
    addLog(u"INI文件更新完毕——最新期号为："_s + draws->first().issue + u"最新开间时间为："_s +
           draws->first().time);
    emit fetchDone(true);
}

// Needs at least DrawCount draws, newest first. The newest has keys of its own; k counts back from
// it, so k = 1 is the draw just before.
bool FeedService::writeDraws(const QList<FeedDraw>& draws)
{
    QList<SystemClass::KeyValue> keys;
    keys.reserve(3 * ServiceFeedReader::DrawCount);
    keys.append({FeedKeys::latestIssue(), draws.at(0).issue});
    keys.append({FeedKeys::latestNumber(), draws.at(0).number});
    keys.append({FeedKeys::latestTime(), draws.at(0).time});
    for (int k = 1; k < ServiceFeedReader::DrawCount; ++k) {
        keys.append({FeedKeys::previousIssue(k), draws.at(k).issue});
        keys.append({FeedKeys::previousNumber(k), draws.at(k).number});
        keys.append({FeedKeys::previousTime(k), draws.at(k).time});
    }
    return m_ini.WriteIniKeys(FeedKeys::userSection(), keys);
}

void FeedService::appendToHistory(const QList<FeedDraw>& draws)
{
    QList<DrawRecord> records;
    records.reserve(draws.size());
    for (const FeedDraw& draw : draws)
        records.append({draw.issue, draw.number, draw.time});
    m_drawStore.append(records);
}

void FeedService::addLog(const QString& line)
{
    m_log.append(line);
    emit logAdded(line);
}

void FeedService::reportFailure(const QString& reason)
{
    addLog(reason);
    // The log gets each failure, the box only the start of an outage; while it is open, poll()
    // does nothing.
    if (m_outage.failed(FeedOutage::Kind::ReadFailed))
        m_failureMessage.show(u"操作提示"_s, u"数据读取失败"_s, MessageSink::Icon::Critical);
}

void FeedService::reportAddressNotSet()
{
    addLog(u"开奖数据地址未设置：\""_s + m_fetchAddress + u'"');
    if (m_outage.failed(FeedOutage::Kind::AddressNotSet))
        m_failureMessage.show(u"操作提示"_s, FeedOutage::addressNotSetText(), MessageSink::Icon::Information);
}
