/*
 * Runs a real FeedService against a local HTTP server, a program folder of its own and hand-driven
 * time. A test sets what the server answers, writes the INI file through startService(), begins a
 * fetch with start(), poll() or GetInfo() and waits for fetchDone. It then checks the outcome from
 * outside: the INI file, the draw history, the log, the recorded messages and the server's request
 * count. The server must be listening before startService(), since its URL goes into the INI file.
 */
#include "FakeTime.h"
#include "FeedFixtures.h"
#include "TestHttpServer.h"
#include "TestProgramDir.h"
#include "feed/FeedOutage.h"
#include "feed/FeedService.h"
#include "util/HttpFetcher.h"
#include "util/MessageSink.h"
#include "util/SystemClass.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TestHttpServer::Response)

namespace {

const QByteArray FeedPath = "/static/ssc/newlyopenlist.xml";

// The feed with only its first count rows.
QByteArray firstRows(const QByteArray& feed, int count)
{
    QList<QByteArray> kept;
    int rows = 0;
    for (const QByteArray& line : feed.split('\n')) {
        // Counts only lines that open a row, so the XML header and the closing tag stay and the
        // result is still sound XML. It needs each row on a line of its own: with count 9 the
        // tenth such line is dropped.
        if (line.trimmed().startsWith("<row") && ++rows > count)
            continue;
        kept.append(line);
    }
    return kept.join('\n');
}

TestHttpServer::Response ok(const QByteArray& body)
{
    TestHttpServer::Response response;
    response.body = body;
    return response;
}

// The keys of section [user] in the order the file holds them.
QStringList userKeysInFileOrder(const QString& iniPath)
{
    // Reads the raw file, since GetIniKey() gives a key's value but not its place.
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList keys;
    bool inUser = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'['))
            inUser = line.compare(u"[user]"_s, Qt::CaseInsensitive) == 0;
        else if (inUser && line.contains(u'='))
            keys.append(line.section(u'=', 0, 0).trimmed());
    }
    return keys;
}

// Resident memory of this process in KiB, for the record (a sanitizer build holds freed memory back).
long residentKiB()
{
    // Where /proc does not exist the open fails and -1 is returned. The line reads like "VmRSS:
    // 12345 kB": mid(6) drops the label, and the first word left is the number.
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The lines of the draw history data/draws.txt of the program folder.
QStringList historyLines(const TestProgramDir& dir)
{
    QFile file(dir.filePath(u"data/draws.txt"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Splitting on CR LF alone also checks the line ends: a line ended by a bare LF would run into
    // the next and spoil the comparison. A missing file gives an empty list, just like an empty
    // one.
    return QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
}

// A service feed with these issues (eleven digits, or a sequence of 20130823), newest first.
QByteArray feedOf(const QString& issues)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xml>\n";
    for (const QString& issue : issues.split(u' ', Qt::SkipEmptyParts)) {
        // 030 becomes 20130823030, the feed's form without a dash. Number and time are the same in
        // each row, so only the issues differ.
        const QString full = issue.size() == 3 ? u"20130823"_s + issue : issue;
        xml += "  <row expect=\"" + full.toLatin1() +
               "\" opencode=\"1,2,3,4,5\" opentime=\"2013-08-23 10:00:40\"/>\n";
    }
    return xml + "</xml>\n";
}

struct RecordedMessage
{
    QString title;
    QString text;
    MessageSink::Icon icon = MessageSink::Icon::None;
};

} // namespace

class TestFeedService : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each row of a
    // data-driven one, so every row gets a new folder, server, clock and message list.
    void init();
    void cleanup();

    void newIssueWritesThirtyKeysInOrder();
    void sameIssueWritesNothing();
    void badFeedWritesNothing_data();
    void badFeedWritesNothing();
    void failureMessageNeverStacks();
    void failureBoxOncePerOutage();
    void addressNotSetSaysSoOnce_data();
    void addressNotSetSaysSoOnce();
    void refusedRecordWritesNothing_data();
    void refusedRecordWritesNothing();
    void pollFollowsTimingRule_data();
    void pollFollowsTimingRule();
    void pauseAfterWrite();
    void pollWaitsForRunningFetch();
    void daysOfPollsKeepLogAndObjectsFlat();
    void writtenDrawsLandInHistoryOrderedOnce();
    void lockedHistoryNeverHoldsThePoll();

private:
    // What the feed address answers: the sample feed unless told otherwise.
    void serveFeed(const TestHttpServer::Response& response = ok(FeedFixtures::serviceFeed()))
    {
        m_server->setRoute(FeedPath, response);
    }
    void startService(const QByteArray& iniUser);
    bool waitForFetch();
    // A fetch at once, as the menu's command starts it; true once it is done.
    bool fetchNow();
    QString key(const QString& name) const;
    QByteArray iniText() const;

    // The order matters: members are destroyed last to first, so the service goes before the
    // timers and the clock it was built with, and the folder goes last.
    std::unique_ptr<TestProgramDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<ManualTimerFactory> m_timers;
    std::unique_ptr<FeedService> m_service;
    QList<RecordedMessage> m_messages;
};

