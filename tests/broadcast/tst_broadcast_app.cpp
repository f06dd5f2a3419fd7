/*
 * Tests the assembled broadcast program: tray menu, notice board, settings file and polling. Each
 * test writes an info.ini, builds the app on a local feed server, a manual clock, manual timers
 * and a recording clip player, then drives it through menu actions and timer triggers. Time and
 * sound therefore move when the test says so, while the HTTP fetches are real and are awaited
 * through fetchDone. The settings must be written before the app is built, and start() is left to
 * the test.
 */
#include "FakeTime.h"
#include "RecordingClipPlayer.h"
#include "TestHttpServer.h"
#include "TestProgramDir.h"
#include "broadcast/BroadcastApp.h"
#include "broadcast/BroadcastTray.h"
#include "broadcast/Broadcaster.h"
#include "broadcast/MediaClipPlayer.h"
#include "broadcast/NoticeBoardMotion.h"
#include "broadcast/NoticeBoardWindow.h"
#include "util/MessageSink.h"
#include "util/QuestionBox.h"
#include "util/SystemClass.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QByteArray FeedPath = "/static/public/ssc/xml/newlyopenlist.xml";
// The app turns this row into issue 20130823-057 with number 21359. A test that stores 057 as the
// latest issue sees no new draw, one that stores 056 sees one.
const QByteArray Feed = "<xml><row expect=\"20130823057\" opencode=\"2,1,3,5,9\" abbdate=\"20130823\" "
                        "endtime=\"\" order=\"57\" opentime=\"2013-08-23 21:35:40\"/></xml>";

// Resident memory of this process in KiB, for the record (a sanitizer build holds freed memory back).
long residentKiB()
{
    // The file exists on Linux; elsewhere the open fails and the figure is -1.
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmRSS:" has six characters. From "VmRSS:   5120 kB" the rest is trimmed to "5120 kB"
        // and its first word gives 5120.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

class TestBroadcastApp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startMarksMenuFromSettings_data();
    void startMarksMenuFromSettings();
    void startErrorStopsPolling();
    void voiceEntryWritesAtOnce();
    void closeCancelKeepsRunning();
    void closeOkWritesSettings();
    void newDrawRaisesBoard();
    void boardPlaceCountsFrame_data();
    void boardPlaceCountsFrame();
    void missingClipEndNeverReachesNextClip();
    void dayOfPollsKeepsObjectsFlat();

private:
    std::unique_ptr<BroadcastApp> makeApp(const QByteArray& user);
    QAction* action(const char* name) const;
    QString key(const QString& name) const;

    std::unique_ptr<TestProgramDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;
    // The clock and the player live as long as the test object and init() does not reset them, so
    // a test that counts time from a known moment sets the clock itself.
    ManualClock m_clock;
    std::unique_ptr<ManualTimerFactory> m_timers;
    RecordingClipPlayer m_player;
    // Declared after the clock, the timers and the player it is built on, so it is destroyed
    // before them.
    std::unique_ptr<BroadcastApp> m_app;
    QStringList m_messages;
};

void TestBroadcastApp::init()
{
    m_dir = std::make_unique<TestProgramDir>();
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->listen());
    TestHttpServer::Response response;
    response.body = Feed;
    m_server->setRoute(FeedPath, response);
    m_timers = std::make_unique<ManualTimerFactory>();
    m_messages.clear();
    // Collects the message texts in place of showing them, so a test can count them and no box
    // waits for an answer.
    MessageSink::setHandler(
        [this](const QString&, const QString& text, MessageSink::Icon) { m_messages.append(text); });
}

void TestBroadcastApp::cleanup()
{
    // The app goes first because it still uses the timers and the server.
    m_app.reset();
    m_timers.reset();
    m_server.reset();
    // The handler captures this object, so it must not stay installed after the test.
    MessageSink::setHandler({});
}

std::unique_ptr<BroadcastApp> TestBroadcastApp::makeApp(const QByteArray& user)
{
    // `user` ends up as the body of the [user] section, so it must consist of whole key=value
    // lines. The feed address carries the port of the server of this test, which is why the file
    // is written anew each time.
    m_dir->writeIni("[sys]\nBroadcastFeedUrl=" +
                    m_server->url(QString::fromLatin1(FeedPath)).toString().toUtf8() + "\n[user]\n" + user);
    return std::make_unique<BroadcastApp>(m_dir->path(), m_clock, *m_timers, m_player);
}

