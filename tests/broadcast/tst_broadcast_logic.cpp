/*
 * Tests the parts of the broadcaster one by one: the script of clips, the feed reader, the
 * settings, the motion of the board, the announcer and the polling itself. The first tests call
 * their class directly with made-up values. The later ones build a Broadcaster on a local server
 * and follow a draw from the feed through info.ini to the signals, the clips and the message
 * boxes. Clips and timers advance only when the test ends or triggers them, so each state in
 * between can be checked; fetches are real and end with fetchDone.
 */
#include "FakeTime.h"
#include "RecordingClipPlayer.h"
#include "TestHttpServer.h"
#include "TestProgramDir.h"
#include "broadcast/AnnouncementScript.h"
#include "broadcast/Announcer.h"
#include "broadcast/BroadcastFeedReader.h"
#include "broadcast/BroadcastSettings.h"
#include "broadcast/Broadcaster.h"
#include "broadcast/NoticeBoardMotion.h"
#include "feed/FeedOutage.h"
#include "util/HttpFetcher.h"
#include "util/MessageSink.h"
#include "util/SystemClass.h"
#include "util/Twips.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray FeedPath = "/static/public/ssc/xml/newlyopenlist.xml";

// Stops the whole run when the file cannot be opened, since an empty body would look like a bad
// feed and mislead the tests.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(QUADREL_BROADCAST_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return file.readAll();
}

// The feed time stays empty because the script and the announcer tests need only issue, number,
// hour and minute.
BroadcastDraw drawAt(const QString& issue, const QString& number, int hour, int minute)
{
    return BroadcastDraw{issue, number, QString(), {hour, minute}};
}

// The broadcaster's feed with one draw of this date and sequence of the day.
QByteArray feedWithDraw(const QByteArray& date, const QByteArray& sequence)
{
    // The opening time is the same for every date; the tests that use this row are about the
    // issue, which comes from date and sequence.
    return "<xml><row expect=\"" + date + sequence + "\" opencode=\"2,1,3,5,9\" abbdate=\"" + date +
           "\" endtime=\"\" order=\"" + sequence + "\" opentime=\"2013-08-23 21:35:40\"/></xml>";
}

// Empty parts are skipped, so an empty text gives an empty list and not a list with one empty
// word.
QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

class TestBroadcastLogic : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timeClips_data();
    void timeClips();
    void fullAnnouncementOrder();

    void feedReader_data();
    void feedReader();

    void settingsRead_data();
    void settingsRead();
    void settingsWrite();
    void menuCaptions();

    void boardRisesHoldsAndFalls();
    void boardRisesAgainWhileHeld();

    void announcerWaitsForEachClip();
    void announcerWithoutVoiceSetsPicturesOnly();

    void newDrawWrittenAndAnnounced_data();
    void newDrawWrittenAndAnnounced();
    void sameIssueIsQuiet();
    void badFeedShowsMessageOnly_data();
    void badFeedShowsMessageOnly();
    void refusedDrawWritesNothing_data();
    void refusedDrawWritesNothing();
    void failureBoxOncePerOutage();
    void addressNotSetSaysSoOnce();
    void pollOnDrawMinuteOnly_data();
    void pollOnDrawMinuteOnly();

private:
    std::unique_ptr<Broadcaster> makeBroadcaster(const QByteArray& user);
    QString key(const QString& name) const;

    std::unique_ptr<TestProgramDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;
    ManualClock m_clock;
    ManualTimerFactory m_timers;
    RecordingClipPlayer m_player;
    QStringList m_messages;
};

void TestBroadcastLogic::init()
{
    m_dir = std::make_unique<TestProgramDir>();
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->listen());
    // A new player empties the list of clips, which several tests compare as a whole.
    m_player = RecordingClipPlayer();
    m_messages.clear();
    MessageSink::setHandler([this](const QString& title, const QString& text, MessageSink::Icon) {
        // Title and text are joined with a bar so one comparison covers both.
        m_messages.append(title + u'|' + text);
    });
}

void TestBroadcastLogic::cleanup()
{
    // The server ends with each test; the next init() starts another, and the address in info.ini
    // is written from it again.
    m_server.reset();
    // The handler captures this object and must not outlive the test.
    MessageSink::setHandler({});
}