void TestFeedService::init()
{
    m_dir = std::make_unique<TestProgramDir>();
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->listen());
    m_clock = std::make_unique<ManualClock>();
    m_timers = std::make_unique<ManualTimerFactory>();
    m_messages.clear();
    // The handler captures this, so cleanup() has to remove it before the object is gone.
    MessageSink::setHandler([this](const QString& title, const QString& text, MessageSink::Icon icon) {
        m_messages.append({title, text, icon});
    });
}

void TestFeedService::cleanup()
{
    // The service goes first, as it was built on the factory and may still have a request running
    // against the server.
    m_service.reset();
    m_timers.reset();
    m_server.reset();
    MessageSink::setHandler({});
}

// Writes the INI file, then builds the service on it; iniUser is the body of section [user], one
// key per line. Nothing is fetched yet, so a test can still set the clock or the size limit before
// it calls start(), poll() or GetInfo().
void TestFeedService::startService(const QByteArray& iniUser)
{
    m_dir->writeIni("[sys]\nFeedUrl=" + m_server->url(QString::fromLatin1(FeedPath)).toString().toUtf8() +
                    "\n[user]\n" + iniUser);
    m_service = std::make_unique<FeedService>(m_dir->iniPath(), *m_clock, *m_timers);
    // 500 ms lies well below the 5000 ms the tests wait, so a stalled answer ends as a failed
    // fetch and not as a test timeout.
    m_service->fetcher().setTimeoutMs(500);
}

bool TestFeedService::waitForFetch()
{
    // The spy is made after the fetch was started, so this works only because fetchDone comes
    // later from the event loop. A fetchDone emitted inside GetInfo(), start() or poll() would be
    // missed, and the wait would run out after five seconds.
    QSignalSpy done(m_service.get(), &FeedService::fetchDone);
    return done.wait(5000);
}

bool TestFeedService::fetchNow()
{
    m_service->GetInfo();
    return waitForFetch();
}

