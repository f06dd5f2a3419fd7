#include "run/GroupEvaluators.h"

using namespace Qt::StringLiterals;
namespace Col = ListColumns;

namespace {

// The rows of a multi-line field under group tolerance: its non-empty lines, as views into the
// field's text (no copy per line); none without tolerance, where the text goes whole.
QList<QStringView> toleranceRows(const QString& text, bool tolerance)
{
    QList<QStringView> lines;
    if (tolerance)
        for (QStringView line : QStringView(text).tokenize(u"\r\n"_s, Qt::SkipEmptyParts))
            lines.append(line);
    return lines;
}

using CodeOp = void (NumClass_4::*)(CandidateTable&, const QString&, int, int) const;

// 不定位两码 / 三码: one call with the field's codes.
Groups::Result codeGroup(GroupRun& run, const QString& codes, bool kill, CodeOp op)
{
    if (codes.isEmpty())
        return std::nullopt;
    (run.library.*op)(run.haoma, codes, run.slot, modeFlag(kill));
    return GroupSummary{{}, u"无"_s, codes, kill ? u"删除"_s : u"保留"_s};
}

// One entry of the 和差 group.
struct HeChaEntry
{
    QString kind;
    QString values;
    QString counts;
    bool countOnce = true; // "计重" checked, 附加 "1": a value met in several pairs counts once
    QString text;          // as shown in the summary
};

const QStringList& heChaKinds()
{
    static const QStringList kinds = {u"两码合"_s, u"两码差"_s, u"两码合差"_s,
                                      u"三码合"_s, u"三码差"_s, u"三码合差"_s};
    return kinds;
}

QList<HeChaEntry> heChaEntries(const ConditionModel& m)
{
    QList<HeChaEntry> entries;
    if (m.cb_HCKJ) {
        for (std::size_t k = 0; k < m.fe_hecha.size(); ++k) {
            const QString& field = m.fe_hecha[k];
            if (field.isEmpty())
                continue;
            HeChaEntry entry{heChaKinds().at(qsizetype(k)), field, u"123456789"_s, m.cb_hc[k], field};
            const qsizetype equals = field.indexOf(u'=');
            const qsizetype colon = field.indexOf(u':', equals + 1);
            if (equals >= 0 && colon >= 0) {
                entry.values = field.left(equals);
                entry.counts = field.mid(equals + 1, colon - equals - 1);
            }
            entries.append(entry);
        }
    } else {
        for (const QStringList& row : m.lv_hecha) {
            const QString values = row.value(Col::ZhiBiaoNeiRong);
            entries.append({row.value(Col::ZhiBiaoMingCheng), values, row.value(Col::HcChuShu),
                            row.value(Col::HcFuJia) != u"0", values});
        }
    }
    return entries;
}

using HeChaOp = void (NumClass_4::*)(CandidateTable&, const QString&, int, int, const QString&, int) const;

HeChaOp heChaOperation(const QString& kind)
{
    static const HeChaOp ops[6] = {&NumClass_4::op_LMH, &NumClass_4::op_LMC, &NumClass_4::op_LMHC,
                                   &NumClass_4::op_SMH, &NumClass_4::op_SMC, &NumClass_4::op_SMHC};
    const qsizetype index = heChaKinds().indexOf(kind);
    return index >= 0 ? ops[index] : nullptr;
}

} // namespace