void TestBroadcastLogic::timeClips_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QStringList>("clips");
    QTest::newRow("10:00") << 10 << 0 << words("shi dian");
    // Tens are read as digit, "shi", unit: 21 is "2 shi 1" and 35 is "3 shi 5". Hour and minute
    // are closed by "dian" and "fen".
    QTest::newRow("21:35") << 21 << 35 << words("2 shi 1 dian 3 shi 5 fen");
    // A minute below ten is read with its zero, so 05 becomes "0 5". Minute 0, as in 10:00, has no
    // minute clips at all.
    QTest::newRow("00:05") << 0 << 5 << words("0 dian 0 5 fen");
    QTest::newRow("01:50") << 1 << 50 << words("1 dian 5 shi fen");
    // A ten is read without its leading one: 13 is "shi 3" and 10 is "shi". A unit of zero is left
    // out.
    QTest::newRow("13:10") << 13 << 10 << words("shi 3 dian shi fen");
    QTest::newRow("19:17") << 19 << 17 << words("shi 9 dian shi 7 fen");
    QTest::newRow("20:40") << 20 << 40 << words("2 shi dian 4 shi fen");
    QTest::newRow("24:00") << 24 << 0 << words("2 shi 4 dian");
    QTest::newRow("02:20, no hour clips") << 2 << 20 << words("2 shi fen");
}

void TestBroadcastLogic::timeClips()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QStringList, clips);
    const QStringList all = AnnouncementScript::clipNames(
        AnnouncementScript::steps(drawAt(u"20130823-001"_s, u"12345"_s, hour, minute)));
    // The time is the last part of the script and follows the clip "kjsjs", so everything after
    // that clip is compared.
    const qsizetype start = all.indexOf(u"kjsjs"_s);
    // indexOf gives -1 when the clip is missing; 0 would mean that issue and number were not read
    // before the time.
    QVERIFY(start > 0);
    QCOMPARE(all.mid(start + 1), clips);
}

void TestBroadcastLogic::fullAnnouncementOrder()
{
    using Step = AnnouncementScript::Step;
    const QList<Step> steps = AnnouncementScript::steps(drawAt(u"20130823-057"_s, u"21359"_s, 21, 35));
    QStringList order;
    // Picture steps are written as [index=digit] into the same list as the clips, so the test
    // checks their order against each other.
    for (const Step& step : steps)
        order.append(step.kind == Step::Kind::Clip ? step.clip
                                                   : u"[%1=%2]"_s.arg(step.pictureIndex).arg(step.digit));
    // Of the issue only the sequence 057 is read, as "0 5 7". Each picture step stands directly
    // before the clip of its digit, so the eye and the ear get the digit together.
    QCOMPARE(order, words("tsy lmkjtxn d 0 5 7 q kjhms [0=2] 2 [1=1] 1 [2=3] 3 [3=5] 5 [4=9] 9 "
                          "kjsjs 2 shi 1 dian 3 shi 5 fen"));
}

void TestBroadcastLogic::feedReader_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("issue"); // empty: refused
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("stored");
    // The attributes in feed order: expect, opencode, abbdate, endtime, order, opentime. The rows
    // below are copies with a single fault each, so a refusal can be traced to that one value.
    const QStringList good{u"20130823057"_s, u"2,1,3,5,9"_s, u"20130823"_s,
                           u"x"_s,           u"57"_s,        u"2013-08-23 21:35:40"_s};
    QTest::newRow("typical") << good << u"20130823-057"_s << u"21359"_s << u"21:35"_s;
    QStringList row = good;
    // The issue is built from abbdate and order, not from expect: with order 7 it becomes
    // 20130823-007 although expect still ends in 057. The hour is padded in the same way, 0:05 to
    // 00:05.
    row[4] = u"7"_s;
    row[5] = u"0:05"_s;
    QTest::newRow("short sequence and hour") << row << u"20130823-007"_s << u"21359"_s << u"00:05"_s;
    row = good;
    row.removeLast();
    QTest::newRow("five attributes") << row << QString() << QString() << QString();
    row = good;
    row[2] = u"2013-08-23"_s;
    QTest::newRow("date with dashes") << row << QString() << QString() << QString();
    row = good;
    // The sequence part of an issue has three digits, so a fourth cannot be stored and the row is
    // refused.
    row[4] = u"1057"_s;
    QTest::newRow("sequence of four digits") << row << QString() << QString() << QString();
    row = good;
    row[1] = u"2,1,3,5"_s;
    QTest::newRow("four digits") << row << QString() << QString() << QString();
    row = good;
    row[5] = u"pending"_s;
    QTest::newRow("no time") << row << QString() << QString() << QString();
}

void TestBroadcastLogic::feedReader()
{
    QFETCH(QStringList, row);
    QFETCH(QString, issue);
    QFETCH(QString, number);
    QFETCH(QString, stored);
    // The reader takes a list of rows; this is a list with one.
    const auto draw = BroadcastFeedReader::read({row});
    QCOMPARE(draw.has_value(), !issue.isEmpty());
    if (draw) {
        QCOMPARE(draw->issue, issue);
        QCOMPARE(draw->number, number);
        QCOMPARE(draw->storedTime(), stored);
        // The feed's own time text is kept unchanged for display, while storedTime() is cut to
        // hour and minute.
        QCOMPARE(draw->feedTime, row.at(5));
    }
}