QByteArray TestFeedService::iniText() const
{
    // An unreadable file gives an empty array, and two failed reads would compare as equal; the
    // isEmpty() checks after a first read rule that out.
    QFile file(m_dir->iniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TestFeedService::key(const QString& name) const
{
    SystemClass ini;
    ini.setINIFileName(m_dir->iniPath());
    return ini.GetIniKey(u"user"_s, name);
}

void TestFeedService::newIssueWritesThirtyKeysInOrder()
{
    serveFeed();
    startService("latestqh=20130823-023\ntsStyle=1\n");
    QSignalSpy done(m_service.get(), &FeedService::fetchDone);
    // No timer is triggered here: start() itself must begin a fetch besides starting the poll
    // timer.
    m_service->start();
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().first().toBool(), true);
    QCOMPARE(m_timers->timer(0)->interval(), FeedService::PollIntervalMs);
    QVERIFY(m_timers->timer(0)->isActive());

    // Three keys for the newest draw and three for each of the nine before it make 3 + 9 * 3 = 30.
    QStringList expected{u"latestqh"_s, u"latestjh"_s, u"latesttm"_s};
    for (int k = 1; k <= 9; ++k)
        expected << u"qh_pre_%1"_s.arg(k) << u"jh_pre_%1"_s.arg(k) << u"tm_pre_%1"_s.arg(k);
    // The stored issue key stays first; tsStyle, which the service does not own, is kept.
    QStringList inFile = userKeysInFileOrder(m_dir->iniPath());
    // removeOne() is true only if the key was there, so this also proves that tsStyle survived the
    // write.
    QVERIFY(inFile.removeOne(u"tsStyle"_s));
    QCOMPARE(inFile, expected);

    QCOMPARE(key(u"latestqh"_s), u"20130823-024"_s);
    QCOMPARE(key(u"latestjh"_s), u"33552"_s);
    QCOMPARE(key(u"latesttm"_s), u"2013-08-23 10:00:40"_s);
    // pre_1 is the draw just before the newest (023) and pre_9 the oldest of the ten (015).
    QCOMPARE(key(u"qh_pre_9"_s), u"20130823-015"_s);
    QCOMPARE(key(u"jh_pre_9"_s), u"81593"_s);
    QCOMPARE(key(u"tm_pre_1"_s), u"2013-08-23 01:55:40"_s);
    QCOMPARE(m_service->lastUpdateTime(), m_clock->now());
    QCOMPARE(
        m_service->log(),
        (QStringList{u"xmlDoc 获取结果：True"_s,
                     u"INI文件更新完毕——最新期号为：20130823-024最新开间时间为：2013-08-23 10:00:40"_s}));
    QVERIFY(m_messages.isEmpty());
}

void TestFeedService::sameIssueWritesNothing()
{
    serveFeed();
    // The stored number 11111 differs from the feed's 33552 for the same issue, so a write would
    // show in the bytes. The issue alone must decide that there is nothing new.
    startService("latestqh=20130823-024\nlatestjh=11111\n");
    const QByteArray content = iniText();
    QVERIFY(!content.isEmpty());

    QVERIFY(fetchNow());
    QCOMPARE(iniText(), content);
    QCOMPARE(m_service->log(), QStringList{u"xmlDoc 获取结果：True"_s});
    QVERIFY(!m_service->lastUpdateTime().isValid());
}

void TestFeedService::badFeedWritesNothing_data()
{
    QTest::addColumn<TestHttpServer::Response>("response");
    QTest::addColumn<bool>("loaded"); // the XML itself was read

    TestHttpServer::Response response;
    response.status = 404;
    QTest::newRow("not found") << response << false;
    response = ok(FeedFixtures::serviceFeed());
    response.dropAfterBytes = 200;
    // With no Content-Length the client cannot tell from the size that the body was cut, so the
    // broken XML itself must be refused.
    response.sendContentLength = false;
    QTest::newRow("dropped mid-way") << response << false;
    response = ok(FeedFixtures::serviceFeed());
    response.delayMs = 2000;
    QTest::newRow("too slow") << response << false;
    response = ok(FeedFixtures::serviceFeed());
    response.body += QByteArray(64 * 1024, ' ');
    response.bodyChunkDelayMs = 150; // every chunk in time, the whole far too late
    QTest::newRow("trickling") << response << false;
    QTest::newRow("empty") << ok(QByteArray()) << false;
    QTest::newRow("not xml") << ok("<html><body>maintenance</body>") << false;
    // Well-formed XML of about 2 MiB, above the 1 MiB limit the test sets, so size is what keeps
    // it from loading.
    QTest::newRow("too large") << ok("<r>" + QByteArray(2 * 1024 * 1024, ' ') + "</r>") << false;

    const QByteArray good = FeedFixtures::serviceFeed();
    QTest::newRow("nine rows") << ok(firstRows(good, 9)) << true;
    QByteArray missing = good;
    // replace() changes nothing when the text is not found, so these edits depend on the exact
    // wording of the fixture. If that changed, the feed would stay good, the issue would be
    // written and the row would fail.
    missing.replace(" opentime=\"2013-08-23 01:20:40\"", "");
    QTest::newRow("row without time") << ok(missing) << true;
    QByteArray badIssue = good;
    badIssue.replace("20130823024", "2013082324");
    QTest::newRow("malformed issue") << ok(badIssue) << true;
    QByteArray badNumber = good;
    badNumber.replace("3,3,5,5,2", "3,3,5,5");
    QTest::newRow("malformed number") << ok(badNumber) << true;
}

void TestFeedService::badFeedWritesNothing()
{
    QFETCH(TestHttpServer::Response, response);
    QFETCH(bool, loaded);
    serveFeed(response);
    // The stored issue 020 is older than the feed's 024, so a sound feed would be written; only
    // the defect can keep the file unchanged.
    startService("latestqh=20130823-020\nlatestjh=12345\nlatesttm=01:35\n");
    m_service->fetcher().setMaxBytes(1024 * 1024);
    const QByteArray content = iniText();
    QVERIFY(!content.isEmpty());

    QVERIFY(fetchNow());
    QCOMPARE(iniText(), content);
    QCOMPARE(m_service->log().value(0), loaded ? u"xmlDoc 获取结果：True"_s : u"xmlDoc 获取结果：False"_s);
    // Malformed rows count as a failed read too, so the box appears even when the log says the XML
    // was loaded. A sound record turned down for its issues shows none; see
    // refusedRecordWritesNothing().
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().title, u"操作提示"_s);
    QCOMPARE(m_messages.first().text, u"数据读取失败"_s);

    // The service keeps running: once the feed is sound again the next fetch writes.
    serveFeed();
    QVERIFY(fetchNow());
    QCOMPARE(key(u"latestqh"_s), u"20130823-024"_s);
}

