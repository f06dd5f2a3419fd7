/*
 * Tests the staking plan from typed fields through to its saved text, and the text operations of
 * the character workbench. Plan tests either fill a PlanInput directly or get one from
 * InvestmentPlan::parse, which reports bad fields in an error text; compute then yields rows plus
 * a flag for a plan that ended early. The workbench functions change the passed text in place and
 * return an outcome, so their tests compare both, which also shows that a refused operation leaves
 * the text as it was.
 */
#include "toolrules/CharacterWorkbench.h"
#include "toolrules/InvestmentPlan.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The investment plan on its example values and its guard, and the character workbench's
// replacement and column operations.
class TstToolrulesPlanText : public QObject
{
    Q_OBJECT

private slots:
    void planRowsOnStartValues()
    {
        const PlanResult plan = InvestmentPlan::compute(PlanInput{});
        QVERIFY(!plan.stopped);
        QCOMPARE(int(plan.rows.size()), 20);
        // Cells are period, multiple, stake, total stake, income, profit and return rate. One
        // multiple costs 4000 and wins 10000. In period 3, 8000 is already spent: multiple 1 would
        // give 10000 - 12000, a loss, while multiple 2 gives 20000 - 16000 = 4000, which meets the
        // target of 100.
        const QStringList expected[] = {
            {u"1"_s, u"1"_s, u"4000"_s, u"4000"_s, u"10000"_s, u"6000"_s, u"150.00%"_s},
            {u"2"_s, u"1"_s, u"4000"_s, u"8000"_s, u"10000"_s, u"2000"_s, u"25.00%"_s},
            {u"3"_s, u"2"_s, u"8000"_s, u"16000"_s, u"20000"_s, u"4000"_s, u"25.00%"_s},
            {u"4"_s, u"3"_s, u"12000"_s, u"28000"_s, u"30000"_s, u"2000"_s, u"7.14%"_s},
            {u"5"_s, u"5"_s, u"20000"_s, u"48000"_s, u"50000"_s, u"2000"_s, u"4.17%"_s},
        };
        for (int k = 0; k < 5; ++k)
            QCOMPARE(InvestmentPlan::cells(plan.rows[std::size_t(k)]), expected[k]);
        // Starts at 1 because every check looks back at the row before: multiples may not fall
        // from one period to the next, and each is the smallest that still reaches the profit.
        for (std::size_t k = 1; k < plan.rows.size(); ++k) {
            QVERIFY(plan.rows[k].multiple >= plan.rows[k - 1].multiple);
            QVERIFY(plan.rows[k].profit >= 100);
            // the multiple below would miss the target
            const long long m = plan.rows[k].multiple - 1;
            // If one multiple less would drop below the previous row's, the rule against falling
            // multiples sets the value and not the target, so there is nothing to prove. Period 2
            // is such a case, with multiple 1 after multiple 1.
            if (m >= plan.rows[k - 1].multiple)
                QVERIFY(m * 10000 - (plan.rows[k - 1].totalStake + 4000 * m) < 100);
        }
    }

    void rateTarget()
    {
        PlanInput in;
        in.target = PlanInput::Target::ReturnRateAtLeast;
        // The rate is a percentage, so 10 here corresponds to the quotient 0.1 checked below.
        in.rate = 10;
        const PlanResult plan = InvestmentPlan::compute(in);
        QVERIFY(!plan.stopped);
        for (const PlanRow& row : plan.rows)
            QVERIFY(double(row.profit) / double(row.totalStake) >= 0.1);
        // Period 3 needs multiple 2: multiple 1 loses money, and 2 returns 4000 on 16000, or 25%.
        // The two targets part in period 4, where multiple 3 would return just 7.14% and so falls
        // short of this one.
        QCOMPARE(InvestmentPlan::cells(plan.rows[2])[1], QStringLiteral("2"));
    }