void TestBroadcastLogic::settingsRead_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<int>("failedStep"); // 0: read
    QTest::addColumn<bool>("voice");
    QTest::addColumn<bool>("effect");
    QTest::addColumn<QString>("style");
    QTest::newRow("all on") << QByteArray("tsStyle=1\ntsSound=1\nteXiao=1\n") << 0 << true << true << u"1"_s;
    // Voice counts as on for 2 as well, while the effect is on for 1 but not for 2. The odd
    // spelling of the keys shows that they are matched without regard to case.
    QTest::newRow("voice 2 is on, effect 2 is off")
        << QByteArray("tsstyle=2\nTSSOUND=2\nteXiao=2\n") << 0 << true << false << u"2"_s;
    // A missing style is no error; it is read as an empty text and the other settings still count.
    QTest::newRow("all off") << QByteArray("tsSound=0\nteXiao=0\n") << 0 << false << false << QString();
    // Step 3 is the sound key and step 4 the effect key. The last three columns are not looked at
    // in rows that fail.
    QTest::newRow("sound absent") << QByteArray("teXiao=1\n") << 3 << false << false << QString();
    QTest::newRow("sound not a number")
        << QByteArray("tsSound=on\nteXiao=1\n") << 3 << false << false << QString();
    // The sound is fine here, so the reading gets past step 3 and stops at the effect: an empty
    // value is no number either.
    QTest::newRow("effect empty") << QByteArray("tsSound=1\nteXiao=\n") << 4 << false << false << QString();
}

void TestBroadcastLogic::settingsRead()
{
    QFETCH(QByteArray, user);
    QFETCH(int, failedStep);
    QFETCH(bool, voice);
    QFETCH(bool, effect);
    QFETCH(QString, style);
    m_dir->writeIni("[user]\n" + user);
    SystemClass ini;
    ini.setINIFileName(m_dir->iniPath());
    BroadcastSettings::ReadError error;
    const auto settings = BroadcastSettings::read(ini, &error);
    QCOMPARE(settings.has_value(), failedStep == 0);
    if (!settings) {
        QCOMPARE(error.step, failedStep);
        // A failed reading has no settings to compare.
        return;
    }
    QCOMPARE(settings->voiceOn(), voice);
    QCOMPARE(settings->effectOn(), effect);
    QCOMPARE(settings->style(), style);
}

void TestBroadcastLogic::settingsWrite()
{
    m_dir->writeIni("[user]\nlatestqh=20130823-001\ntsStyle=1\ntsSound=1\nteXiao=1\n");
    SystemClass ini;
    ini.setINIFileName(m_dir->iniPath());
    BroadcastSettings settings = *BroadcastSettings::read(ini);
    settings.setVoiceOn(false);
    // Writes the voice key at once, as a click on the menu entry does.
    QVERIFY(settings.writeVoice(ini));
    QCOMPARE(ini.GetIniKey(u"user"_s, u"tsSound"_s), u"0"_s);
    settings.setStyle(u"2"_s);
    settings.setEffectOn(false);
    QCOMPARE(ini.GetIniKey(u"user"_s, u"tsStyle"_s), u"1"_s); // style waits for exit
    // Writes style, voice and effect together; this is the write for the exit.
    QVERIFY(settings.writeAll(ini));
    QCOMPARE(ini.GetIniKey(u"user"_s, u"tsStyle"_s), u"2"_s);
    QCOMPARE(ini.GetIniKey(u"user"_s, u"tsSound"_s), u"0"_s);
    QCOMPARE(ini.GetIniKey(u"user"_s, u"teXiao"_s), u"0"_s);
    // Keys that do not belong to these settings must survive the write, above all the latest
    // issue, from which new draws are recognised.
    QCOMPARE(ini.GetIniKey(u"user"_s, u"latestqh"_s), u"20130823-001"_s);
    // Reads the file again, to show that the written values can be parsed and mean the same.
    const auto reread = BroadcastSettings::read(ini);
    QVERIFY(reread);
    QCOMPARE(reread->voiceOn(), false);
    QCOMPARE(reread->effectOn(), false);
}

