#include "run/GroupEvaluators.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLargestSum = 36;

struct SumList
{
    QString list;    // spaced list handed to the operation
    QString content; // summary content
    bool keep = false;
};

// 和值 field k (0 四星, 1 前三, 2 后三): "范围" gives the spaced list of low … high in keep
// mode; otherwise the typed sums are removed.
std::optional<SumList> sumList(const ConditionModel& m, int k)
{
    const auto index = std::size_t(k);
    if (m.cb_hezhiFanWei[index]) {
        const ToleranceRange range =
            ToleranceRange::fromFields(m.fe_hz_1[2 * index], m.fe_hz_1[2 * index + 1]);
        // No sum lies outside 0 … 36, so the list stops there whatever the fields hold.
        QString list = u" "_s;
        for (int v = std::max(range.low, 0); v <= std::min(range.high, kLargestSum); ++v)
            list += QString::number(v) + u' ';
        return SumList{list, list, true};
    }
    const QString& typed = m.fe_hz[index];
    if (typed.isEmpty())
        return std::nullopt;
    const QString spaced = u' ' + typed + u' ';
    // 四星和值 shows the field as typed, the other two with the spaces around it.
    return SumList{spaced, k == 0 ? typed : spaced, false};
}

Groups::Result sumSummary(const SumList& sums)
{
    return GroupSummary{{}, u"无"_s, sums.content, sums.keep ? u"保留"_s : u"删除"_s};
}

Groups::Result partSum(GroupRun& run, int k, const QString& part)
{
    const auto sums = sumList(run.model, k);
    if (!sums)
        return std::nullopt;
    run.library.op_hezhi_p3l3A(sums->list, run.haoma, part, run.slot, modeFlag(!sums->keep));
    return sumSummary(*sums);
}

using ClassSumOp = void (NumClass_4::*)(QString&, CandidateTable&, int, int, int) const;

// 合值 family k: box cb_a_xthz(k) checked reads the class sum's tail (合值), the "杀" button
// rb_jshz(2k + 1) removes the listed values.
template <int K, ClassSumOp Op> Groups::Result classSum(GroupRun& run)
{
    const ConditionModel& m = run.model;
    const QString& field = m.fe_jshz[K];
    if (field.isEmpty())
        return std::nullopt;
    const bool kill = m.rb_jshz[2 * K + 1];
    QString zhibiao = field;
    (run.library.*Op)(zhibiao, run.haoma, run.slot, modeFlag(m.cb_a_xthz[K]), modeFlag(kill));
    return GroupSummary{{}, u"无"_s, field, kill ? u"True"_s : u"False"_s};
}

} // namespace

namespace Groups {

Result sixingHezhi(GroupRun& run)
{
    const auto sums = sumList(run.model, 0);
    if (!sums)
        return std::nullopt;
    run.library.op_HeZhiA(sums->list, run.haoma, run.slot, modeFlag(!sums->keep));
    return sumSummary(*sums);
}

Result qiansanHezhi(GroupRun& run)
{
    return partSum(run, 1, u"p3"_s);
}
Result housanHezhi(GroupRun& run)
{
    return partSum(run, 2, u"l3"_s);
}

Result jishuHezhi(GroupRun& run)
{
    return classSum<0, &NumClass_4::op_JSHZ>(run);
}
Result oushuHezhi(GroupRun& run)
{
    return classSum<1, &NumClass_4::op_OSHZ>(run);
}
Result zhishuHezhi(GroupRun& run)
{
    return classSum<2, &NumClass_4::op_ZSHZ>(run);
}
Result heshuHezhi(GroupRun& run)
{
    return classSum<3, &NumClass_4::op_HSHZ>(run);
}
Result dashuHezhi(GroupRun& run)
{
    return classSum<4, &NumClass_4::op_DSHZ>(run);
}
Result xiaoshuHezhi(GroupRun& run)
{
    return classSum<5, &NumClass_4::op_XSHZ>(run);
}

} // namespace Groups
