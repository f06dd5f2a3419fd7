/*
 * Runs SchemeCheckup on a small scheme with known figures and on seeded random schemes, and
 * compares the report with results reached another way. For the random schemes, full runs give the
 * number counts and backtests give hits and profit, each on a scheme rebuilt without one group or
 * with another upper bound. Both sides need the same draws, data folder and number of last draws,
 * or the figures would differ for that reason alone. A final test drives the progress callback and
 * the cancel flag.
 */
#include "../run/RunFixture.h"
#include "DiagnosisFixture.h"
#include "backtest/Backtest.h"
#include "diagnosis/DiagnosisCommand.h"
#include "diagnosis/SchemeCheckup.h"
#include "draws/DrawSeries.h"
#include "run/FilterRun.h"

#include <QTest>
#include <QTextStream>
#include <mutex>

using namespace Qt::StringLiterals;

// The check-up: by hand on the hand-checked history, and every figure against full runs and
// backtests of the changed schemes on seeded random ones.
class TestCheckup : public QObject
{
    Q_OBJECT

private:
    HeavyScheme::DataFolder m_data;

    RunContext context(const ConditionModel& m, const DrawHistory& draws = HeavyScheme::someDraws()) const
    {
        return RunContext::make(draws, m.P4L4, m_data.path(), QString());
    }
    int fullCount(const ConditionModel& m) const
    {
        FilterRun run;
        return run.run(m, context(m)).count;
    }
    BacktestResult backtest(const ConditionModel& m, const QList<PastDraw>& draws, int last) const
    {
        Backtest::Settings settings;
        settings.last = last;
        settings.threads = 2;
        return Backtest(m, m_data.path()).run(draws, settings);
    }

private slots:
    void initTestCase()
    {
        MessageSink::setHandler([](const QString&, const QString& text, MessageSink::Icon) {
            QFAIL(qPrintable(u"unexpected message: "_s + text));
        });
    }
    void cleanupTestCase() { MessageSink::setHandler({}); }

    // The last three draws of the hand-checked history (DiagnosisFixture::handModel, figures
    // worked out on paper): the winning numbers 0009, 1002 and 1234 fail
    // {1-2, 1-48}, {1-1, 1-2, 1-4} and {1-1, 1-48}; the previous thousands digit is 0, 0, 1.
    void handChecked()
    {
        // Two histories are at work: the newest draw 12345 decides the count for the next draw,
        // while hits and profit come from the last three past draws.
        const ConditionModel model = DiagnosisFixture::handModel();
        SchemeCheckup::Settings settings;
        settings.last = 3;
        const CheckupReport report =
            SchemeCheckup::run(model, context(model, DiagnosisFixture::handDraws()),
                               DrawSeries::compact(BacktestFixture::handCheckedDraws()), settings);
        QVERIFY(!report.cancelled);
        // 9000 numbers have a hundreds digit other than 0; thousands 1 with units 2 and thousands
        // 2 with units 2 make two counted failures, 90 numbers each, so 9000 - 180 = 8820.
        QCOMPARE(report.count, 8820);
        QCOMPARE(report.totals.tested, 3);
        QCOMPARE(report.totals.hits, 0);
        // 1-48 follows the previous draw, so the three draws stake 8820, 8820 and 8100 numbers:
        // after a thousands digit 1, both thousands groups fail together on 1. At 2 a number that
        // is 2 * 25740 = 51480.
        QCOMPARE(report.totals.profit, -51480.0);
        QCOMPARE(report.totals.longestMissRun, 3);
        QString text;
        QTextStream out(&text);
        DiagnosisCommand::writeCheckup(report, out);
        out.flush();
        // 1-48 fails two winning numbers but has one wrong kill: on 0009 it is the single counted
        // failure, within 0-1, and 1-2 does the removing. With 1-1 off, 1234 becomes a hit: 10000
        // - 2 * 3 * 8910 = -43460.
        QCOMPARE(text,
                 u"代码\t条件\t关闭后注数\t关闭后命中\t方式\t增加注数\t命中变化\t关闭后命中率\t命中率变化\t"
                 u"关闭后盈亏\t盈亏变化\t杀错次数\t独杀次数\n"
                 u"1-1\t定位\t8910\t1\t计入总容错\t90\t1\t33.33%\t33.33%\t-43460\t8020\t2\t1\n"
                 u"1-2\t定位\t9800\t1\t必过\t980\t1\t33.33%\t33.33%\t-47200\t4280\t2\t1\n"
                 u"1-4\t定位\t9000\t0\t计入总容错\t180\t0\t0.00%\t0.00%\t-52200\t-720\t1\t0\n"
                 u"1-48\t定位形态\t8910\t1\t计入总容错\t90\t1\t33.33%\t33.33%\t-43460\t8020\t1\t1\n"
                 u"\n"
                 u"总容错上限\t注数\t命中\n"
                 u"0\t6480\t0\n"
                 u"1\t8820\t0\n"
                 u"2\t9000\t1\n"
                 u"3\t9000\t1\n"_s);
        // The written table has no profit for these rows, so they are read from the report. Upper
        // 0 stakes 6480, 6480 and 7290 numbers without a hit: 2 * 20250 = 40500.
        QCOMPARE(report.tolerance[0].profit, -40500.0);
        QCOMPARE(report.tolerance[2].profit, -43820.0);
        QCOMPARE(report.tolerance[3].profit, -44000.0);
    }