QAction* TestBroadcastApp::action(const char* name) const
{
    // Actions are found by object name, not by caption, since the captions change with the
    // settings.
    return m_app->tray().menu().findChild<QAction*>(QString::fromLatin1(name));
}

QString TestBroadcastApp::key(const QString& name) const
{
    // Reads the file through an object of its own, so the test sees what was really written and
    // not what the app holds in memory.
    SystemClass ini;
    ini.setINIFileName(m_dir->iniPath());
    return ini.GetIniKey(u"user"_s, name);
}

void TestBroadcastApp::startMarksMenuFromSettings_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("balloon");
    QTest::addColumn<QString>("effect");
    // The voice and effect captions name what a click will do, so "on" shows the word for
    // switching off. The dot marks the chosen style and a space stands in its place on the other
    // entry.
    QTest::newRow("board, all on") << QByteArray("tsStyle=1\ntsSound=1\nteXiao=1\n") << u"关闭语音"_s
                                   << u"●Lumora公告牌"_s << u" 气泡提示"_s << u"关闭开奖特效"_s;
    QTest::newRow("balloon, all off") << QByteArray("tsStyle=2\ntsSound=0\nteXiao=0\n") << u"开启语音"_s
                                      << u" Lumora公告牌"_s << u"●气泡提示"_s << u"开启开奖特效"_s;
}

void TestBroadcastApp::startMarksMenuFromSettings()
{
    QFETCH(QByteArray, user);
    QFETCH(QString, voice);
    QFETCH(QString, board);
    QFETCH(QString, balloon);
    QFETCH(QString, effect);
    m_app = makeApp("latestqh=20130823-057\n" + user);
    QVERIFY(m_app->start());
    QCOMPARE(action("mnuVoice")->text(), voice);
    QCOMPARE(action("mnuNoticeBoard")->text(), board);
    QCOMPARE(action("mnuBalloon")->text(), balloon);
    QCOMPARE(action("mnuEffect")->text(), effect);
    QCOMPARE(action("mnuExit")->text(), u"退出"_s);
    QCOMPARE(m_app->tray().icon().toolTip(), u"Lumora科技-语音报号系统"_s);

    NoticeBoardWindow& window = m_app->board();
    QCOMPARE(window.windowTitle(), u"Velaro-开奖播报"_s);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.windowFlags().testFlag(Qt::Tool));
    QCOMPARE(window.size(), QSize(216, 120));
    // Out of sight below the screen, its right edge on the screen's right edge.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // x + width is compared rather than QRect::right(), which is one less than the true edge.
    QCOMPARE(window.x() + window.width(), screen.x() + screen.width());
    QCOMPARE(window.y(), screen.y() + screen.height());
    // Timers are numbered in the order the app asked for them: 0 polls, 1 steps the board and 2
    // holds it up.
    QVERIFY(m_timers->timer(0)->isActive()); // the poll
}

void TestBroadcastApp::startErrorStopsPolling()
{
    // "yes" is not a number, so reading the settings fails at the sound key, which is step 3. The
    // message opens with that step number.
    m_app = makeApp("tsStyle=1\ntsSound=yes\nteXiao=1\n");
    QVERIFY(!m_app->start());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.first().startsWith(u"3  "_s));
    QVERIFY(!m_app->broadcaster().isPolling());
    QVERIFY(!m_app->broadcaster().isFetching());
}

void TestBroadcastApp::voiceEntryWritesAtOnce()
{
    m_app = makeApp("latestqh=20130823-057\ntsStyle=1\ntsSound=1\nteXiao=1\n");
    QVERIFY(m_app->start());
    action("mnuVoice")->trigger();
    // The voice key is written by the click itself, before any exit, unlike the two settings
    // below.
    QCOMPARE(key(u"tsSound"_s), u"0"_s);
    QCOMPARE(action("mnuVoice")->text(), u"开启语音"_s);
    action("mnuBalloon")->trigger();
    action("mnuEffect")->trigger();
    QCOMPARE(action("mnuBalloon")->text(), u"●气泡提示"_s);
    QCOMPARE(action("mnuNoticeBoard")->text(), u" Lumora公告牌"_s);
    QCOMPARE(action("mnuEffect")->text(), u"开启开奖特效"_s);
    // Style and effect wait for the exit.
    QCOMPARE(key(u"tsStyle"_s), u"1"_s);
    QCOMPARE(key(u"teXiao"_s), u"1"_s);
}

