/*
 * Edits a working text in place, either by replacing one string throughout or by inserting or
 * deleting at a column of every line. The column edits split the text with linesOf, change each
 * line and rebuild it with joined. Each edit checks its input before it touches the text, so a
 * refused call leaves the text as it was, and the outcome tells the caller why.
 */
#include "toolrules/CharacterWorkbench.h"

#include <utility>

namespace CharacterWorkbench {

namespace {
const std::pair<const char16_t*, const char16_t*> kEntries[] = {
    {u"回车", u"\r\n"}, {u"空格", u" "}, {u"TAB", u"\t"}, {u"逗号", u","}, {u"点号", u"."},
    {u"句号", u"。"},   {u"分号", u";"}, {u"冒号", u":"}, {u"井号", u"#"}, {u"@", u"@"},
    {u"-", u"-"},       {u"/", u"/"},    {u"*", u"*"},    {u"%", u"%"},
};

// Only CR LF parts lines; a lone LF stays inside its line and counts as a column. Empty lines are
// dropped, so a column edit also removes them from the text.
QStringList linesOf(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeAll(QString());
    return lines;
}

// The last line gets its CR LF too, so a text that had none at its end gains one after a column
// edit.
QString joined(const QStringList& lines)
{
    QString out;
    for (const QString& line : lines)
        out += line + QStringLiteral("\r\n");
    return out;
}

// Columns count from 1. A text that is no whole number, or one too large for an int, fails through
// ok.
bool column(const QString& field, int& value)
{
    bool ok = false;
    value = field.trimmed().toInt(&ok);
    return ok && value >= 1;
}
} // namespace

QStringList entries()
{
    QStringList out;
    for (const auto& e : kEntries)
        out.append(QString::fromUtf16(e.first));
    out.append(QStringLiteral("无"));
    return out;
}

QString entryText(const QString& entry, const QString& freeField)
{
    // A list left blank beside a filled free field means that field, as "无" does.
    if (entry == QStringLiteral("无") || entry.isEmpty())
        return freeField;
    for (const auto& e : kEntries)
        if (entry == QString::fromUtf16(e.first))
            return QString::fromUtf16(e.second);
    return QString();
}

ReplaceOutcome replace(QString& text, const QString& find, const QString& replacement)
{
    // Tested before the working text, so a missing find or replacement text gives Nothing even
    // when the working text is empty as well.
    if (find.isEmpty() || replacement.isEmpty())
        return ReplaceOutcome::Nothing;
    if (text.isEmpty())
        return ReplaceOutcome::EmptyText;
    text.replace(find, replacement, Qt::CaseSensitive);
    return ReplaceOutcome::Replaced;
}

ColumnOutcome insert(QString& text, const QString& columnN, bool after, const QString& content)
{
    if (text.isEmpty())
        return ColumnOutcome::Nothing;
    if (content.isEmpty())
        return ColumnOutcome::MissingContent;
    int n = 0;
    if (!column(columnN, n))
        return ColumnOutcome::BadColumn;
    QStringList lines = linesOf(text);
    for (QString& line : lines) {
        // With "1234", column 2 and content ",", before gives "1,234" and after gives "12,34". A
        // line shorter than the column gets the content at its end, where remove would refuse.
        const qsizetype at = after ? n : n - 1;
        line.insert(std::min<qsizetype>(at, line.size()), content);
    }
    text = joined(lines);
    return ColumnOutcome::Done;
}

ColumnOutcome remove(QString& text, const QString& columnN, const QString& columnM)
{
    if (text.isEmpty())
        return ColumnOutcome::Nothing;
    int n = 0;
    int m = 0;
    if (!column(columnN, n) || !column(columnM, m) || n > m)
        return ColumnOutcome::BadColumn;
    QStringList lines = linesOf(text);
    // Every line is measured before the first is cut, so one short line refuses the whole
    // deletion.
    for (const QString& line : lines)
        if (line.size() < m)
            return ColumnOutcome::PastBoundary;
    // Both ends are included: columns 2 to 3 of "12345" remove two characters from index 1 and
    // leave "145".
    for (QString& line : lines)
        line.remove(n - 1, m - n + 1);
    text = joined(lines);
    return ColumnOutcome::Done;
}

QString emptyTextMessage()
{
    return QStringLiteral("操作区字符串为空！");
}
QString missingContentMessage()
{
    return QStringLiteral("内容不完整，请重新设置");
}
QString badColumnMessage()
{
    return QStringLiteral("列号须为从 1 起的整数（删除时起始列不大于结束列），请重新设置");
}
QString boundaryMessage()
{
    return QStringLiteral("删除操作超过现有列边界");
}

} // namespace CharacterWorkbench
