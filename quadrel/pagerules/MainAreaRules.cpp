/*
 * Turns what the user entered into a list row, a refusal message or a default outcome that means
 * nothing to do. The row builders check first and normalise afterwards, so a refused entry never
 * carries cells. bankerCounts goes the opposite way, from a stored cell back to tick boxes, for
 * editing a row.
 */
#include "pagerules/MainAreaRules.h"

#include "core/NumberText.h"

#include <QRegularExpression>

namespace MainAreaRules {

namespace {

QString withoutRepeatedCharacters(const QString& text)
{
    return NumberText::withoutDuplicates(text, QString());
}

// Accepts the ASCII digits alone, so full-width digits fail, and so does an empty text.
bool isDigitsOnly(const QString& text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

// Only spaces are trimmed: a tab or line break typed into the field stays part of the value.
QString trimmedOfSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    // Stopping at first makes a text of nothing but spaces come out empty.
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

AddOutcome refused(const QString& message)
{
    AddOutcome outcome;
    outcome.refusal = message;
    return outcome;
}

AddOutcome rowOf(const QStringList& cells)
{
    AddOutcome outcome;
    outcome.row = cells;
    return outcome;
}

// The ticked counts joined with "," as a banker row holds them.
QString countsCell(const std::array<bool, 5>& counts)
{
    QStringList ticked;
    // The array index is itself the count: boxes 1 and 2 ticked give "1,2", none ticked gives an
    // empty cell.
    for (std::size_t count = 0; count < counts.size(); ++count) {
        if (counts[count])
            ticked << QString::number(count);
    }
    return ticked.join(u',');
}

QString repeatFlag(bool repeatsCountOnce)
{
    return repeatsCountOnce ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

double leadingValue(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))"));
    // Text after the number is ignored: "12abc" gives 12, "abc" gives 0.
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

AddOutcome danZuRow(const QString& digits, const std::array<bool, 5>& counts, bool repeatsCountOnce)
{
    // Tested before the counts, so an empty field stays silent even when no count is ticked.
    if (digits.isEmpty())
        return {};
    const QString ticked = countsCell(counts);
    if (ticked.isEmpty())
        return refused(QStringLiteral("请选择胆码出号个数"));
    // Only digits mean anything to the run, so only digits are taken as a banker number.
    if (!isDigitsOnly(digits))
        return refused(QStringLiteral("胆码内容有误，请重新输入"));
    return rowOf({withoutRepeatedCharacters(digits), ticked, repeatFlag(repeatsCountOnce)});
}

std::array<bool, 5> bankerCounts(const QString& countsCell)
{
    std::array<bool, 5> counts{};
    // Reverses countsCell and skips what does not fit: "1,7,x" ticks box 1 alone.
    for (const QString& piece : countsCell.split(u',', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int count = piece.toInt(&isNumber);
        if (isNumber && count >= 0 && count < int(counts.size()))
            counts[std::size_t(count)] = true;
    }
    return counts;
}

AddOutcome editedBankerRow(const QString& digits, const std::array<bool, 5>& counts, bool repeatsCountOnce)
{
    // Unlike danZuRow, the ticks are the sole check here; the digits go on to the row with repeats
    // dropped.
    const QString ticked = countsCell(counts);
    if (ticked.isEmpty())
        return refused(QStringLiteral("胆码出数未设置，请重新设置"));
    return rowOf({withoutRepeatedCharacters(digits), ticked, repeatFlag(repeatsCountOnce)});
}

AddOutcome pairSumRow(const QString& killOrKeep, const QString& pair, const QString& field, bool tailMode)
{
    if (field.isEmpty())
        return {};
    QString value;
    if (tailMode) {
        // Last digits are single characters, so a repeated character adds nothing: "335" becomes
        // "35".
        value = withoutRepeatedCharacters(field);
    } else if (field.contains(u' ')) {
        // The ends are trimmed before one space is put on either side, so "3 12 " becomes " 3 12
        // "; spacing inside the list stays.
        value = u' ' + trimmedOfSpaces(field) + u' ';
    } else {
        // A single sum is checked against the largest sum of two digits; a list is taken as typed.
        if (leadingValue(field) > 18)
            return refused(QStringLiteral("数值输入有误，请重新输入"));
        // The enclosing spaces keep whole sums apart: " 1 " does not occur inside " 10 ".
        value = u' ' + field + u' ';
    }
    return rowOf({killOrKeep, pair, value, tailMode ? QStringLiteral("合值") : QStringLiteral("和值")});
}

AddOutcome pairDifferenceRow(const QString& killOrKeep, const QString& pair, const QString& field,
                             bool absolute)
{
    if (field.isEmpty())
        return {};
    // The mode changes the label alone; the typed differences are treated alike in both.
    return rowOf({killOrKeep, pair, withoutRepeatedCharacters(field),
                  absolute ? QStringLiteral("绝对差") : QStringLiteral("进位差")});
}

} // namespace MainAreaRules
