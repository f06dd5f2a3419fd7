/*
 * Connects each condition group to the function that evaluates it and settles how the group's slot
 * is treated before and after. The hand-written table is checked while compiling and copied into
 * an array ordered by id, so that a lookup is a single index. A caller puts the slot into its
 * start state, evaluates the group and, when a summary comes back, asks how the slot counts and
 * what the summary list shows. Nothing here keeps state between calls.
 */
#include "run/GroupEvaluation.h"
#include "run/GroupEvaluators.h"

#include <array>

using namespace Qt::StringLiterals;

// The separator also follows the last text: "12" and "34" with ';' give "12;34;", and an empty
// list gives an empty string.
QString joinedEach(const QStringList& texts, QChar separator)
{
    QString out;
    for (const QString& text : texts)
        out += text + separator;
    return out;
}

// A row too short for the column still adds its ";", because value() yields an empty string for an
// index out of range. Rows ("a", "b") and ("c") give "b;;" for column 1, so an entry's position
// still tells its row.
QString columnEach(const ConditionRows& rows, int column)
{
    QString out;
    for (const QStringList& row : rows)
        out += row.value(column) + u';';
    return out;
}

namespace {

// One entry per group; the ids need not follow the group order, the check below and of() take
// care of that.
constexpr GroupEvaluation kEvaluations[] = {
    {GroupId::Dingwei1, &Groups::dingwei1, DrawUse::None},                         // 1-1
    {GroupId::Dingwei2, &Groups::dingwei2, DrawUse::None},                         // 1-2
    {GroupId::Dingwei3, &Groups::dingwei3, DrawUse::None},                         // 1-3
    {GroupId::Dingwei4, &Groups::dingwei4, DrawUse::None},                         // 1-4
    {GroupId::Hewei, &Groups::hewei, DrawUse::None},                               // 1-5
    {GroupId::Kuadu, &Groups::kuadu, DrawUse::None},                               // 1-6
    {GroupId::Danma, &Groups::danma, DrawUse::None},                               // 1-7
    {GroupId::Danzu, &Groups::danzu, DrawUse::None},                               // 1-8
    {GroupId::SixingHezhi, &Groups::sixingHezhi, DrawUse::None},                   // 1-9
    {GroupId::QiansanHezhi, &Groups::qiansanHezhi, DrawUse::None},                 // 1-10
    {GroupId::HousanHezhi, &Groups::housanHezhi, DrawUse::None},                   // 1-11
    {GroupId::DingweiLiangmaHezhi, &Groups::dingweiLiangmaHezhi, DrawUse::None},   // 1-12
    {GroupId::DingweiLiangmaChazhi, &Groups::dingweiLiangmaChazhi, DrawUse::None}, // 1-13
    {GroupId::ZhixuanLajiFushi, &Groups::zhixuanLajiFushi, DrawUse::None},         // 1-14
    {GroupId::Fenjieshi, &Groups::fenjieshi, DrawUse::None},                       // 1-15
    {GroupId::ShaLiangma, &Groups::shaLiangma, DrawUse::None},                     // 1-16
    {GroupId::DingLiangma, &Groups::dingLiangma, DrawUse::None},                   // 1-17
    {GroupId::ShaDingweiLiangma, &Groups::shaDingweiLiangma, DrawUse::None},       // 1-18
    {GroupId::ShangqiLiangma, &Groups::shangqiLiangma, DrawUse::None},             // 1-44
    {GroupId::DingDingweiLiangma, &Groups::dingDingweiLiangma, DrawUse::None},     // 1-19
    {GroupId::ShaSanma, &Groups::shaSanma, DrawUse::None},                         // 1-20
    {GroupId::DingSanma, &Groups::dingSanma, DrawUse::None},                       // 1-21
    {GroupId::DingDingweiSanma, &Groups::dingDingweiSanma, DrawUse::None},         // 1-46
    {GroupId::ShaDingweiSanma, &Groups::shaDingweiSanma, DrawUse::None},           // 1-45
    {GroupId::Zuidazhi, &Groups::zuidazhi, DrawUse::None},                         // 1-22
    {GroupId::Zuixiaozhi, &Groups::zuixiaozhi, DrawUse::None},                     // 1-23
    {GroupId::Zhengweijihe, &Groups::zhengweijihe, DrawUse::None},                 // 1-24
    {GroupId::Fanweijihe, &Groups::fanweijihe, DrawUse::None},                     // 1-25
    {GroupId::HekuaHewei, &Groups::hekuaHewei, DrawUse::None},                     // 1-26
    {GroupId::HekuaChazhi, &Groups::hekuaChazhi, DrawUse::None},                   // 1-41
    {GroupId::HekuaZonghe, &Groups::hekuaZonghe, DrawUse::None},                   // 1-42
    {GroupId::HekuaZongcha, &Groups::hekuaZongcha, DrawUse::None},                 // 1-43
    {GroupId::DingweiGuanxi, &Groups::dingweiGuanxi, DrawUse::None},               // 1-27
    {GroupId::Xingtai, &Groups::xingtai, DrawUse::ReadsDraws},                     // 1-28
    {GroupId::TeshuXingtai, &Groups::teshuXingtai, DrawUse::None},                 // 1-31
    {GroupId::DingweiYouma, &Groups::dingweiYouma, DrawUse::None},                 // 1-35
    {GroupId::Hecha, &Groups::hecha, DrawUse::None},                               // 1-34
    {GroupId::AcGeshu, &Groups::acGeshu, DrawUse::None},                           // 1-37
    {GroupId::DingweiRongcuo, &Groups::dingweiRongcuo, DrawUse::None},             // 1-39
    {GroupId::Duanzu, &Groups::duanzu, DrawUse::None},                             // 1-40
    {GroupId::ShaHaoma, &Groups::shaHaoma, DrawUse::None},                         // 1-29
    {GroupId::DingHaoma, &Groups::dingHaoma, DrawUse::None},                       // 1-30
    {GroupId::LishiHaoma, &Groups::lishiHaoma, DrawUse::None},                     // 1-38
    {GroupId::Junzhi, &Groups::junzhi, DrawUse::None},                             // 1-47
    {GroupId::DingweiXingtai, &Groups::dingweiXingtai, DrawUse::ReadsDraws},       // 1-48
    {GroupId::JishuHezhi, &Groups::jishuHezhi, DrawUse::None},                     // 1-49
    {GroupId::OushuHezhi, &Groups::oushuHezhi, DrawUse::None},                     // 1-50
    {GroupId::ZhishuHezhi, &Groups::zhishuHezhi, DrawUse::None},                   // 1-51
    {GroupId::HeshuHezhi, &Groups::heshuHezhi, DrawUse::None},                     // 1-52
    {GroupId::DashuHezhi, &Groups::dashuHezhi, DrawUse::None},                     // 1-53
    {GroupId::XiaoshuHezhi, &Groups::xiaoshuHezhi, DrawUse::None},                 // 1-54
};
// byId() relies on this check: an id left out would leave a null function pointer at its index,
// and of a doubled id the later entry would win silently. Once kGroupCount grows, the build fails
// until the new id has its row.
static_assert(GroupEvaluations::coversEachGroupOnce(kEvaluations),
              "every condition group needs exactly one evaluator");

constexpr std::array<GroupEvaluation, kGroupCount> byId()
{
    std::array<GroupEvaluation, kGroupCount> out{};
    for (const GroupEvaluation& entry : kEvaluations)
        out[std::size_t(entry.id)] = entry;
    return out;
}
// Being constexpr, the array is ready before any dynamic initialisation, and references into it
// hold for the life of the program.
constexpr std::array<GroupEvaluation, kGroupCount> kById = byId();

} // namespace

