#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The add rules of the main area's list editors, free of widgets: each takes what the user
// entered and gives the row to append, a refusal with the text to show, or neither (nothing
// to do, silently).
namespace MainAreaRules {

struct AddOutcome
{
    std::optional<QStringList> row;
    QString refusal; // shown when there is no row and the text is not empty

    bool isNothing() const { return !row && refusal.isEmpty(); }
};

// 胆组 (lvdm): the banker digits typed into fedm, the ticked count boxes "0".."4" and the
// "重复选项" box. Row: distinct digits in entry order, ticked counts joined with ",", "1"/"0".
AddOutcome danZuRow(const QString& digits, const std::array<bool, 5>& counts, bool repeatsCountOnce);

// 胆码修改面板 (the edit of one lvdm row): the counts a row holds ("1,2") as the boxes to tick;
// pieces that are no count 0-4 tick nothing.
std::array<bool, 5> bankerCounts(const QString& countsCell);
// Its "确定": the row's cells from the edited digits (repeats dropped, taken as they stand
// otherwise), the ticked counts and the repeat box; refused when no count is ticked.
AddOutcome editedBankerRow(const QString& digits, const std::array<bool, 5>& counts, bool repeatsCountOnce);

// 定位两码合值 (lv_dwlmhw): 杀/留, the position pair, the typed values and the mode box
// (checked: "合值", the sum's last digit; unchecked: "和值", whole sums 0 … 18).
AddOutcome pairSumRow(const QString& killOrKeep, const QString& pair, const QString& field, bool tailMode);

// 定位两码差值 (lv_dwlmc): 杀/留, the pair, the typed differences and "绝对差" (checked) or
// "进位差".
AddOutcome pairDifferenceRow(const QString& killOrKeep, const QString& pair, const QString& field,
                             bool absolute);

// The number a text starts with, read the way a typed value is read: leading spaces, a sign,
// digits, a decimal part and an exponent; 0 when the text starts with none.
double leadingValue(const QString& text);

} // namespace MainAreaRules
