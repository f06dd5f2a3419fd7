/*
 * Checks how the indicators sort the ten digits by how often they came up in recent draws, and
 * which digit sets compute fills for the front or back four digits. The cases turn a short list of
 * five-digit draws into a DrawHistory and compare the resulting text exactly, so the order of
 * digits inside a set counts too.
 */
#include "draws/DrawIndicators.h"
#include "draws/DrawRecord.h"

#include <QTest>

namespace {

DrawHistory historyOf(const QStringList& numbers) // newest first
{
    DrawHistory h;
    // On an empty list value(0) gives an empty string, so "no draws" needs no special case.
    h.LatestJH = numbers.value(0);
    // Draw k of the list goes to pre[k - 1], so pre[0] is the draw just before the newest.
    for (qsizetype k = 1; k < numbers.size(); ++k)
        h.pre[std::size_t(k - 1)].jh = numbers.at(k);
    return h;
}

QStringList numbers(const char* spaced)
{
    return QString::fromLatin1(spaced).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

class TestIndicators : public QObject
{
    Q_OBJECT

private slots:
    void hotWarmCold_data()
    {
        QTest::addColumn<QStringList>("draws");
        QTest::addColumn<bool>("front");
        QTest::addColumn<QString>("expected");
        // Counted over 1234 6789 1122 3344 5566: 1, 2, 3, 4 and 6 come three times (hot), 5 twice
        // (warm), 7, 8 and 9 once and 0 never (cold).
        QTest::newRow("front four") << numbers("12345 67890 11223 33445 55667") << true << "12346-5-0789";
        // back four: 2345 7890 1223 3445 5667 → 2:3 3:3 4:3 5:3 6:2 7:2 1:1 0:1 8:1 9:1
        QTest::newRow("back four") << numbers("12345 67890 11223 33445 55667") << false << "2345-67-0189";
        // If the sixth draw counted, 9 would come four times and turn hot; it has to stay cold.
        QTest::newRow("only the newest five count")
            << numbers("11110 22220 33330 44440 55550 99999") << true << "12345--06789";
        QTest::newRow("no draws") << QStringList() << true << "--0123456789";
    }
    void hotWarmCold()
    {
        QFETCH(QStringList, draws);
        QFETCH(bool, front);
        QFETCH(QString, expected);
        QCOMPARE(DrawIndicators::hotWarmCold(historyOf(draws), front), expected);
    }

    void computeSplitsEverySet()
    {
        const DrawHistory h = historyOf(numbers("12345 67890 11223 33445 55667"));
        const DrawIndicators front = DrawIndicators::compute(h, true);
        // The digits 0 and 5 occur in neither 1234 nor 6789, the front views of the two newest
        // draws.
        QCOMPARE(front.lin, QStringLiteral("05"));
        QCOMPARE(front.gu, QStringLiteral("6789"));
        QCOMPARE(front.chuan, QStringLiteral("1234"));
        QCOMPARE(front.fu, QStringLiteral("1234"));
        QCOMPARE(front.ge, QStringLiteral("67890")); // the whole previous draw, not its four-digit view
        QCOMPARE(front.zhong, QStringLiteral("5"));
        QCOMPARE(front.re, QStringLiteral("12346"));
        QCOMPARE(front.wen, QStringLiteral("5"));
        QCOMPARE(front.leng, QStringLiteral("0789"));

        const DrawIndicators back = DrawIndicators::compute(h, false);
        QCOMPARE(back.chuan, QStringLiteral("2345"));
        QCOMPARE(back.fu, QStringLiteral("2345"));
        QCOMPARE(back.zhong, QStringLiteral("1"));
        QCOMPARE(back.re, QStringLiteral("2345"));
        QVERIFY(!(front == back));
    }
};

QTEST_GUILESS_MAIN(TestIndicators)
#include "tst_quadrel_indicators.moc"
