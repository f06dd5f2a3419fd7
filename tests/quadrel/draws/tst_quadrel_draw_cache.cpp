#include "TestProgramDir.h"
#include "draws/DrawCache.h"
#include "util/SystemClass.h"

#include <QFile>
#include <QTest>

namespace {

using Poll = DrawCache::PollResult;

DrawRecord draw(const char* qh, const char* jh, const char* tm)
{
    return {QString::fromLatin1(qh), QString::fromLatin1(jh), QString::fromLatin1(tm)};
}

// info.ini text with the newest draw and `predecessors` draws before it: issue 20130823-0nn
// for draw nn counted from the oldest, number nn repeated, time 10:nn.
QByteArray iniWithDraws(int newest, int predecessors)
{
    auto line = [](const char* key, int n, const QString& value) -> QByteArray {
        return QByteArray(key) + (n > 0 ? QByteArray::number(n) : QByteArray()) + '=' + value.toLatin1() +
               "\r\n";
    };
    QByteArray text = "[user]\r\n";
    for (int k = 0; k <= predecessors; ++k) {
        const int n = newest - k;
        const QString qh = QStringLiteral("20130823-%1").arg(n, 3, 10, QLatin1Char('0'));
        const QString jh = QStringLiteral("%1%1%2").arg(n, 2, 10, QLatin1Char('0')).arg(n % 10);
        const QString tm = QStringLiteral("10:%1").arg(n, 2, 10, QLatin1Char('0'));
        text += line(k == 0 ? "latestqh" : "qh_pre_", k, qh);
        text += line(k == 0 ? "latestjh" : "jh_pre_", k, jh);
        text += line(k == 0 ? "latesttm" : "tm_pre_", k, tm);
    }
    text += "[sys]\r\nversion=1.0\r\n";
    return text;
}

void writeNewest(const QString& ini, const DrawRecord& d)
{
    SystemClass s;
    s.setINIFileName(ini);
    QVERIFY(s.WriteIniKey(QStringLiteral("user"), QStringLiteral("latestqh"), d.qh));
    QVERIFY(s.WriteIniKey(QStringLiteral("user"), QStringLiteral("latestjh"), d.jh));
    QVERIFY(s.WriteIniKey(QStringLiteral("user"), QStringLiteral("latesttm"), d.tm));
}

// A program folder whose info.ini holds the draws iniWithDraws() makes, and a cache that has
// loaded them.
struct LoadedDrawCache
{
    LoadedDrawCache(int newest, int predecessors) : cache(dir.iniPath())
    {
        dir.writeIni(iniWithDraws(newest, predecessors));
        cache.load();
    }

    // As a broadcaster does: the whole newest record, then the cache's next tick.
    Poll pollAfterNewest(const DrawRecord& d)
    {
        writeNewest(dir.iniPath(), d);
        return cache.pollTick();
    }

    // As a writer half-way through: the new issue, with the number and time not yet written.
    void writeIssueOnly(const QString& qh)
    {
        SystemClass ini;
        ini.setINIFileName(dir.iniPath());
        QVERIFY(ini.WriteIniKey(QStringLiteral("user"), QStringLiteral("latestqh"), qh));
    }

    TestProgramDir dir;
    DrawCache cache;
};

} // namespace

class TestDrawCache : public QObject
{
    Q_OBJECT

private slots:
    void loadReadsAllThirtyKeys()
    {
        LoadedDrawCache f(20, 9);
        QCOMPARE(f.cache.history().latest(), draw("20130823-020", "20200", "10:20"));
        QCOMPARE(f.cache.history().pre[8], draw("20130823-011", "11111", "10:11"));
        QCOMPARE(f.cache.statusText(), QStringLiteral("期号：20130823-020 奖号：20200 时间：10:20"));
        const QList<DrawRecord> rows = f.cache.historyRows();
        QCOMPARE(rows.size(), 10);
        QCOMPARE(rows.first().qh, QStringLiteral("20130823-011"));
        QCOMPARE(rows.last().qh, QStringLiteral("20130823-020"));
    }

    void statusTimeIsHoursAndMinutes_data()
    {
        QTest::addColumn<QString>("tm");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hh:mm") << "10:05"
                               << "10:05";
        QTest::newRow("feed date time") << "2013-08-23 9:05:00"
                                        << "09:05";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no clock") << "abc"
                                  << "abc";
    }
    void statusTimeIsHoursAndMinutes()
    {
        QFETCH(QString, tm);
        QFETCH(QString, shown);
        QCOMPARE(DrawCache::formatDrawTime(tm), shown);
    }

    void emptyCacheDoesNotPoll()
    {
        TestProgramDir dir;
        DrawCache cache(dir.iniPath());
        cache.load();
        dir.writeIni(iniWithDraws(5, 0));
        QCOMPARE(cache.pollTick(), Poll::NothingNew);
        QVERIFY(cache.history().LatestQH.isEmpty());
    }