namespace Groups {

// 胆组: each row's banker digits and counts; "1" in 是否计算重复 passes the kill-mode argument.
Result danzu(GroupRun& run)
{
    const ConditionModel& m = run.model;
    const ConditionRows& rows = m.lvdm;
    if (rows.isEmpty())
        return std::nullopt;
    auto apply = [&](int r, CandidateTable& table, int column) {
        const QStringList& row = rows[r];
        run.library.op_DanMaA(table, row.value(Col::DanMaNeiRong), row.value(Col::ChuShu), column,
                              modeFlag(row.value(Col::ShiFouJiSuanChongFu) == u"1"));
    };
    RowEvaluation::strikeRows(
        run, int(rows.size()), RowEvaluation::rangeIf(m.cb_dzrc, m.fe_dzrc[0], m.fe_dzrc[1]),
        [&](int r) { apply(r, run.haoma, run.slot); }, apply);
    return GroupSummary{{}, columnEach(rows, Col::ChuShu), columnEach(rows, Col::DanMaNeiRong), u"保留"_s};
}

// 直选垃圾复式: the whole text at once, or line by line under tolerance.
Result zhixuanLajiFushi(GroupRun& run)
{
    const ConditionModel& m = run.model;
    if (m.fe_ljfs.isEmpty())
        return std::nullopt;
    const bool kill = m.rb_fs == 1;
    const QList<QStringView> lines = toleranceRows(m.fe_ljfs, m.cb_fsrc);
    RowEvaluation::strikeRows(
        run, m.cb_fsrc ? int(lines.size()) : 1, RowEvaluation::rangeIf(m.cb_fsrc, m.fe_fsrc[0], m.fe_fsrc[1]),
        [&](int) { run.library.op_LJA(m.fe_ljfs, run.haoma, run.slot, modeFlag(kill)); },
        [&](int r, CandidateTable& side, int column) {
            run.library.op_LJA_single(lines[r].toString(), side, column, modeFlag(kill));
        });
    return GroupSummary{{}, u"无"_s, m.fe_ljfs, kill ? u"杀"_s : u"定"_s};
}

// 分解式: keep mode only; a malformed line is reported by the library.
Result fenjieshi(GroupRun& run)
{
    const ConditionModel& m = run.model;
    if (m.fe_fenjieshi.isEmpty())
        return std::nullopt;
    const QList<QStringView> lines = toleranceRows(m.fe_fenjieshi, m.cb_fjsrc);
    RowEvaluation::strikeRows(
        run, m.cb_fjsrc ? int(lines.size()) : 1,
        RowEvaluation::rangeIf(m.cb_fjsrc, m.fe_fjsrc[0], m.fe_fjsrc[1]),
        [&](int) { run.library.op_FenJieShi(m.fe_fenjieshi, run.haoma, run.slot, modeFlag(false)); },
        [&](int r, CandidateTable& side, int column) {
            run.library.op_FenJieShi_single(lines[r].toString(), side, column, modeFlag(false));
        });
    return GroupSummary{{}, u"无"_s, m.fe_fenjieshi, u"保留"_s};
}

Result shaLiangma(GroupRun& run)
{
    return codeGroup(run, run.model.fe_sha2ma, true, &NumClass_4::op_LiangMaX);
}
Result dingLiangma(GroupRun& run)
{
    return codeGroup(run, run.model.fe_ding2ma, false, &NumClass_4::op_LiangMaX);
}
Result shaSanma(GroupRun& run)
{
    return codeGroup(run, run.model.fe_sha3ma, true, &NumClass_4::op_SanMaA);
}
Result dingSanma(GroupRun& run)
{
    return codeGroup(run, run.model.fe_ding3ma, false, &NumClass_4::op_SanMaA);
}

// 断组: the groups and the allowed counts of missed groups of each row.
Result duanzu(GroupRun& run)
{
    const ConditionRows& rows = run.model.lv_duanzu;
    if (rows.isEmpty())
        return std::nullopt;
    for (const QStringList& row : rows)
        run.library.op_DuanZu(row.value(Col::DuanZuNeiRong), row.value(Col::DuanZuGeShu), modeFlag(true),
                              run.haoma, run.slot, row.value(Col::DuanZuCaoZuoFangShi));
    return GroupSummary{
        {}, columnEach(rows, Col::DuanZuCaoZuoFangShi), columnEach(rows, Col::DuanZuNeiRong), u"保留"_s};
}

// 和差: always entry by entry; an entry of an unknown kind writes nothing, so every number
// fails it. "计重" checked (附加 "1") counts a value once however often it occurs (the
// library's −1); clear (附加 "0") counts it each time.
Result hecha(GroupRun& run)
{
    const ConditionModel& m = run.model;
    const QList<HeChaEntry> entries = heChaEntries(m);
    if (entries.isEmpty())
        return std::nullopt;
    RowEvaluation::tickRows(run, int(entries.size()),
                            RowEvaluation::rangeIf(m.cb_hcrc, m.fe_hcrc[0], m.fe_hcrc[1]),
                            [&](int r, CandidateTable& side, int column) {
                                const HeChaEntry& entry = entries[r];
                                if (const HeChaOp op = heChaOperation(entry.kind))
                                    (run.library.*op)(side, entry.values, column, modeFlag(false),
                                                      entry.counts, modeFlag(entry.countOnce));
                            });
    QString kinds, texts;
    for (const HeChaEntry& entry : entries) {
        kinds += entry.kind + u';';
        texts += entry.text + u';';
    }
    return GroupSummary{kinds, u"无"_s, texts, u"保留"_s};
}

} // namespace Groups