void TestBroadcastLogic::menuCaptions()
{
    BroadcastSettings settings;
    settings.setStyle(u"1"_s);
    QCOMPARE(settings.styleEntryText(BroadcastSettings::NoticeBoardStyle), u"●Lumora公告牌"_s);
    QCOMPARE(settings.styleEntryText(BroadcastSettings::BalloonStyle), u" 气泡提示"_s);
    QCOMPARE(settings.voiceActionText(), u"关闭语音"_s);
    QCOMPARE(settings.effectActionText(), u"关闭开奖特效"_s);
    // A style that is neither board nor balloon leaves both entries unmarked.
    settings.setStyle(u"3"_s);
    settings.setVoiceOn(false);
    settings.setEffectOn(false);
    QCOMPARE(settings.styleEntryText(BroadcastSettings::NoticeBoardStyle), u" Lumora公告牌"_s);
    QCOMPARE(settings.styleEntryText(BroadcastSettings::BalloonStyle), u" 气泡提示"_s);
    QCOMPARE(settings.voiceActionText(), u"开启语音"_s);
    QCOMPARE(settings.effectActionText(), u"开启开奖特效"_s);
}

void TestBroadcastLogic::boardRisesHoldsAndFalls()
{
    ManualTimerFactory timers;
    NoticeBoardMotion motion(timers);
    // The motion asks for its step timer first and its hold timer second, hence the numbers 0 and
    // 1.
    ManualTimer* step = timers.timer(0);
    ManualTimer* hold = timers.timer(1);
    const int stepPx = Twips::toPixels(NoticeBoardMotion::StepTwips);
    // The first value is the top at rest, the second the top when hidden. Before the first rise
    // the board is at 768.
    motion.setGeometry(600, 768);
    QCOMPARE(motion.top(), 768);
    QCOMPARE(motion.state(), NoticeBoardMotion::State::Hidden);

    motion.rise();
    QCOMPARE(motion.state(), NoticeBoardMotion::State::Rising);
    QCOMPARE(step->interval(), NoticeBoardMotion::StepIntervalMs);
    int steps = 0;
    QList<int> tops;
    // The limit of 100 steps ends the loop if the motion never comes to rest. The position is
    // noted after each trigger, so the last entry is the rest position.
    while (motion.state() == NoticeBoardMotion::State::Rising && step->trigger() && ++steps < 100)
        tops.append(motion.top());
    // Up by a step while above the overshoot line, then exactly at rest.
    QCOMPARE(tops.first(), 768 - stepPx);
    QCOMPARE(tops.last(), 600);
    // The board first climbs past the rest line by at least the overshoot and then settles at 600
    // in one step, so the entry before the last lies higher on the screen.
    QVERIFY(tops.at(tops.size() - 2) <= 600 - Twips::toPixels(NoticeBoardMotion::OvershootTwips));
    QCOMPARE(motion.state(), NoticeBoardMotion::State::Held);
    QVERIFY(!step->isActive());
    QVERIFY(hold->isActive());
    QCOMPARE(hold->interval(), NoticeBoardMotion::HoldMs);

    // The hold timer fires once and turns the board around; from here the step timer moves it
    // down.
    QVERIFY(hold->trigger());
    QCOMPARE(motion.state(), NoticeBoardMotion::State::Falling);
    steps = 0;
    while (step->trigger() && ++steps < 100) {
    }
    QCOMPARE(motion.state(), NoticeBoardMotion::State::Hidden);
    // The fall ends with the first step that takes the top beyond 768, so it stops lower than the
    // start position, but by no more than one step.
    QVERIFY(motion.top() > 768);
    QVERIFY(motion.top() <= 768 + stepPx);
    QVERIFY(!step->isActive());
    QVERIFY(!hold->isActive());
}

void TestBroadcastLogic::boardRisesAgainWhileHeld()
{
    ManualTimerFactory timers;
    NoticeBoardMotion motion(timers);
    motion.setGeometry(600, 768);
    motion.rise();
    // Runs the whole rise; the step timer stops itself at rest and trigger() then returns false.
    while (timers.timer(0)->trigger()) {
    }
    QCOMPARE(motion.state(), NoticeBoardMotion::State::Held);
    motion.rise(); // a new draw while the board is up
    // The old hold time must be cancelled, or it would pull the board down in the middle of the
    // new rise.
    QVERIFY(!timers.timer(1)->isActive());
    while (timers.timer(0)->trigger()) {
    }
    QCOMPARE(motion.state(), NoticeBoardMotion::State::Held);
    QCOMPARE(motion.top(), 600);
    // The hold starts afresh, so the new draw is shown for its full time.
    QVERIFY(timers.timer(1)->isActive());
}

