#include "Broadcaster.h"

#include "Announcer.h"
#include "Clock.h"
#include "DigitPictures.h"
#include "FeedDocument.h"
#include "HttpFetcher.h"
#include "FeedKeys.h"
#include "FetchTimingRule.h"
#include "PollTimer.h"

#include <QDir>
#include <QUrl>
#include <utility>

using namespace Qt::StringLiterals;

Broadcaster::Broadcaster(const QString& programDir, Clock& clock, TimerFactory& timers, ClipPlayer& player,
                         QObject* parent)
    : QObject(parent), m_programDir(programDir), m_clock(clock), m_pollTimer(timers.create(false)),
      m_fetcher(new HttpFetcher(this)), m_announcer(new Announcer(programDir, player, this))
{
    m_ini.setINIFileName(QDir(programDir).filePath(u"info.ini"_s));
    m_pollTimer->setCallback([this] { poll(); });
    connect(m_fetcher, &HttpFetcher::finished, this, &Broadcaster::onFetched);
    connect(m_announcer, &Announcer::pictureChanged, this, [this](int index, QChar digit) {
        emit pictureChanged(index, DigitPictures::randomPath(m_programDir, digit));
    });
    connect(m_announcer, &Announcer::finished, this, [this] {
        if (std::exchange(m_boardPending, false))
            emit noticeBoardRequested();
    });
}

Broadcaster::~Broadcaster() = default;

bool Broadcaster::loadSettings()
{
    BroadcastSettings::ReadError error;
    const std::optional<BroadcastSettings> settings = BroadcastSettings::read(m_ini, &error);
    if (!settings) {
        MessageSink::show(u"操作提示"_s, QString::number(error.step) + u"  "_s + error.description,
                          MessageSink::Icon::Critical);
        return false;
    }
    m_settings = *settings;
    return true;
}

void Broadcaster::startPolling()
{
    fetch();
    m_pollTimer->start(PollIntervalMs);
}

void Broadcaster::stopPolling()
{
    m_pollTimer->stop();
}

bool Broadcaster::isPolling() const
{
    return m_pollTimer->isActive();
}

bool Broadcaster::isFetching() const
{
    return m_fetcher->isBusy();
}

void Broadcaster::poll()
{
    if (isFetching() || m_failureMessage.isOpen())
        return;
    const QString storedTime = m_ini.GetIniKey(FeedKeys::userSection(), FeedKeys::latestTime());
    if (FetchTimingRule::checkTime(m_clock.now().time(), storedTime, FetchTimingRule::Window::DrawMinute))
        fetch();
}

void Broadcaster::fetch()
{
    if (isFetching())
        return;
    m_fetcher->fetch(QUrl(m_ini.GetIniKey(FeedKeys::sysSection(), FeedKeys::broadcastFeedUrl())));
}

void Broadcaster::onFetched(const FetchResult& result)
{
    std::optional<BroadcastDraw> draw;
    if (result.ok) {
        if (const auto rows = FeedDocument::readRows(result.body, 1))
            draw = BroadcastFeedReader::read(*rows);
    }
    if (!draw) {
        reportFailure();
        emit fetchDone(false);
        return;
    }
    if (draw->issue == m_ini.GetIniKey(FeedKeys::userSection(), FeedKeys::latestIssue())) {
        emit fetchDone(false);
        return;
    }
    // The issue goes first so that a reader never pairs a new issue with an old number.
    const bool written =
        m_ini.WriteIniKeys(FeedKeys::userSection(), {{FeedKeys::latestIssue(), draw->issue},
                                                     {FeedKeys::latestNumber(), draw->number},
                                                     {FeedKeys::latestTime(), draw->storedTime()}});
    if (!written) {
        // Announcing a draw the file does not hold would repeat it on every poll.
        emit fetchDone(false);
        return;
    }
    emit drawShown(*draw);

    const QString style = m_settings.style();
    const bool knownStyle =
        style == BroadcastSettings::NoticeBoardStyle || style == BroadcastSettings::BalloonStyle;
    if (m_settings.effectOn() && knownStyle) {
        // The board rises once the voice has read the draw, with all five pictures in place, as
        // it did when playing blocked the program; its rise and hold then run their full time.
        if (style == BroadcastSettings::NoticeBoardStyle)
            m_boardPending = true;
        else
            emit balloonRequested(u"Lumora科技开奖提示"_s, u"开奖期号："_s + draw->issue +
                                                               u"\r\n开奖号码："_s + draw->number +
                                                               u"\r\n开奖时间："_s + draw->feedTime);
        m_announcer->announce(*draw, m_settings.voiceOn());
    }
    emit fetchDone(true);
}

void Broadcaster::toggleVoice()
{
    m_settings.setVoiceOn(!m_settings.voiceOn());
    m_settings.writeVoice(m_ini);
}

void Broadcaster::toggleEffect()
{
    m_settings.setEffectOn(!m_settings.effectOn());
}

void Broadcaster::setStyle(const QString& style)
{
    m_settings.setStyle(style);
}

bool Broadcaster::saveSettings() const
{
    return m_settings.writeAll(m_ini);
}

void Broadcaster::reportFailure()
{
    m_failureMessage.show(u"操作提示"_s, u"数据读取失败，请联系软件提供商！"_s, MessageSink::Icon::Critical);
}
