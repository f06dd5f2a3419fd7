/*
 * Checks the feed's parsing and decision code with plain values, without a server or a service
 * object. The tests follow the data: XML to rows of attribute values, rows to ten draws, issues
 * against the stored one, and last whether a time of day allows a fetch. Each _data() function
 * fills the table that the test of the same name fetches row by row. The XML and draw readers must
 * also give an error text when they refuse.
 */
#include "FeedFixtures.h"
#include "feed/DrawFields.h"
#include "feed/FeedDocument.h"
#include "feed/FeedRecordRule.h"
#include "feed/FetchTimingRule.h"
#include "feed/ServiceFeedReader.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(FetchTimingRule::Window)

namespace {

// A service feed of the given rows, each a list of attribute values named a0, a1, ...
QByteArray feedOf(const QList<QStringList>& rows)
{
    // Values go in unescaped, so a row must not hold a quote, an ampersand or a less-than sign.
    // With no rows the result is an empty list element, which is still sound XML.
    QByteArray xml = "<list>";
    for (const QStringList& row : rows) {
        xml += "<item";
        for (int i = 0; i < row.size(); ++i)
            xml += " a" + QByteArray::number(i) + "=\"" + row.at(i).toUtf8() + '"';
        xml += "/>";
    }
    return xml + "</list>";
}

QList<QStringList> tenGoodRows()
{
    QList<QStringList> rows;
    // k = 0 gives issue 20130823030, number 1,2,3,4,0 and time 12:10:40; k = 9 gives 20130823021,
    // 1,2,3,4,9 and 12:19:40. The newest issue comes first.
    for (int k = 0; k < 10; ++k)
        rows.append({u"20130823%1"_s.arg(30 - k, 3, 10, QLatin1Char('0')), u"1,2,3,4,%1"_s.arg(k),
                     u"12:%1:40"_s.arg(k + 10)});
    return rows;
}

} // namespace

class TestFeedFormat : public QObject
{
    Q_OBJECT

private slots:
    void documentReadsAttributesByPosition();
    void documentRefusesBadXml_data();
    void documentRefusesBadXml();

    void serviceFeedFixture();
    void serviceFeedRejects_data();
    void serviceFeedRejects();

    void recordRule_data();
    void recordRule();

    void storedMinute_data();
    void storedMinute();
    void timeOfDay_data();
    void timeOfDay();

    void checkTime_data();
    void checkTime();
};

void TestFeedFormat::documentReadsAttributesByPosition()
{
    // Names differ from row to row and from any known feed: only positions count.
    const QByteArray xml = R"(<?xml version="1.0"?>
        <root xmlns:x="urn:x"><first z="1" y="2"/><second q="3" x:p="4"><inner r="9"/></second>
        text<third/><fourth a="last"/></root>)";
    // The root has four child elements but the limit is 3, so the fourth is left out without an
    // error. The nested inner element and the loose text add no row and no value, and the third,
    // which has no attributes, still takes its place as an empty row.
    const auto rows = FeedDocument::readRows(xml, 3);
    QVERIFY(rows);
    QCOMPARE(rows->size(), 3);
    QCOMPARE(rows->at(0), (QStringList{u"1"_s, u"2"_s}));
    QCOMPARE(rows->at(1), (QStringList{u"3"_s, u"4"_s}));
    QCOMPARE(rows->at(2), QStringList());
}

void TestFeedFormat::documentRefusesBadXml_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not xml") << QByteArray("<html><body>502 Bad Gateway");
    QTest::newRow("plain text") << QByteArray("service unavailable");
    QTest::newRow("truncated") << FeedFixtures::serviceFeed().left(300);
    QTest::newRow("entity expansion") << QByteArray(
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
        "<r><row v=\"&b;\"/></r>");
    QTest::newRow("external entity") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM "
                                                   "\"file:///etc/passwd\">]><r><row v=\"&e;\"/></r>");
}

void TestFeedFormat::documentRefusesBadXml()
{
    QFETCH(QByteArray, xml);
    QString error;
    QVERIFY(!FeedDocument::readRows(xml, 10, &error));
    QVERIFY(!error.isEmpty());
}