void TestBroadcastLogic::announcerWaitsForEachClip()
{
    Announcer announcer(m_dir->path(), m_player);
    QSignalSpy pictures(&announcer, &Announcer::pictureChanged);
    QSignalSpy finished(&announcer, &Announcer::finished);
    announcer.announce(drawAt(u"20130823-057"_s, u"21359"_s, 21, 35), true);
    // Only the first clip has been asked for; each following one waits for the end of the clip
    // before it.
    QCOMPARE(m_player.names(), QStringList{u"tsy"_s});
    QCOMPARE(m_player.paths().first(), QFileInfo(m_dir->filePath(u"wav/tsy.wav"_s)).filePath());
    // The script begins tsy, lmkjtxn, d, 0, 5, 7, q, kjhms. Seven ends take the player from the
    // first clip to the eighth, "kjhms".
    for (int i = 0; i < 7; ++i)
        m_player.finishCurrent();
    // The first picture appears with its digit's clip, not before the clips ahead of it end.
    QCOMPARE(m_player.names().last(), u"kjhms"_s);
    QCOMPARE(pictures.size(), 0);
    // The eighth end brings the picture step [0=2] and, in the same call, the clip "2".
    m_player.finishCurrent();
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(m_player.names().last(), u"2"_s);

    // A newer draw replaces the announcement; the old clip's end does not drive it.
    announcer.announce(drawAt(u"20130823-058"_s, u"00000"_s, 21, 45), true);
    QCOMPARE(m_player.names().last(), u"tsy"_s);
    m_player.finishAll();
    // Two announcements were started, but the replaced one must not report an end.
    QCOMPARE(finished.size(), 1);
    // The list still begins with the clips of the first draw, so it is cut at the last "tsy",
    // where the second announcement starts.
    QCOMPARE(m_player.names().mid(m_player.names().lastIndexOf(u"tsy"_s)),
             AnnouncementScript::clipNames(
                 AnnouncementScript::steps(drawAt(u"20130823-058"_s, u"00000"_s, 21, 45))));
}

void TestBroadcastLogic::announcerWithoutVoiceSetsPicturesOnly()
{
    Announcer announcer(m_dir->path(), m_player);
    QSignalSpy pictures(&announcer, &Announcer::pictureChanged);
    QSignalSpy finished(&announcer, &Announcer::finished);
    // Without voice there is no clip to wait for: the five pictures and the end all come within
    // this call.
    announcer.announce(drawAt(u"20130823-057"_s, u"21359"_s, 21, 35), false);
    QVERIFY(m_player.paths().isEmpty());
    QCOMPARE(pictures.size(), 5);
    // The signal carries the position from 0 to 4 and the digit; the last of 21359 is 9 at
    // position 4.
    QCOMPARE(pictures.at(4).at(0).toInt(), 4);
    QCOMPARE(pictures.at(4).at(1).value<QChar>(), u'9');
    QCOMPARE(finished.size(), 1);
}

std::unique_ptr<Broadcaster> TestBroadcastLogic::makeBroadcaster(const QByteArray& user)
{
    // `user` forms the rest of the [user] section. The settings are not loaded here, so each test
    // calls loadSettings() before it fetches.
    m_dir->writeIni("[sys]\nBroadcastFeedUrl=" +
                    m_server->url(QString::fromLatin1(FeedPath)).toString().toUtf8() + "\n[user]\n" + user);
    auto broadcaster = std::make_unique<Broadcaster>(m_dir->path(), m_clock, m_timers, m_player);
    // Keeps a fetch that gets no answer well below the 5 seconds the tests wait for fetchDone.
    broadcaster->fetcher().setTimeoutMs(500);
    return broadcaster;
}

QString TestBroadcastLogic::key(const QString& name) const
{
    // A separate reader, so the test sees the file and not values held by the broadcaster.
    SystemClass ini;
    ini.setINIFileName(m_dir->iniPath());
    return ini.GetIniKey(u"user"_s, name);
}

void TestBroadcastLogic::newDrawWrittenAndAnnounced_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("board");
    QTest::addColumn<bool>("balloon");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<bool>("voice");
    QTest::newRow("board with voice")
        << QByteArray("tsStyle=1\ntsSound=1\nteXiao=1\n") << true << false << 5 << true;
    QTest::newRow("balloon without voice")
        << QByteArray("tsStyle=2\ntsSound=0\nteXiao=1\n") << false << true << 5 << false;
    // With the effect off the draw is still stored, but there are no pictures and no voice either,
    // although the sound is set to 1. A style that is not known has the same outcome.
    QTest::newRow("effect off") << QByteArray("tsStyle=1\ntsSound=1\nteXiao=0\n") << false << false << 0
                                << false;
    QTest::newRow("unknown style") << QByteArray("tsStyle=3\ntsSound=1\nteXiao=1\n") << false << false << 0
                                   << false;
}

