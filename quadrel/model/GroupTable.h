#pragma once

#include <QList>
#include <QString>

struct ConditionModel;

// The condition groups, one enumerator each, in the order of evaluation. Everything keyed by
// group (the table below, the run's evaluators) is indexed by this id, and the tables check at
// compile time that they cover every id once, so a group cannot lack a partner anywhere.
enum class GroupId : int
{
    Dingwei1,
    Dingwei2,
    Dingwei3,
    Dingwei4,
    Hewei,
    Kuadu,
    Danma,
    Danzu,
    SixingHezhi,
    QiansanHezhi,
    HousanHezhi,
    DingweiLiangmaHezhi,
    DingweiLiangmaChazhi,
    ZhixuanLajiFushi,
    Fenjieshi,
    ShaLiangma,
    DingLiangma,
    ShaDingweiLiangma,
    ShangqiLiangma,
    DingDingweiLiangma,
    ShaSanma,
    DingSanma,
    DingDingweiSanma,
    ShaDingweiSanma,
    Zuidazhi,
    Zuixiaozhi,
    Zhengweijihe,
    Fanweijihe,
    HekuaHewei,
    HekuaChazhi,
    HekuaZonghe,
    HekuaZongcha,
    DingweiGuanxi,
    Xingtai,
    TeshuXingtai,
    DingweiYouma,
    Hecha,
    AcGeshu,
    DingweiRongcuo,
    Duanzu,
    ShaHaoma,
    DingHaoma,
    LishiHaoma,
    Junzhi,
    DingweiXingtai,
    JishuHezhi,
    OushuHezhi,
    ZhishuHezhi,
    HeshuHezhi,
    DashuHezhi,
    XiaoshuHezhi,
    Count
};

constexpr int kGroupCount = int(GroupId::Count);

// The tolerance switch that a group code is mapped to (`DuiYing`).
struct SwitchRef
{
    enum class Kind
    {
        None,  // the code has no switch (1-29, 1-30, 1-38, unknown codes)
        ZRc,   // `cb_zRc(index)`; the index may name no existing box (29-32)
        ZrcDz, // the box `cb_ZRC_dz(0)` of 1-44
    };
    Kind kind = Kind::None;
    int index = -1;

    friend bool operator==(const SwitchRef&, const SwitchRef&) = default;
};

// A condition group with its code (shown in the summary list), main type and slot of the
// candidate table. A slot starts filled when the group's operation empties the failures, empty
// when it writes the passing numbers; groups 1-29, 1-30 and 1-38 act on slot 0 and have no slot
// of their own.
struct GroupInfo
{
    enum class SlotStart
    {
        Filled,
        Empty,
        None
    };

    GroupId id = GroupId::Dingwei1;
    QString code;
    QString mainType;
    int slot = 0;
    SlotStart start = SlotStart::None;
    SwitchRef toleranceSwitch; // DuiYing(code), looked up once

    bool actsOnCandidates() const { return start == SlotStart::None; }
};

namespace GroupTable {
// Every group in the order of evaluation: groups()[i].id == GroupId(i).
const QList<GroupInfo>& groups();
const GroupInfo& group(GroupId id);
// nullptr for a code that names no group
const GroupInfo* find(const QString& code);
} // namespace GroupTable

// Code "1-n" to its tolerance switch.
SwitchRef DuiYing(const QString& xuhao);

// The state of the switch (false for none or a box that does not exist).
bool switchChecked(const ConditionModel& model, SwitchRef ref);
// Sets the switch; nothing happens for none or a box that does not exist.
void setSwitch(ConditionModel& model, SwitchRef ref, bool checked);