void TestFeedService::failureMessageNeverStacks()
{
    TestHttpServer::Response notFound;
    notFound.status = 500;
    serveFeed(notFound);
    startService("latesttm=09:50\n");
    // 10:00:20 with 09:50 stored lies in an open slot, so further down it is the open box, not the
    // timing rule, that holds the poll back.
    m_clock->set(QTime(10, 0, 20));

    // While the first box is open (its own event loop runs), the next poll fails again.
    int failuresWhileOpen = 0;
    MessageSink::setHandler(
        [this, &failuresWhileOpen](const QString& title, const QString& text, MessageSink::Icon) {
            m_messages.append({title, text});
            // A second message would come in here while the first is still being handled.
            // Returning keeps the handler from nesting further, and the size check after the wait
            // reports it.
            if (m_messages.size() > 1)
                return;
            QSignalSpy done(m_service.get(), &FeedService::fetchDone);
            // GetInfo() is not held back by the open box: this fetch runs and fails, and must end
            // with fetchDone but without a message.
            m_service->GetInfo();
            if (done.wait(5000))
                ++failuresWhileOpen;
            m_timers->timer(0)->trigger(); // a poll while the box is open fetches nothing
            QVERIFY(!m_service->isFetching());
        });
    m_service->start();
    QVERIFY(waitForFetch());
    QCOMPARE(failuresWhileOpen, 1);
    QCOMPARE(m_messages.size(), 1);

    // Once the box is closed, a later failure of the same outage goes to the log only.
    QVERIFY(fetchNow());
    QCOMPARE(m_messages.size(), 1);
}