void TestBroadcastApp::closeCancelKeepsRunning()
{
    m_app = makeApp("latestqh=20130823-057\ntsStyle=1\ntsSound=1\nteXiao=1\n");
    QVERIFY(m_app->start());
    action("mnuBalloon")->trigger();
    QSignalSpy quit(m_app.get(), &BroadcastApp::quitRequested);
    // The counter runs on across tests, so only its growth is compared.
    const int asked = QuestionBox::askedCount();
    QuestionBox::setNextAnswer(false);
    action("mnuExit")->trigger();
    QCOMPARE(QuestionBox::askedCount(), asked + 1);
    QCOMPARE(QuestionBox::lastText(),
             u"【注意】，关闭开间播报功能，将无法实时更新历史数据\r\n\r\n您确定要关闭么？"_s);
    QCOMPARE(quit.size(), 0);
    // The menu already shows the balloon as chosen, but a refused exit must leave the file at the
    // old style.
    QCOMPARE(key(u"tsStyle"_s), u"1"_s);
    QVERIFY(m_app->broadcaster().isPolling());

    // Closing the notice board asks the same question.
    QuestionBox::setNextAnswer(false);
    // close() returns false when the window refuses the close event, which is how a "no" keeps the
    // board and the program alive.
    QVERIFY(!m_app->board().close());
    QCOMPARE(QuestionBox::askedCount(), asked + 2);
    QCOMPARE(quit.size(), 0);
}

void TestBroadcastApp::closeOkWritesSettings()
{
    m_app = makeApp("latestqh=20130823-057\ntsStyle=1\ntsSound=1\nteXiao=1\n");
    QVERIFY(m_app->start());
    action("mnuBalloon")->trigger();
    action("mnuEffect")->trigger();
    QSignalSpy quit(m_app.get(), &BroadcastApp::quitRequested);
    QuestionBox::setNextAnswer(true);
    action("mnuExit")->trigger();
    QCOMPARE(quit.size(), 1);
    // The two clicks changed style 1 to 2 and effect 1 to 0. The voice was not touched and is
    // written back as 1.
    QCOMPARE(key(u"tsStyle"_s), u"2"_s);
    QCOMPARE(key(u"tsSound"_s), u"1"_s);
    QCOMPARE(key(u"teXiao"_s), u"0"_s);
    QVERIFY(!m_app->tray().icon().isVisible());
    QVERIFY(!m_app->broadcaster().isPolling());
}

