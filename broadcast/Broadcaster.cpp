/*
 * Takes a draw from the feed to the screen and the voice. The timer calls poll(), which calls
 * fetch() when the timing rule allows; the result arrives in onFetched(), which checks it, stores
 * it in the ini file and only then announces it. The ini file holds the newest issue and time, so
 * what counts as new survives a restart. fetchDone() closes each handled result, with true only
 * for a draw that was stored.
 */
#include "broadcast/Broadcaster.h"

#include "broadcast/Announcer.h"
#include "broadcast/DigitPictures.h"
#include "feed/Clock.h"
#include "feed/FeedDocument.h"
#include "feed/FeedRecordRule.h"
#include "feed/FetchTimingRule.h"
#include "feed/PollTimer.h"
#include "util/FeedKeys.h"
#include "util/HttpFetcher.h"
#include "util/WebAddress.h"

#include <QDir>
#include <QUrl>
#include <utility>

using namespace Qt::StringLiterals;

Broadcaster::Broadcaster(const QString& programDir, Clock& clock, TimerFactory& timers, ClipPlayer& player,
                         QObject* parent)
    : QObject(parent), m_programDir(programDir), m_clock(clock), m_pollTimer(timers.create(false)),
      m_fetcher(new HttpFetcher(this)), m_announcer(new Announcer(programDir, player, this))
{
    // Has to come before any read of the settings or the address, as both go through this file.
    m_ini.setINIFileName(QDir(programDir).filePath(u"info.ini"_s));
    m_pollTimer->setCallback([this] { poll(); });
    connect(m_fetcher, &HttpFetcher::finished, this, &Broadcaster::onFetched);
    // The announcer knows only digits; the picture file for each is picked here at random.
    connect(m_announcer, &Announcer::pictureChanged, this, [this](int index, QChar digit) {
        emit pictureChanged(index, DigitPictures::randomPath(m_programDir, digit));
    });
    connect(m_announcer, &Announcer::finished, this, [this] {
        // The flag is cleared before the signal goes out, so one draw asks for the board once. For
        // the balloon it was not set, and the end of the reading passes without a request.
        if (std::exchange(m_boardPending, false))
            emit noticeBoardRequested();
    });
}

// Defined here because the header only declares PollTimer, and unique_ptr needs the full type to
// delete it.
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
    // Calls fetch() and not poll(), so the first fetch does not wait for a draw minute.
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
    // While a failure message is open, no further fetch is started from the timer.
    if (isFetching() || m_failureMessage.isOpen())
        return;
    // Read from the file at each poll, so the time stored with a new draw counts from the next
    // poll on.
    const QString storedTime = m_ini.GetIniKey(FeedKeys::userSection(), FeedKeys::latestTime());
    if (FetchTimingRule::checkTime(m_clock.now().time(), storedTime, FetchTimingRule::Window::DrawMinute))
        fetch();
}

void Broadcaster::fetch()
{
    // A second fetch would overwrite m_fetchAddress, which onFetched() still needs for the one
    // under way.
    if (isFetching())
        return;
    m_fetchAddress = m_ini.GetIniKey(FeedKeys::sysSection(), FeedKeys::broadcastFeedUrl());
    // An address not set (or not http/https) fails from the event loop like any fetch, without
    // touching the network.
    m_fetcher->fetch(WebAddress::isNotSet(m_fetchAddress) ? QUrl() : WebAddress::fromSetting(m_fetchAddress));
}

void Broadcaster::onFetched(const FetchResult& result)
{
    // Judged by the address this fetch started with, since the setting may have changed meanwhile.
    if (WebAddress::isNotSet(m_fetchAddress)) {
        reportAddressNotSet();
        emit fetchDone(false);
        return;
    }
    std::optional<BroadcastDraw> draw;
    // Starts as the fetcher's error; if the fetch went well, the step that fails below supplies
    // the text.
    QString error = result.error;
    if (result.ok) {
        if (const auto rows = FeedDocument::readRows(result.body, 1, &error))
            draw = BroadcastFeedReader::read(*rows, &error);
    }
    if (!draw) {
        reportFailure(u"读取失败："_s + error);
        emit fetchDone(false);
        return;
    }
    // A readable draw ends the outage even if it turns out to be known or is refused below.
    m_outage.succeeded();
    const QString stored = m_ini.GetIniKey(FeedKeys::userSection(), FeedKeys::latestIssue());
    // The usual outcome between draws. Checked ahead of the refusal rule, so a repeated issue ends
    // here without a log line.
    if (draw->issue == stored) {
        emit fetchDone(false);
        return;
    }
    const QString refusal = FeedRecordRule::refusal({draw->issue}, stored);
    if (!refusal.isEmpty()) {
        addLog(u"数据未采用："_s + refusal);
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
    // Sent for every stored draw, whether or not the effect is on.
    emit drawShown(*draw);

    const QString style = m_settings.style();
    const bool knownStyle =
        style == BroadcastSettings::NoticeBoardStyle || style == BroadcastSettings::BalloonStyle;
    // The effect switch governs the voice too: with it off, nothing is read out even if the voice
    // is on.
    if (m_settings.effectOn() && knownStyle) {
        // The board rises once the voice has read the draw, with all five pictures in place, as
        // it did when playing blocked the program; its rise and hold then run their full time.
        if (style == BroadcastSettings::NoticeBoardStyle)
            m_boardPending = true;
        else
            emit balloonRequested(u"Lumora科技开奖提示"_s, u"开奖期号："_s + draw->issue +
                                                               u"\r\n开奖号码："_s + draw->number +
                                                               u"\r\n开奖时间："_s + draw->feedTime);
        // Must come after m_boardPending is set: with the voice off the announcer emits finished()
        // within this call, and the board would be missed.
        m_announcer->announce(*draw, m_settings.voiceOn());
    }
    // Tells that the draw is stored; the reading may still be going on.
    emit fetchDone(true);
}

void Broadcaster::toggleVoice()
{
    m_settings.setVoiceOn(!m_settings.voiceOn());
    m_settings.writeVoice(m_ini);
}

void Broadcaster::toggleEffect()
{
    // Changes memory only, like setStyle(); the file gets it from saveSettings(), whereas
    // toggleVoice() writes at once.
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

void Broadcaster::reportFailure(const QString& reason)
{
    // Every failure is logged, but the message appears only when the outage tracker reports that
    // it is due.
    addLog(reason);
    if (m_outage.failed(FeedOutage::Kind::ReadFailed))
        m_failureMessage.show(u"操作提示"_s, u"数据读取失败，请联系软件提供商！"_s,
                              MessageSink::Icon::Critical);
}

void Broadcaster::reportAddressNotSet()
{
    addLog(u"开奖数据地址未设置：\""_s + m_fetchAddress + u'"');
    if (m_outage.failed(FeedOutage::Kind::AddressNotSet))
        m_failureMessage.show(u"操作提示"_s, FeedOutage::addressNotSetText(), MessageSink::Icon::Information);
}

void Broadcaster::addLog(const QString& line)
{
    // Stored before the signal, so a slot that looks at log() finds the line there.
    m_log.append(line);
    emit logAdded(line);
}
