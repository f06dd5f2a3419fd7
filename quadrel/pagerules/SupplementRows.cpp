/*
 * Turns the four typed position fields into a row for the tolerance list or the split-group list,
 * or into a refusal that tells the caller why no row was made. The functions touch no widgets and
 * keep no state; messages are returned as text for the caller to show. splitPaste() works ahead of
 * them and spreads one pasted text over the four fields.
 */
#include "pagerules/SupplementRows.h"

#include "core/NumberText.h"
#include "run/RangeFieldText.h"

namespace SupplementRows {

namespace {

const QString kAllDigits = QStringLiteral("0123456789");

bool containsDigit(const QString& text)
{
    for (const QChar c : text)
        if (NumberText::isDigit(c))
            return true;
    return false;
}

} // namespace

QString fullCodeNotice(int position)
{
    return QStringLiteral("您填写的数据中，第 ") + QString::number(position) +
           QStringLiteral(" 位是全码，系统将自动为您修改为正确的形式");
}

QString rangeRefusedMessage()
{
    return QStringLiteral("容错值设置有误！\r\n提示：左侧值应该小于等于右侧的值");
}

QString noCountChosenMessage()
{
    return QStringLiteral("断组操作方式为空，请检查");
}

QString pasteRefusedMessage()
{
    return QStringLiteral("粘贴的内容有误，请检查！");
}

PositionToleranceOutcome positionToleranceRow(const Fields& fields, bool keep, const QString& low,
                                              const QString& high)
{
    PositionToleranceOutcome outcome;
    QStringList parts;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QString& field = fields[i];
        if (field.isEmpty()) {
            parts << QStringLiteral("*");
            continue;
        }
        // Tested before the mode counts, so the full code leaves a position unconstrained under
        // "杀" as well as "定".
        if (field == kAllDigits) {
            outcome.notices << fullCodeNotice(int(i) + 1);
            parts << QStringLiteral("*");
            continue;
        }
        const QString distinct = NumberText::withoutDuplicates(field, QString());
        QString part = keep ? NumberText::withoutCharacters(kAllDigits, distinct) : distinct;
        // "定" with every digit allowed (typed in another order) forbids nothing: that is "*",
        // as the full code gives; an empty part would leave the row's position unreadable.
        if (part.isEmpty())
            part = QStringLiteral("*");
        parts << part;
    }

    const std::optional<int> lowValue = RangeFieldText::value(low);
    const std::optional<int> highValue = RangeFieldText::value(high);
    // Equal bounds pass. This test precedes the one for empty content, so a bad range is reported
    // even when all the fields are blank; notices already collected stay in the outcome.
    if (!lowValue || !highValue || *highValue < *lowValue) {
        outcome.refusal = PositionToleranceOutcome::Refusal::Range;
        return outcome;
    }
    const QString content = parts.join(u'/');
    if (!containsDigit(content)) {
        outcome.refusal = PositionToleranceOutcome::Refusal::Nothing;
        return outcome;
    }
    outcome.row = {content, low + u'-' + high, QStringLiteral("删除")};
    return outcome;
}

// Empty fields are dropped rather than marked, so the row does not tell which field a group came
// from. The fields "12", "", "34", "" with boxes 0 and 2 ticked give "12/34", "02" and "2".
SplitGroupOutcome splitGroupRow(const Fields& fields, const std::array<bool, 5>& counts)
{
    SplitGroupOutcome outcome;
    QStringList groups;
    for (const QString& field : fields)
        if (!field.isEmpty())
            groups << NumberText::withoutDuplicates(field, QString());
    if (groups.isEmpty()) {
        outcome.refusal = SplitGroupOutcome::Refusal::Nothing;
        return outcome;
    }
    QString missed;
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i])
            missed += QString::number(i);
    if (missed.isEmpty()) {
        outcome.refusal = SplitGroupOutcome::Refusal::NoCountChosen;
        return outcome;
    }
    outcome.row = {groups.join(u'/'), missed, QString::number(groups.size())};
    return outcome;
}

// An empty text counts as digits only and yields four empty fields. "12,3,,45" yields "12", "3",
// "" and "45", since empty pieces are kept.
std::optional<Fields> splitPaste(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && NumberText::isDigit(text[at]))
        ++at;
    if (at == text.size())
        return Fields{text, text, text, text};
    // Only the first non-digit separates; other characters stay inside the pieces, which are not
    // checked: "1 2,3 4 5" gives "1", "2,3", "4" and "5".
    const QStringList pieces = text.split(text[at]);
    if (pieces.size() != 4)
        return std::nullopt;
    return Fields{pieces[0], pieces[1], pieces[2], pieces[3]};
}

} // namespace SupplementRows
