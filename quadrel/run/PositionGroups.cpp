/*
 * Evaluates the condition groups that look at digit positions, working on column run.slot of the
 * candidate table run.haoma. A public function picks its rows from run.model, returns nullopt when
 * there is nothing to evaluate, and otherwise hands the rows to NumClass_4 operations and returns
 * a GroupSummary describing them. RowEvaluation::strikeRows takes two callbacks, one aimed at the
 * slot itself and one at a column of a side table; tickRows takes only the second kind. The
 * previous draw's pairs and the rows with their own tolerance use neither and call the operation
 * on the slot in a plain loop.
 */
#include "run/GroupEvaluators.h"

using namespace Qt::StringLiterals;
namespace Col = ListColumns;

namespace {

using PairValueOp = void (NumClass_4::*)(const QString&, CandidateTable&, CandidateTable&, const QString&,
                                         int, int, const QString&) const;
using PairValueDirectOp = void (NumClass_4::*)(const QString&, CandidateTable&, const QString&, int, int,
                                               const QString&) const;

// 定位两码合值 / 差值: every row with its own 定杀 and mode.
Groups::Result pairValueGroup(GroupRun& run, const ConditionRows& rows, std::optional<ToleranceRange> range,
                              PairValueOp sideOp, PairValueDirectOp directOp)
{
    // The callers pass their rows unchecked, so an empty group ends here; pairCodeGroup and
    // tripleCodeGroup leave that check to their callers instead.
    if (rows.isEmpty())
        return std::nullopt;
    // Only the exact text 杀 selects kill. A row too short to have this column yields an empty
    // string from value() and so counts as not kill.
    auto kill = [&](int r) { return modeFlag(rows[r].value(Col::DingSha) == u"杀"); };
    RowEvaluation::strikeRows(
        run, int(rows.size()), range,
        [&](int r) {
            // Both callbacks must pass the same fields of row r, since directOp and sideOp are the
            // two forms of one operation. They differ only in the target: run.slot here, a column
            // of the side table below.
            const QStringList& row = rows[r];
            (run.library.*directOp)(row.value(Col::CaoZuoNeiRong), run.haoma, row.value(Col::DingWeiZhiBiao),
                                    run.slot, kill(r), row.value(Col::FuJia));
        },
        [&](int r, CandidateTable& side, int column) {
            const QStringList& row = rows[r];
            (run.library.*sideOp)(row.value(Col::CaoZuoNeiRong), run.haoma, side,
                                  row.value(Col::DingWeiZhiBiao), column, kill(r), row.value(Col::FuJia));
        });
    QString subtype;
    // The position text and the extra field of a row are joined as one entry: 千-百 with extra field
    // 5 becomes "千-百(5);".
    for (const QStringList& row : rows)
        subtype += row.value(Col::DingWeiZhiBiao) + u'(' + row.value(Col::FuJia) + u")"_s + u';';
    return GroupSummary{{}, subtype, columnEach(rows, Col::CaoZuoNeiRong), columnEach(rows, Col::DingSha)};
}

// 定位两码 (kill or keep): positions such as "千-百" and the pairs of each row.
Groups::Result pairCodeGroup(GroupRun& run, const ConditionRows& rows, bool kill,
                             std::optional<ToleranceRange> range)
{
    // There must be at least one row here; both callers return before the call when their list is
    // empty. The kill flag holds for the whole group, unlike pairValueGroup, where each row brings
    // its own.
    RowEvaluation::strikeRows(
        run, int(rows.size()), range,
        [&](int r) {
            // The pair operations take the positions first and the codes second.
            run.library.op_dingweiLMA_X(rows[r].value(Col::DingWeiPositions),
                                        rows[r].value(Col::DingWeiNeiRong), run.haoma, run.slot,
                                        modeFlag(kill));
        },
        [&](int r, CandidateTable& side, int column) {
            run.library.op_dingweiLMA(rows[r].value(Col::DingWeiPositions),
                                      rows[r].value(Col::DingWeiNeiRong), run.haoma, side, column,
                                      modeFlag(kill));
        });
    return GroupSummary{{},
                        columnEach(rows, Col::DingWeiPositions),
                        columnEach(rows, Col::DingWeiNeiRong),
                        kill ? u"删除"_s : u"保留"_s};
}

// 定位三码 (kill or keep): positions such as "1,2,3" and the codes of each row.
Groups::Result tripleCodeGroup(GroupRun& run, const ConditionRows& rows, bool kill,
                               std::optional<ToleranceRange> range)
{
    // Same scheme as pairCodeGroup, with the same demand for at least one row.
    RowEvaluation::strikeRows(
        run, int(rows.size()), range,
        [&](int r) {
            // The triple operations take the codes before the positions, the reverse of the pair
            // operations. Both are strings, so a swap would still compile.
            run.library.op_dw_3m(rows[r].value(Col::DingWeiNeiRong), run.haoma,
                                 rows[r].value(Col::DingWeiPositions), run.slot, modeFlag(kill));
        },
        [&](int r, CandidateTable& side, int column) {
            run.library.op_dw_3mA(rows[r].value(Col::DingWeiNeiRong), run.haoma, side,
                                  rows[r].value(Col::DingWeiPositions), column, modeFlag(kill));
        });
    return GroupSummary{{},
                        columnEach(rows, Col::DingWeiPositions),
                        columnEach(rows, Col::DingWeiNeiRong),
                        kill ? u"删除"_s : u"保留"_s};
}

} // namespace