void TestFeedService::failureBoxOncePerOutage()
{
    TestHttpServer::Response down;
    down.status = 500;
    serveFeed(down);
    startService("latestqh=20130823-023\nlatesttm=09:50\n");
    m_clock->set(QTime(10, 0, 20));
    m_service->start();
    QVERIFY(waitForFetch());
    // Every later poll of the opening minutes (10:00:30 to 10:02:50) fails again: logged, no
    // further box.
    int fetches = 1;
    for (int poll = 0; poll < 14; ++poll) {
        m_clock->advanceSecs(FeedService::PollIntervalMs / 1000);
        QVERIFY(m_timers->timer(0)->trigger());
        // Not every poll fetches: the timing rule turns down second 10, for one. So the real
        // fetches are counted, starting at 1 for the one start() made, and compared with the
        // server's count and the log.
        if (m_service->isFetching()) {
            QVERIFY(waitForFetch());
            ++fetches;
        }
    }
    QVERIFY(fetches >= 10);
    QCOMPARE(m_server->requestCount(), fetches);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().title, u"操作提示"_s);
    QCOMPARE(m_messages.first().text, u"数据读取失败"_s);
    QCOMPARE(m_messages.first().icon, MessageSink::Icon::Critical);
    QCOMPARE(m_service->log().filter(u"读取失败："_s).size(), fetches);

    // A success ends the outage; the next failure starts a new one and shows the box again.
    serveFeed();
    QVERIFY(fetchNow());
    QCOMPARE(key(u"latestqh"_s), u"20130823-024"_s);
    serveFeed(down);
    // Two failures in a row add one box, which makes two in the whole test.
    QVERIFY(fetchNow());
    QVERIFY(fetchNow());
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages.last().text, u"数据读取失败"_s);
}

void TestFeedService::addressNotSetSaysSoOnce_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("not set") << QString();
    QTest::newRow("shipped placeholder") << u"https://draws.example.com/static/ssc/newlyopenlist.xml"_s;
}

void TestFeedService::addressNotSetSaysSoOnce()
{
    QFETCH(QString, address);
    serveFeed();
    startService("latestqh=20130823-023\n");
    SystemClass ini;
    ini.setINIFileName(m_dir->iniPath());
    const QString served = ini.GetIniKey(u"sys"_s, u"FeedUrl"_s);
    QVERIFY(ini.WriteIniKey(u"sys"_s, u"FeedUrl"_s, address));

    for (int fetch = 0; fetch < 3; ++fetch)
        QVERIFY(fetchNow());
    // No request goes out, yet each fetchNow() succeeded, so fetchDone is emitted for an unset
    // address too.
    QCOMPARE(m_server->requestCount(), 0);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().text, FeedOutage::addressNotSetText());
    QVERIFY(m_messages.first().text.startsWith(u"开奖数据地址未设置"_s));
    QCOMPARE(m_service->log().filter(u"开奖数据地址未设置"_s).size(), 3);
    QCOMPARE(key(u"latestqh"_s), u"20130823-023"_s);

    // The address is read before every fetch: once it is set, the next fetch reads the feed.
    QVERIFY(ini.WriteIniKey(u"sys"_s, u"FeedUrl"_s, served));
    QVERIFY(fetchNow());
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(key(u"latestqh"_s), u"20130823-024"_s);
    QCOMPARE(m_messages.size(), 1);
}

// Each record has ten rows with sound fields, so it gets past ServiceFeedReader and is refused for
// its issues alone.
void TestFeedService::refusedRecordWritesNothing_data()
{
    QTest::addColumn<QString>("issues");
    QTest::addColumn<QString>("reason");
    QTest::newRow("duplicated issue")
        << u"030 029 029 028 027 026 025 024 023 022"_s << u"期号未按从新到旧排列"_s;
    QTest::newRow("out of order") << u"027 026 025 030 024 023 022 021 020 019"_s
                                  << u"期号未按从新到旧排列"_s;
    QTest::newRow("older than stored") << u"015 014 013 012 011 010 009 008 007 006"_s << u"最新期号"_s;
    QTest::newRow("impossible date") << u"20261399030 029 028 027 026 025 024 023 022 021"_s << u"期号无效"_s;
    QTest::newRow("sequence 000") << u"030 029 028 027 026 025 024 023 022 000"_s << u"期号无效"_s;
}