void TestBroadcastLogic::newDrawWrittenAndAnnounced()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, board);
    QFETCH(bool, balloon);
    QFETCH(int, pictures);
    QFETCH(bool, voice);
    TestHttpServer::Response response;
    response.body = fixture(u"broadcast_feed.xml"_s);
    m_server->setRoute(FeedPath, response);
    // The stored draw is one issue older than the one in the fixture, so the three `latest` keys
    // must all be replaced.
    auto broadcaster = makeBroadcaster("latestqh=20130823-056\nlatestjh=04481\nlatesttm=21:30\n" + settings);
    QVERIFY(broadcaster->loadSettings());
    QSignalSpy shown(broadcaster.get(), &Broadcaster::drawShown);
    QSignalSpy boardSpy(broadcaster.get(), &Broadcaster::noticeBoardRequested);
    QSignalSpy balloonSpy(broadcaster.get(), &Broadcaster::balloonRequested);
    QSignalSpy pictureSpy(broadcaster.get(), &Broadcaster::pictureChanged);
    QSignalSpy done(broadcaster.get(), &Broadcaster::fetchDone);
    broadcaster->startPolling();
    QVERIFY(done.wait(5000));
    // True means that the fetch brought a new draw.
    QCOMPARE(done.first().first().toBool(), true);
    QCOMPARE(m_timers.timer(0)->interval(), Broadcaster::PollIntervalMs);

    QCOMPARE(key(u"latestqh"_s), u"20130823-057"_s);
    QCOMPARE(key(u"latestjh"_s), u"21359"_s);
    QCOMPARE(key(u"latesttm"_s), u"21:35"_s);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().first().value<BroadcastDraw>().feedTime, u"2013-08-23 21:35:40"_s);
    QCOMPARE(balloonSpy.size(), balloon ? 1 : 0);
    // The board waits for the voice to finish reading the draw.
    QCOMPARE(boardSpy.size(), board && !voice ? 1 : 0);
    if (balloon) {
        QCOMPARE(balloonSpy.first().at(0).toString(), u"Lumora科技开奖提示"_s);
        QCOMPARE(balloonSpy.first().at(1).toString(),
                 u"开奖期号：20130823-057\r\n开奖号码：21359\r\n开奖时间：2013-08-23 21:35:40"_s);
    }
    m_player.finishAll();
    QCOMPARE(boardSpy.size(), board ? 1 : 0);
    QCOMPARE(pictureSpy.size(), pictures);
    if (pictures > 0) {
        const QString last = QFileInfo(pictureSpy.last().at(1).toString()).fileName();
        // The last picture belongs to digit 9, but its colour may be any of five, so the file name
        // is checked against all of them.
        QVERIFY2(
            QStringList({u"9b.png"_s, u"9g.png"_s, u"9o.png"_s, u"9p.png"_s, u"9r.png"_s}).contains(last),
            qPrintable(last));
    }
    if (voice)
        QCOMPARE(m_player.names(),
                 words("tsy lmkjtxn d 0 5 7 q kjhms 2 1 3 5 9 kjsjs 2 shi 1 dian 3 shi 5 fen"));
    else
        QVERIFY(m_player.names().isEmpty());
    QVERIFY(m_messages.isEmpty());
}

void TestBroadcastLogic::sameIssueIsQuiet()
{
    TestHttpServer::Response response;
    response.body = fixture(u"broadcast_feed.xml"_s);
    m_server->setRoute(FeedPath, response);
    auto broadcaster = makeBroadcaster(
        "latestqh=20130823-057\nlatestjh=99999\nlatesttm=21:35\ntsStyle=1\ntsSound=1\nteXiao=1\n");
    QVERIFY(broadcaster->loadSettings());
    QSignalSpy shown(broadcaster.get(), &Broadcaster::drawShown);
    QSignalSpy done(broadcaster.get(), &Broadcaster::fetchDone);
    broadcaster->fetch();
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().first().toBool(), false);
    QCOMPARE(key(u"latestjh"_s), u"99999"_s);
    QCOMPARE(shown.size(), 0);
    QVERIFY(m_player.names().isEmpty());
}

void TestBroadcastLogic::badFeedShowsMessageOnly_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // A failed request, a body that is no feed and a feed with an unusable row must all end in the
    // same message.
    QTest::newRow("server error") << QByteArray() << 500;
    QTest::newRow("not xml") << QByteArray("{\"error\": true}") << 200;
    QTest::newRow("no rows") << QByteArray("<xml></xml>") << 200;
    QTest::newRow("row missing attributes")
        << QByteArray("<xml><row a=\"20130823057\" b=\"2,1,3,5,9\" c=\"20130823\"/></xml>") << 200;
    QTest::newRow("malformed number")
        << QByteArray("<xml><row a=\"1\" b=\"2,1,3\" c=\"20130823\" d=\"\" e=\"57\" f=\"21:35:40\"/></xml>")
        << 200;
}

