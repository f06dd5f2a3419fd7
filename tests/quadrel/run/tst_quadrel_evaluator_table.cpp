#include "HeavyScheme.h"
#include "RunFixture.h"
#include "model/GroupTable.h"
#include "run/GroupEvaluation.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

std::vector<GroupEvaluation> realTable()
{
    std::vector<GroupEvaluation> table;
    for (int id = 0; id < kGroupCount; ++id)
        table.push_back(GroupEvaluations::of(GroupId(id)));
    return table;
}

// Slot 0 and the group's slot after evaluating the group alone with these draws.
std::pair<NumberSet, NumberSet> evaluateAlone(const GroupInfo& group, const ConditionModel& model,
                                              const DrawHistory& draws, const QString& dataDir)
{
    const RunContext context = RunContext::make(draws, model.P4L4, dataDir, QString());
    const NumClass_4 library;
    CandidateTable table = CandidateTable::withAllNumbers();
    RowColumns rows;
    GroupEvaluations::startSlot(group, table);
    GroupRun run{model, context, library, table, rows, group.slot};
    if (!GroupEvaluations::of(group.id).evaluate(run))
        qWarning("group %s is not active", qPrintable(group.code));
    return {table.slot(0), table.slot(group.slot)};
}

} // namespace

// The group table and the run's evaluators: one partner for every group, checked when the
// program is built, and the groups that read the draws marked as such.
class TestEvaluatorTable : public QObject
{
    Q_OBJECT

private slots:
    void tableRowsFollowTheIds()
    {
        QCOMPARE(GroupTable::groups().size(), kGroupCount);
        for (int i = 0; i < kGroupCount; ++i) {
            const GroupInfo& group = GroupTable::groups()[i];
            QCOMPARE(int(group.id), i);
            QCOMPARE(&GroupTable::group(group.id), &group);
            QCOMPARE(group.toleranceSwitch, DuiYing(group.code));
        }
    }

    void everyGroupHasItsEvaluator()
    {
        for (const GroupInfo& group : GroupTable::groups()) {
            const GroupEvaluation& evaluation = GroupEvaluations::of(group.id);
            QVERIFY2(evaluation.id == group.id, qPrintable(group.code));
            QVERIFY2(evaluation.evaluate != nullptr, qPrintable(group.code));
        }
    }

    // The check the build makes over the evaluator table refuses a table that leaves a group
    // without its evaluator.
    void coverageCheck_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the real table") << 0 << true;
        QTest::newRow("a group left out") << 1 << false;
        QTest::newRow("a group twice, another missing") << 2 << false;
        QTest::newRow("an evaluator too many") << 3 << false;
        QTest::newRow("empty") << 4 << false;
    }
    void coverageCheck()
    {
        QFETCH(int, change);
        QFETCH(bool, accepted);
        std::vector<GroupEvaluation> table = realTable();
        switch (change) {
        case 1:
            table.erase(table.begin() + int(GroupId::DingweiXingtai));
            break;
        case 2:
            table[std::size_t(GroupId::LishiHaoma)].id = GroupId::ShaHaoma;
            break;
        case 3:
            table.push_back(table.front());
            break;
        case 4:
            table.clear();
            break;
        default:
            break;
        }
        QCOMPARE(GroupEvaluations::coversEachGroupOnce(table), accepted);
    }

    // With every group active, the summary lists every group in the order of evaluation.
    void everyActiveGroupIsEvaluated()
    {
        const QStringList expected = {
            u"1-1"_s,  u"1-2"_s,  u"1-3"_s,  u"1-4"_s,  u"1-5"_s,  u"1-6"_s,  u"1-7"_s,  u"1-8"_s,  u"1-9"_s,
            u"1-10"_s, u"1-11"_s, u"1-12"_s, u"1-13"_s, u"1-14"_s, u"1-15"_s, u"1-16"_s, u"1-17"_s, u"1-18"_s,
            u"1-44"_s, u"1-19"_s, u"1-20"_s, u"1-21"_s, u"1-46"_s, u"1-45"_s, u"1-22"_s, u"1-23"_s, u"1-24"_s,
            u"1-25"_s, u"1-26"_s, u"1-41"_s, u"1-42"_s, u"1-43"_s, u"1-27"_s, u"1-28"_s, u"1-31"_s, u"1-35"_s,
            u"1-34"_s, u"1-37"_s, u"1-39"_s, u"1-40"_s, u"1-29"_s, u"1-30"_s, u"1-38"_s, u"1-47"_s, u"1-48"_s,
            u"1-49"_s, u"1-50"_s, u"1-51"_s, u"1-52"_s, u"1-53"_s, u"1-54"_s};
        const HeavyScheme::DataFolder data;
        FilterRun run;
        const RunOutcome outcome = run.run(
            HeavyScheme::heavyModel(), RunContext::make(HeavyScheme::someDraws(), false, data.path(), {}));
        QStringList codes;
        for (const SummaryRecord& record : outcome.summary)
            codes.append(record.xuhao);
        QCOMPARE(codes, expected);
    }

    // A backtest evaluates groups not marked as reading the draws only once; each of them must
    // give the same slot whatever the draws.
    void onlyMarkedGroupsReadTheDraws()
    {
        ConditionModel model = HeavyScheme::heavyModel();
        model.cb_xtrc = false; // every shape row counts, so the draws show in 1-28's slot
        DrawHistory other;
        other.LatestJH = QStringLiteral("98760");
        const char* previous[] = {"98760", "55555", "01234", "86420", "97531",
                                  "12121", "30303", "44556", "77889"};
        for (int k = 0; k < DrawHistory::kPredecessors; ++k)
            other.pre[std::size_t(k)].jh = QString::fromLatin1(previous[k]);
        const HeavyScheme::DataFolder data;
        QStringList readingDraws;
        for (const GroupInfo& group : GroupTable::groups()) {
            const auto first = evaluateAlone(group, model, HeavyScheme::someDraws(), data.path());
            const auto second = evaluateAlone(group, model, other, data.path());
            const bool differs = !(first.first == second.first) || !(first.second == second.second);
            if (GroupEvaluations::of(group.id).draws == DrawUse::ReadsDraws)
                readingDraws.append(differs ? group.code : group.code + u" (same slot)"_s);
            else
                QVERIFY2(!differs, qPrintable(group.code + u" depends on the draws but is not marked"_s));
        }
        QCOMPARE(readingDraws, QStringList({u"1-28"_s, u"1-48"_s}));
    }

    // A run after one that applied a group on the candidates starts from all numbers again.
    void candidatesRefilledAfterEachCandidateGroup_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("1-29") << 0;
        QTest::newRow("1-30") << 1;
        QTest::newRow("1-38") << 2;
    }
    void candidatesRefilledAfterEachCandidateGroup()
    {
        QFETCH(int, field);
        ConditionModel m;
        (field == 0   ? m.fe_shazhixuan
         : field == 1 ? m.fe_dingzhixuan
                      : m.zhixuan_lishi) = QStringLiteral("1234");
        RunFixture f;
        QCOMPARE(f.run(m).count, field == 1 ? 1 : 9999);
        QCOMPARE(f.run(ConditionModel{}).count, 10000);
    }
};

QTEST_GUILESS_MAIN(TestEvaluatorTable)
#include "tst_quadrel_evaluator_table.moc"
