/*
 * Checks how two- and three-digit pieces are joined into four-digit numbers, how numbers are
 * widened or shortened by position, and how a group of digits is spread into its orderings. The
 * tables pass a source text to a static Conversions function and compare the returned text and, in
 * most cases, its count. No state is kept between calls, so rows can be added or moved freely.
 */
#include "toolrules/Conversions.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The conversion rules on small tables checked by hand.
class TstToolrulesConversions : public QObject
{
    Q_OBJECT

private slots:
    // Direct mode pairs the pieces row by row, while free mode tries each front with each back. At
    // width 2 the halves are put side by side; at width 3 the last two digits of the front must
    // equal the first two of the back, and they appear once in the result.
    void compose_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("leftOver");
        QTest::newRow("direct two pairs rows")
            << true << 2 << u"12 34 56"_s << u"78 90"_s << u"1278 3490"_s << 2 << 1;
        QTest::newRow("free two crosses")
            << false << 2 << u"12 34"_s << u"78 90"_s << u"1278 1290 3478 3490"_s << 4 << 0;
        QTest::newRow("direct three overlap")
            << true << 3 << u"123 456"_s << u"234 999"_s << u"1234"_s << 1 << 1;
        QTest::newRow("free three joins on middle")
            << false << 3 << u"123 124"_s << u"234 235 245"_s << u"1234 1235 1245"_s << 3 << 0;
        QTest::newRow("free empty back") << false << 2 << u"12"_s << u""_s << u""_s << 0 << 0;
    }
    void compose()
    {
        QFETCH(bool, direct);
        QFETCH(int, width);
        QFETCH(QString, front);
        QFETCH(QString, back);
        QFETCH(QString, result);
        QFETCH(int, count);
        QFETCH(int, leftOver);
        const auto out = direct ? Conversions::composeDirect(front, back, width)
                                : Conversions::composeFree(front, back, width);
        QCOMPARE(out.text, result);
        QCOMPARE(out.count, count);
        QCOMPARE(out.leftOver, leftOver);
    }

    // Widening fills the open positions with all digits: two open positions give 100 numbers per
    // piece, one gives 10. Extraction keeps the named positions and merges equal pieces. Only the
    // start and end of the text are compared, which keeps the long results out of the table.
    void convert_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("tail");
        using M = Conversions::Mode;
        QTest::newRow("前二转四码") << int(M::FrontTwoToFour) << u"12"_s << 100 << u"1200 1201"_s
                                    << u"1298 1299"_s;
        QTest::newRow("后二转四码") << int(M::BackTwoToFour) << u"12"_s << 100 << u"0012 0112"_s
                                    << u"9812 9912"_s;
        // The piece is given twice but the count stays 10, so repeats in the source do not
        // multiply the result.
        QTest::newRow("前三转四码") << int(M::FrontThreeToFour) << u"123 123"_s << 10 << u"1230 1231"_s
                                    << u"1238 1239"_s;
        QTest::newRow("后三转四码") << int(M::BackThreeToFour) << u"123"_s << 10 << u"0123 1123"_s
                                    << u"8123 9123"_s;
        // 1234 and 1299 both shorten to 12, leaving two pieces. With so short a result, head and
        // tail are the whole text.
        QTest::newRow("四码提取前二")
            << int(M::ExtractFrontTwo) << u"1234 1299 5678"_s << 2 << u"12 56"_s << u"12 56"_s;
        QTest::newRow("四码提取后二") << int(M::ExtractBackTwo) << u"1234 5634"_s << 1 << u"34"_s << u"34"_s;
        QTest::newRow("四码提取前三")
            << int(M::ExtractFrontThree) << u"0123 0124 9999"_s << 2 << u"012 999"_s << u"012 999"_s;
        QTest::newRow("四码提取后三")
            << int(M::ExtractBackThree) << u"0123 9123"_s << 1 << u"123"_s << u"123"_s;
    }
    void convert()
    {
        QFETCH(int, mode);
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, head);
        QFETCH(QString, tail);
        // The mode travels through the table as an int and is cast back here.
        const auto out = Conversions::convert(source, Conversions::Mode(mode));
        QCOMPARE(out.count, count);
        QVERIFY2(out.text.startsWith(head), qPrintable(out.text.left(40)));
        QVERIFY2(out.text.endsWith(tail), qPrintable(out.text.right(40)));
        // Ties the count to the text: a doubled or trailing blank would add an empty part.
        // Splitting an empty text also gives one part, so a row expecting 0 would fail here.
        QCOMPARE(out.text.split(u' ').size(), count);
    }

    // The number of orderings falls with repeated digits: 0011 has 4!/(2!·2!) = 6, 1112 has 4 and
    // 7777 has 1. Two spellings of one group, such as 2111 and 1112, give their orderings once.
    void groupToStraight_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("result");
        QTest::newRow("two kinds of digit") << u"0011"_s << u"0011 0101 0110 1001 1010 1100"_s;
        QTest::newRow("triple and quad") << u"1112 7777"_s << u"1112 1121 1211 2111 7777"_s;
        QTest::newRow("orderings of one group merge") << u"2111 1112"_s << u"1112 1121 1211 2111"_s;
        QTest::newRow("nothing") << u"abc"_s << u""_s;
    }
    void groupToStraight()
    {
        QFETCH(QString, source);
        QFETCH(QString, result);
        QCOMPARE(Conversions::groupToStraight(source).text, result);
    }

    void groupOfFourDistinctDigitsGivesTwentyFour()
    {
        // Four different digits reach the maximum of 4! = 24 orderings.
        QCOMPARE(Conversions::groupToStraight(QStringLiteral("1234")).count, 24);
    }
};

// The conversions work on text alone, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstToolrulesConversions)
#include "tst_toolrules_conversions.moc"