void TestFeedFormat::serviceFeedFixture()
{
    const auto rows = FeedDocument::readRows(FeedFixtures::serviceFeed(), ServiceFeedReader::DrawCount);
    QVERIFY(rows);
    QCOMPARE(rows->size(), 10);
    // The reader joins the number's digits and puts a dash into the issue. Row order is kept, so
    // index 0 is the newest draw and index 9 the oldest.
    const auto draws = ServiceFeedReader::read(*rows);
    QVERIFY(draws);
    QCOMPARE(draws->size(), 10);
    QCOMPARE(draws->at(0), (FeedDraw{u"20130823-024"_s, u"33552"_s, u"2013-08-23 10:00:40"_s}));
    QCOMPARE(draws->at(9), (FeedDraw{u"20130823-015"_s, u"81593"_s, u"2013-08-23 01:15:40"_s}));
}

void TestFeedFormat::serviceFeedRejects_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QList<QStringList> rows = tenGoodRows();
    QTest::newRow("nine rows") << rows.mid(0, 9);
    QTest::newRow("no rows") << QList<QStringList>();
    // From here each case spoils one field of a fresh set of good rows. The bad row is not always
    // the first, so a reader that checked only that one would not pass.
    rows = tenGoodRows();
    rows[9].removeLast();
    QTest::newRow("last row without time") << rows;
    rows = tenGoodRows();
    rows[0][0] = u"2013082301"_s;
    QTest::newRow("issue of ten characters") << rows;
    rows = tenGoodRows();
    rows[4][0] = u"2013-08-2301"_s;
    QTest::newRow("issue with a dash") << rows;
    rows = tenGoodRows();
    rows[0][1] = u"1,2,3,4"_s;
    QTest::newRow("four digits") << rows;
    rows = tenGoodRows();
    rows[3][1] = u"1,2,x,4,5"_s;
    QTest::newRow("letter in number") << rows;
    rows = tenGoodRows();
    rows[2][2] = u"soon"_s;
    QTest::newRow("time without hour and minute") << rows;
}

void TestFeedFormat::serviceFeedRejects()
{
    QFETCH(QList<QStringList>, rows);
    // The XML step must accept all of these, even the one with no rows, so that the refusal below
    // comes from ServiceFeedReader.
    const auto parsed = FeedDocument::readRows(feedOf(rows), ServiceFeedReader::DrawCount);
    QVERIFY(parsed);
    QString error;
    QVERIFY(!ServiceFeedReader::read(*parsed, &error));
    QVERIFY(!error.isEmpty());
    // The same rows with every field sound are accepted, so the rejection is the field's doing.
    QVERIFY(ServiceFeedReader::read(*FeedDocument::readRows(feedOf(tenGoodRows()), 10)));
}

void TestFeedFormat::recordRule_data()
{
    QTest::addColumn<QString>("issues"); // newest first, the sequences of 20130823 unless dated
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("refusal"); // the start of the reason; empty: taken
    QTest::newRow("newer than stored") << u"030 029 028"_s << u"20130823-027"_s << QString();
    QTest::newRow("same as stored") << u"027 026 025"_s << u"20130823-027"_s << QString();
    // The date counts before the sequence: 20130824-001 is newer than 20130823-120.
    QTest::newRow("across midnight") << u"20130824-001 120 119"_s << u"20130823-120"_s << QString();
    QTest::newRow("nothing stored") << u"030 029"_s << QString() << QString();
    QTest::newRow("stored is no issue") << u"030 029"_s << u"garbage"_s << QString();
    // The order must be strictly falling, so 029 followed by 029 is refused although neither is
    // older than the stored issue.
    QTest::newRow("duplicated issue")
        << u"030 029 029 028"_s << u"20130823-020"_s << u"期号未按从新到旧排列"_s;
    QTest::newRow("out of order") << u"027 026 025 030 024"_s << u"20130823-020"_s
                                  << u"期号未按从新到旧排列"_s;
    QTest::newRow("oldest first") << u"020 021"_s << QString() << u"期号未按从新到旧排列"_s;
    QTest::newRow("older than stored") << u"015 014 013"_s << u"20130823-020"_s << u"最新期号"_s;
    QTest::newRow("day before stored")
        << u"20130822-120 20130822-119"_s << u"20130823-001"_s << u"最新期号"_s;
    QTest::newRow("impossible date") << u"20261399-030 029"_s << QString() << u"期号无效"_s;
    QTest::newRow("sequence 000") << u"002 001 000"_s << QString() << u"期号无效"_s;
    QTest::newRow("empty record") << QString() << QString() << u"没有开奖记录"_s;
}

