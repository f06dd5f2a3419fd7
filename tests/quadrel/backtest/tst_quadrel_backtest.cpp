/*
 * Checks the backtest against three yardsticks: figures worked out by hand, the draw cache as
 * polling fills it, and full filter runs made draw by draw. Most tests pair a data slot, which
 * lists rows of inputs and expected text, with a slot that runs them; the helpers flatten result
 * lists into strings so that one comparison covers a whole result. Draws and outcomes go in oldest
 * first, and the ten draws before the first tested one serve only as context, so 260 draws give
 * 250 results. The slots share one data folder and a message handler that turns any reported
 * message into a failure.
 */
#include "BacktestFixture.h"
#include "HeavyScheme.h"
#include "backtest/Backtest.h"
#include "backtest/ProfitCurve.h"
#include "draws/DrawCache.h"
#include "draws/DrawSeries.h"
#include "run/FilterRun.h"
#include "util/MessageSink.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// Outcomes as "issue number count hit" joined by ";".
QString outcomeText(const QList<DrawOutcome>& draws)
{
    // One string holds the order, the length and the compared fields of the list, so a single
    // QCOMPARE also catches a missing or an extra draw.
    QStringList out;
    for (const DrawOutcome& d : draws)
        out.append(d.issue() + u' ' + d.number() + u' ' + QString::number(d.count) + u' ' +
                   (d.hit ? u'1' : u'0'));
    return out.join(u';');
}

// Records as "code mainType passes current longest" joined by ";".
QString recordText(const QList<GroupRecord>& groups)
{
    // Passes count over all tested draws, while the two miss figures are runs: a group failing on
    // the last two draws has current 2, and one that passed the last draw has current 0.
    QStringList out;
    for (const GroupRecord& g : groups)
        out.append(g.code + u' ' + g.mainType + u' ' + QString::number(g.passes) + u' ' +
                   QString::number(g.currentMisses) + u' ' + QString::number(g.longestMisses));
    return out.join(u';');
}

// 杀错次数 and 独杀次数 as "code wrong sole" joined by ";".
QString killText(const QList<GroupRecord>& groups)
{
    // Both counts cover missed draws only, so they can be lower than the number of failures. In
    // the hand-checked history 1-4 fails on 51562, 90702 and 41002, but 90702 is a hit, which
    // leaves 2 wrong kills.
    QStringList out;
    for (const GroupRecord& g : groups)
        out.append(g.code + u' ' + QString::number(g.wrongKills) + u' ' + QString::number(g.soleKills));
    return out.join(u';');
}

// Per missed draw the groups that removed the winning number and those that alone did, as
// "number:removers/sole" joined by ";".
QString removerText(const BacktestResult& result)
{
    // A sole remover is a group without which the number would have survived. 61234 fails 1-1 and
    // 1-48, one more than the range 0-1 allows, so lifting either one saves it and both are sole.
    // 51562 fails three tolerant groups, so lifting one still leaves two and none is sole.
    QStringList out;
    for (const DrawOutcome& d : result.draws) {
        // A tolerated failure is not a removal: 20009 also fails 1-48, yet one tolerant failure is
        // within the range, so only the strict 1-2 is listed.
        if (!d.hit)
            out.append(d.number() + u':' + result.codesOf(d.removers).join(u' ') + u'/' +
                       result.codesOf(d.soleRemovers).join(u' '));
        else if (d.removers != 0 || d.soleRemovers != 0)
            out.append(d.number() + u" hit, yet removed"_s);
    }
    return out.join(u';');
}

QString totalsText(const BacktestTotals& t)
{
    // The order of the fields is the order in the expected strings. Fixed decimals make fractions
    // comparable as text, so 2 hits in 6 draws read 0.3333.
    return QStringList{QString::number(t.tested),          QString::number(t.hits),
                       QString::number(t.hitRate, 'f', 4), QString::number(t.averageCount, 'f', 2),
                       QString::number(t.longestMissRun),  QString::number(t.currentMissRun),
                       QString::number(t.cost, 'f', 2),    QString::number(t.winnings, 'f', 2),
                       QString::number(t.profit, 'f', 2)}
        .join(u' ');
}

