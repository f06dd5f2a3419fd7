/*
 * Checks the frequency tables built from a result text. ResultCounts::multiplicities digests the
 * text first, and its value is then handed to the page functions, which return lists of
 * CountTable. A table is found by its tab and title, and a count by column and row, with counts
 * indexed column first. The inputs are one number, two numbers or none, so the expected counts can
 * be worked out by hand.
 */
#include "toolrules/ResultCounts.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The frequency tables on small results checked by hand.
class TstToolrulesCounts : public QObject
{
    Q_OBJECT

private:
    // Finds a count by its labels so that most checks do not depend on table order. A missing row
    // gives -1 and a missing table -2; neither can equal a real count, so a wrong label fails
    // instead of passing for zero. The column is not range-checked and must exist in the table.
    static int cell(const QList<CountTable>& page, const QString& tab, const QString& title, int column,
                    const QString& row)
    {
        for (const CountTable& t : page)
            if (t.tab == tab && t.title == title) {
                const qsizetype r = t.rows.indexOf(row);
                return r < 0 ? -1 : t.counts[std::size_t(column)][std::size_t(r)];
            }
        return -2;
    }

private slots:
    // With four equal digits each sum, difference, span and extreme is 0, so the counts gather in
    // row 0 and show how often a number is counted per column.
    void onlyZeroZeroZeroZero()
    {
        const auto mult = ResultCounts::multiplicities(QStringLiteral("0000"));
        // Copies the table out of the returned list, so it outlives that temporary.
        const CountTable single = ResultCounts::singleValuePage(mult).first();
        QCOMPARE(single.columns.size(), 28);
        QCOMPARE(single.rows.size(), 10);
        const QStringList ones = {u"一位"_s,   u"二位"_s,   u"三位"_s,   u"四位"_s,   u"和尾"_s,
                                  u"跨度"_s,   u"千百合"_s, u"千十合"_s, u"千个合"_s, u"百十合"_s,
                                  u"百个合"_s, u"十个合"_s, u"千百差"_s, u"千十差"_s, u"千个差"_s,
                                  u"百十差"_s, u"百个差"_s, u"十个差"_s, u"最大值"_s, u"最小值"_s};
        for (const QString& heading : ones) {
            const qsizetype c = single.columns.indexOf(heading);
            // Has to precede the indexing: a missing heading gives -1, which the cast to size_t
            // would turn into a huge index.
            QVERIFY2(c >= 0, qPrintable(heading));
            QCOMPARE(single.counts[std::size_t(c)][0], 1);
            int total = 0;
            for (int v : single.counts[std::size_t(c)])
                total += v;
            // Together with the check of row 0 this shows that the other rows are empty.
            QCOMPARE(total, 1);
        }
        // The one number counts once per digit position, giving 4.
        QCOMPARE(single.counts[std::size_t(single.columns.indexOf(u"胆码"_s))][0], 4);
        // Four positions form 6 pairs, each with the sum 0. The combined column on the next line
        // reaches 12, two entries for each pair.
        QCOMPARE(single.counts[std::size_t(single.columns.indexOf(u"两码合"_s))][0], 6);
        QCOMPARE(single.counts[std::size_t(single.columns.indexOf(u"两码合差"_s))][0], 12);

        const auto multi = ResultCounts::multiValuePage(mult);
        // Again 6 pairs of positions, and 4 ways to pick three of the four. A table for fixed
        // positions counts the number just once.
        QCOMPARE(cell(multi, u"任意两码"_s, u""_s, 0, u"00"_s), 6);
        QCOMPARE(cell(multi, u"任意三码"_s, u""_s, 0, u"000"_s), 4);
        QCOMPARE(cell(multi, u"定位三码"_s, u"千百个三码"_s, 0, u"000"_s), 1);
        QCOMPARE(cell(multi, u"和值（0-36）"_s, u""_s, 0, u"0"_s), 1);
    }

