/*
 * Holds the fixed table of condition groups and ties each group code to its tolerance switch in
 * the condition model. The rows are compile-time data checked against GroupId; they become
 * GroupInfo entries once, on the first call that needs them, and group() and find() then read that
 * one shared list. DuiYing works from the number in the code alone, without the table, and its
 * result is stored in every entry. switchChecked and setSwitch resolve such a reference to a box
 * of the given ConditionModel, so callers need not know which member holds it.
 */
#include "model/GroupTable.h"

#include "model/ConditionModel.h"

#include <iterator>

namespace {

using Start = GroupInfo::SlotStart;

// Literal form of a GroupInfo. The texts are plain pointers to UTF-16 literals so that the table
// can be constexpr and checked below.
struct Row
{
    GroupId id;
    const char16_t* code;
    const char16_t* mainType;
    // Cannot be derived from the code: 1-44 uses slot 43, 1-43 slot 38 and 1-47 slot 36.
    int slot;
    Start start;
};

// In evaluation order, one row per group id.
constexpr Row kRows[] = {
    {GroupId::Dingwei1, u"1-1", u"定位", 1, Start::Empty},
    {GroupId::Dingwei2, u"1-2", u"定位", 2, Start::Empty},
    {GroupId::Dingwei3, u"1-3", u"定位", 3, Start::Empty},
    {GroupId::Dingwei4, u"1-4", u"定位", 4, Start::Empty},
    {GroupId::Hewei, u"1-5", u"和尾", 5, Start::Empty},
    {GroupId::Kuadu, u"1-6", u"跨度", 6, Start::Empty},
    {GroupId::Danma, u"1-7", u"胆码", 7, Start::Filled},
    {GroupId::Danzu, u"1-8", u"胆组", 8, Start::Filled},
    {GroupId::SixingHezhi, u"1-9", u"四星和值", 9, Start::Empty},
    {GroupId::QiansanHezhi, u"1-10", u"前三和值", 10, Start::Empty},
    {GroupId::HousanHezhi, u"1-11", u"后三和值", 11, Start::Empty},
    {GroupId::DingweiLiangmaHezhi, u"1-12", u"定位两码合（和）值", 12, Start::Filled},
    {GroupId::DingweiLiangmaChazhi, u"1-13", u"定位两码差值", 13, Start::Filled},
    {GroupId::ZhixuanLajiFushi, u"1-14", u"直选垃圾复式", 14, Start::Filled},
    {GroupId::Fenjieshi, u"1-15", u"分解式", 15, Start::Filled},
    {GroupId::ShaLiangma, u"1-16", u"不定位两码", 16, Start::Filled},
    {GroupId::DingLiangma, u"1-17", u"不定位两码", 17, Start::Empty},
    {GroupId::ShaDingweiLiangma, u"1-18", u"定位两码", 18, Start::Filled},
    {GroupId::ShangqiLiangma, u"1-44", u"定位两码", 43, Start::Filled},
    {GroupId::DingDingweiLiangma, u"1-19", u"定位两码", 19, Start::Filled},
    {GroupId::ShaSanma, u"1-20", u"不定位三码", 20, Start::Filled},
    {GroupId::DingSanma, u"1-21", u"不定位三码", 21, Start::Empty},
    {GroupId::DingDingweiSanma, u"1-46", u"定位三码", 46, Start::Filled}, // 定-定位三码
    {GroupId::ShaDingweiSanma, u"1-45", u"定位三码", 45, Start::Filled},  // 杀-定位三码
    {GroupId::Zuidazhi, u"1-22", u"最大值", 22, Start::Empty},
    {GroupId::Zuixiaozhi, u"1-23", u"最小值", 23, Start::Empty},
    {GroupId::Zhengweijihe, u"1-24", u"正位积合", 24, Start::Empty},
    {GroupId::Fanweijihe, u"1-25", u"反位积合", 25, Start::Empty},
    {GroupId::HekuaHewei, u"1-26", u"合跨和尾", 26, Start::Empty},
    {GroupId::HekuaChazhi, u"1-41", u"合跨差值", 41, Start::Empty},
    {GroupId::HekuaZonghe, u"1-42", u"合跨总和", 42, Start::Empty},
    {GroupId::HekuaZongcha, u"1-43", u"合跨总差", 38, Start::Empty},
    {GroupId::DingweiGuanxi, u"1-27", u"定位关系", 27, Start::Filled},
    {GroupId::Xingtai, u"1-28", u"形态", 28, Start::Filled},
    {GroupId::TeshuXingtai, u"1-31", u"特殊形态", 31, Start::Filled},
    {GroupId::DingweiYouma, u"1-35", u"定位有码", 35, Start::Filled},
    {GroupId::Hecha, u"1-34", u"和差", 34, Start::Filled},
    {GroupId::AcGeshu, u"1-37", u"AC个数", 37, Start::Filled},
    {GroupId::DingweiRongcuo, u"1-39", u"定位容错", 39, Start::Filled},
    {GroupId::Duanzu, u"1-40", u"断组", 40, Start::Filled},
    {GroupId::ShaHaoma, u"1-29", u"直选号码", 0, Start::None},
    {GroupId::DingHaoma, u"1-30", u"直选号码", 0, Start::None},
    {GroupId::LishiHaoma, u"1-38", u"直选历史号码", 0, Start::None},
    {GroupId::Junzhi, u"1-47", u"均值", 36, Start::Empty},
    {GroupId::DingweiXingtai, u"1-48", u"定位形态", 47, Start::Filled},
    {GroupId::JishuHezhi, u"1-49", u"奇数合值（和值）", 48, Start::Filled},
    {GroupId::OushuHezhi, u"1-50", u"偶数合值（和值）", 49, Start::Filled},
    {GroupId::ZhishuHezhi, u"1-51", u"质数合值（和值）", 50, Start::Filled},
    {GroupId::HeshuHezhi, u"1-52", u"合数合值（和值）", 51, Start::Filled},
    {GroupId::DashuHezhi, u"1-53", u"大数合值（和值）", 52, Start::Filled},
    {GroupId::XiaoshuHezhi, u"1-54", u"小数合值（和值）", 53, Start::Filled},
};

// group() indexes by id without a search, so a missing, doubled or swapped row would hand out
// another group's data. Here it stops the build instead. Codes and slots are not compared.
constexpr bool rowsFollowTheIds()
{
    if (std::size(kRows) != std::size_t(kGroupCount))
        return false;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        if (kRows[i].id != GroupId(i))
            return false;
    }
    return true;
}
static_assert(rowsFollowTheIds(), "the group table needs one row per GroupId, in the order of the ids");

