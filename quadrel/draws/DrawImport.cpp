/*
 * Turns draw text into checked draw records and reports each refused line with its number and a
 * reason. parse cuts the text into lines, readLine passes over blank and comment lines, splitLine
 * sorts the fields into issue, number and time, and checked applies the rules for date, number and
 * time. Draws that pass go through one RepeatCheck per parse, so repeats are judged within a
 * single text. An empty reason without a draw means a line to pass over silently, so a refusal has
 * to set one.
 */
#include "draws/DrawImport.h"

#include "util/IssueNumber.h"
#include "util/TextEncoding.h"

#include <QDate>
#include <QStringList>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

bool isSeparator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u',' || c == u'\u3000' /* ideographic space */ ||
           c == u'\uFF0C' /* full-width comma */ || c == u'\u00A0';
}

bool isAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept digits of other scripts, such as full-width ones; the range
    // keeps to ASCII.
    return c >= u'0' && c <= u'9';
}

bool allDigits(QStringView text)
{
    // An empty text passes, so callers check the length or the colon position first.
    for (const QChar c : text) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

// A field of a line and where it starts.
struct Field
{
    QStringView text;
    // Offset in the line, from which splitLine takes the time as the whole rest.
    qsizetype start = 0;
};

QList<Field> fieldsOf(QStringView line)
{
    QList<Field> fields;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSeparator(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !isSeparator(line[i]))
            ++i;
        // Fails only after separators at the end of the line; "a,,b" gives two fields, not three.
        if (i > start)
            fields.append({line.mid(start, i - start), start});
    }
    return fields;
}

bool isComment(QStringView trimmed)
{
    return trimmed.startsWith(u'#') || trimmed.startsWith(u"//");
}

// Two digits forming a number below `limit`.
bool isTwoDigits(QStringView text, int limit)
{
    return text.size() == 2 && allDigits(text) && text.toInt() < limit;
}

// "H:MM", "HH:MM" or either with ":SS".
bool isClock(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 1 || colon > 2 || !allDigits(text.left(colon)) || text.left(colon).toInt() > 23)
        return false;
    const QStringView rest = text.mid(colon + 1);
    if (rest.size() == 2)
        return isTwoDigits(rest, 60);
    return rest.size() == 5 && rest[2] == u':' && isTwoDigits(rest.left(2), 60) &&
           isTwoDigits(rest.mid(3), 60);
}

// "yyyy-MM-dd" or "yyyy/MM/dd" naming a real day.
bool isCalendarDate(QStringView text)
{
    if (text.size() != 10 || (text[4] != u'-' && text[4] != u'/') || text[7] != text[4])
        return false;
    const QStringView year = text.left(4), month = text.mid(5, 2), day = text.mid(8, 2);
    // The digit tests are needed because toInt would also read a signed text such as "+5".
    return allDigits(year) && allDigits(month) && allDigits(day) &&
           QDate(year.toInt(), month.toInt(), day.toInt()).isValid();
}

// The fields of a line as a draw, before the draw rules are applied.
std::optional<DrawRecord> splitLine(QStringView line, QString* reason)
{
    const QList<Field> fields = fieldsOf(line);
    // value(0) gives an empty field for a line of nothing but commas, where fields[0] would be out
    // of range.
    const QStringView issue = fields.value(0).text;
    QString number;
    qsizetype next = 2;
    // Two layouts: "20240101-001 12345 10:05" has the number in field 1 and the time from field 2;
    // "20240101-001 1 2 3 4 5 10:05" has one digit in each of fields 1 to 5 and the time from
    // field 6.
    if (fields.size() >= 2 && DrawImport::isDrawNumber(fields[1].text)) {
        number = fields[1].text.toString();
    } else if (fields.size() >= 6) {
        for (qsizetype k = 1; k <= 5; ++k) {
            if (fields[k].text.size() != 1 || !isAsciiDigit(fields[k].text[0])) {
                number.clear();
                break;
            }
            number += fields[k].text[0];
        }
        next = 6;
    }
    if (DrawImport::canonicalIssue(issue).isEmpty()) {
        *reason = DrawImport::reasonBadIssue();
        return std::nullopt;
    }
    if (number.size() != 5) {
        *reason = DrawImport::reasonBadNumber();
        return std::nullopt;
    }
    QString time;
    // Taken from the line, not the field, so "2024-01-01 10:05" keeps its blank although fieldsOf
    // cut it in two.
    if (next < fields.size())
        time = line.mid(fields[next].start).trimmed().toString();
    return DrawRecord{issue.toString(), number, time};
}

} // namespace

QList<QStringView> DrawImport::splitLines(QStringView text)
{
    // The views point into text, which must outlive them.
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' && text[i] != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF is one line end; without the skip an extra empty line would follow and shift the
        // reported line numbers.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Runs even when nothing is left: an empty text gives one empty line, so the list is never
    // empty.
    lines.append(text.mid(start));
    return lines;
}

std::optional<DrawRecord> DrawImport::readLine(QStringView line, QString* reason)
{
    reason->clear();
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || isComment(trimmed))
        return std::nullopt;
    const std::optional<DrawRecord> fields = splitLine(line, reason);
    return fields ? checked(*fields, reason) : std::nullopt;
}