    void guardEndsPlansThatCannotBeMet_data()
    {
        QTest::addColumn<long long>("prize");
        QTest::addColumn<long long>("profit");
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("rowsKept");
        // With a prize of 3000 against a cost of 4000 each multiple loses 1000, so not even the
        // first period can be met and no row is kept.
        QTest::newRow("prize below cost") << 3000LL << 100LL << 20 << 0;
        // Period 1 breaks even, which satisfies a target of 0. From period 2 on, the 4000 already
        // spent can't be won back at any multiple, so the plan stops with one row.
        QTest::newRow("prize equal cost, zero target") << 4000LL << 0LL << 20 << 1;
        // The total stake grows to roughly 5/3 of itself each period, so 100000 periods would
        // leave the range of long long after fewer than a hundred. The -1 means that the exact
        // number of rows isn't fixed.
        QTest::newRow("stakes outgrow any sum") << 10000LL << 100LL << 100000 << -1;
    }
    void guardEndsPlansThatCannotBeMet()
    {
        QFETCH(long long, prize);
        QFETCH(long long, profit);
        QFETCH(int, periods);
        QFETCH(int, rowsKept);
        PlanInput in;
        in.prize = prize;
        in.profit = profit;
        in.periods = periods;
        const PlanResult plan = InvestmentPlan::compute(in);
        QVERIFY(plan.stopped);
        // A stopped plan keeps the rows finished before the stop; for -1 their number need only
        // lie between loose bounds.
        if (rowsKept >= 0)
            QCOMPARE(int(plan.rows.size()), rowsKept);
        else
            QVERIFY(plan.rows.size() > 20 && plan.rows.size() < 1000);
    }

