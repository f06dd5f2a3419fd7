#include "run/FilterRun.h"

#include "model/ConditionModel.h"
#include "model/GroupTable.h"
#include "model/QuickPanel.h"
#include "run/FinalCombination.h"
#include "run/GroupEvaluators.h"
#include "run/HistoryFile.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {

bool actsOnCandidates(const QString& code)
{
    return code == u"1-29" || code == u"1-30" || code == u"1-38";
}

// The mark of an active group's slot and the check mark of its summary record.
bool takesPartInTolerance(const ConditionModel& model, const QString& code)
{
    if (code == u"1-31")
        return true; // its record is checked, though its slot is always strict
    return switchChecked(model, DuiYing(code));
}

} // namespace

FilterRun::FilterRun() : m_haoma(CandidateTable::withAllNumbers()) {}

void FilterRun::prepare()
{
    if (candidatesTouched())
        m_haoma.fillAll(0);
    for (int s = 1; s < m_haoma.slotCount(); ++s) {
        m_haoma.clearSlot(s);
        m_haoma.setFlag(s, QString());
    }
    for (const GroupInfo& group : GroupTable::groups()) {
        if (group.start == GroupInfo::SlotStart::Filled)
            m_haoma.fillAll(group.slot);
    }
}

RunOutcome FilterRun::run(const ConditionModel& model, const RunContext& context)
{
    QElapsedTimer timer;
    timer.start();
    prepare();

    RunOutcome outcome;
    bool applied[3] = {false, false, false}; // 1-29, 1-30, 1-38
    for (const GroupInfo& group : GroupTable::groups()) {
        const GroupEvaluator evaluate = evaluatorFor(group.code);
        if (!evaluate)
            continue;
        GroupRun groupRun{model, context, m_library, m_haoma, m_rows, group.slot};
        const std::optional<GroupSummary> summary = evaluate(groupRun);
        if (!summary)
            continue;
        bool rc = false;
        if (actsOnCandidates(group.code)) {
            applied[group.code == u"1-29" ? 0 : group.code == u"1-30" ? 1 : 2] = true;
        } else {
            rc = takesPartInTolerance(model, group.code);
            const bool tolerant = rc && group.code != u"1-31";
            m_haoma.setFlag(group.slot, tolerant ? u"R"_s : u"N"_s);
        }
        outcome.summary.append({group.code, summary->maintype.isEmpty() ? group.mainType : summary->maintype,
                                summary->subtype, summary->zhibiao, summary->caozuo, rc});
    }
    m_appliedKill = applied[0];
    m_appliedKeep = applied[1];
    m_appliedHistory = applied[2];

    const QuickFilters quick{model.fe_kuaijie, QuickPanel::consecutiveClasses(model),
                             QuickPanel::sameDigitClasses(model)};
    const Combination combination =
        combineSlots(m_haoma, ToleranceRange::fromFields(model.fe_zRc[0], model.fe_zRc[1]), quick);
    outcome.result = resultText(combination.survivors);
    outcome.count = combination.survivors.count();
    outcome.rGroups = combination.rGroups;
    outcome.elapsedSeconds = double(timer.nsecsElapsed()) / 1e9;
    if (context.showtime)
        outcome.timingText = u"计算时间："_s + QString::number(outcome.elapsedSeconds, 'f', 3) + u"秒"_s;

    outcome.finishedAt = QDateTime::currentDateTime();
    outcome.stamp = HistoryFile::stamp(outcome.finishedAt);
    if (!context.programDir.isEmpty()) {
        outcome.historyFile = HistoryFile::path(context.programDir, outcome.stamp);
        outcome.historyWritten = HistoryFile::write(context.programDir, outcome.stamp, outcome.result);
    }
    return outcome;
}
