/*
 * Evaluates the condition groups that are set by ticking digit boxes. Each evaluator reads its
 * boxes as a text and returns nullopt, leaving the candidate table untouched, when nothing is
 * ticked. Otherwise it makes one library call on run.haoma with run.slot and returns a summary of
 * what was applied. Two templates carry the shared path, while acGeshu() and danma() build their
 * arguments themselves.
 */
#include "run/GroupEvaluators.h"

using namespace Qt::StringLiterals;

namespace {

using DigitOp = void (NumClass_4::*)(const QString&, CandidateTable&, int, int) const;

// One call of the group's operation with the checked digits in kill mode.
template <DigitBoxes ConditionModel::*Boxes, DigitOp Op> Groups::Result digitGroup(GroupRun& run)
{
    // Boxes is a pointer to member fixed at compile time, so each instantiation is tied to one
    // field of the model and one operation.
    const QString digits = (run.model.*Boxes).text();
    if (digits.isEmpty())
        return std::nullopt;
    (run.library.*Op)(digits, run.haoma, run.slot, modeFlag(true));
    return GroupSummary{{}, u"无"_s, digits, u"删除"_s};
}

// 定位: the digits removed at one position.
template <DigitBoxes ConditionModel::*Boxes, int Position> Groups::Result positionGroup(GroupRun& run)
{
    static const QString kPositionNames[4] = {u"千位"_s, u"百位"_s, u"十位"_s, u"个位"_s};
    const QString digits = (run.model.*Boxes).text();
    if (digits.isEmpty())
        return std::nullopt;
    // Position counts from 1 here, while the name table counts from 0; hence the −1 below, which
    // turns position 1 into 千位.
    run.library.op_dingweiA(digits, Position, run.haoma, run.slot, modeFlag(true));
    return GroupSummary{{}, kPositionNames[Position - 1], digits, u"删除"_s};
}

} // namespace

namespace Groups {

// The box field and the position number must be changed together: the template cannot tell whether
// they belong to each other.
Result dingwei1(GroupRun& run)
{
    return positionGroup<&ConditionModel::cbq, 1>(run);
}
Result dingwei2(GroupRun& run)
{
    return positionGroup<&ConditionModel::cbb, 2>(run);
}
Result dingwei3(GroupRun& run)
{
    return positionGroup<&ConditionModel::cbs, 3>(run);
}
Result dingwei4(GroupRun& run)
{
    return positionGroup<&ConditionModel::cbg, 4>(run);
}
// From here to junzhi() the evaluators differ only in box field and operation. An operation fits
// digitGroup() only if it takes digits, table, slot and mode in that order.
Result hewei(GroupRun& run)
{
    return digitGroup<&ConditionModel::cbhw, &NumClass_4::op_hwA>(run);
}
Result kuadu(GroupRun& run)
{
    return digitGroup<&ConditionModel::cbkd, &NumClass_4::op_kdA>(run);
}
Result zuidazhi(GroupRun& run)
{
    return digitGroup<&ConditionModel::cb_zdz, &NumClass_4::op_zdz>(run);
}
Result zuixiaozhi(GroupRun& run)
{
    return digitGroup<&ConditionModel::cb_zxz, &NumClass_4::op_zxz>(run);
}
Result zhengweijihe(GroupRun& run)
{
    return digitGroup<&ConditionModel::cb_zwjw, &NumClass_4::op_ZWJW>(run);
}
Result fanweijihe(GroupRun& run)
{
    return digitGroup<&ConditionModel::cb_fwjw, &NumClass_4::op_FWJW>(run);
}
Result hekuaHewei(GroupRun& run)
{
    return digitGroup<&ConditionModel::cb_hkhw, &NumClass_4::op_HKhw>(run);
}
Result hekuaChazhi(GroupRun& run)
{
    return digitGroup<&ConditionModel::cb_hkc, &NumClass_4::op_HKc>(run);
}
Result hekuaZonghe(GroupRun& run)
{
    return digitGroup<&ConditionModel::cb_hkzh, &NumClass_4::op_HKzh>(run);
}
Result hekuaZongcha(GroupRun& run)
{
    return digitGroup<&ConditionModel::cb_hkzc, &NumClass_4::op_HKzc>(run);
}
Result junzhi(GroupRun& run)
{
    return digitGroup<&ConditionModel::cbjz, &NumClass_4::op_JZA>(run);
}

// AC个数: the checked values "1".."6", each followed by ",".
Result acGeshu(GroupRun& run)
{
    // Not routed through digitGroup(), because the operation gets a comma-separated list here
    // instead of the plain digit text.
    const QString values = run.model.cb_ac.text();
    if (values.isEmpty())
        return std::nullopt;
    QString geshu;
    // The comma also follows the last value, so "13" becomes "1,3,", and the summary shows the
    // same text.
    for (const QChar v : values)
        geshu += QString(v) + u',';
    run.library.op_AC(geshu, run.haoma, run.slot, modeFlag(true));
    return GroupSummary{{}, u"无"_s, geshu, u"删除"_s};
}

// 胆码: a count chosen ("出n胆") and a digit checked; the counts n … 4 are accepted.
Result danma(GroupRun& run)
{
    const ConditionModel& m = run.model;
    const QString digits = m.cbd.text();
    // rbd is a zero-based choice; a value outside 0 to 3 counts as no choice and skips the group,
    // even with digits ticked.
    if (m.rbd < 0 || m.rbd > 3 || digits.isEmpty())
        return std::nullopt;
    // The choice is a minimum: rbd 1 gives "2,3,4", and rbd 3 gives just "4".
    QStringList counts;
    for (int n = m.rbd + 1; n <= 4; ++n)
        counts.append(QString::number(n));
    const QString chushu = counts.join(u',');
    // "计重" clear: each distinct banker digit counts once (the library's kill-mode argument).
    run.library.op_DanMaA(run.haoma, digits, chushu, run.slot, modeFlag(!m.cbdmcf));
    return GroupSummary{{}, chushu, digits, u"保留"_s};
}

} // namespace Groups
