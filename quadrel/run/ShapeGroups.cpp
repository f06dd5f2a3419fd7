#include "model/SpecialShapes.h"
#include "run/GroupEvaluators.h"

using namespace Qt::StringLiterals;
namespace Col = ListColumns;

namespace {

void applyShapes(GroupRun& run, const QString& patterns, CandidateTable& table, int column)
{
    const RunContext& c = run.context;
    const DrawIndicators& d = c.indicators;
    run.library.op_SXTAA(patterns, table, column, modeFlag(true), c.P4L4, c.draws.LatestJH, d.fu, d.ge,
                         d.zhong, d.re, d.wen, d.leng, d.lin, d.gu, d.chuan);
}

} // namespace

namespace Groups {

// 形态: the rows' real patterns (the hidden column), one call with all of them, or one side
// column per row under tolerance.
Result xingtai(GroupRun& run)
{
    const ConditionModel& m = run.model;
    const ConditionRows& rows = m.lv;
    if (rows.isEmpty())
        return std::nullopt;
    QStringList patterns;
    for (const QStringList& row : rows)
        patterns.append(row.value(Col::XingTaiZhenShiNeiRong));
    const auto range = RowEvaluation::rangeIf(m.cb_xtrc, m.fe_xtrc[0], m.fe_xtrc[1]);
    if (range) {
        RowEvaluation::strikeRows(
            run, int(patterns.size()), range, [](int) {},
            [&](int r, CandidateTable& side, int column) { applyShapes(run, patterns[r], side, column); });
        return GroupSummary{{}, u"无"_s, joinedEach(patterns, u','), u"删除"_s};
    }
    const QString all = run.library.Del_Duplicate(patterns.join(u','), u","_s);
    applyShapes(run, all, run.haoma, run.slot);
    return GroupSummary{{}, u"无"_s, all, u"删除"_s};
}

// 特殊形态: every checked leaf removes the numbers of its data file; a missing file removes
// nothing but the leaf is still listed.
Result teshuXingtai(GroupRun& run)
{
    const QStringList& leaves = run.model.TV;
    if (leaves.isEmpty())
        return std::nullopt;
    NumberSet& slot = run.slotSet();
    QString content;
    for (const QString& leaf : leaves) {
        content += leaf + u';';
        const QString text = SpecialShapes::get_TSXT_content(leaf, run.context.dataDir);
        for (const QString& line : text.split(u"\r\n"_s, Qt::SkipEmptyParts)) {
            bool ok = false;
            const int v = line.trimmed().toInt(&ok, 10);
            // A line that is no number of the table is skipped rather than read as row 0.
            if (ok && v >= 0 && v < NumberSet::kSize)
                slot.reset(v);
        }
    }
    return GroupSummary{{}, u"无"_s, content, u"删除"_s};
}

// 定位形态: the checked rows' patterns against the previous draw's front (or back) four.
Result dingweiXingtai(GroupRun& run)
{
    const ConditionModel& m = run.model;
    if (m.lv_dwxt.isEmpty())
        return std::nullopt;
    const QString content = m.lv_dwxt.join(u';');
    const QString& newest = run.context.draws.LatestJH;
    const QString previous = m.dwxt_lastFour ? newest.right(4) : newest.left(4);
    run.library.op_dwxt(content, modeFlag(true), run.haoma, run.slot, previous);
    return GroupSummary{{}, u"无"_s, content, u"删除"_s};
}

} // namespace Groups
