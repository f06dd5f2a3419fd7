#include "SystemClass.h"
#include "TestProgramDir.h"
#include "draws/DrawCache.h"

#include <QFile>
#include <QTest>

namespace {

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

} // namespace

class TestDrawCache : public QObject
{
    Q_OBJECT

private slots:
    void loadReadsAllThirtyKeys()
    {
        TestProgramDir dir;
        dir.writeIni(iniWithDraws(20, 9));
        DrawCache cache(dir.iniPath());
        cache.load();
        QCOMPARE(cache.history().latest(), draw("20130823-020", "20200", "10:20"));
        QCOMPARE(cache.history().pre[8], draw("20130823-011", "11111", "10:11"));
        QCOMPARE(cache.statusText(), QStringLiteral("期号：20130823-020 奖号：20200 时间：10:20"));
        const QList<DrawRecord> rows = cache.historyRows();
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
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::NothingNew);
        QVERIFY(cache.history().LatestQH.isEmpty());
    }

    // The broadcaster alone writes only the newest draw: the first change reloads empty
    // predecessors, later changes build the history up and write all 30 keys.
    void firstThenLaterChanges()
    {
        TestProgramDir dir;
        dir.writeIni(iniWithDraws(1, 0));
        DrawCache cache(dir.iniPath());
        cache.load();
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::NothingNew);

        writeNewest(dir.iniPath(), draw("20130823-002", "22222", "10:02"));
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::FirstChange);
        QVERIFY(cache.firstChangeSeen());
        QCOMPARE(cache.history().latest(), draw("20130823-002", "22222", "10:02"));
        QVERIFY(cache.history().pre[0].isEmpty());
        QCOMPARE(cache.statusText(), QStringLiteral("期号：20130823-002 奖号：22222 时间：10:02"));
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::NothingNew);

        writeNewest(dir.iniPath(), draw("20130823-003", "33333", "10:03"));
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::LaterChange);
        writeNewest(dir.iniPath(), draw("20130823-004", "44444", "10:04"));
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::LaterChange);
        QCOMPARE(cache.history().latest(), draw("20130823-004", "44444", "10:04"));
        QCOMPARE(cache.history().pre[0], draw("20130823-003", "33333", "10:03"));
        QCOMPARE(cache.history().pre[1], draw("20130823-002", "22222", "10:02"));
        QVERIFY(cache.history().pre[2].isEmpty());

        // The file now holds what the cache holds, all 30 keys.
        SystemClass ini;
        ini.setINIFileName(dir.iniPath());
        QCOMPARE(ini.GetIniKey(QStringLiteral("user"), QStringLiteral("jh_pre_2")), QStringLiteral("22222"));
        QCOMPARE(ini.GetIniKey(QStringLiteral("user"), QStringLiteral("tm_pre_1")), QStringLiteral("10:03"));
        QFile file(dir.iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const QString& key : DrawCache::drawKeys())
            QVERIFY2(text.contains(QByteArray(key.toLatin1() + '=')), qPrintable(key));
        QVERIFY(text.contains("version=1.0"));
    }

    void laterChangeDropsTheNinthPredecessor()
    {
        TestProgramDir dir;
        dir.writeIni(iniWithDraws(20, 9));
        DrawCache cache(dir.iniPath());
        cache.load();
        writeNewest(dir.iniPath(), draw("20130823-021", "21211", "10:21"));
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::FirstChange);
        // The first change took the file as it stood: the newest is new, the predecessors the
        // ones the file still held.
        QCOMPARE(cache.history().pre[0].qh, QStringLiteral("20130823-019"));
        writeNewest(dir.iniPath(), draw("20130823-022", "22222", "10:22"));
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::LaterChange);
        QCOMPARE(cache.history().pre[0].qh, QStringLiteral("20130823-021"));
        QCOMPARE(cache.history().pre[1].qh, QStringLiteral("20130823-019"));
        QCOMPARE(cache.history().pre[8].qh, QStringLiteral("20130823-012"));
    }

    // A writer has put the new issue but not yet its number and time: the cache waits.
    void halfWrittenRecordIsNotTaken()
    {
        TestProgramDir dir;
        dir.writeIni(iniWithDraws(20, 9));
        DrawCache cache(dir.iniPath());
        cache.load();
        writeNewest(dir.iniPath(), draw("20130823-021", "21211", "10:21"));
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::FirstChange);

        SystemClass ini;
        ini.setINIFileName(dir.iniPath());
        QVERIFY(ini.WriteIniKey(QStringLiteral("user"), QStringLiteral("latestqh"),
                                QStringLiteral("20130823-022")));
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::Unsettled);
        QCOMPARE(cache.history().LatestQH, QStringLiteral("20130823-021"));
        QVERIFY(ini.WriteIniKey(QStringLiteral("user"), QStringLiteral("latestjh"), QStringLiteral("22222")));
        QVERIFY(ini.WriteIniKey(QStringLiteral("user"), QStringLiteral("latesttm"), QStringLiteral("10:22")));
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::LaterChange);
        QCOMPARE(cache.history().latest(), draw("20130823-022", "22222", "10:22"));
        QCOMPARE(cache.history().pre[0], draw("20130823-021", "21211", "10:21"));
    }

    // A writer that never completes (number and time stay) is accepted after a few ticks so
    // that the poll cannot stall for good.
    void staleNumberAndTimeAreTakenAfterWaiting()
    {
        TestProgramDir dir;
        dir.writeIni(iniWithDraws(20, 0));
        DrawCache cache(dir.iniPath());
        cache.load();
        writeNewest(dir.iniPath(), draw("20130823-021", "21211", "10:21"));
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::FirstChange);
        SystemClass ini;
        ini.setINIFileName(dir.iniPath());
        QVERIFY(ini.WriteIniKey(QStringLiteral("user"), QStringLiteral("latestqh"),
                                QStringLiteral("20130823-022")));
        int waited = 0;
        while (cache.pollTick() == DrawCache::PollResult::Unsettled)
            QVERIFY(++waited < 10);
        QCOMPARE(waited, 3);
        QCOMPARE(cache.history().LatestQH, QStringLiteral("20130823-022"));
    }

    // Reads of the record are repeated until two agree: a record that changes between the
    // reads is taken only once it holds still.
    void readsUntilTwoAgree()
    {
        TestProgramDir dir;
        dir.writeIni(iniWithDraws(20, 9));
        DrawCache cache(dir.iniPath());
        cache.load();
        cache.pollTick();

        int issueReads = 0;
        cache.setKeyReader([&](const QString& key) {
            if (key == u"latestqh")
                return QStringLiteral("20130823-0%1").arg(30 + issueReads++); // a new issue on every read
            return QString();
        });
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::Unsettled);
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
        QCOMPARE(cache.pollTick(), DrawCache::PollResult::FirstChange);
        QCOMPARE(cache.statusText(), QStringLiteral("期号：20130823-021 奖号：21211 时间：10:21"));
    }
};

QTEST_GUILESS_MAIN(TestDrawCache)
#include "tst_quadrel_draw_cache.moc"