void TestBroadcastLogic::badFeedShowsMessageOnly()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    TestHttpServer::Response response;
    response.body = body;
    response.status = status;
    m_server->setRoute(FeedPath, response);
    auto broadcaster = makeBroadcaster("latestqh=20130823-056\ntsStyle=1\ntsSound=1\nteXiao=1\n");
    QVERIFY(broadcaster->loadSettings());
    QSignalSpy shown(broadcaster.get(), &Broadcaster::drawShown);
    QSignalSpy done(broadcaster.get(), &Broadcaster::fetchDone);
    broadcaster->fetch();
    QVERIFY(done.wait(5000));
    QCOMPARE(m_messages, QStringList{u"操作提示|数据读取失败，请联系软件提供商！"_s});
    QCOMPARE(key(u"latestqh"_s), u"20130823-056"_s);
    // The key was not in the file, so an empty text shows that nothing was written for the number.
    QCOMPARE(key(u"latestjh"_s), QString());
    QCOMPARE(shown.size(), 0);
}

void TestBroadcastLogic::refusedDrawWritesNothing_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("sequence");
    QTest::addColumn<QString>("reason");
    QTest::newRow("older issue") << QByteArray("20130823") << QByteArray("5") << u"最新期号"_s;
    // The sequence 120 is larger than the stored 20, but the date comes first in the comparison,
    // so this draw is older.
    QTest::newRow("day before") << QByteArray("20130822") << QByteArray("120") << u"最新期号"_s;
    QTest::newRow("sequence 0") << QByteArray("20130823") << QByteArray("0") << u"期号无效"_s;
    // Month 13 and day 99 would compare as later than the stored issue, so the date has to be
    // checked on its own and not just for being newer.
    QTest::newRow("impossible date") << QByteArray("20261399") << QByteArray("30") << u"期号无效"_s;
}

void TestBroadcastLogic::refusedDrawWritesNothing()
{
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, sequence);
    QFETCH(QString, reason);
    TestHttpServer::Response response;
    response.body = feedWithDraw(date, sequence);
    m_server->setRoute(FeedPath, response);
    auto broadcaster = makeBroadcaster(
        "latestqh=20130823-020\nlatestjh=12345\nlatesttm=01:40\ntsStyle=1\ntsSound=1\nteXiao=1\n");
    QVERIFY(broadcaster->loadSettings());
    QSignalSpy shown(broadcaster.get(), &Broadcaster::drawShown);
    QSignalSpy done(broadcaster.get(), &Broadcaster::fetchDone);
    broadcaster->fetch();
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().first().toBool(), false);
    QCOMPARE(key(u"latestqh"_s), u"20130823-020"_s);
    QCOMPARE(key(u"latestjh"_s), u"12345"_s);
    QCOMPARE(key(u"latesttm"_s), u"01:40"_s);
    QCOMPARE(shown.size(), 0);
    QVERIFY(m_player.names().isEmpty());
    // A refused draw is no outage: it goes into the log and the player is not disturbed by a box.
    QVERIFY(m_messages.isEmpty());
    // value(0) gives an empty text for an empty log, so the check then fails in the normal way
    // instead of reading past the end.
    QVERIFY2(broadcaster->log().value(0).startsWith(u"数据未采用："_s + reason),
             qPrintable(broadcaster->log().value(0)));
}

void TestBroadcastLogic::failureBoxOncePerOutage()
{
    TestHttpServer::Response down;
    down.status = 500;
    m_server->setRoute(FeedPath, down);
    auto broadcaster =
        makeBroadcaster("latestqh=20130823-056\nlatesttm=21:30\ntsStyle=1\ntsSound=0\nteXiao=0\n");
    QVERIFY(broadcaster->loadSettings());
    QSignalSpy done(broadcaster.get(), &Broadcaster::fetchDone);
    // Second 20 of a draw minute, so the polls below do fetch and stay within the same minute.
    m_clock.set(QTime(21, 40, 20));
    broadcaster->startPolling();
    QVERIFY(done.wait(5000));
    // Polls of the draw minute fail again: logged only.
    for (int poll = 0; poll < 4; ++poll) {
        m_clock.advanceSecs(Broadcaster::PollIntervalMs / 1000);
        QVERIFY(m_timers.timer(0)->trigger());
        QVERIFY(broadcaster->isFetching());
        QVERIFY(done.wait(5000));
    }
    // One fetch at the start of polling and four from the polls.
    QCOMPARE(m_server->requestCount(), 5);
    QCOMPARE(m_messages, QStringList{u"操作提示|数据读取失败，请联系软件提供商！"_s});
    // All five failures are logged, although the box appeared for the first one only.
    QCOMPARE(broadcaster->log().filter(u"读取失败："_s).size(), 5);

    // A success ends the outage; the next failure shows the box again.
    TestHttpServer::Response up;
    up.body = fixture(u"broadcast_feed.xml"_s);
    m_server->setRoute(FeedPath, up);
    // fetch() goes out at once, without the look at the clock that poll() takes.
    broadcaster->fetch();
    QVERIFY(done.wait(5000));
    QCOMPARE(key(u"latestqh"_s), u"20130823-057"_s);
    m_server->setRoute(FeedPath, down);
    for (int fetch = 0; fetch < 2; ++fetch) {
        broadcaster->fetch();
        QVERIFY(done.wait(5000));
    }
    // One box for the first outage and one for the second, whose two failures share it.
    QCOMPARE(m_messages.size(), 2);
}

