/*
 * Checks the table model of backtest results in both of its kinds, one row per draw and one row
 * per condition group, without showing a window. One invented result feeds both kinds, and the
 * same rows are compared twice: as the cells a view would display and as the bytes of the CSV
 * export. The group masks of a draw are turned into group names through the result's group list,
 * so the order of that list matters.
 */
#include "backtestui/BacktestTable.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Three groups; the second draw was lost to 1-2 and 2-7, 2-7 alone; the third to 1-2 alone.
BacktestResult killedResult()
{
    BacktestResult result;
    const auto draw = [](const QString& issue, const QString& number) {
        return PastDraw::of({issue, number, u"09:00"_s});
    };
    // groupBit takes a position in result.groups counted from 0, so groupBit(1) means 1-2 and
    // groupBit(2) means 2-7. The first mask holds the groups that removed the winning number, the
    // second those that lost it alone.
    result.draws = {
        {draw(u"20240301-001"_s, u"12345"_s), 100, true, 0, 0},
        {draw(u"20240301-002"_s, u"23456"_s), 120, false, groupBit(1) | groupBit(2), groupBit(2)},
        {draw(u"20240301-003"_s, u"34567"_s), 90, false, groupBit(1), groupBit(1)},
    };
    // The figures have to agree with the draws above: 1-2 removed two of three numbers, the last
    // two in a row, so it has 1 pass, a current and longest miss of 2, 2 kills and 1 sole kill.
    result.groups = {{u"1-1"_s, u"定位"_s, 3, 0, 0, 0, 0},
                     {u"1-2"_s, u"定位"_s, 1, 2, 2, 2, 1},
                     {u"2-7"_s, u"和值"_s, 2, 0, 1, 1, 1}};
    return result;
}

// Reads the display role, the text a view would paint, so the formatting of the model is tested as
// well.
QString rowText(const BacktestTable& table, int row)
{
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c)
        cells.append(table.index(row, c).data().toString());
    return cells.join(u'|');
}

} // namespace

class TestBacktestTable : public QObject
{
    Q_OBJECT

private slots:
    void killColumns_data()
    {
        QTest::addColumn<bool>("perDraw");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QByteArray>("csv");
        // A hit has no removers, so its last two cells are empty and the row ends in two
        // separators, here and in the CSV.
        QTest::newRow("per draw") << true
                                  << QStringList{u"20240301-001|12345|100|中||"_s,
                                                 u"20240301-002|23456|120|未中|1-2 2-7|2-7"_s,
                                                 u"20240301-003|34567|90|未中|1-2|1-2"_s}
                                  << (u"期号,开奖号码,注数,命中,杀错条件,独杀条件\r\n"
                                      u"20240301-001,12345,100,中,,\r\n"
                                      u"20240301-002,23456,120,未中,1-2 2-7,2-7\r\n"
                                      u"20240301-003,34567,90,未中,1-2,1-2\r\n"_s)
                                         .toUtf8();
        // The pass rate is derived from the passes and the three draws: 1 of 3 gives 33.33%, 2 of
        // 3 gives 66.67%.
        QTest::newRow("per group")
            << false
            << QStringList{u"1-1|定位|3|100.00%|0|0|0|0"_s, u"1-2|定位|1|33.33%|2|2|2|1"_s,
                           u"2-7|和值|2|66.67%|0|1|1|1"_s}
            << (u"指标编号,主类型,通过次数,通过率,当前遗漏,最大遗漏,杀错次数,独杀次数\r\n"
                u"1-1,定位,3,100.00%,0,0,0,0\r\n"
                u"1-2,定位,1,33.33%,2,2,2,1\r\n"
                u"2-7,和值,2,66.67%,0,1,1,1\r\n"_s)
                   .toUtf8();
    }
    void killColumns()
    {
        QFETCH(bool, perDraw);
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, csv);
        BacktestTable table(perDraw ? BacktestTable::Kind::Draws : BacktestTable::Kind::Groups);
        table.setResult(killedResult());
        QCOMPARE(table.rowCount(), rows.size());
        QStringList shown;
        for (int r = 0; r < table.rowCount(); ++r)
            shown.append(rowText(table, r));
        QCOMPARE(shown, rows);
        // The export starts with the UTF-8 byte order mark, by which spreadsheet programs
        // recognise the encoding of the Chinese headings.
        QCOMPARE(table.csv(), QByteArray("\xEF\xBB\xBF") + csv);

        table.clear();
        QCOMPARE(table.rowCount(), 0);
        // An emptied table still exports its heading line; the + 2 keeps the line's own CR LF in
        // the expected bytes.
        QCOMPARE(table.csv(), QByteArray("\xEF\xBB\xBF") + csv.left(csv.indexOf("\r\n") + 2));
    }

    // A mask naming a group past the records (a stale outcome) names nothing rather than crash.
    void maskBeyondTheGroupsNamesOnlyKnownOnes()
    {
        BacktestResult result = killedResult();
        // There are three groups, so position 40 has no name; the cell must list the two known
        // groups and skip the rest.
        result.draws[1].removers |= groupBit(40);
        BacktestTable table(BacktestTable::Kind::Draws);
        table.setResult(result);
        QCOMPARE(table.cell(1, 4), u"1-2 2-7"_s);
    }
};

QTEST_GUILESS_MAIN(TestBacktestTable)
#include "tst_backtest_table.moc"
