/*
 * Builds the sorting dialog on short results whose statistics can be worked out by hand and reads
 * the tables back as columns of text and the chart as bar values. The first page is filled at
 * opening and the others when first selected, so each test selects a page before it asks for a
 * table on it. Sorting reorders whole rows, and the bars take the new row order. Rows are
 * therefore looked up by their text in column 0 unless the order itself is under test.
 */
#include "tools/CountTableView.h"
#include "tools/ResultSortingDialog.h"

#include <QBarSet>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

// The result sorting window: tables filled on a small result, heading-click sorting with the
// chart following, and lazy filling of the other pages.
class TstToolsSorting : public QObject
{
    Q_OBJECT

private slots:
    void singleValueTableAtOpening()
    {
        ResultSortingDialog d(QStringLiteral("  0000 "));
        // The dialog trims the spaces around the text it is given.
        QCOMPARE(d.str(), QStringLiteral("0000"));
        QVERIFY(d.isModal());
        CountTableView* t = d.table(QStringLiteral("单  值"));
        QVERIFY(t);
        QCOMPARE(t->model()->columnCount(), 29);
        QCOMPARE(t->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("胆码"));
        // With 0000 as the one number, the row of digit 0 shows 4 here, one for each place, but 1
        // in column 1.
        QCOMPARE(t->columnTexts(5).first(), QStringLiteral("4"));
        QCOMPARE(t->columnTexts(1).first(), QStringLiteral("1"));
        QCOMPARE(t->columnTexts(1).at(1), QStringLiteral("0"));
        // The bar matches the 1 of column 1, not the 4 of column 5.
        QCOMPARE(t->barValues().first(), 1.0);
        QVERIFY(!d.multiValueFilled());
        // A table on a page not yet selected is reported as null.
        QVERIFY(!d.table(QStringLiteral("任意两码")));
    }

    void pagesFillWhenSelectedAndStay()
    {
        ResultSortingDialog d(QStringLiteral("1123 4567"));
        d.pages()->setCurrentIndex(1);
        QVERIFY(d.multiValueFilled());
        CountTableView* two = d.table(QStringLiteral("任意两码"));
        QVERIFY(two);
        const QStringList first = two->columnTexts(1);
        QCOMPARE(two->columnTexts(0).at(two->columnTexts(0).indexOf(u"12"_s)), QStringLiteral("12"));
        // 1123 has two digits 1 that can each pair with its 2, which gives 2 for the pair 12; 4567
        // adds nothing.
        QCOMPARE(first.at(two->columnTexts(0).indexOf(u"12"_s)), QStringLiteral("2"));
        d.pages()->setCurrentIndex(0);
        d.pages()->setCurrentIndex(1);
        // Coming back to the page must yield the same object: pages are filled once and not
        // rebuilt, so pointers to their tables stay valid.
        QCOMPARE(d.table(QStringLiteral("任意两码")), two);
        QCOMPARE(two->columnTexts(1), first);
        QVERIFY(d.table(QStringLiteral("定位三码"), QStringLiteral("百十个三码")));

        d.pages()->setCurrentIndex(2);
        QVERIFY(d.shapesFilled());
        CountTableView* big = d.table(QStringLiteral("大小形态"));
        QVERIFY(big);
        const QStringList names = big->columnTexts(0);
        const QStringList counts = big->columnTexts(1);
        QCOMPARE(counts.at(names.indexOf(QStringLiteral("小小小小"))), QStringLiteral("1"));
        QCOMPARE(counts.at(names.indexOf(QStringLiteral("小大大大"))), QStringLiteral("1"));
        // Four digits, each small (0-4) or big (5-9), make 2^4 = 16 shapes. 1123 and 4567 take one
        // each, so 14 rows stay at 0.
        QCOMPARE(counts.count(QStringLiteral("0")), 14);
    }

    void sortingMovesWholeRowsAndTheChartFollows()
    {
        ResultSortingDialog d(QStringLiteral("0000 0009 0018 1234 5555 9999"));
        d.pages()->setCurrentIndex(1);
        CountTableView* sums = d.table(QStringLiteral("和值（0-36）"));
        QVERIFY(sums);
        sums->sortBy(1, Qt::DescendingOrder);
        const QStringList values = sums->columnTexts(0);
        const QStringList counts = sums->columnTexts(1);
        // sums: 0, 9, 9, 10, 20, 36
        QCOMPARE(values.first(), QStringLiteral("9"));
        QCOMPARE(counts.first(), QStringLiteral("2"));
        // Descending counts are 2 for the sum 9, then 1 for each of 0, 10, 20 and 36, then zeros
        // for the sums that do not occur.
        QCOMPARE(counts.mid(1, 4).count(QStringLiteral("1")), 4);
        QCOMPARE(counts.last(), QStringLiteral("0"));
        QCOMPARE(sums->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("指标"));
        QCOMPARE(sums->barValues().first(), 2.0);
        QCOMPARE(sums->barValues().last(), 0.0);

        CountTableView* single = d.table(QStringLiteral("单  值"));
        single->sortBy(7, Qt::AscendingOrder); // 跨度
        QCOMPARE(single->chartColumn(), 7);
        QCOMPARE(single->barValues().size(), 10);
        QCOMPARE(single->barValues().last(), 3.0); // spans 0, 9, 8, 3, 0, 0: three zeros
        QCOMPARE(single->columnTexts(0).last(), QStringLiteral("0"));

        // heading clicks: the first sorts descending, a repeated click ascending
        QHeaderView* header = sums->table()->horizontalHeader();
        // Emitted directly in place of a mouse click. The descending order of column 0 is that of
        // text, where "9" stands above "36"; by value 36 would come first.
        emit header->sectionClicked(0);
        QCOMPARE(sums->columnTexts(0).first(), QStringLiteral("9"));
        // Column 0 holds the row names and not counts, so sorting by it leaves the chart on column
        // 1 and merely rearranges the bars.
        QCOMPARE(sums->chartColumn(), 1);
        emit header->sectionClicked(0);
        QCOMPARE(sums->columnTexts(0).first(), QStringLiteral("0"));
        QCOMPARE(sums->columnTexts(1).first(), QStringLiteral("1"));
        QCOMPARE(sums->barValues().first(), 1.0);
    }
};

QTEST_MAIN(TstToolsSorting)
#include "tst_tools_sorting.moc"