    void parseRefusesBadFields_data()
    {
        // The fields are, in order, periods, bets, stake, prize and profit target. Each refused
        // row differs from the start values in a single field.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("ok");
        QTest::newRow("start values")
            << QStringList{u"20"_s, u"2000"_s, u"2"_s, u"10000"_s, u"100"_s} << true;
        // The second character is the letter o, not a zero.
        QTest::newRow("letters") << QStringList{u"2o"_s, u"2000"_s, u"2"_s, u"10000"_s, u"100"_s} << false;
        QTest::newRow("zero bets") << QStringList{u"20"_s, u"0"_s, u"2"_s, u"10000"_s, u"100"_s} << false;
        QTest::newRow("negative stake")
            << QStringList{u"20"_s, u"2000"_s, u"-2"_s, u"10000"_s, u"100"_s} << false;
        QTest::newRow("fraction prize")
            << QStringList{u"20"_s, u"2000"_s, u"2"_s, u"100.5"_s, u"100"_s} << false;
        // 2000 x 0.0005 would be a cost of 1, so this row is refused for its fourth decimal place
        // and not for a cost of zero. The next row shows that three places are accepted.
        QTest::newRow("stake below a thousandth")
            << QStringList{u"20"_s, u"2000"_s, u"0.0005"_s, u"10000"_s, u"100"_s} << false;
        QTest::newRow("stake in thousandths")
            << QStringList{u"20"_s, u"2000"_s, u"1.005"_s, u"10000"_s, u"100"_s} << true;
        QTest::newRow("negative target")
            << QStringList{u"20"_s, u"2000"_s, u"2"_s, u"10000"_s, u"-1"_s} << false;
    }
    void parseRefusesBadFields()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, ok);
        const auto parsed = InvestmentPlan::parse(fields[0], fields[1], fields[2], fields[3],
                                                  PlanInput::Target::ProfitAtLeast, fields[4], u"10"_s);
        // An empty error text is what marks a successful parse.
        QCOMPARE(parsed.error.isEmpty(), ok);
    }

    // N × S is rounded in decimal, halves to the even neighbour; a binary product misses the
    // ties (25 × 0.1 is 2.5000000000000001 as a double).
    void costPerMultipleRoundsDecimalTies_data()
    {
        QTest::addColumn<QString>("bets");
        QTest::addColumn<QString>("stake");
        QTest::addColumn<long long>("cost");
        // Ties go to the even neighbour: 2.5 gives 2, 7.5 gives 8, 22.5 gives 22 and 3.5 gives 4.
        // Rounding halves up would fail the first and third of these, and cutting off the decimals
        // the second and fourth.
        QTest::newRow("25 x 0.1 = 2.5") << u"25"_s << u"0.1"_s << 2LL;
        QTest::newRow("25 x 0.3 = 7.5") << u"25"_s << u"0.3"_s << 8LL;
        QTest::newRow("25 x 0.9 = 22.5") << u"25"_s << u"0.9"_s << 22LL;
        QTest::newRow("5 x 0.7 = 3.5") << u"5"_s << u"0.7"_s << 4LL;
        // The number of bets may have decimals too, so the tie can come from either factor.
        QTest::newRow("2.5 x 1 = 2.5") << u"2.5"_s << u"1"_s << 2LL;
        QTest::newRow("start values") << u"2000"_s << u"2"_s << 4000LL;
        QTest::newRow("just below the half") << u"3"_s << u"0.499"_s << 1LL; // 1.497
        QTest::newRow("just above the half") << u"3"_s << u"0.501"_s << 2LL; // 1.503
        QTest::newRow("thousandths") << u"1000"_s << u"0.001"_s << 1LL;
        // Zeros at the end don't count as extra precision: 0.1000 has four decimals but is
        // accepted as 0.1.
        QTest::newRow("trailing zeros") << u"25.000"_s << u"0.1000"_s << 2LL;
    }
    void costPerMultipleRoundsDecimalTies()
    {
        QFETCH(QString, bets);
        QFETCH(QString, stake);
        QFETCH(long long, cost);
        // A prize of 1000000 with a target of 0 keeps the multiple at 1 for all three periods,
        // since even the largest cost here adds up to just 12000. The stake of a row is then the
        // rounded cost itself.
        const auto parsed = InvestmentPlan::parse(u"3"_s, bets, stake, u"1000000"_s,
                                                  PlanInput::Target::ProfitAtLeast, u"0"_s, u"10"_s);
        QCOMPARE(parsed.error, QString());
        const PlanResult plan = InvestmentPlan::compute(parsed.input);
        QVERIFY(!plan.stopped);
        QCOMPARE(int(plan.rows.size()), 3);
        for (std::size_t k = 0; k < plan.rows.size(); ++k) {
            QCOMPARE(plan.rows[k].multiple, 1LL);
            QCOMPARE(plan.rows[k].stake, cost);
            QCOMPARE(plan.rows[k].totalStake, cost * (long long)(k + 1));
        }
    }

    // A cost per multiple of 0 gives no plan (its return rate would be "inf%"): refused with
    // a message naming the two fields.
    void zeroCostIsRefused_data()
    {
        QTest::addColumn<QString>("bets");
        QTest::addColumn<QString>("stake");
        // Neither factor is zero in these rows; the product rounds to 0, as with 1 x 0.4 = 0.4 or
        // 4 x 0.1 = 0.4.
        QTest::newRow("1 x 0.4") << u"1"_s << u"0.4"_s;
        QTest::newRow("1 x 0.5, half to even 0") << u"1"_s << u"0.5"_s;
        QTest::newRow("4 x 0.1") << u"4"_s << u"0.1"_s;
    }
    void zeroCostIsRefused()
    {
        QFETCH(QString, bets);
        QFETCH(QString, stake);
        // The cost doesn't depend on the kind of target, so the refusal must come for both.
        for (const auto target : {PlanInput::Target::ProfitAtLeast, PlanInput::Target::ReturnRateAtLeast}) {
            const auto parsed =
                InvestmentPlan::parse(u"20"_s, bets, stake, u"10000"_s, target, u"100"_s, u"10"_s);
            QVERIFY(parsed.error.contains(u"投注数量"_s));
            QVERIFY(parsed.error.contains(u"单注金额"_s));
        }
    }

    void savedTextEndsRowsWithTab()
    {
        PlanInput in;
        in.periods = 1;
        const QString text = InvestmentPlan::tabText(InvestmentPlan::compute(in));
        // Each cell is followed by a tab, the last one included, and each line, heading or row,
        // ends with CR LF. The single row earns 10000 - 4000 = 6000, which is 150% of the stake.
        QCOMPARE(text, QStringLiteral("期数\t投入倍数\t本期投入\t累计投入\t本期收益\t累计收益\t收益率\t\r\n"
                                      "1\t1\t4000\t4000\t10000\t6000\t150.00%\t\r\n"));
    }

    void replace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("findFree");
        QTest::addColumn<QString>("with");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("after");
        using O = CharacterWorkbench::ReplaceOutcome;
        // CR LF counts as one line break, so it turns into a single space and not two.
        QTest::newRow("line breaks to spaces")
            << u"0123\r\n4567"_s << u"回车"_s << u""_s << u"空格"_s << int(O::Replaced) << u"0123 4567"_s;
        // The entry 无 selects nothing from the list and leaves the choice to the free field; with
        // that empty as well there is nothing to look for.
        QTest::newRow("free field empty")
            << u"0123"_s << u"无"_s << u""_s << u"空格"_s << int(O::Nothing) << u"0123"_s;
        QTest::newRow("free field used")
            << u"01x23"_s << u"无"_s << u"x"_s << u"逗号"_s << int(O::Replaced) << u"01,23"_s;
        QTest::newRow("find list blank, free field used")
            << u"01x23"_s << u""_s << u"x"_s << u"逗号"_s << int(O::Replaced) << u"01,23"_s;
        QTest::newRow("nothing chosen")
            << u"0123"_s << u""_s << u""_s << u"空格"_s << int(O::Nothing) << u"0123"_s;
        // The search entry is valid here, so the outcome tells an empty text apart from a missing
        // choice.
        QTest::newRow("empty text") << u""_s << u"空格"_s << u""_s << u"逗号"_s << int(O::EmptyText) << u""_s;
        QTest::newRow("ideographic stop")
            << u"1。2"_s << u"句号"_s << u""_s << u"点号"_s << int(O::Replaced) << u"1.2"_s;
    }
    void replace()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, findFree);
        QFETCH(QString, with);
        QFETCH(int, outcome);
        QFETCH(QString, after);
        using namespace CharacterWorkbench;
        // entryText turns a list entry and its free field into the characters meant. The
        // replacement gets an empty free field, so it comes from the list alone.
        const auto got =
            CharacterWorkbench::replace(text, entryText(find, findFree), entryText(with, QString()));
        QCOMPARE(int(got), outcome);
        QCOMPARE(text, after);
    }

    void columns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("op"); // i<N>a / i<N>b / d<N>-<M>
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("after");
        using O = CharacterWorkbench::ColumnOutcome;
        // Columns count from 1. The result ends each line with CR LF, even a last line that had
        // none.
        QTest::newRow("insert after 2")
            << u"0123\r\n4567"_s << u"a2"_s << int(O::Done) << u"01-23\r\n45-67\r\n"_s;
        QTest::newRow("insert before 3") << u"0123"_s << u"b3"_s << int(O::Done) << u"01-23\r\n"_s;
        QTest::newRow("insert before 1") << u"0123"_s << u"b1"_s << int(O::Done) << u"-0123\r\n"_s;
        // A column beyond the end of the line isn't an error: the content is put at the end.
        QTest::newRow("insert after past end") << u"01"_s << u"a5"_s << int(O::Done) << u"01-\r\n"_s;
        QTest::newRow("insert column 0") << u"0123"_s << u"b0"_s << int(O::BadColumn) << u"0123"_s;
        QTest::newRow("delete 2-3") << u"0123"_s << u"d2-3"_s << int(O::Done) << u"03\r\n"_s;
        QTest::newRow("delete 1-2") << u"0123"_s << u"d1-2"_s << int(O::Done) << u"23\r\n"_s;
        QTest::newRow("delete 3-4") << u"0123"_s << u"d3-4"_s << int(O::Done) << u"01\r\n"_s;
        // The first line has four columns, so deleting up to column 5 is refused although the
        // second line is long enough. Neither line is changed.
        QTest::newRow("delete past boundary")
            << u"0123\r\n45678"_s << u"d2-5"_s << int(O::PastBoundary) << u"0123\r\n45678"_s;
        QTest::newRow("delete reversed") << u"0123"_s << u"d3-2"_s << int(O::BadColumn) << u"0123"_s;
        // Empty lines vanish from the result even though the operation itself concerns columns.
        QTest::newRow("empty lines dropped")
            << u"0123\r\n\r\n\r\n4567"_s << u"d1-1"_s << int(O::Done) << u"123\r\n567\r\n"_s;
        QTest::newRow("empty text") << u""_s << u"a1"_s << int(O::Nothing) << u""_s;
    }
    void columns()
    {
        QFETCH(QString, text);
        QFETCH(QString, op);
        QFETCH(int, outcome);
        QFETCH(QString, after);
        CharacterWorkbench::ColumnOutcome got;
        // The first letter picks the operation: "d2-3" is split into the bounds 2 and 3, while
        // "a2" inserts after column 2 and "b3" before column 3.
        if (op.startsWith(u'd')) {
            const QStringList nm = op.mid(1).split(u'-');
            got = CharacterWorkbench::remove(text, nm[0], nm[1]);
        } else {
            got = CharacterWorkbench::insert(text, op.mid(1), op.startsWith(u'a'), QStringLiteral("-"));
        }
        QCOMPARE(int(got), outcome);
        QCOMPARE(text, after);
    }

    void insertNeedsContent()
    {
        QString text = QStringLiteral("0123");
        QCOMPARE(CharacterWorkbench::insert(text, u"1"_s, true, QString()),
                 CharacterWorkbench::ColumnOutcome::MissingContent);
        // The column is valid, so the missing content alone causes the refusal, and the text must
        // stay untouched.
        QCOMPARE(text, QStringLiteral("0123"));
    }
};

QTEST_GUILESS_MAIN(TstToolrulesPlanText)
#include "tst_toolrules_plan_text.moc"
