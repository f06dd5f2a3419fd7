/*
 * Tests operations on sets of four-digit numbers from 0000 to 9999. NumberScan turns free text
 * into a set and back, and most tests use it for both input and comparison. OccurrenceCounter
 * takes one set per file and selects numbers by how many of the files lack them; the complement
 * and the quick intersection start from text instead.
 */
#include "toolrules/NumberScan.h"
#include "toolrules/SetTolerance.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The file tool's tolerance selection, union and complement, the quick intersection and the
// reading of numbers out of free text.
class TstToolrulesSets : public QObject
{
    Q_OBJECT

private:
    static NumberSet setOf(const QString& text) { return NumberScan::numbers(text); }

private slots:
    void scanReadsEveryLayout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<int>("skipped");
        QTest::newRow("spaces") << u"0002 0001 "_s << u"0001 0002"_s << 0;
        QTest::newRow("lines") << u"0001\r\n0002\r\n"_s << u"0001 0002"_s << 0;
        QTest::newRow("one stream") << u"00010002"_s << u"0001 0002"_s << 0;
        // Two pieces are left over: 123 is too short, and 99999 yields 9999 plus a single 9.
        QTest::newRow("short run skipped") << u"123 0001 99999"_s << u"0001 9999"_s << 2;
        QTest::newRow("gbk words around") << u"号码：0007，0008。"_s << u"0007 0008"_s << 0;
        QTest::newRow("empty") << u""_s << u""_s << 0;
    }
    void scanReadsEveryLayout()
    {
        QFETCH(QString, text);
        QFETCH(QString, numbers);
        QFETCH(int, skipped);
        // Starts at -1 so that an expected count of 0 passes just when the scan really writes it.
        int shortPieces = -1;
        const NumberSet set = NumberScan::numbers(text, &shortPieces);
        QCOMPARE(NumberScan::setText(set), numbers);
        QCOMPARE(shortPieces, skipped);
    }

    void toleranceOverThreeFiles_data()
    {
        // Both bounds count the files a number is missing from, not the files it is in. They may
        // come in either order.
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("kept");
        // 0001 in all three, 0002 in two, 0003 in one.
        QTest::newRow("0 ~ 0 keeps numbers in all") << 0 << 0 << u"0001"_s;
        QTest::newRow("0 ~ 1 adds missing from one") << 0 << 1 << u"0001 0002"_s;
        QTest::newRow("swapped 1 ~ 0") << 1 << 0 << u"0001 0002"_s;
        QTest::newRow("1 ~ 2 drops those in all") << 1 << 2 << u"0002 0003"_s;
        QTest::newRow("swapped 2 ~ 1") << 2 << 1 << u"0002 0003"_s;
    }
    void toleranceOverThreeFiles()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, kept);
        OccurrenceCounter counter;
        counter.add(setOf(u"0001 0002 0003"_s));
        counter.add(setOf(u"0001 0002"_s));
        counter.add(setOf(u"0001"_s));
        QCOMPARE(counter.files(), 3);
        QCOMPARE(NumberScan::setText(counter.select(min, max)), kept);
    }

    void rangeReachingAllFilesKeepsNumbersInNone()
    {
        OccurrenceCounter counter;
        counter.add(setOf(u"0001 0002"_s));
        counter.add(setOf(u"0001"_s));
        // With two files, missing from up to 2 includes numbers found in neither, so the whole
        // range of 10000 is kept.
        const NumberSet kept = counter.select(2, 0); // swapped to 0 ~ 2
        QCOMPARE(kept.count(), 10000);
        QCOMPARE(counter.select(1, 2).count(), 9999); // all but 0001
    }

    void unionOfOneFileIsItsNumbersAscending()
    {
        OccurrenceCounter counter;
        // 0007 is given twice but counts once. The extra argument of setText below adds a blank
        // after the last number too.
        counter.add(setOf(u"0500 0007 9999 0007"_s));
        QCOMPARE(NumberScan::setText(counter.unionOfAll(), true), QStringLiteral("0007 0500 9999 "));
        QVERIFY(OccurrenceCounter().unionOfAll().none());
    }

    void complementOfResultBox()
    {
        const NumberSet c = SetTolerance::complementOfText(QStringLiteral("0000 0001 "));
        QCOMPARE(c.count(), 9998);
        QVERIFY(!c.test(0) && !c.test(1) && c.test(2) && c.test(9999));
        // A run of eight digits holds every four-digit piece inside it.
        const NumberSet runs = SetTolerance::complementOfText(QStringLiteral("01234567"));
        // 01234567 holds 0123, 1234, 2345, 3456 and 4567, so 10000 - 5 = 9995 remain. NumberScan
        // would cut such a run into two numbers instead.
        QCOMPARE(runs.count(), 9995);
        QVERIFY(!runs.test(2345));
        QCOMPARE(SetTolerance::complementOfText(QString()).count(), 10000);
    }

    void quickIntersection_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("result");
        QTest::newRow("shared 0002") << u"0001 0002"_s << u"0002 0003"_s << true << u"0002"_s;
        QTest::newRow("b replaced") << u"0001 0002"_s << u"0001"_s << true << u"0001"_s;
        QTest::newRow("one per line") << u"0001\r\n0002\r\n"_s << u"0002\r\n"_s << true << u"0002"_s;
        QTest::newRow("empty b") << u"0001"_s << u""_s << true << u""_s;
        // One letter refuses the whole input: the result stays empty although 0002 is in both
        // texts.
        QTest::newRow("letters") << u"00a1 0002"_s << u"0002"_s << false << u""_s;
    }
    void quickIntersection()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, ok);
        QFETCH(QString, result);
        const QuickIntersection q = QuickIntersection::compute(a, b);
        QCOMPARE(q.ok, ok);
        QCOMPARE(NumberScan::setText(q.result), result);
        // The rewritten text of A has a blank after its last number, unless it holds no number at
        // all.
        if (ok)
            QVERIFY(q.normalisedA.endsWith(u' ') || q.normalisedA.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstToolrulesSets)
#include "tst_toolrules_sets.moc"