void TestFeedService::refusedRecordWritesNothing()
{
    QFETCH(QString, issues);
    QFETCH(QString, reason);
    serveFeed(ok(feedOf(issues)));
    startService("latestqh=20130823-020\nlatestjh=12345\nlatesttm=01:40\nqh_pre_1=20130823-019\n");
    const QByteArray content = iniText();
    QSignalSpy done(m_service.get(), &FeedService::fetchDone);
    m_service->GetInfo();
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().first().toBool(), false);
    QCOMPARE(iniText(), content);
    QVERIFY(!QFile::exists(m_dir->filePath(u"data/draws.txt"_s)));
    // A refused record must not reach the draw store either, not even as draws waiting to be
    // written.
    QVERIFY(!m_service->drawStore().hasPending());
    QVERIFY(!m_service->lastUpdateTime().isValid());
    QVERIFY2(m_service->log().last().startsWith(u"数据未采用："_s + reason),
             qPrintable(m_service->log().last()));
    QVERIFY(m_messages.isEmpty()); // the feed was read: no box, the reason is in the log
}

void TestFeedService::pollFollowsTimingRule_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QByteArray>("latesttm");
    QTest::addColumn<bool>("fetches");
    QTest::newRow("10:01:15 after 01:55") << QTime(10, 1, 15) << QByteArray("01:55") << true;
    QTest::newRow("10:01:05 after 10:00") << QTime(10, 1, 5) << QByteArray("10:00") << false;
    QTest::newRow("second five") << QTime(10, 1, 5) << QByteArray("01:55") << false;
    QTest::newRow("stored time without minute") << QTime(10, 1, 30) << QByteArray("") << true;
    QTest::newRow("morning") << QTime(8, 0, 30) << QByteArray("01:55") << false;
}

void TestFeedService::pollFollowsTimingRule()
{
    QFETCH(QTime, now);
    QFETCH(QByteArray, latesttm);
    QFETCH(bool, fetches);
    serveFeed();
    startService("latestqh=20130823-023\nlatesttm=" + latesttm + '\n');
    m_clock->set(now);
    // poll() is called without start(), so the fetch that start() makes does not blur the request
    // count. It decides at once: isFetching() already holds the answer when it returns.
    m_service->poll();
    QCOMPARE(m_service->isFetching(), fetches);
    if (fetches) {
        QCOMPARE(m_service->log().value(0),
                 u"时间标识：2013-08-23 %1开始激活 Getinfo"_s.arg(now.toString(u"HH:mm:ss"_s)));
        QVERIFY(waitForFetch());
        QCOMPARE(m_server->requestCount(), 1);
    } else {
        QVERIFY(m_service->log().isEmpty());
        QCOMPARE(m_server->requestCount(), 0);
    }
}

void TestFeedService::pauseAfterWrite()
{
    serveFeed();
    startService("latestqh=20130823-023\nlatesttm=01:55\n");
    m_clock->set(QTime(10, 0, 15));
    QVERIFY(fetchNow());
    QCOMPARE(key(u"latestqh"_s), u"20130823-024"_s);

    // Make the stored time look old so only the pause can hold the poll back.
    SystemClass ini;
    ini.setINIFileName(m_dir->iniPath());
    QVERIFY(ini.WriteIniKey(u"user"_s, u"latesttm"_s, u"01:55"_s));
    const int requests = m_server->requestCount();
    // All three times lie in the open slot and past second 10, so with 01:55 stored the rule alone
    // would let each fetch. The last, 10:02:59, is 164 s after the write.
    for (const QTime time : {QTime(10, 0, 20), QTime(10, 1, 30), QTime(10, 2, 59)}) {
        m_clock->set(time);
        m_service->poll();
        QVERIFY2(!m_service->isFetching(), qPrintable(time.toString()));
    }
    // From 10:03:36 the write lies more than 200 s back; the rule then needs a slot.
    m_clock->set(QTime(10, 10, 35));
    // 620 s after the write and in the first minute of the next slot, so both the pause and the
    // rule let the poll through.
    m_service->poll();
    QVERIFY(m_service->isFetching());
    QVERIFY(waitForFetch());
    QCOMPARE(m_server->requestCount(), requests + 1);
}