void TestBroadcastApp::newDrawRaisesBoard()
{
    // Pictures of the drawn digits in every colour.
    QImage picture(4, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // The colour is chosen at run time, so each digit of 21359 needs a picture in all five
    // colours, or a label could stay empty.
    for (const QChar digit : u"21359"_s) {
        for (const QChar colour : u"bgopr"_s)
            QVERIFY(picture.save(m_dir->filePath(u"numpic/"_s + digit + colour + u".png"_s)));
    }
    m_app = makeApp("latestqh=20130823-056\ntsStyle=1\ntsSound=1\nteXiao=1\n");
    QSignalSpy done(&m_app->broadcaster(), &Broadcaster::fetchDone);
    QVERIFY(m_app->start());
    QVERIFY(done.wait(5000));
    QCOMPARE(m_app->board().findChild<QLabel*>(u"lblIssue"_s)->text(), u"20130823-057"_s);
    QCOMPARE(m_app->board().findChild<QLabel*>(u"lblTime"_s)->text(), u"2013-08-23 21:35:40"_s);
    // The fetch has already filled in issue and time, but the board stays down until the voice has
    // read the last clip.
    QCOMPARE(m_app->motion().state(), NoticeBoardMotion::State::Hidden);
    m_player.finishAll();
    QCOMPARE(m_app->motion().state(), NoticeBoardMotion::State::Rising);
    for (int i = 0; i < 5; ++i)
        QVERIFY(!m_app->board().findChild<QLabel*>(u"imgDigit%1"_s.arg(i))->pixmap().isNull());

    ManualTimer* step = m_timers->timer(1);
    // trigger() returns false once the timer has stopped; the state test ends the loop as soon as
    // the board is at rest, before its fall begins.
    while (m_app->motion().state() == NoticeBoardMotion::State::Rising && step->trigger()) {
    }
    QCOMPARE(m_app->board().y(), m_app->motion().restTop());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // At rest the whole window, frame included, sits on the screen's right edge above the task bar.
    const QRect frame = m_app->board().frameGeometry();
    // The bottom is measured against the work area, which leaves out the task bar, but the right
    // edge against the full screen.
    QCOMPARE(frame.bottom(), work.bottom());
    QCOMPARE(frame.right(), screen.right());
}

void TestBroadcastApp::boardPlaceCountsFrame_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("restTop");
    QTest::addColumn<int>("hiddenTop");
    const QRect screen(0, 0, 1024, 768);
    // left = 1024 - 216 = 808, restTop = 728 - 120 = 608, and hiddenTop is the lower edge of the
    // screen, 768.
    QTest::newRow("no frame, task bar 40")
        << screen << QRect(0, 0, 1024, 728) << QSize(216, 120) << 808 << 608 << 768;
    // Title bar and borders: the whole decorated window stays on screen and above the task bar.
    QTest::newRow("decorated, task bar 40")
        << screen << QRect(0, 0, 1024, 728) << QSize(218, 141) << 806 << 587 << 768;
    // The offset of the screen must be counted in: left = 1024 + 800 - 218 = 1606, restTop = 100 +
    // 600 - 141 = 559, hiddenTop = 100 + 600 = 700.
    QTest::newRow("second screen, no task bar")
        << QRect(1024, 100, 800, 600) << QRect(1024, 100, 800, 600) << QSize(218, 141) << 1606 << 559 << 700;
}

void TestBroadcastApp::boardPlaceCountsFrame()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, workArea);
    QFETCH(QSize, frame);
    QFETCH(int, left);
    QFETCH(int, restTop);
    QFETCH(int, hiddenTop);
    const BroadcastApp::BoardPlace place = BroadcastApp::boardPlace(screen, workArea, frame);
    QCOMPARE(place.left, left);
    QCOMPARE(place.restTop, restTop);
    QCOMPARE(place.hiddenTop, hiddenTop);
}

void TestBroadcastApp::missingClipEndNeverReachesNextClip()
{
    // The real player is used here, with files that do not exist, because the order in which it
    // reports failed clips is what is tested.
    MediaClipPlayer player;
    int firstEnded = 0;
    int secondEnded = 0;
    // -1 tells a timer that never ran from one that ran and saw no end yet.
    int secondEndedBeforeMark = -1;
    player.play(m_dir->filePath(u"wav/absent.wav"_s), [&firstEnded] { ++firstEnded; });
    player.stop(); // a newer announcement takes over
    // Whatever was under way before the next clip started cannot be that clip's end.
    QTimer::singleShot(0, this, [&] { secondEndedBeforeMark = secondEnded; });
    player.play(m_dir->filePath(u"wav/absent2.wav"_s), [&secondEnded] { ++secondEnded; });
    QTRY_COMPARE(secondEnded, 1);
    QCOMPARE(secondEndedBeforeMark, 0);
    QCOMPARE(firstEnded, 0);
    // Gives a late second report time to arrive; the count must still be 1 afterwards.
    QTest::qWait(50);
    QCOMPARE(secondEnded, 1);
}