    // The broadcaster alone writes only the newest draw: the first change reloads empty
    // predecessors, later changes build the history up and write all 30 keys.
    void firstThenLaterChanges()
    {
        LoadedDrawCache f(1, 0);
        QCOMPARE(f.cache.pollTick(), Poll::NothingNew);

        QCOMPARE(f.pollAfterNewest(draw("20130823-002", "22222", "10:02")), Poll::FirstChange);
        QVERIFY(f.cache.firstChangeSeen());
        QCOMPARE(f.cache.history().latest(), draw("20130823-002", "22222", "10:02"));
        QVERIFY(f.cache.history().pre[0].isEmpty());
        QCOMPARE(f.cache.statusText(), QStringLiteral("期号：20130823-002 奖号：22222 时间：10:02"));
        QCOMPARE(f.cache.pollTick(), Poll::NothingNew);

        QCOMPARE(f.pollAfterNewest(draw("20130823-003", "33333", "10:03")), Poll::LaterChange);
        QCOMPARE(f.pollAfterNewest(draw("20130823-004", "44444", "10:04")), Poll::LaterChange);
        QCOMPARE(f.cache.history().latest(), draw("20130823-004", "44444", "10:04"));
        QCOMPARE(f.cache.history().pre[0], draw("20130823-003", "33333", "10:03"));
        QCOMPARE(f.cache.history().pre[1], draw("20130823-002", "22222", "10:02"));
        QVERIFY(f.cache.history().pre[2].isEmpty());

        // The file now holds what the cache holds, all 30 keys.
        SystemClass ini;
        ini.setINIFileName(f.dir.iniPath());
        QCOMPARE(ini.GetIniKey(QStringLiteral("user"), QStringLiteral("jh_pre_2")), QStringLiteral("22222"));
        QCOMPARE(ini.GetIniKey(QStringLiteral("user"), QStringLiteral("tm_pre_1")), QStringLiteral("10:03"));
        QFile file(f.dir.iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const QString& key : DrawCache::drawKeys())
            QVERIFY2(text.contains(QByteArray(key.toLatin1() + '=')), qPrintable(key));
        QVERIFY(text.contains("version=1.0"));
    }

    void laterChangeDropsTheNinthPredecessor()
    {
        LoadedDrawCache f(20, 9);
        QCOMPARE(f.pollAfterNewest(draw("20130823-021", "21211", "10:21")), Poll::FirstChange);
        // The first change took the file as it stood: the newest is new, the predecessors the
        // ones the file still held.
        QCOMPARE(f.cache.history().pre[0].qh, QStringLiteral("20130823-019"));
        QCOMPARE(f.pollAfterNewest(draw("20130823-022", "22222", "10:22")), Poll::LaterChange);
        QCOMPARE(f.cache.history().pre[0].qh, QStringLiteral("20130823-021"));
        QCOMPARE(f.cache.history().pre[1].qh, QStringLiteral("20130823-019"));
        QCOMPARE(f.cache.history().pre[8].qh, QStringLiteral("20130823-012"));
    }

    // A writer has put the new issue but not yet its number and time: the cache waits.
    void halfWrittenRecordIsNotTaken()
    {
        LoadedDrawCache f(20, 9);
        QCOMPARE(f.pollAfterNewest(draw("20130823-021", "21211", "10:21")), Poll::FirstChange);

        f.writeIssueOnly(QStringLiteral("20130823-022"));
        QCOMPARE(f.cache.pollTick(), Poll::Unsettled);
        QCOMPARE(f.cache.history().LatestQH, QStringLiteral("20130823-021"));
        // The writer finishes: the same issue, now with its number and time.
        QCOMPARE(f.pollAfterNewest(draw("20130823-022", "22222", "10:22")), Poll::LaterChange);
        QCOMPARE(f.cache.history().latest(), draw("20130823-022", "22222", "10:22"));
        QCOMPARE(f.cache.history().pre[0], draw("20130823-021", "21211", "10:21"));
    }

    // A writer that never completes (number and time stay) is accepted after a few ticks so
    // that the poll cannot stall for good.
    void staleNumberAndTimeAreTakenAfterWaiting()
    {
        LoadedDrawCache f(20, 0);
        QCOMPARE(f.pollAfterNewest(draw("20130823-021", "21211", "10:21")), Poll::FirstChange);
        f.writeIssueOnly(QStringLiteral("20130823-022"));
        int waited = 0;
        while (f.cache.pollTick() == Poll::Unsettled)
            QVERIFY(++waited < 10);
        QCOMPARE(waited, 3);
        QCOMPARE(f.cache.history().LatestQH, QStringLiteral("20130823-022"));
    }

    // Reads of the record are repeated until two agree: a record that changes between the
    // reads is taken only once it holds still.
    void readsUntilTwoAgree()
    {
        LoadedDrawCache f(20, 9);
        DrawCache& cache = f.cache;
        cache.pollTick();

        int issueReads = 0;
        cache.setKeyReader([&](const QString& key) {
            if (key == u"latestqh")
                return QStringLiteral("20130823-0%1").arg(30 + issueReads++); // a new issue on every read
            return QString();
        });
        QCOMPARE(cache.pollTick(), Poll::Unsettled);
        QCOMPARE(cache.history().LatestQH, QStringLiteral("20130823-020"));

        int reads = 0;
        cache.setKeyReader([&](const QString& key) {
            const bool settled = ++reads > 3; // the writer finishes during the first read
            if (key == u"latestqh")
                return QStringLiteral("20130823-021");
            if (key == u"latestjh")
                return settled ? QStringLiteral("21211") : QStringLiteral("20200");
            return settled ? QStringLiteral("10:21") : QStringLiteral("10:20");
        });
        QVERIFY(cache.firstChangeSeen() == false);
        QCOMPARE(cache.pollTick(), Poll::FirstChange);
        QCOMPARE(cache.statusText(), QStringLiteral("期号：20130823-021 奖号：21211 时间：10:21"));
    }
};

QTEST_GUILESS_MAIN(TestDrawCache)
#include "tst_quadrel_draw_cache.moc"