void TestFeedService::pollWaitsForRunningFetch()
{
    TestHttpServer::Response slow = ok(FeedFixtures::serviceFeed());
    slow.delayMs = 300;
    serveFeed(slow);
    startService("latestqh=20130823-023\nlatesttm=01:55\n");
    m_clock->set(QTime(10, 1, 30));
    m_service->poll();
    m_service->poll();
    // GetInfo() starts no second request while one runs; the fetchDone awaited here is that of the
    // first poll's fetch, which the 300 ms delay keeps open.
    QVERIFY(fetchNow());
    QCOMPARE(m_server->requestCount(), 1);
}

void TestFeedService::daysOfPollsKeepLogAndObjectsFlat()
{
    // Every fetch in the draw windows reads the feed and logs; none writes (the issue is stored).
    serveFeed();
    // The feed's newest issue is already stored, so nothing is written: latesttm stays 01:55 and
    // no pause after a write thins out the polls.
    startService("latestqh=20130823-024\nlatesttm=01:55\n");
    m_clock->set(QDateTime(QDate(2013, 8, 23), QTime(0, 0, 0)));
    m_service->start();
    QVERIFY(waitForFetch());
    ManualTimer* pollTimer = m_timers->timer(0);

    constexpr int Polls = 30000; // three and a half days at the service's pace
    constexpr int Checkpoint = 5000;
    int fetches = 0;
    qsizetype objectsAtCheckpoint = 0;
    long residentAtCheckpoint = 0;
    for (int poll = 1; poll <= Polls; ++poll) {
        m_clock->advanceSecs(FeedService::PollIntervalMs / 1000);
        QVERIFY(pollTimer->trigger());
        if (m_service->isFetching()) {
            QVERIFY(waitForFetch());
            ++fetches;
        }
        if (poll % 1000 == 0) {
            // The test server keeps every request it saw; a fresh one keeps the figures the service's.
            m_server = std::make_unique<TestHttpServer>();
            QVERIFY(m_server->listen());
            serveFeed();
            SystemClass ini;
            ini.setINIFileName(m_dir->iniPath());
            QVERIFY(ini.WriteIniKey(u"sys"_s, u"FeedUrl"_s,
                                    m_server->url(QString::fromLatin1(FeedPath)).toString()));
        }
        if (poll == Checkpoint) {
            // Objects released with deleteLater() are still counted until their delete events run.
            // Flushing these events here and again after the loop makes the two counts comparable.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            objectsAtCheckpoint = m_service->findChildren<QObject*>().size();
            residentAtCheckpoint = residentKiB();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInfo("%d polls, %d fetches: %lld log lines, %lld objects (%lld at poll %d), resident %ld KiB "
          "(%ld KiB at poll %d)",
          Polls, fetches, static_cast<long long>(m_service->log().size()),
          static_cast<long long>(m_service->findChildren<QObject*>().size()),
          static_cast<long long>(objectsAtCheckpoint), Checkpoint, residentKiB(), residentAtCheckpoint,
          Checkpoint);

    QVERIFY(fetches > 2000); // enough to have overflowed the log many times
    // A polled fetch logs two lines, the time and the result, so more than 2000 fetches make over
    // 4000 lines; the log must keep just the newest 2000.
    QCOMPARE(m_service->log().size(), 2000);
    QCOMPARE(m_service->log().last(), u"xmlDoc 获取结果：True"_s);
    // The last two lines belong to one fetch, with its time line second to last. The day shows
    // that the newest lines were kept and the oldest dropped.
    QVERIFY(m_service->log().at(m_service->log().size() - 2).startsWith(u"时间标识：2013-08-26 "_s));
    QCOMPARE(m_service->findChildren<QObject*>().size(), objectsAtCheckpoint);
    QVERIFY(m_service->findChildren<QNetworkReply*>().isEmpty());
}

void TestFeedService::writtenDrawsLandInHistoryOrderedOnce()
{
    // Already stored: an older draw the feed no longer shows, and one the feed shows again.
    QVERIFY(QDir(m_dir->path()).mkpath(u"data"_s));
    QFile stored(m_dir->filePath(u"data/draws.txt"_s));
    QVERIFY(stored.open(QIODevice::WriteOnly));
    // Draw 013 is only in the file, 016 is in both file and feed, and 014 is in neither. The
    // result must therefore hold 013, no 014, and 016 just once.
    stored.write("20130823-013\t00001\t2013-08-23 01:05:40\r\n20130823-016\t40062\t2013-08-23 01:20:40\r\n");
    stored.close();

    serveFeed();
    startService("latestqh=20130823-023\n");
    QVERIFY(fetchNow());
    QStringList expected{
        u"20130823-013\t00001\t2013-08-23 01:05:40"_s, u"20130823-015\t81593\t2013-08-23 01:15:40"_s,
        u"20130823-016\t40062\t2013-08-23 01:20:40"_s, u"20130823-017\t77319\t2013-08-23 01:25:40"_s,
        u"20130823-018\t62840\t2013-08-23 01:30:40"_s, u"20130823-019\t55103\t2013-08-23 01:35:40"_s,
        u"20130823-020\t98765\t2013-08-23 01:40:40"_s, u"20130823-021\t01234\t2013-08-23 01:45:40"_s,
        u"20130823-022\t22222\t2013-08-23 01:50:40"_s, u"20130823-023\t10987\t2013-08-23 01:55:40"_s,
        u"20130823-024\t33552\t2013-08-23 10:00:40"_s};
    // The history is written in the background, so the poll never waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_service->drawStore().hasPending(), 5000);
    QCOMPARE(historyLines(*m_dir), expected);
    QCOMPARE(key(u"latestqh"_s), u"20130823-024"_s);

    // The next draw: the feed shows it above nine it showed before; only the new one is added.
    QByteArray next = FeedFixtures::serviceFeed();
    // Makes eleven rows. The newest ten are now 025 to 016, so 015 has left the part that is read
    // but must stay in the history.
    next.replace("<row expect=\"20130823024\"",
                 "<row expect=\"20130823025\" opencode=\"1,2,3,4,5\" opentime=\"2013-08-23 10:05:40\"/>\n"
                 "  <row expect=\"20130823024\"");
    serveFeed(ok(next));
    QVERIFY(fetchNow());
    expected.append(u"20130823-025\t12345\t2013-08-23 10:05:40"_s);
    // The history is written in the background, so the poll never waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_service->drawStore().hasPending(), 5000);
    QCOMPARE(historyLines(*m_dir), expected);
    QCOMPARE(key(u"latestqh"_s), u"20130823-025"_s);
}

void TestFeedService::lockedHistoryNeverHoldsThePoll()
{
    // Another program holds the history's lock: info.ini is written at once, the draws wait.
    QVERIFY(QDir(m_dir->path()).mkpath(u"data"_s));
    // mkpath() has to come first, as a lock file cannot be created in a missing folder.
    QLockFile otherProgram(m_dir->filePath(u"data/draws.txt.lock"_s));
    QVERIFY(otherProgram.tryLock(0));
    serveFeed();
    startService("latestqh=20130823-023\n");
    QSignalSpy done(m_service.get(), &FeedService::fetchDone);
    m_service->GetInfo();
    QVERIFY(done.wait(5000));
    // fetchDone reports true because the INI file was written; draws still waiting for the history
    // do not count as a failure.
    QCOMPARE(done.first().first().toBool(), true);
    QCOMPARE(key(u"latestqh"_s), u"20130823-024"_s);
    QVERIFY(!QFile::exists(m_dir->filePath(u"data/draws.txt"_s)));
    QVERIFY(m_service->drawStore().hasPending());

    otherProgram.unlock();
    // No new fetch or manual timer is triggered here, so the store must try again by itself once
    // the lock is free.
    QTRY_VERIFY_WITH_TIMEOUT(!m_service->drawStore().hasPending(), 5000);
    const QStringList lines = historyLines(*m_dir);
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.first(), u"20130823-015\t81593\t2013-08-23 01:15:40"_s);
    QCOMPARE(lines.last(), u"20130823-024\t33552\t2013-08-23 10:00:40"_s);
}

// Gives the tests a QCoreApplication, whose event loop the network and the signal waits need, but
// no GUI.
QTEST_GUILESS_MAIN(TestFeedService)
#include "tst_feed_service.moc"
