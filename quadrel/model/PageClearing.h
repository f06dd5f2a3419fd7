#pragma once

#include <QString>
#include <optional>

struct ConditionModel;

// The page-clearing commands of the toolbar ("清空…"), in the order in which "清空所有条件"
// runs them. Each resets the model's part of one condition page; controls that only feed an
// editor (entry fields, position choices) belong to the window and are reset there.
enum class ConditionPage
{
    zhujiemian,
    haoma,
    fushifenjieshi,
    renyierma,
    dingweierma,
    renyisanma,
    dingweisanma,
    guanxidanzhi,
    xingtaicaozuo,
    teshutiaojian,
    buchongtiaojian,
    dadicaozuo,
};

inline constexpr int kConditionPageCount = 12;

QString PageKey(ConditionPage page);
std::optional<ConditionPage> PageFromKey(const QString& key);

void ClearPage(ConditionModel& model, ConditionPage page);

// "清空所有条件": the twelve page clears in order, then the resets that only the full clearing
// makes. The overall range, the 前四/后四 choice, the 交集/并集 modes and the draws are not
// conditions and keep their values.
void ClearAllConditions(ConditionModel& model);