// The group number n of a code "1-n", or -1.
int groupNumber(const QString& code)
{
    if (!code.startsWith(u"1-"))
        return -1;
    bool ok = false;
    // "1-12" gives 12. "1-" and "1-x" fail the conversion and give -1, which lies in none of the
    // ranges of DuiYing.
    const int n = QStringView(code).mid(2).toInt(&ok);
    return ok ? n : -1;
}

} // namespace

const QList<GroupInfo>& GroupTable::groups()
{
    // Built on first use and constant afterwards, so references and pointers handed out by group()
    // and find() stay valid until the program ends.
    static const QList<GroupInfo> table = [] {
        QList<GroupInfo> out;
        for (const Row& row : kRows) {
            const QString code = QString::fromUtf16(row.code);
            out.append({row.id, code, QString::fromUtf16(row.mainType), row.slot, row.start, DuiYing(code)});
        }
        return out;
    }();
    return table;
}

const GroupInfo& GroupTable::group(GroupId id)
{
    // The id must name a real group; GroupId::Count would index one past the last entry.
    return groups()[int(id)];
}

const GroupInfo* GroupTable::find(const QString& code)
{
    // Compares the exact text: "1-01" is not found here, although groupNumber reads it as 1.
    for (const GroupInfo& group : groups()) {
        if (group.code == code)
            return &group;
    }
    return nullptr;
}

SwitchRef DuiYing(const QString& xuhao)
{
    const int n = groupNumber(xuhao);
    auto zrc = [](int index) { return SwitchRef{SwitchRef::Kind::ZRc, index}; };
    // Box indices start at 0 and drift away from the code numbers further on: 1-1 gives 0 and 1-28
    // gives 27.
    if (n >= 1 && n <= 28)
        return zrc(n - 1);
    // 1-34 gives 33, an existing box. 1-31 gives 30, where there is none, so its switch reads as
    // unchecked.
    if (n >= 31 && n <= 34)
        return zrc(n - 1);
    if (n == 35 || n == 36)
        return zrc(n - 7);
    if (n == 37)
        return zrc(34);
    // 1-38 has no switch, so the indices close up behind 1-37: 1-39 gives 35 and 1-40 gives 36.
    if (n == 39 || n == 40)
        return zrc(n - 4);
    if (n >= 41 && n <= 43) // 合跨差值, 合跨总和, 合跨总差
        return zrc(n - 4);
    if (n == 44)
        return {SwitchRef::Kind::ZrcDz, 0};
    if (n == 45 || n == 46) // 杀-定位三码, 定-定位三码
        return zrc(n - 5);
    if (n == 47) // 均值
        return zrc(42);
    // Needs its own case: 1-48 takes box 49, behind boxes 43 to 48, which belong to 1-49 to 1-54.
    if (n == 48)
        return zrc(49);
    if (n >= 49 && n <= 54)
        return zrc(n - 6);
    return {};
}

bool switchChecked(const ConditionModel& model, SwitchRef ref)
{
    switch (ref.kind) {
    case SwitchRef::Kind::ZRc:
        return model.cb_zRc.isChecked(ref.index);
    case SwitchRef::Kind::ZrcDz:
        return model.cb_ZRC_dz[0];
    case SwitchRef::Kind::None:
        break;
    }
    return false;
}

void setSwitch(ConditionModel& model, SwitchRef ref, bool checked)
{
    switch (ref.kind) {
    case SwitchRef::Kind::ZRc:
        model.cb_zRc.setChecked(ref.index, checked);
        break;
    case SwitchRef::Kind::ZrcDz:
        model.cb_ZRC_dz[0] = checked;
        break;
    case SwitchRef::Kind::None:
        break;
    }
}