void TestFeedFormat::recordRule()
{
    QFETCH(QString, issues);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);
    QStringList full;
    // SkipEmptyParts turns an empty column into an empty list, not a list with one empty issue,
    // which the empty record case needs. A three-character entry such as 030 becomes 20130823-030;
    // a dated one is used as it stands.
    for (const QString& issue : issues.split(u' ', Qt::SkipEmptyParts))
        full.append(issue.size() == 3 ? u"20130823-"_s + issue : issue);
    const QString reason = FeedRecordRule::refusal(full, stored);
    if (refusal.isEmpty())
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
    else
        QVERIFY2(reason.startsWith(refusal), qPrintable(reason));
}

void TestFeedFormat::storedMinute_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("minute"); // -1: no minute part
    QTest::newRow("hh:mm") << u"01:55"_s << 55;
    // The minute is what follows the first colon: 10:00:40 gives 0, not 40.
    QTest::newRow("feed text") << u"2013-08-23 10:00:40"_s << 0;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("no colon") << u"1000"_s << -1;
    QTest::newRow("nothing after colon") << u"10:"_s << -1;
    QTest::newRow("letters") << u"10:ab"_s << -1;
}

void TestFeedFormat::storedMinute()
{
    QFETCH(QString, stored);
    QFETCH(int, minute);
    const std::optional<int> result = DrawFields::storedMinute(stored);
    QCOMPARE(result.value_or(-1), minute);
}

void TestFeedFormat::timeOfDay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted"); // empty: refused
    QTest::newRow("date and time") << u"2013-08-23 21:35:40"_s << u"21:35"_s;
    QTest::newRow("short hour") << u"0:05"_s << u"00:05"_s;
    // 24:00 must come back as 24:00 and not as 00:00, so the two stay distinct.
    QTest::newRow("midnight as 24") << u"24:00"_s << u"24:00"_s;
    QTest::newRow("minute 60") << u"10:60"_s << QString();
    QTest::newRow("hour 25") << u"25:00"_s << QString();
    QTest::newRow("none") << u"later"_s << QString();
}

void TestFeedFormat::timeOfDay()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    const auto time = DrawFields::timeOfDay(text);
    // A refused text becomes an empty string to match the empty column; the optional must not be
    // dereferenced without a value.
    QCOMPARE(time ? DrawFields::formatHourMinute(*time) : QString(), formatted);
}