    void twoNumbersMultiValue()
    {
        const auto multi = ResultCounts::multiValuePage(ResultCounts::multiplicities(u"1123 4567"_s));
        QCOMPARE(multi.size(), 13);
        // Unordered pairs of ten digits with repeats allowed number 10 · 11 / 2 = 55; triples
        // number 10 · 11 · 12 / 6 = 220.
        QCOMPARE(multi[0].rows.size(), 55);
        QCOMPARE(multi[7].rows.size(), 220);
        QCOMPARE(multi[7].rows.at(1), QStringLiteral("001"));
        // The pairs of 1123 by position are 11, 12, 13, 12, 13 and 23. The two 1s are counted
        // separately, so 12 and 13 reach 2, and 4567 adds to none of these rows.
        QCOMPARE(cell(multi, u"任意两码"_s, u""_s, 0, u"11"_s), 1);
        QCOMPARE(cell(multi, u"任意两码"_s, u""_s, 0, u"12"_s), 2);
        QCOMPARE(cell(multi, u"任意两码"_s, u""_s, 0, u"13"_s), 2);
        QCOMPARE(cell(multi, u"任意两码"_s, u""_s, 0, u"23"_s), 1);
        QCOMPARE(cell(multi, u"任意两码"_s, u""_s, 0, u"45"_s), 1);
        QCOMPARE(cell(multi, u"任意三码"_s, u""_s, 0, u"112"_s), 1);
        QCOMPARE(cell(multi, u"任意三码"_s, u""_s, 0, u"123"_s), 2);
        // Fixed positions keep their order: the first and last digits of 1123 give 13, the middle
        // two of 4567 give 56.
        QCOMPARE(cell(multi, u"定位两码"_s, u"千个两码"_s, 0, u"13"_s), 1);
        QCOMPARE(cell(multi, u"定位两码"_s, u"百十两码"_s, 0, u"56"_s), 1);
        QCOMPARE(cell(multi, u"定位三码"_s, u"千十个三码"_s, 0, u"467"_s), 1);
        // The digit sums are 1+1+2+3 = 7 and 4+5+6+7 = 22.
        QCOMPARE(cell(multi, u"和值（0-36）"_s, u""_s, 0, u"7"_s), 1);
        QCOMPARE(cell(multi, u"和值（0-36）"_s, u""_s, 0, u"22"_s), 1);
    }

    void shapes()
    {
        const auto page = ResultCounts::shapePage(ResultCounts::multiplicities(u"1123 4567"_s));
        // Rows start with 大 in all places, and the last place changes first.
        QCOMPARE(page[0].rows.first(), QStringLiteral("大大大大"));
        QCOMPARE(page[0].rows.at(1), QStringLiteral("大大大小"));
        QCOMPARE(page[0].rows.last(), QStringLiteral("小小小小"));
        int total = 0;
        for (int v : page[0].counts[0])
            total += v;
        // Each of the two numbers falls into exactly one shape row.
        QCOMPARE(total, 2);
        QCOMPARE(cell(page, u"大小形态"_s, u""_s, 0, u"小小小小"_s), 1);
        // 4567 reads 小大大大, so 4 is still small and 5 is already big.
        QCOMPARE(cell(page, u"大小形态"_s, u""_s, 0, u"小大大大"_s), 1);
        QCOMPARE(cell(page, u"奇偶形态"_s, u""_s, 0, u"奇奇偶奇"_s), 1);
        // 1123 reads as four times 质, so the digit 1 is grouped with the primes here.
        QCOMPARE(cell(page, u"质合形态"_s, u""_s, 0, u"质质质质"_s), 1);
        QCOMPARE(cell(page, u"质合形态"_s, u""_s, 0, u"合质合质"_s), 1);
        // Three remainders in four places give 3^4 = 81 rows. Each digit is replaced by its
        // remainder modulo 3, so 4567 becomes 1201.
        QCOMPARE(page[3].rows.size(), 81);
        QCOMPARE(cell(page, u"012路形态"_s, u""_s, 0, u"1120"_s), 1);
        QCOMPARE(cell(page, u"012路形态"_s, u""_s, 0, u"1201"_s), 1);
    }

    void emptyInputGivesZeros()
    {
        const auto mult = ResultCounts::multiplicities(QString());
        // The named list keeps its tables alive during the loop. Before C++23, a range-for over
        // first() of a temporary list would walk through a destroyed object.
        const QList<CountTable> page = ResultCounts::singleValuePage(mult);
        for (const auto& column : page.first().counts)
            for (int v : column)
                QCOMPARE(v, 0);
    }
};

QTEST_GUILESS_MAIN(TstToolrulesCounts)
#include "tst_toolrules_counts.moc"