std::optional<DrawRecord> DrawImport::checked(const DrawRecord& draw, QString* reason)
{
    // The stored form comes first because the date test below reads its first eight characters as
    // yyyyMMdd.
    const QString issue = canonicalIssue(draw.qh.trimmed());
    if (issue.isEmpty()) {
        *reason = reasonBadIssue();
        return std::nullopt;
    }
    // Tomorrow: a draw of the coming night may carry the next day's date on a slow clock.
    if (QDate::fromString(issue.left(8), u"yyyyMMdd"_s) > QDate::currentDate().addDays(1)) {
        *reason = reasonFutureIssue();
        return std::nullopt;
    }
    const QString number = draw.jh.trimmed();
    if (!isDrawNumber(number)) {
        *reason = reasonBadNumber();
        return std::nullopt;
    }
    const QString time = draw.tm.trimmed();
    if (!isDrawTime(time)) {
        *reason = reasonBadTime();
        return std::nullopt;
    }
    return DrawRecord{issue, number, time};
}

QString DrawImport::canonicalIssue(QStringView text)
{
    const std::optional<IssueNumber> issue = IssueNumber::parse(text);
    return issue ? issue->text() : QString();
}

bool DrawImport::isValidIssue(QStringView issue)
{
    // parse also takes an issue without the dash; the length of 12 (8 + 1 + 3) admits only the
    // stored form.
    return issue.size() == 12 && IssueNumber::parse(issue).has_value();
}

bool DrawImport::isDrawNumber(QStringView text)
{
    return text.size() == 5 && allDigits(text);
}

bool DrawImport::isDrawTime(QStringView text)
{
    if (text.isEmpty() || isClock(text))
        return true;
    // The minimum of 12 keeps text[10] in range and leaves at least one character for the clock.
    if (text.size() < 12 || !isCalendarDate(text.left(10)) || (text[10] != u' ' && text[10] != u'T'))
        return false;
    return isClock(text.mid(11).trimmed());
}

std::optional<DrawRecord> DrawImport::typedDraw(QStringView day, QStringView sequence, QStringView number)
{
    // toInt gives 0 for text that is no number, which the lower bound then refuses.
    const int typed = sequence.toInt();
    if (typed < 1 || typed > kMaxTypedSequence || !isDrawNumber(number))
        return std::nullopt;
    const std::optional<IssueNumber> issue =
        IssueNumber::fromParts(QDate::fromString(day.toString(), u"yyyyMMdd"_s), typed);
    if (!issue)
        return std::nullopt;
    return DrawRecord{issue->text(), number.toString(), QString()};
}

QString DrawImport::RepeatCheck::reasonFor(const PastDraw& draw)
{
    const auto found = m_numbers.constFind(draw.issueKey());
    if (found == m_numbers.constEnd()) {
        // Only the first draw is remembered: for one issue, 12345, 54321, 12345 come out as kept,
        // conflict, duplicate.
        m_numbers.insert(draw.issueKey(), draw.digits);
        return {};
    }
    if (*found == draw.digits)
        return reasonDuplicate();
    // The map holds digits only, so the kept number is rebuilt through a PastDraw with this draw's
    // day and sequence.
    return reasonConflict({draw.issue(), PastDraw{draw.day, draw.sequence, *found}.number(), QString()});
}

QString DrawImport::reasonBadIssue()
{
    return u"期号无法识别（应为8位日期加3位序号，如 20240101-001）"_s;
}

QString DrawImport::reasonFutureIssue()
{
    return u"期号的日期晚于明天"_s;
}

QString DrawImport::reasonBadTime()
{
    return u"开奖时间无法识别（应为 时:分、时:分:秒 或日期加时间）"_s;
}

QString DrawImport::reasonBadNumber()
{
    return u"开奖号码不是5位数字"_s;
}

QString DrawImport::reasonDuplicate()
{
    return u"重复的开奖记录"_s;
}

QString DrawImport::reasonConflict(const DrawRecord& kept)
{
    return u"期号 "_s + kept.qh + u" 重复但开奖号码不同，保留先出现的 "_s + kept.jh;
}

DrawImportResult DrawImport::parse(const QString& text)
{
    DrawImportResult result;
    RepeatCheck repeats;
    int lineNumber = 0;
    for (const QStringView line : splitLines(text)) {
        // Counts blank and comment lines too, so the number matches the line's place in the text.
        ++lineNumber;
        QString reason;
        const std::optional<DrawRecord> draw = readLine(line, &reason);
        // readLine leaves the reason empty when it returns a draw, so this overwrites nothing.
        if (draw)
            reason = repeats.reasonFor(PastDraw::of(*draw));
        if (reason.isEmpty()) {
            if (draw)
                result.draws.append(*draw);
            continue;
        }
        // Copies the line, since the view would dangle once the text is gone.
        result.skipped.append({lineNumber, line.toString(), reason});
    }
    return result;
}

DrawImportResult DrawImport::parseBytes(const QByteArray& bytes)
{
    // The decoded text is a temporary that lives until parse returns; the result holds its own
    // strings.
    return parse(TextCodec::decode(bytes).text);
}