// The id is used as an index without a range check, so it must be a real group id.
const GroupEvaluation& GroupEvaluations::of(GroupId id)
{
    return kById[std::size_t(id)];
}

// The tick cannot be read back as the slot's mark: for TeshuXingtai it is true whatever the model
// says, while markOf() gives Strict.
bool GroupEvaluations::summaryChecked(const GroupInfo& group, const ConditionModel& model)
{
    if (group.id == GroupId::TeshuXingtai)
        return true;
    return switchChecked(model, group.toleranceSwitch);
}

SummaryRecord GroupEvaluations::summaryRecord(const GroupInfo& group, const GroupSummary& summary,
                                              const ConditionModel& model)
{
    // The values match the record's fields by position, so their order has to follow the
    // declaration of SummaryRecord.
    return {group.code,      summary.maintype.isEmpty() ? group.mainType : summary.maintype,
            summary.subtype, summary.zhibiao,
            summary.caozuo,  summaryChecked(group, model)};
}

SlotMark GroupEvaluations::markOf(const GroupInfo& group, const ConditionModel& model)
{
    // Tested first because a group working on slot 0 gets no "N" or "R"; the run notes instead
    // that slot 0 needs refilling.
    if (group.actsOnCandidates())
        return SlotMark::Candidates;
    if (group.id == GroupId::TeshuXingtai)
        return SlotMark::Strict;
    return switchChecked(model, group.toleranceSwitch) ? SlotMark::Tolerant : SlotMark::Strict;
}

// An evaluator that narrows its slot by intersection, as keepWithin() and tickRows() do, needs it
// filled, since nothing can survive from an empty one. Any other start value leaves the slot as it
// is.
void GroupEvaluations::startSlot(const GroupInfo& group, CandidateTable& table)
{
    if (group.start == GroupInfo::SlotStart::Filled)
        table.fillAll(group.slot);
    else if (group.start == GroupInfo::SlotStart::Empty)
        table.clearSlot(group.slot);
}