namespace Groups {

Result dingweiLiangmaHezhi(GroupRun& run)
{
    const ConditionModel& m = run.model;
    // The sum and difference groups share the array fe_Dwlmhw_rc: fields 0 and 1 belong to the
    // sums, 2 and 3 to the differences. The member pointers go in the order side form, then direct
    // form (_X); their differing signatures keep them from being swapped.
    return pairValueGroup(run, m.lv_dwlmhw,
                          RowEvaluation::rangeIf(m.cb_dwlmhw_rc, m.fe_Dwlmhw_rc[0], m.fe_Dwlmhw_rc[1]),
                          &NumClass_4::op_dingweiLMHW, &NumClass_4::op_dingweiLMHW_X);
}

Result dingweiLiangmaChazhi(GroupRun& run)
{
    const ConditionModel& m = run.model;
    // Fields 2 and 3 of the shared array are right here, although its name matches the sum group.
    return pairValueGroup(run, m.lv_dwlmc,
                          RowEvaluation::rangeIf(m.cb_dwlmC_rc, m.fe_Dwlmhw_rc[2], m.fe_Dwlmhw_rc[3]),
                          &NumClass_4::op_dingweiLMC, &NumClass_4::op_dingweiLMC_X);
}

Result shaDingweiLiangma(GroupRun& run)
{
    const ConditionModel& m = run.model;
    // The row count is needed twice: zero ends the group, and otherwise it is an input to
    // rangeWithMode.
    const int n = int(m.lv_dw2m_s.size());
    if (n == 0)
        return std::nullopt;
    // The four code groups share the button array rb_dwduoma: 0 for triples to kill, 2 for triples
    // to keep, 4 for pairs to kill, 6 for pairs to keep. A wrong index compiles and takes over
    // another group's mode.
    return pairCodeGroup(
        run, m.lv_dw2m_s, true,
        RowEvaluation::rangeWithMode(m.cb_dwlm_rc, m.rb_dwduoma[4], m.fe_dwlm_s_rc[0], m.fe_dwlm_s_rc[1], n));
}

Result dingDingweiLiangma(GroupRun& run)
{
    const ConditionModel& m = run.model;
    const int n = int(m.lv_dw2m_d.size());
    if (n == 0)
        return std::nullopt;
    return pairCodeGroup(run, m.lv_dw2m_d, false,
                         RowEvaluation::rangeWithMode(m.cb_dwlm_rc_d, m.rb_dwduoma[6], m.fe_dwlm_d_rc[0],
                                                      m.fe_dwlm_d_rc[1], n));
}

// The previous draw's six position pairs are removed; the pairs come from whatever characters
// stand at positions 1 to 4 of the field.
Result shangqiLiangma(GroupRun& run)
{
    const QString& draw = run.model.fe_dz[0];
    if (draw.isEmpty())
        return std::nullopt;
    // Positions count from 1, so position 1 is character 0. Past the end of a short draw mid()
    // returns an empty string, which makes the code shorter instead of failing.
    auto d = [&](int position) { return draw.mid(position - 1, 1); };
    struct Pair
    {
        QString label;
        QString code;
    };
    // The digits of each code follow the order of its label, with 千, 百, 十, 个 at positions 1 to 4.
    // Draw 1234 gives 十-个 "34", 十-百 "32", 百-千 "21", 个-百 "42", 个-千 "41" and 十-千 "31".
    const Pair pairs[6] = {{u"十-个"_s, d(3) + d(4)}, {u"十-百"_s, d(3) + d(2)}, {u"百-千"_s, d(2) + d(1)},
                           {u"个-百"_s, d(4) + d(2)}, {u"个-千"_s, d(4) + d(1)}, {u"十-千"_s, d(3) + d(1)}};
    QString labels, codes;
    for (const Pair& pair : pairs) {
        // This is the direct form that pairCodeGroup uses, called with the kill flag on the slot
        // itself; no tolerance applies to these six pairs.
        run.library.op_dingweiLMA_X(pair.label, pair.code, run.haoma, run.slot, modeFlag(true));
        labels += pair.label + u';';
        codes += pair.code + u';';
    }
    return GroupSummary{{}, labels, codes, u"删除"_s};
}

Result dingDingweiSanma(GroupRun& run)
{
    const ConditionModel& m = run.model;
    const int n = int(m.lv_d_dwsanma.size());
    if (n == 0)
        return std::nullopt;
    return tripleCodeGroup(run, m.lv_d_dwsanma, false,
                           RowEvaluation::rangeWithMode(m.cb_d_dwsanma_rc, m.rb_dwduoma[2],
                                                        m.fe_d_dwsanma_rc[0], m.fe_d_dwsanma_rc[1], n));
}

Result shaDingweiSanma(GroupRun& run)
{
    const ConditionModel& m = run.model;
    const int n = int(m.lv_s_dwsanma.size());
    if (n == 0)
        return std::nullopt;
    return tripleCodeGroup(run, m.lv_s_dwsanma, true,
                           RowEvaluation::rangeWithMode(m.cb_s_dwsanma_rc, m.rb_dwduoma[0],
                                                        m.fe_s_dwsanma_rc[0], m.fe_s_dwsanma_rc[1], n));
}

// 定位关系: the operation ticks, so every row gets a side column, also without tolerance.
Result dingweiGuanxi(GroupRun& run)
{
    const ConditionModel& m = run.model;
    const ConditionRows& rows = m.lvdwgx;
    if (rows.isEmpty())
        return std::nullopt;
    // The range is optional and depends on the box cb_gxrc; the callback fills the given side
    // column in either case.
    RowEvaluation::tickRows(run, int(rows.size()),
                            RowEvaluation::rangeIf(m.cb_gxrc, m.fe_gxrc[0], m.fe_gxrc[1]),
                            [&](int r, CandidateTable& side, int column) {
                                const QStringList& row = rows[r];
                                // The operation takes both positions first and the relation last,
                                // and it gets neither run.haoma nor a kill flag.
                                run.library.op_dingweiGXA(row.value(Col::DiYiWei), row.value(Col::DiErWei),
                                                          row.value(Col::GuanXi), side, column);
                            });
    QString content;
    // The summary puts the relation between the positions, unlike the call above: positions A and
    // B with relation > read "A>B;".
    for (const QStringList& row : rows)
        content += row.value(Col::DiYiWei) + row.value(Col::GuanXi) + row.value(Col::DiErWei) + u';';
    return GroupSummary{{}, u"无"_s, content, u"保留"_s};
}

// 定位有码: the operation ticks into a side table, one column per row.
Result dingweiYouma(GroupRun& run)
{
    const ConditionModel& m = run.model;
    const ConditionRows& rows = m.lv_ym;
    if (rows.isEmpty())
        return std::nullopt;
    RowEvaluation::tickRows(run, int(rows.size()),
                            RowEvaluation::rangeIf(m.cb_ym_rc, m.fe_ym_rc[0], m.fe_ym_rc[1]),
                            [&](int r, CandidateTable& side, int column) {
                                // Unlike the relation operation, this one also receives run.haoma;
                                // its output column comes last.
                                run.library.op_DWYM(rows[r].value(Col::YouMaNeiRong), run.haoma, side,
                                                    rows[r].value(Col::YouMaSheZhi), column);
                            });
    return GroupSummary{
        {}, columnEach(rows, Col::YouMaSheZhi), columnEach(rows, Col::YouMaNeiRong), u"保留"_s};
}

// 定位容错: every row carries its own tolerance; rows strike the slot one after another.
Result dingweiRongcuo(GroupRun& run)
{
    const ConditionRows& rows = run.model.lv_dwrc;
    if (rows.isEmpty())
        return std::nullopt;
    // No group range exists here, as the tolerance travels as text with its row. All rows work on
    // the same slot, so no side table is needed.
    for (const QStringList& row : rows)
        run.library.op_DWRC(row.value(Col::DingWeiRongCuoNeiRong), row.value(Col::RongCuoZhi), modeFlag(true),
                            run.haoma, run.slot);
    return GroupSummary{
        {}, columnEach(rows, Col::RongCuoZhi), columnEach(rows, Col::DingWeiRongCuoNeiRong), u"删除"_s};
}

} // namespace Groups
