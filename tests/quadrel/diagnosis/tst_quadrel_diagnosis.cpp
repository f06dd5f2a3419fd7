/*
 * Checks the trace that says why a number was removed, the result sizes with one group off or
 * another upper bound, and the parsing of a typed number. The hand cases hold fixed tables and
 * counts; the random ones rebuild the expectation from full FilterRun results. For the random
 * traces each group is run alone, its failures are combined by the diagnosis's own rule, and the
 * reasons must come out in the same order. Groups are matched by their position in the diagnosis,
 * which the verdicts, the what-if figures and the bits of the rule share.
 */
#include "../run/RunFixture.h"
#include "DiagnosisFixture.h"
#include "diagnosis/SchemeDiagnosis.h"
#include "run/FilterRun.h"

#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

const QString kTraceHeader = u"代码\t条件\t方式\t未通过\t共计\t范围\t说明\n"_s;

QString traceText(const SchemeDiagnosis& diagnosis, int number)
{
    QString text;
    QTextStream out(&text);
    diagnosis.trace(number).writeTable(out);
    out.flush();
    return text;
}

// The hand scheme with one group's inputs emptied (a group code), or with another overall upper bound.
ConditionModel handChanged(const QString& change)
{
    // An empty change leaves the scheme as it is, which serves the "as set" row; "k=2" puts "2" in
    // as the upper bound and keeps the lower one.
    ConditionModel m = DiagnosisFixture::handModel();
    if (change == u"1-1")
        m.cbq.clear();
    else if (change == u"1-2")
        m.cbb.clear();
    else if (change == u"1-4")
        m.cbg.clear();
    else if (change == u"1-48")
        m.lv_dwxt.clear();
    else if (change.startsWith(u"k="))
        m.fe_zRc[1] = change.mid(2);
    return m;
}

} // namespace

// The trace of a number and the result sizes of one change each: by hand on a small scheme, and
// against full runs of changed schemes on seeded random ones.
class TestDiagnosis : public QObject
{
    Q_OBJECT

private:
    HeavyScheme::DataFolder m_data;
    QStringList m_messages;

    RunContext context(const ConditionModel& m, const DrawHistory& draws = HeavyScheme::someDraws()) const
    {
        return RunContext::make(draws, m.P4L4, m_data.path(), QString());
    }
    // The default draws serve the random schemes; the hand cases must pass handDraws, since 1-48
    // takes its digit from the newest draw.
    NumberSet fullResult(const ConditionModel& m, const DrawHistory& draws = HeavyScheme::someDraws()) const
    {
        FilterRun run;
        return numbersOf(run.run(m, context(m, draws)).result);
    }

private slots:
    void initTestCase()
    {
        MessageSink::setHandler(
            [this](const QString&, const QString& text, MessageSink::Icon) { m_messages << text; });
    }
    void cleanupTestCase()
    {
        // Reset first: the handler captures this, and a failing QCOMPARE returns at once, which
        // would leave the handler installed past the object's life.
        MessageSink::setHandler({});
        QCOMPARE(m_messages, QStringList());
    }