void TestBroadcastLogic::addressNotSetSaysSoOnce()
{
    TestHttpServer::Response response;
    response.body = fixture(u"broadcast_feed.xml"_s);
    m_server->setRoute(FeedPath, response);
    auto broadcaster = makeBroadcaster("latestqh=20130823-056\ntsStyle=1\ntsSound=0\nteXiao=0\n");
    QVERIFY(broadcaster->loadSettings());
    SystemClass ini;
    ini.setINIFileName(m_dir->iniPath());
    // Keeps the working address, to put it back at the end.
    const QString served = ini.GetIniKey(u"sys"_s, u"BroadcastFeedUrl"_s);
    QSignalSpy done(broadcaster.get(), &Broadcaster::fetchDone);
    for (const QString& address :
         {u"https://draws.example.com/static/public/ssc/xml/newlyopenlist.xml"_s, QString(), u" "_s}) {
        QVERIFY(ini.WriteIniKey(u"sys"_s, u"BroadcastFeedUrl"_s, address));
        broadcaster->fetch();
        // fetchDone comes even when nothing was requested, so a caller waiting for it does not
        // hang.
        QVERIFY(done.wait(5000));
    }
    QCOMPARE(m_server->requestCount(), 0);
    QCOMPARE(m_messages, QStringList{u"操作提示|"_s + FeedOutage::addressNotSetText()});
    // The log has an entry for each of the three attempts, the box appeared once.
    QCOMPARE(broadcaster->log().filter(u"开奖数据地址未设置"_s).size(), 3);

    // Read before every fetch: the address set, the next fetch takes the draw.
    QVERIFY(ini.WriteIniKey(u"sys"_s, u"BroadcastFeedUrl"_s, served));
    broadcaster->fetch();
    QVERIFY(done.wait(5000));
    QCOMPARE(key(u"latestqh"_s), u"20130823-057"_s);
    QCOMPARE(m_messages.size(), 1);
}

void TestBroadcastLogic::pollOnDrawMinuteOnly_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("fetches");
    QTest::newRow("draw minute") << QTime(21, 40, 20) << true;
    QTest::newRow("a minute later") << QTime(21, 41, 20) << false;
    // The minute is right, but second 8 is still too early in it to fetch.
    QTest::newRow("second 8") << QTime(21, 40, 8) << false;
}

void TestBroadcastLogic::pollOnDrawMinuteOnly()
{
    QFETCH(QTime, now);
    QFETCH(bool, fetches);
    TestHttpServer::Response response;
    response.body = fixture(u"broadcast_feed.xml"_s);
    m_server->setRoute(FeedPath, response);
    auto broadcaster =
        makeBroadcaster("latestqh=20130823-057\nlatesttm=21:35\ntsStyle=1\ntsSound=1\nteXiao=1\n");
    QVERIFY(broadcaster->loadSettings());
    m_clock.set(now);
    broadcaster->poll();
    // The decision falls within poll() itself, so it can be read before any answer has come.
    QCOMPARE(broadcaster->isFetching(), fetches);
    if (fetches) {
        // The spy may be made after the poll, because the answer arrives through the event loop,
        // which runs only in wait().
        QSignalSpy done(broadcaster.get(), &Broadcaster::fetchDone);
        QVERIFY(done.wait(5000));
    }
    QCOMPARE(m_server->requestCount(), fetches ? 1 : 0);
}

// These parts need no window, so a QCoreApplication is enough; its event loop still serves the
// network and the signals.
QTEST_GUILESS_MAIN(TestBroadcastLogic)
#include "tst_broadcast_logic.moc"