// A scheme with a bit of everything the combination meets: tolerant and strict digit groups,
// a banker group, shape rows reading the draws under group tolerance (tolerant), position
// shapes reading the draws (strict), a special shape, the three groups on the candidates and
// the quick filters.
ConditionModel mixedModel(bool frontFour)
{
    ConditionModel m;
    // The two flags are kept opposite, so that the candidates and the position shapes refer to the
    // same four digits of a draw.
    m.P4L4 = frontFour;
    m.dwxt_lastFour = !frontFour;
    m.cbq.setText(u"13"_s);
    m.cbb.setText(u"0"_s);
    m.cb_zRc.setChecked(1, false);
    m.cbhw.setText(u"5"_s);
    m.cbkd.setText(u"0"_s);
    m.cb_zRc.setChecked(5, false);
    m.lvdm.append({u"37"_s, u"0,1,2"_s, u"0"_s});
    for (const char16_t* shape : {u"复热亲邻", u"隔温疏孤", u"中冷加传", u"大小复隔", u"邻孤传冷"})
        m.lv.append({u"直选"_s, QString::fromUtf16(shape), QString::fromUtf16(shape)});
    m.fe_xtrc = {u"0"_s, u"0"_s}; // a number fitting any shape row fails the group
    m.lv_dwxt = {u"||||"_s, u"|/\\|"_s, u"\\\\//"_s, u"/|||"_s, u"||//"_s, u"\\||"_s};
    m.cb_zRc.setChecked(49, false); // 1-48 strict
    m.TV = {u"四星上山"_s};
    m.fe_shazhixuan = u"1234 5678"_s;
    // Every third number from 0 to 9999, 3334 in all. The two numbers given to zhixuan_lishi
    // below, 0003 and 0006, are both in this list.
    QStringList keep;
    for (int i = 0; i < 10000; i += 3)
        keep.append(numberText(i));
    m.fe_dingzhixuan = keep.join(u' ');
    m.zhixuan_lishi = u"0003 0006"_s;
    m.fe_kuaijie = u"9"_s;
    m.cb_kuaijie[0] = true;
    m.fe_zRc = {u"0"_s, u"1"_s};
    return m;
}

} // namespace

// The backtest: per-draw results, totals and group records on a hand-checked history; the
// draw context; agreement with full runs; progress and cancel.
class TestBacktest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the path handed to each backtest and full run stays
    // valid through all slots.
    HeavyScheme::DataFolder m_data;

