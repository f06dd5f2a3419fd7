#include "model/GroupTable.h"

#include "model/ConditionModel.h"

namespace {

GroupInfo filled(const char16_t* code, const char16_t* mainType, int slot)
{
    return {QString::fromUtf16(code), QString::fromUtf16(mainType), slot, GroupInfo::SlotStart::Filled};
}

GroupInfo empty(const char16_t* code, const char16_t* mainType, int slot)
{
    return {QString::fromUtf16(code), QString::fromUtf16(mainType), slot, GroupInfo::SlotStart::Empty};
}

GroupInfo onCandidates(const char16_t* code, const char16_t* mainType)
{
    return {QString::fromUtf16(code), QString::fromUtf16(mainType), 0, GroupInfo::SlotStart::None};
}

QList<GroupInfo> buildGroups()
{
    return {
        empty(u"1-1", u"定位", 1),
        empty(u"1-2", u"定位", 2),
        empty(u"1-3", u"定位", 3),
        empty(u"1-4", u"定位", 4),
        empty(u"1-5", u"和尾", 5),
        empty(u"1-6", u"跨度", 6),
        filled(u"1-7", u"胆码", 7),
        filled(u"1-8", u"胆组", 8),
        empty(u"1-9", u"四星和值", 9),
        empty(u"1-10", u"前三和值", 10),
        empty(u"1-11", u"后三和值", 11),
        filled(u"1-12", u"定位两码合（和）值", 12),
        filled(u"1-13", u"定位两码差值", 13),
        filled(u"1-14", u"直选垃圾复式", 14),
        filled(u"1-15", u"分解式", 15),
        filled(u"1-16", u"不定位两码", 16),
        empty(u"1-17", u"不定位两码", 17),
        filled(u"1-18", u"定位两码", 18),
        filled(u"1-44", u"定位两码", 43),
        filled(u"1-19", u"定位两码", 19),
        filled(u"1-20", u"不定位三码", 20),
        empty(u"1-21", u"不定位三码", 21),
        filled(u"1-46", u"定位三码", 46), // 定-定位三码
        filled(u"1-45", u"定位三码", 45), // 杀-定位三码
        empty(u"1-22", u"最大值", 22),
        empty(u"1-23", u"最小值", 23),
        empty(u"1-24", u"正位积合", 24),
        empty(u"1-25", u"反位积合", 25),
        empty(u"1-26", u"合跨和尾", 26),
        empty(u"1-41", u"合跨差值", 41),
        empty(u"1-42", u"合跨总和", 42),
        empty(u"1-43", u"合跨总差", 38),
        filled(u"1-27", u"定位关系", 27),
        filled(u"1-28", u"形态", 28),
        filled(u"1-31", u"特殊形态", 31),
        filled(u"1-35", u"定位有码", 35),
        filled(u"1-34", u"和差", 34),
        filled(u"1-37", u"AC个数", 37),
        filled(u"1-39", u"定位容错", 39),
        filled(u"1-40", u"断组", 40),
        onCandidates(u"1-29", u"直选号码"),
        onCandidates(u"1-30", u"直选号码"),
        onCandidates(u"1-38", u"直选历史号码"),
        empty(u"1-47", u"均值", 36),
        filled(u"1-48", u"定位形态", 47),
        filled(u"1-49", u"奇数合值（和值）", 48),
        filled(u"1-50", u"偶数合值（和值）", 49),
        filled(u"1-51", u"质数合值（和值）", 50),
        filled(u"1-52", u"合数合值（和值）", 51),
        filled(u"1-53", u"大数合值（和值）", 52),
        filled(u"1-54", u"小数合值（和值）", 53),
    };
}

// The group number n of a code "1-n", or -1.
int groupNumber(const QString& code)
{
    if (!code.startsWith(u"1-"))
        return -1;
    bool ok = false;
    const int n = QStringView(code).mid(2).toInt(&ok);
    return ok ? n : -1;
}

} // namespace

const QList<GroupInfo>& GroupTable::groups()
{
    static const QList<GroupInfo> table = buildGroups();
    return table;
}

const GroupInfo* GroupTable::find(const QString& code)
{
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
    if (n >= 1 && n <= 28)
        return zrc(n - 1);
    if (n >= 31 && n <= 34)
        return zrc(n - 1);
    if (n == 35 || n == 36)
        return zrc(n - 7);
    if (n == 37)
        return zrc(34);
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