    void randomSchemes_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("last");
        // What a seed yields depends on the order of the random calls in RandomScheme::build;
        // change that order and names such as "lower bound 1" may no longer hold. A last of 0
        // takes every draw.
        QTest::newRow("seed 12, every draw") << 12u << 0;
        QTest::newRow("seed 26, lower bound 1") << 26u << 0;
        QTest::newRow("seed 17, last 60") << 17u << 60;
        QTest::newRow("seed 22, lower bound 1, last 90") << 22u << 90;
    }
    // Each figure equals a full run (注数) or a backtest (hits, profit) of the changed scheme;
    // 独杀 equals the misses that the scheme without the group hits.
    void randomSchemes()
    {
        QFETCH(quint32, seed);
        QFETCH(int, last);
        const DiagnosisFixture::RandomScheme scheme(seed);
        const ConditionModel model = scheme.model();
        const QList<PastDraw> draws = DrawSeries::compact(HeavyScheme::drawSeries(130, seed));
        SchemeCheckup::Settings settings;
        settings.last = last;
        settings.threads = 2;
        const CheckupReport report = SchemeCheckup::run(model, context(model), draws, settings);
        QVERIFY(!report.cancelled);

        const BacktestResult asSet = backtest(model, draws, last);
        QCOMPARE(report.count, fullCount(model));
        QCOMPARE(report.totals.tested, asSet.totals.tested);
        QCOMPARE(report.totals.hits, asSet.totals.hits);
        QCOMPARE(report.totals.profit, asSet.totals.profit);
        QCOMPARE(report.totals.longestMissRun, asSet.totals.longestMissRun);
        QCOMPARE(report.draws, asSet.draws);
        QCOMPARE(report.groups.size(), asSet.groups.size());

        int hitChanges = 0;
        for (qsizetype g = 0; g < report.groups.size(); ++g) {
            const CheckupGroupRow& row = report.groups[g];
            QCOMPARE(row.code, asSet.groups[g].code);
            const GroupId id = GroupTable::find(row.code)->id;
            const BacktestResult off = backtest(scheme.model(id), draws, last);
            QCOMPARE(row.countOff, fullCount(scheme.model(id)));
            QCOMPARE(row.addedNumbers, row.countOff - report.count);
            QCOMPARE(row.hitsOff, off.totals.hits);
            QCOMPARE(row.profitOff, off.totals.profit);
            QCOMPARE(row.profitChange, off.totals.profit - asSet.totals.profit);
            int regained = 0;
            for (qsizetype i = 0; i < off.draws.size(); ++i)
                regained += !asSet.draws[i].hit && off.draws[i].hit ? 1 : 0;
            QCOMPARE(row.soleKills, regained);
            QCOMPARE(asSet.groups[g].soleKills, regained);
            QCOMPARE(row.wrongKills, asSet.groups[g].wrongKills);
            // Not an equality: a counted group can fail a winning number while the number of
            // failures stays within the range, and that is no wrong kill.
            QVERIFY(row.wrongKills <= asSet.totals.tested - asSet.groups[g].passes);
            hitChanges += row.hitChange != 0 ? 1 : 0;
        }
        QVERIFY2(hitChanges > 0, "no group changed a hit: the comparison means little");

        int counted = 0;
        for (const CheckupGroupRow& row : report.groups)
            counted += row.mode == u"计入总容错" ? 1 : 0;
        // The upper bounds run from 0 to the number of counted groups, hence one row more than
        // groups: three counted groups give 0, 1, 2 and 3.
        QCOMPARE(report.tolerance.size(), counted + 1);
        for (const CheckupToleranceRow& row : report.tolerance) {
            ConditionModel upper = model;
            // The lower bound stays. With a lower bound of 1 the row for upper 0 asks for the
            // range 1-0, and the expected figure is whatever the full run makes of it.
            upper.fe_zRc[1] = QString::number(row.upper);
            const BacktestResult withUpper = backtest(upper, draws, last);
            QCOMPARE(row.count, fullCount(upper));
            QCOMPARE(row.hits, withUpper.totals.hits);
            QCOMPARE(row.profit, withUpper.totals.profit);
        }
    }

    void progressAndCancel()
    {
        const DiagnosisFixture::RandomScheme scheme(17);
        const ConditionModel model = scheme.model();
        const QList<PastDraw> draws = DrawSeries::compact(HeavyScheme::drawSeries(330, 5));
        SchemeCheckup::Settings settings;
        settings.threads = 2;
        QList<int> done;
        std::mutex mutex;
        const CheckupReport whole =
            SchemeCheckup::run(model, context(model), draws, settings, [&](int n, int total) {
                // The callback may run on a worker thread, so the mutex guards the list; that the
                // list is sorted below shows the reports arriving in order.
                const std::lock_guard guard(mutex);
                QCOMPARE(total, 320);
                done.append(n);
            });
        QVERIFY(!whole.cancelled);
        QCOMPARE(done.size(), 5);
        QVERIFY(std::is_sorted(done.begin(), done.end()));
        QCOMPARE(done.last(), 320);

        std::atomic_bool cancel{false};
        int calls = 0;
        const CheckupReport stopped = SchemeCheckup::run(
            model, context(model), draws, settings,
            [&](int, int) {
                const std::lock_guard guard(mutex);
                ++calls;
                cancel = true;
            },
            &cancel);
        QVERIFY(stopped.cancelled);
        QVERIFY(stopped.groups.isEmpty());
        QVERIFY(stopped.tolerance.isEmpty());
        // With two threads a second report may already be on its way when the first sets the flag,
        // so one extra call is allowed.
        QVERIFY2(calls <= 2, qPrintable(QString::number(calls)));
    }
};

QTEST_GUILESS_MAIN(TestCheckup)
#include "tst_quadrel_checkup.moc"