private slots:
    void initTestCase()
    {
        // QFAIL returns from the lambda only: the current test is marked as failed, but the code
        // that sent the message carries on.
        MessageSink::setHandler([](const QString&, const QString& text, MessageSink::Icon) {
            QFAIL(qPrintable(u"unexpected message: "_s + text));
        });
    }
    // The handler is set on MessageSink itself, not on an object of this test, so it has to be
    // taken out again explicitly.
    void cleanupTestCase() { MessageSink::setHandler({}); }

    void handCheckedHistory_data()
    {
        // The value 0 for last means no limit; a positive value keeps only that many of the newest
        // draws.
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("outcomes");
        QTest::addColumn<QString>("totals");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("kills");
        QTest::addColumn<QString>("removers");
        // Counted groups 1-1, 1-4, 1-48 under the range 0-1, strict 1-2: 51562 fails the three
        // counted ones, 20009 the strict one and 1-48, 41002 all but 1-48, 61234 1-1 and 1-48.
        QTest::newRow("every draw after the context")
            << 0
            << u"20240301-011 51562 8100 0;20240301-012 07345 8100 1;20240301-013 90702 8820 1;"
               u"20240301-014 20009 8820 0;20240301-015 41002 8820 0;20240301-016 61234 8100 0"_s
            << u"6 2 0.3333 8460.00 3 3 101520.00 20000.00 -81520.00"_s
            << u"1-1 定位 3 2 2;1-2 定位 4 0 2;1-4 定位 3 0 1;1-48 定位形态 3 1 1"_s
            << u"1-1 3 1;1-2 2 1;1-4 2 0;1-48 2 1"_s
            << u"51562:1-1 1-4 1-48/;20009:1-2/1-2;41002:1-1 1-2 1-4/;61234:1-1 1-48/1-1 1-48"_s;
        // Totals and group records cover the three tested draws only, so 1-1 drops from 3 passes
        // to 1. The context still reaches further back: 20009 keeps its count of 8820 because the
        // thousands digit it is compared with comes from 90702, which is not tested here.
        QTest::newRow("last three")
            << 3 << u"20240301-014 20009 8820 0;20240301-015 41002 8820 0;20240301-016 61234 8100 0"_s
            << u"3 0 0.0000 8580.00 3 3 51480.00 0.00 -51480.00"_s
            << u"1-1 定位 1 2 2;1-2 定位 1 0 2;1-4 定位 2 0 1;1-48 定位形态 1 1 1"_s
            << u"1-1 2 1;1-2 2 1;1-4 1 0;1-48 1 1"_s
            << u"20009:1-2/1-2;41002:1-1 1-2 1-4/;61234:1-1 1-48/1-1 1-48"_s;
        // A limit above the six testable draws must give the same as no limit; it must not reach
        // into the ten context draws.
        QTest::newRow("last more than there are")
            << 50
            << u"20240301-011 51562 8100 0;20240301-012 07345 8100 1;20240301-013 90702 8820 1;"
               u"20240301-014 20009 8820 0;20240301-015 41002 8820 0;20240301-016 61234 8100 0"_s
            << u"6 2 0.3333 8460.00 3 3 101520.00 20000.00 -81520.00"_s
            << u"1-1 定位 3 2 2;1-2 定位 4 0 2;1-4 定位 3 0 1;1-48 定位形态 3 1 1"_s
            << u"1-1 3 1;1-2 2 1;1-4 2 0;1-48 2 1"_s
            << u"51562:1-1 1-4 1-48/;20009:1-2/1-2;41002:1-1 1-2 1-4/;61234:1-1 1-48/1-1 1-48"_s;
    }
    void handCheckedHistory()
    {
        QFETCH(int, last);
        QFETCH(QString, outcomes);
        QFETCH(QString, totals);
        QFETCH(QString, records);
        QFETCH(QString, kills);
        QFETCH(QString, removers);
        const Backtest backtest(BacktestFixture::handCheckedModel(), m_data.path());
        // Only last is set, so the expected money rests on the default stake and prize: the six
        // counts add up to 50760, at 2 each a cost of 101520, and two hits at 10000 bring in
        // 20000.
        Backtest::Settings settings;
        settings.last = last;
        const BacktestResult result = backtest.run(BacktestFixture::handCheckedDraws(), settings);
        QVERIFY(!result.cancelled);
        QCOMPARE(outcomeText(result.draws), outcomes);
        QCOMPARE(totalsText(result.totals), totals);
        QCOMPARE(recordText(result.groups), records);
        QCOMPARE(killText(result.groups), kills);
        QCOMPARE(removerText(result), removers);
    }

    void totalsOfOutcomes_data()
    {
        QTest::addColumn<QString>("draws"); // count:hit per draw
        QTest::addColumn<double>("stake");
        QTest::addColumn<double>("prize");
        QTest::addColumn<QString>("totals");
        // With no draws the rate and the average must come out as 0, not as the result of a
        // division by zero.
        QTest::newRow("nothing tested")
            << QString() << 2.0 << 10000.0 << u"0 0 0.0000 0.00 0 0 0.00 0.00 0.00"_s;
        QTest::newRow("hits only, half-yuan stake")
            << u"100:1 200:1 300:1"_s << 0.5 << 9800.0 << u"3 3 1.0000 200.00 0 0 300.00 29400.00 29100.00"_s;
        // The longest run of misses lies between the two hits, and the final hit resets the
        // current run to 0. The counts add up to 1400, so the cost is 2800 and the profit 20000 −
        // 2800 = 17200.
        QTest::newRow("misses around hits")
            << u"100:0 100:0 300:1 100:0 100:0 100:0 600:1"_s << 2.0 << 10000.0
            << u"7 2 0.2857 200.00 3 0 2800.00 20000.00 17200.00"_s;
        QTest::newRow("ends in misses")
            << u"50:1 50:0 50:0"_s << 2.0 << 100.0 << u"3 1 0.3333 50.00 2 2 300.00 100.00 -200.00"_s;
    }
    void totalsOfOutcomes()
    {
        QFETCH(QString, draws);
        QFETCH(double, stake);
        QFETCH(double, prize);
        QFETCH(QString, totals);
        QList<DrawOutcome> outcomes;
        // SkipEmptyParts turns the empty string of the first row into an empty list; without it
        // one bogus draw with count 0 would be tested.
        for (const QString& draw : draws.split(u' ', Qt::SkipEmptyParts))
            outcomes.append({PastDraw{}, draw.section(u':', 0, 0).toInt(), draw.endsWith(u":1")});
        const BacktestTotals sums = BacktestTotals::of(outcomes, {stake, prize});
        QCOMPARE(totalsText(sums), totals);
        // The curve ends where the totals stand.
        const ProfitCurve curve = ProfitCurve::of(outcomes, {stake, prize});
        QCOMPARE(curve.profit.size(), outcomes.size());
        QCOMPARE(curve.misses.size(), sums.tested - sums.hits);
        // last() must not be called on an empty list, and with nothing tested the curve has no end
        // point to compare.
        if (!outcomes.isEmpty()) {
            QCOMPARE(curve.profit.last(), sums.profit);
            QCOMPARE(curve.hitRate.last(), sums.hitRate);
        }
    }

    void profitCurve_data()
    {
        QTest::addColumn<QString>("draws"); // count:hit per draw
        QTest::addColumn<double>("stake");
        QTest::addColumn<double>("prize");
        QTest::addColumn<QString>("curve"); // profit/hit rate per draw, then the misses
        QTest::newRow("nothing tested") << QString() << 2.0 << 10000.0 << u"|"_s;
        // Each point is the running sum so far: −200, −400, then −400 − 600 + 10000 = 9000, then
        // 8800. The misses are positions in the list of draws, counted from 0.
        QTest::newRow("misses around a hit") << u"100:0 100:0 300:1 100:0"_s << 2.0 << 10000.0
                                             << u"-200/0.0000 -400/0.0000 9000/0.3333 8800/0.2500|0 1 3"_s;
        QTest::newRow("half-yuan stake, ends in misses")
            << u"50:1 50:0 50:0"_s << 0.5 << 100.0 << u"75/1.0000 50/0.5000 25/0.3333|1 2"_s;
        // A stake of 0.1 has no exact binary form; ten significant digits in the printed profit
        // hide the rounding error.
        QTest::newRow("a tenth of a yuan over many numbers")
            << u"9999:0 9999:1"_s << 0.1 << 9800.0 << u"-999.9/0.0000 7800.2/0.5000|0"_s;
    }
    void profitCurve()
    {
        QFETCH(QString, draws);
        QFETCH(double, stake);
        QFETCH(double, prize);
        QFETCH(QString, curve);
        QList<DrawOutcome> outcomes;
        for (const QString& draw : draws.split(u' ', Qt::SkipEmptyParts))
            outcomes.append({PastDraw{}, draw.section(u':', 0, 0).toInt(), draw.endsWith(u":1")});
        const ProfitCurve shown = ProfitCurve::of(outcomes, {stake, prize});
        QStringList points;
        for (qsizetype i = 0; i < shown.profit.size(); ++i)
            points.append(QString::number(shown.profit.at(i), 'g', 10) + u'/' +
                          QString::number(shown.hitRate.at(i), 'f', 4));
        QStringList misses;
        for (const qsizetype miss : shown.misses)
            misses.append(QString::number(miss));
        QCOMPARE(points.join(u' ') + u'|' + misses.join(u' '), curve);
    }

    // The context of every tested draw is the draw cache the main window would have held just
    // before that draw: fed by the feed's records in info.ini and the window's draw poll.
    void contextEqualsTheWindowsCache()
    {
        const QList<DrawRecord> draws = HeavyScheme::drawSeries(40, 7);
        QTemporaryDir dir;
        QHash<QString, QString> ini; // what the feed service last wrote
        const QStringList keys = DrawCache::drawKeys();
        // Writes the records as a feed would after the draw at index newest: issue, number and
        // time sit in three blocks of ten keys, with the newest draw first in each. Places before
        // the start of the series get empty records, so early histories are only partly filled.
        const auto feedWrites = [&](qsizetype newest) {
            for (int k = 0; k <= DrawHistory::kPredecessors; ++k) {
                const DrawRecord d = newest - k >= 0 ? draws[newest - k] : DrawRecord{};
                ini[keys[k]] = d.qh;
                ini[keys[k + 10]] = d.jh;
                ini[keys[k + 20]] = d.tm;
            }
        };
        DrawCache cache(dir.filePath(u"info.ini"_s));
        // The lambda holds ini by reference, so each later feedWrites shows up at the next poll
        // without setting the reader again.
        cache.setKeyReader([&ini](const QString& key) { return ini.value(key); });
        feedWrites(0);
        cache.load();
        QCOMPARE(cache.history(), DrawSeries::historyBefore(draws, 1));
        for (qsizetype i = 1; i < draws.size(); ++i) {
            // Once draw i is written, the cache must equal the history before draw i + 1, that is,
            // with draw i as its newest entry. The poll has to report a change each time, or the
            // window would miss a draw.
            feedWrites(i);
            QVERIFY(cache.pollTick() != DrawCache::PollResult::NothingNew);
            QCOMPARE(cache.history(), DrawSeries::historyBefore(draws, i + 1));
        }
        QCOMPARE(DrawSeries::historyBefore(draws, 0), DrawHistory{});
    }

    // Every tested draw gives what a full run with that draw context gives.
    void equalsFullRuns_data()
    {
        QTest::addColumn<bool>("frontFour");
        QTest::newRow("back four") << false;
        QTest::newRow("front four") << true;
    }
    void equalsFullRuns()
    {
        QFETCH(bool, frontFour);
        const ConditionModel model = mixedModel(frontFour);
        const QList<DrawRecord> draws = HeavyScheme::drawSeries(260, frontFour ? 11 : 12);
        const Backtest backtest(model, m_data.path());
        Backtest::Settings settings;
        settings.threads = 2;
        const BacktestResult result = backtest.run(draws, settings);
        QCOMPARE(result.draws.size(), 250);

        FilterRun run;
        QSet<int> counts;
        int hits = 0;
        for (qsizetype i = 0; i < result.draws.size(); ++i) {
            // Result i belongs to draw i + 10, as the first ten draws are context only.
            const qsizetype index = i + 10;
            // The history ends just before the tested draw, so the winning number itself never
            // enters the run that is checked against it.
            const RunOutcome full = run.run(model, RunContext::make(DrawSeries::historyBefore(draws, index),
                                                                    frontFour, m_data.path(), {}));
            const QString winner = frontFour ? draws[index].jh.left(4) : draws[index].jh.right(4);
            const DrawOutcome& tested = result.draws[i];
            QCOMPARE(tested.issue(), draws[index].qh);
            QCOMPARE(tested.number(), draws[index].jh);
            QCOMPARE(tested.count, full.count);
            QCOMPARE(tested.hit, full.result.contains(winner));
            counts.insert(full.count);
            hits += tested.hit ? 1 : 0;
        }
        // The comparison means something: results differ from draw to draw, some draws hit.
        QVERIFY2(counts.size() > 20, qPrintable(QString::number(counts.size())));
        QVERIFY2(hits > 0 && hits < 250, qPrintable(QString::number(hits)));

        // The number of threads may change only the speed: outcomes and records must be the same,
        // in the same order, as with two threads.
        settings.threads = 1;
        const BacktestResult single = backtest.run(draws, settings);
        QCOMPARE(outcomeText(single.draws), outcomeText(result.draws));
        QCOMPARE(recordText(single.groups), recordText(result.groups));
        QCOMPARE(result.groups.size(), 11);
    }

    void progressAndCancel()
    {
        const QList<DrawRecord> draws = HeavyScheme::drawSeries(410, 3);
        const Backtest backtest(mixedModel(false), m_data.path());
        Backtest::Settings settings;
        settings.threads = 2;
        QList<int> done;
        std::mutex mutex;
        const BacktestResult whole = backtest.run(draws, settings, [&](int n, int total) {
            // Progress may be reported from either worker thread, so the list needs the lock. The
            // total is 400, the 410 draws less the ten of context.
            const std::lock_guard guard(mutex);
            QCOMPARE(total, 400);
            done.append(n);
        });
        QVERIFY(!whole.cancelled);
        QVERIFY(done.size() >= 4);
        // Progress must never go backwards, even with two threads finishing batches in any order,
        // and it has to end at the full total.
        QVERIFY(std::is_sorted(done.begin(), done.end()));
        QCOMPARE(done.last(), 400);

        // The flag is raised from inside the first progress call, so the run is already under way
        // when it is cancelled. A cancelled run hands back no draws, not a partial list.
        std::atomic_bool cancel{false};
        int calls = 0;
        const BacktestResult stopped = backtest.run(
            draws, settings,
            [&](int, int) {
                ++calls;
                cancel = true;
            },
            &cancel);
        QVERIFY(stopped.cancelled);
        QVERIFY(stopped.draws.isEmpty());
        QVERIFY2(calls <= 2, qPrintable(QString::number(calls))); // each thread ends its batch, then stops
    }

    void firstTested_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("first");
        QTest::newRow("only context") << 10 << 0 << 10;
        // A result equal to the count means nothing is tested, which also holds for series shorter
        // than the context.
        QTest::newRow("fewer than the context") << 4 << 0 << 4;
        QTest::newRow("all after the context") << 16 << 0 << 10;
        QTest::newRow("last three") << 16 << 3 << 13;
        // The last seven of 16 would start at index 9, which is still context, so the start is
        // held at 10.
        QTest::newRow("last more than tested") << 16 << 7 << 10;
    }
    void firstTested()
    {
        QFETCH(int, count);
        QFETCH(int, last);
        QFETCH(int, first);
        QCOMPARE(Backtest::firstTested(count, last), first);
    }

    void tooFewDrawsTestNothing()
    {
        const Backtest backtest(BacktestFixture::handCheckedModel(), m_data.path());
        // Exactly the ten context draws, one short of a testable series. The groups are still
        // listed, with zero records, so a caller finds the scheme's groups even without results.
        const BacktestResult result = backtest.run(BacktestFixture::handCheckedDraws().mid(0, 10), {});
        QVERIFY(result.draws.isEmpty());
        QCOMPARE(result.totals.tested, 0);
        QCOMPARE(recordText(result.groups),
                 u"1-1 定位 0 0 0;1-2 定位 0 0 0;1-4 定位 0 0 0;1-48 定位形态 0 0 0"_s);
    }
};

// Provides main() with a core application and no GUI. The moc include after it is needed because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestBacktest)
#include "tst_quadrel_backtest.moc"