    // Worked out on paper (DiagnosisFixture::handModel): hundreds digit not 0, at most one of
    // thousands 1, units 2, thousands 2.
    void handWhatIf_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("count");
        QTest::newRow("as set") << QString() << 8820;
        QTest::newRow("1-1 off: thousands 2 with units 2 removed") << u"1-1"_s << 9000 - 90;
        // Without the hundreds group each pair of counted failures covers 100 numbers instead of
        // 90, so 200 go.
        QTest::newRow("1-2 off: strict group gone") << u"1-2"_s << 10000 - 200;
        QTest::newRow("1-4 off: the thousands groups never fail together") << u"1-4"_s << 9000;
        QTest::newRow("1-48 off") << u"1-48"_s << 9000 - 90;
        // With no failure allowed, eight thousands, nine hundreds, ten tens and nine units digits
        // remain: 8 * 9 * 10 * 9 = 6480.
        QTest::newRow("upper 0") << u"k=0"_s << 6480;
        QTest::newRow("upper 1") << u"k=1"_s << 8820;
        // The thousands digit can't be 1 and 2 at once, so at most two of the three counted groups
        // fail, and the upper bounds 2 and 3 both leave 9000.
        QTest::newRow("upper 2") << u"k=2"_s << 9000;
        QTest::newRow("upper 3") << u"k=3"_s << 9000;
    }
    void handWhatIf()
    {
        QFETCH(QString, change);
        QFETCH(int, count);
        const ConditionModel model = DiagnosisFixture::handModel();
        const SchemeDiagnosis diagnosis(model, context(model, DiagnosisFixture::handDraws()));
        QCOMPARE(diagnosis.groups().size(), 4);
        QCOMPARE(diagnosis.whatIf().withUpper.size(), std::size_t(4));
        int figure = diagnosis.count();
        // withUpper is indexed by the upper bound itself, withoutGroup by the group's position
        // among the verdicts.
        if (change.startsWith(u"k="))
            figure = diagnosis.whatIf().withUpper[std::size_t(change.mid(2).toInt())];
        else if (!change.isEmpty())
            figure =
                diagnosis.whatIf()
                    .withoutGroup[std::size_t(diagnosis.verdicts().indexOf(GroupTable::find(change)->id))];
        QCOMPARE(figure, count);
        // A full run of the scheme as really changed must give the same count, so the expected
        // figure is itself put to the test.
        QCOMPARE(fullResult(handChanged(change), DiagnosisFixture::handDraws()).count(), count);
    }

    void handTrace_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("table");
        QTest::newRow("in the result") << false << 3456 << u"3456\t1\n"_s + kTraceHeader;
        // 0005 fails no counted group, and 0 lies within 0-1, so only the strict group is named.
        QTest::newRow("strict group, counted failures within range")
            << false << 5 << u"0005\t0\n"_s + kTraceHeader + u"1-2\t定位\t必过\t\t\t\t\n"_s;
        // Two of the three counted groups fail, above the upper bound of 1, so both are named and
        // the 总容错 row gives 2 of 3 against 0-1.
        QTest::newRow("strict group and too many counted failures")
            << false << 1002
            << u"1002\t0\n"_s + kTraceHeader +
                   u"1-1\t定位\t计入总容错\t\t\t\t\n1-2\t定位\t必过\t\t\t\t\n1-4\t定位\t计入总容错\t\t\t\t\n"
                   u"总容错\t总容错\t\t2\t3\t0-1\t\n"_s;
        QTest::newRow("a draw-reading group among the counted")
            << false << 2302
            << u"2302\t0\n"_s + kTraceHeader +
                   u"1-4\t定位\t计入总容错\t\t\t\t\n1-48\t定位形态\t计入总容错\t\t\t\t\n总容错\t总容错\t\t2\t3\t0-1\t\n"_s;
        QTest::newRow("kill digit and same-digit tick")
            << true << 9999
            << u"9999\t0\n"_s + kTraceHeader + u"快捷\t杀全部\t\t\t\t\t9\n快捷\t同号\t\t\t\t\t豹子\n"_s;
        // 1234 also fails 1-1, but a single counted failure is within the range and so is not a
        // reason.
        QTest::newRow("consecutive tick")
            << true << 1234 << u"1234\t0\n"_s + kTraceHeader + u"快捷\t连号\t\t\t\t\t四连\n"_s;
        QTest::newRow("kill digit only; 二连 and 同三 not ticked")
            << true << 900 << u"0900\t0\n"_s + kTraceHeader + u"快捷\t杀全部\t\t\t\t\t9\n"_s;
    }
    void handTrace()
    {
        QFETCH(bool, quick);
        QFETCH(int, number);
        QFETCH(QString, table);
        ConditionModel model = DiagnosisFixture::handModel();
        if (quick) {
            // The blanks must not reach the table: the expected rows show a bare 9.
            model.fe_kuaijie = u" 9 "_s;
            model.cb_kuaijie[0] = true; // 豹子
            model.cb_kuaijie[7] = true; // 四连
        }
        const SchemeDiagnosis diagnosis(model, context(model, DiagnosisFixture::handDraws()));
        QCOMPARE(traceText(diagnosis, number), table);
        QCOMPARE(diagnosis.inResult(number), fullResult(model, DiagnosisFixture::handDraws()).test(number));
    }

    void parseNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("four digits") << u"0042"_s << 42;
        QTest::newRow("blanks around") << u" 9999 "_s << 9999;
        QTest::newRow("three digits") << u"123"_s << -1;
        QTest::newRow("five digits") << u"12345"_s << -1;
        // Four characters that an ordinary integer conversion would take as -123, so the length
        // alone can't decide.
        QTest::newRow("sign") << u"-123"_s << -1;
        QTest::newRow("letters") << u"12a4"_s << -1;
        // These are digits in Unicode, so a check by QChar::isDigit would let them in.
        QTest::newRow("full-width digits") << u"１２３４"_s << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void parseNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(SchemeDiagnosis::parseNumber(text), number);
    }

    void randomSchemes_data()
    {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {4u, 14u, 17u, 22u, 32u})
            QTest::newRow(qPrintable(u"seed %1"_s.arg(seed))) << seed;
    }
    // Every what-if figure equals the count of a full run of the changed scheme.
    void randomSchemes()
    {
        QFETCH(quint32, seed);
        const DiagnosisFixture::RandomScheme scheme(seed);
        const ConditionModel model = scheme.model();
        const SchemeDiagnosis diagnosis(model, context(model));
        const NumberSet result = fullResult(model);
        QCOMPARE(diagnosis.count(), result.count());
        // Compares the membership of each number, since two sets of equal size can still differ.
        QCOMPARE(
            firstDifference(NumberSet::fromPredicate([&](int r) { return diagnosis.inResult(r); }), result),
            QString());
        QCOMPARE(diagnosis.groups().size(), scheme.groups().size());

        int changed = 0;
        for (const GroupId id : scheme.groups()) {
            // The evaluation order need not be the order in which the scheme was built, so the
            // position is looked up; -1 would mean that the diagnosis lacks the group.
            const qsizetype g = diagnosis.verdicts().indexOf(id);
            QVERIFY(g >= 0);
            const int off = diagnosis.whatIf().withoutGroup[std::size_t(g)];
            QCOMPARE(off, fullResult(scheme.model(id)).count());
            changed += off != diagnosis.count() ? 1 : 0;
        }
        QVERIFY2(changed > 0, "no group mattered: the scheme tests nothing");
        const std::vector<int>& withUpper = diagnosis.whatIf().withUpper;
        // counted is a bit mask with one bit per counted group; n bits set give the upper bounds 0
        // to n, so n + 1 figures.
        QCOMPARE(withUpper.size(), std::size_t(std::popcount(diagnosis.rule().counted) + 1));
        for (std::size_t k = 0; k < withUpper.size(); ++k) {
            ConditionModel upper = model;
            upper.fe_zRc[1] = QString::number(k);
            QCOMPARE(withUpper[k], fullResult(upper).count());
        }
    }

    void randomTraces_data() { randomSchemes_data(); }
    // Each reason of a trace agrees with runs of one group alone: a number lacking from such a
    // run failed the group, and lacking from a one-row run of a group under its own tolerance,
    // failed that row.
    void randomTraces()
    {
        QFETCH(quint32, seed);
        const DiagnosisFixture::RandomScheme scheme(seed);
        const ConditionModel model = scheme.model();
        const SchemeDiagnosis diagnosis(model, context(model));
        const CombinationRule& rule = diagnosis.rule();

        QCOMPARE(diagnosis.groups().size(), scheme.groups().size());
        QList<NumberSet> passing;            // per active group in evaluation order
        QList<std::vector<int>> rowFailures; // per group under its own tolerance, per number
        for (const GroupVerdict& verdict : diagnosis.groups()) {
            const GroupId id = verdict.group->id;
            QVERIFY(scheme.groups().contains(id));
            // The group is strict here and the quick panel empty, so a number lacking from the
            // result failed this group and nothing else.
            const ConditionModel alone = scheme.alone(id);
            passing.append(fullResult(alone));
            // -1 stays for a group without its own tolerance, whose reason then carries no row
            // count.
            std::vector<int> failures(NumberSet::kSize, -1);
            const auto countRows = [&](auto rowsOf, auto switchOf) {
                if (!(alone.*switchOf))
                    return;
                std::fill(failures.begin(), failures.end(), 0);
                for (const QStringList& row : alone.*rowsOf) {
                    // A single row with the group's own tolerance off is strict, so the numbers
                    // lacking from the run are those failing that row. A number that fails two of
                    // three rows ends at 2.
                    ConditionModel one = alone;
                    one.*rowsOf = {row};
                    one.*switchOf = false;
                    (~fullResult(one)).forEach([&](int r) { ++failures[std::size_t(r)]; });
                }
            };
            if (id == GroupId::Danzu)
                countRows(&ConditionModel::lvdm, &ConditionModel::cb_dzrc);
            else if (id == GroupId::Xingtai)
                countRows(&ConditionModel::lv, &ConditionModel::cb_xtrc);
            // Appended for every group, so that the index g fits passing, rowFailures and the bits
            // of the rule alike.
            rowFailures.append(failures);
        }
        const NumberSet quickKept = fullResult(scheme.quickOnly());

        int explained = 0;
        // The step 97 shares no factor with 10, so the last digit changes from one sample to the
        // next; about a hundred numbers are traced per seed.
        for (int r = seed; r < NumberSet::kSize; r += 97) {
            const NumberTrace trace = diagnosis.trace(r);
            QStringList expected;
            // The total has to be known before the reasons are listed: whether a counted group is
            // named depends on how many others failed.
            int countedFailed = 0;
            for (qsizetype g = 0; g < passing.size(); ++g) {
                if (!passing[g].test(r) && (rule.counted & groupBit(g)))
                    ++countedFailed;
            }
            const bool overallFails = countedFailed < rule.overall.low || countedFailed > rule.overall.high;
            for (qsizetype g = 0; g < passing.size(); ++g) {
                if (passing[g].test(r))
                    continue;
                const bool counted = rule.counted & groupBit(g);
                // Counted failures are named only when there are too many. With a lower bound of
                // 1, a number that fails no counted group is removed too, but only the overall
                // line says so, as 总容错 0.
                if (counted && countedFailed <= rule.overall.high)
                    continue;
                QString reason =
                    diagnosis.groups()[g].record.xuhao + (counted ? u" 计入总容错"_s : u" 必过"_s);
                if (rowFailures[g][std::size_t(r)] >= 0)
                    reason += u" rows %1"_s.arg(rowFailures[g][std::size_t(r)]);
                expected.append(reason);
            }
            if (overallFails)
                expected.append(u"总容错 %1"_s.arg(countedFailed));
            // A removal by the quick panel is kept out of the expected list; here only its
            // presence is compared, while handTrace checks its text.
            const bool quickRemoved = !quickKept.test(r);
            const bool kept = !quickRemoved && expected.isEmpty();
            QCOMPARE(trace.inResult, kept);
            if (kept)
                expected.clear();

            QStringList actual;
            bool quickSeen = false;
            for (const TraceReason& reason : trace.reasons) {
                switch (reason.kind) {
                case TraceReason::Kind::Group:
                    actual.append(reason.code + u' ' + reason.mode +
                                  (reason.failed >= 0 ? u" rows %1"_s.arg(reason.failed) : QString()));
                    break;
                case TraceReason::Kind::Overall:
                    actual.append(u"总容错 %1"_s.arg(reason.failed));
                    // The same figure as the 3 in the 总容错 rows of the hand tables: how many groups
                    // are counted, not how many failed.
                    QCOMPARE(reason.of, std::popcount(rule.counted));
                    break;
                case TraceReason::Kind::Quick:
                    quickSeen = true;
                    break;
                }
            }
            QCOMPARE(actual, expected);
            QCOMPARE(quickSeen, quickRemoved);
            explained += kept ? 0 : 1;
        }
        // If every sample were in the result, the loop would have compared nothing but empty lists
        // of reasons.
        QVERIFY(explained > 0);
    }
};

QTEST_GUILESS_MAIN(TestDiagnosis)
#include "tst_quadrel_diagnosis.moc"