// Each row fixes a time of day and a stored draw time and says whether a fetch is due. With m the
// clock's minute and M the stored one, M below m allows a fetch, and so does an M far enough above
// m, as happens when the hour has turned: at 10:01:15 a stored 01:55 gives 55 against 1 and
// fetches.
void TestFeedFormat::checkTime_data()
{
    using W = FetchTimingRule::Window;
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<FetchTimingRule::Window>("window");
    QTest::addColumn<bool>("fetch");

    // At second 5 nothing is fetched, however old the stored draw; at second 15 the minutes decide.
    QTest::newRow("10:01:05 after 01:55") << QTime(10, 1, 5) << u"01:55"_s << W::OpeningMinutes << false;
    QTest::newRow("10:01:15 after 01:55") << QTime(10, 1, 15) << u"01:55"_s << W::OpeningMinutes << true;
    QTest::newRow("10:01:05 after 10:00") << QTime(10, 1, 5) << u"10:00"_s << W::OpeningMinutes << false;
    QTest::newRow("10:00:15 after 10:00") << QTime(10, 0, 15) << u"10:00"_s << W::OpeningMinutes << false;
    // M < m reopens the slot a minute after its draw; the pause after a write covers that.
    QTest::newRow("10:01:15 after 10:00") << QTime(10, 1, 15) << u"10:00"_s << W::OpeningMinutes << true;
    QTest::newRow("10:01:15 after 10:01") << QTime(10, 1, 15) << u"10:01"_s << W::OpeningMinutes << false;
    QTest::newRow("second 10 never") << QTime(10, 1, 10) << u"01:55"_s << W::OpeningMinutes << false;
    QTest::newRow("hh:mm:05 never") << QTime(0, 5, 5) << QString() << W::OpeningMinutes << false;
    QTest::newRow("third minute of slot") << QTime(10, 2, 30) << u"09:50"_s << W::OpeningMinutes << true;
    QTest::newRow("fourth minute of slot") << QTime(10, 3, 30) << u"09:50"_s << W::OpeningMinutes << false;
    QTest::newRow("morning never") << QTime(9, 0, 30) << u"01:55"_s << W::OpeningMinutes << false;
    QTest::newRow("03:00 never") << QTime(3, 0, 30) << u"01:55"_s << W::OpeningMinutes << false;
    QTest::newRow("night slot open") << QTime(1, 6, 20) << u"01:00"_s << W::OpeningMinutes << true;
    QTest::newRow("night draw stored") << QTime(1, 5, 20) << u"01:05"_s << W::OpeningMinutes << false;
    // How far M must lie above m depends on the time of day. At 01:06 a stored minute of 9 is m+3
    // and does not fetch, while 10 is m+4 and does; in the day rows below, 4 is too little and 9
    // is enough.
    QTest::newRow("night stored m+3") << QTime(1, 6, 20) << u"01:09"_s << W::OpeningMinutes << false;
    QTest::newRow("night stored m+4") << QTime(1, 6, 20) << u"00:10"_s << W::OpeningMinutes << true;
    QTest::newRow("22:00:30 day row") << QTime(22, 0, 30) << u"22:00"_s << W::OpeningMinutes << false;
    QTest::newRow("22:00:30 day row, old") << QTime(22, 0, 30) << u"21:50"_s << W::OpeningMinutes << true;
    // At 22:00 the seconds decide which row applies: with a stored minute of 4, 22:00:40 fetches
    // under the evening row, while 22:00:30 further down does not under the day row.
    QTest::newRow("22:00:40 evening row") << QTime(22, 0, 40) << u"22:04"_s << W::OpeningMinutes << true;
    QTest::newRow("22:00:30 m+9 day") << QTime(22, 0, 30) << u"22:09"_s << W::OpeningMinutes << true;
    QTest::newRow("22:00:30 m+4 day") << QTime(22, 0, 30) << u"22:04"_s << W::OpeningMinutes << false;
    QTest::newRow("evening 23:57") << QTime(23, 57, 20) << u"23:50"_s << W::OpeningMinutes << true;
    QTest::newRow("evening 23:58 shut") << QTime(23, 58, 20) << u"23:50"_s << W::OpeningMinutes << false;
    QTest::newRow("no minute part") << QTime(10, 1, 30) << u"none"_s << W::OpeningMinutes << true;
    QTest::newRow("empty stored") << QTime(10, 1, 30) << QString() << W::OpeningMinutes << true;
    // Without a stored minute the comparison falls away but the slot still counts: 10:01:30
    // fetches, 10:05:30 does not.
    QTest::newRow("no minute, outside slot") << QTime(10, 5, 30) << QString() << W::OpeningMinutes << false;

    // DrawMinute allows just the minute of the draw itself: 10:10 fetches, 10:11 no longer does,
    // and a draw already stored for 10:10 stops it. Five past the hour is a draw minute at 00:05
    // and 22:05 but not at 21:05.
    QTest::newRow("draw minute day") << QTime(10, 10, 20) << u"10:00"_s << W::DrawMinute << true;
    QTest::newRow("draw minute day +1") << QTime(10, 11, 20) << u"10:00"_s << W::DrawMinute << false;
    QTest::newRow("draw minute written") << QTime(10, 10, 20) << u"10:10"_s << W::DrawMinute << false;
    QTest::newRow("draw minute night") << QTime(0, 5, 20) << u"00:00"_s << W::DrawMinute << true;
    QTest::newRow("draw minute evening 5") << QTime(22, 5, 20) << u"22:00"_s << W::DrawMinute << true;
    QTest::newRow("draw minute day 5") << QTime(21, 5, 20) << u"21:00"_s << W::DrawMinute << false;
    QTest::newRow("draw minute second 10") << QTime(10, 10, 10) << u"10:00"_s << W::DrawMinute << false;
}

void TestFeedFormat::checkTime()
{
    QFETCH(QTime, now);
    QFETCH(QString, stored);
    QFETCH(FetchTimingRule::Window, window);
    QFETCH(bool, fetch);
    QCOMPARE(FetchTimingRule::checkTime(now, stored, window), fetch);
}

// Builds a main() around QCoreApplication, so the tests run without a display. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestFeedFormat)
#include "tst_feed_format.moc"
