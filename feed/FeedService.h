#pragma once

#include "draws/DrawStoreWriter.h"
#include "feed/BoundedLog.h"
#include "feed/FeedDraw.h"
#include "feed/FeedOutage.h"
#include "feed/SingleMessage.h"
#include "util/SystemClass.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <memory>

class Clock;
class HttpFetcher;
class PollTimer;
class TimerFactory;
struct FetchResult;

// The draw feed service: polls the feed in the minutes around the draw times and writes the ten
// newest draws into info.ini whenever the feed shows a new issue. A record that goes back behind
// the stored newest issue or contradicts itself is refused (see FeedRecordRule). A feed that
// cannot be read is reported once per outage. The address is read before every fetch, so a
// changed setting counts from the next poll on. Every draw it writes there is
// also appended to the long draw history data/draws.txt beside info.ini, without waiting for
// that file's lock (the writer retries from the event loop while another program holds it).
class FeedService : public QObject
{
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 10000;
    static constexpr int PauseAfterWriteSecs = 200;
    // The service runs for days; its log keeps the newest lines only, as its window does.
    static constexpr int MaxLogLines = 2000;

    FeedService(const QString& iniPath, Clock& clock, TimerFactory& timers, QObject* parent = nullptr);
    ~FeedService() override;

    HttpFetcher& fetcher() { return *m_fetcher; }
    DrawStoreWriter& drawStore() { return m_drawStore; }

    // Fetches at once, then polls every ten seconds.
    void start();
    void poll();
    void GetInfo();

    bool isFetching() const;
    const QStringList& log() const { return m_log.lines(); } // the newest MaxLogLines lines
    QDateTime lastUpdateTime() const { return m_lastUpdateTime; }

signals:
    void logAdded(const QString& line);
    void fetchDone(bool wrote);

private:
    void onFetched(const FetchResult& result);
    bool writeDraws(const QList<FeedDraw>& draws);
    void appendToHistory(const QList<FeedDraw>& draws);
    void addLog(const QString& line);
    void reportFailure(const QString& reason);
    void reportAddressNotSet();

    SystemClass m_ini;
    DrawStoreWriter m_drawStore;
    Clock& m_clock;
    std::unique_ptr<PollTimer> m_pollTimer;
    HttpFetcher* m_fetcher;
    SingleMessage m_failureMessage;
    FeedOutage m_outage;
    QString m_fetchAddress; // the address setting of the fetch under way
    BoundedLog m_log{MaxLogLines};
    QDateTime m_lastUpdateTime;
};
