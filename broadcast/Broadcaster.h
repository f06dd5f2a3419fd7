#pragma once

#include "broadcast/BroadcastFeedReader.h"
#include "broadcast/BroadcastSettings.h"
#include "feed/BoundedLog.h"
#include "feed/FeedOutage.h"
#include "feed/SingleMessage.h"
#include "util/SystemClass.h"

#include <QObject>
#include <QString>
#include <memory>

class Announcer;
class ClipPlayer;
class Clock;
class HttpFetcher;
class PollTimer;
class TimerFactory;
struct FetchResult;

// The broadcaster's logic: polls its feed on the draw minutes, writes a new draw into info.ini
// and asks for the notice board or the balloon tip and the spoken announcement. A draw older
// than the stored newest issue, or with an invalid issue, is refused and logged. A feed that
// cannot be read is reported once per outage. The address is read before every fetch.
class Broadcaster : public QObject
{
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 3000;
    static constexpr int MaxLogLines = 2000;

    Broadcaster(const QString& programDir, Clock& clock, TimerFactory& timers, ClipPlayer& player,
                QObject* parent = nullptr);
    ~Broadcaster() override;

    // Reads the settings; a failure shows the start-up message and returns false.
    bool loadSettings();
    // Fetches at once, then polls every three seconds.
    void startPolling();
    void stopPolling();
    bool isPolling() const;

    void poll();
    void fetch();

    BroadcastSettings& settings() { return m_settings; }
    const SystemClass& ini() const { return m_ini; }
    HttpFetcher& fetcher() { return *m_fetcher; }
    Announcer& announcer() { return *m_announcer; }
    bool isFetching() const;
    const QStringList& log() const { return m_log.lines(); } // the newest MaxLogLines lines

    // Writes tsSound at once, as the voice entry of the menu does.
    void toggleVoice();
    void toggleEffect();
    void setStyle(const QString& style);
    bool saveSettings() const;

signals:
    void drawShown(const BroadcastDraw& draw);
    void noticeBoardRequested(); // once the announcement has been read out
    void balloonRequested(const QString& title, const QString& text);
    void pictureChanged(int index, const QString& picturePath);
    void fetchDone(bool newDraw);
    void logAdded(const QString& line);

private:
    void onFetched(const FetchResult& result);
    void reportFailure(const QString& reason);
    void reportAddressNotSet();
    void addLog(const QString& line);

    QString m_programDir;
    SystemClass m_ini;
    Clock& m_clock;
    BroadcastSettings m_settings;
    std::unique_ptr<PollTimer> m_pollTimer;
    HttpFetcher* m_fetcher;
    Announcer* m_announcer;
    SingleMessage m_failureMessage;
    FeedOutage m_outage;
    QString m_fetchAddress; // the address setting of the fetch under way
    BoundedLog m_log{MaxLogLines};
    bool m_boardPending = false;
};