void TestBroadcastApp::dayOfPollsKeepsObjectsFlat()
{
    QImage picture(4, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (const QChar digit : u"0123456789"_s) {
        for (const QChar colour : u"bgopr"_s)
            QVERIFY(picture.save(m_dir->filePath(u"numpic/"_s + digit + colour + u".png"_s)));
    }
    // Each fetch finds the next draw, drawn at the current minute.
    int sequence = 0;
    // Request 12 answers number 2,1,3,5,5 with order 12. The issue is formed from the date and the
    // order, so `expect` may stay empty, and the growing order makes each draw newer than the one
    // before.
    m_server->setHandler([this, &sequence](const TestHttpServer::Request&) {
        ++sequence;
        TestHttpServer::Response response;
        const QDateTime now = m_clock.now();
        response.body = "<xml><row expect=\"\" opencode=\"" + QByteArray::number(sequence % 10) + ",1,3,5," +
                        QByteArray::number(sequence % 7) + "\" abbdate=\"" +
                        now.toString(u"yyyyMMdd"_s).toLatin1() + "\" endtime=\"\" order=\"" +
                        QByteArray::number(sequence % 1000) + "\" opentime=\"" +
                        now.toString(u"yyyy-MM-dd HH:mm:40"_s).toLatin1() + "\"/></xml>";
        return response;
    });
    // makeApp() is not used because the feed has another path here. The stored issue belongs to
    // the day before, so the first answer already counts as new.
    m_dir->writeIni("[sys]\nBroadcastFeedUrl=" + m_server->url(u"/feed"_s).toString().toUtf8() +
                    "\n[user]\nlatestqh=20130822-120\ntsStyle=1\ntsSound=1\nteXiao=1\n");
    m_clock.set(QDateTime(QDate(2013, 8, 23), QTime(0, 0, 0)));
    m_app = std::make_unique<BroadcastApp>(m_dir->path(), m_clock, *m_timers, m_player);
    Broadcaster& broadcaster = m_app->broadcaster();
    QSignalSpy done(&broadcaster, &Broadcaster::fetchDone);
    QVERIFY(m_app->start());
    QVERIFY(done.wait(5000));

    ManualTimer* poll = m_timers->timer(0);
    ManualTimer* step = m_timers->timer(1);
    ManualTimer* hold = m_timers->timer(2);
    const auto liveObjects = [this] {
        // Objects given to deleteLater() live on until this event is delivered; without it they
        // would be counted as still in use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Widgets on the board are counted twice, which does no harm because only two such sums
        // are compared.
        return m_app->findChildren<QObject*>().size() + m_app->board().findChildren<QObject*>().size() +
               QApplication::allWidgets().size();
    };

    // 86400 seconds over 28800 polls is one poll every 3 seconds; another poll interval needs
    // another count.
    constexpr int Polls = 28800; // one day at the broadcaster's pace
    // The base count is taken after two hours of polls, not at the start, so objects made once on
    // first use are already in it.
    constexpr int Checkpoint = 2400;
    int draws = 0;
    qsizetype objectsAtCheckpoint = 0;
    long residentAtCheckpoint = 0;
    for (int i = 1; i <= Polls; ++i) {
        // The clock moves first, because the poll decides by the current time whether to fetch.
        m_clock.advanceSecs(Broadcaster::PollIntervalMs / 1000);
        QVERIFY(poll->trigger());
        if (broadcaster.isFetching()) {
            QVERIFY(done.wait(5000));
            // The first argument of fetchDone tells whether a new draw was taken.
            if (done.last().first().toBool())
                ++draws;
            // The announcement is read out; the board rises, stays and falls.
            m_player.finishAll();
            // The step timer runs until the board is up, then one trigger of the hold timer starts
            // the fall and the steps go on. The loop ends when both timers are stopped.
            while (step->trigger() || hold->trigger()) {
            }
            QCOMPARE(m_app->motion().state(), NoticeBoardMotion::State::Hidden);
        }
        if (i == Checkpoint) {
            objectsAtCheckpoint = liveObjects();
            residentAtCheckpoint = residentKiB();
        }
    }
    const qsizetype objects = liveObjects();
    // Memory is only logged, since it varies with the allocator; the object count is what decides.
    qInfo(
        "%d polls, %d draws announced: %lld objects (%lld at poll %d), resident %ld KiB (%ld KiB at poll %d)",
        Polls, draws, static_cast<long long>(objects), static_cast<long long>(objectsAtCheckpoint),
        Checkpoint, residentKiB(), residentAtCheckpoint, Checkpoint);
    // Without a fair number of draws the flat object count would prove nothing.
    QVERIFY(draws > 100);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(objects, objectsAtCheckpoint);
}

// The app has a tray icon and windows, so the test needs a full QApplication.
QTEST_MAIN(TestBroadcastApp)
#include "tst_broadcast_app.moc"
