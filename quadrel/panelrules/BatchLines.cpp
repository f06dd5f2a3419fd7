/*
 * Turns pasted batch text into condition rows, one per line. Each parser cuts the text with
 * lines(), which also narrows full-width characters, then passes over blank lines, splits the
 * others at their separators and appends a row to its Outcome. A bad line goes through refused(),
 * which returns what was gathered so far with a message and a line number; bankers() alone never
 * refuses.
 */
#include "panelrules/BatchLines.h"

#include <QRegularExpression>

namespace BatchLines {

namespace {

// Full-width ASCII forms (U+FF01 … U+FF5E) as typed by Chinese input methods.
QString narrowed(const QString& text)
{
    // Each replacement is one character for one: the full-width colon U+FF1A becomes 0xFF1A -
    // 0xFF01 + 0x21 = 0x3A, the plain ':' that parsers split at.
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            c = QChar(char16_t(u - 0xFF01 + 0x21));
        else if (u == 0x3000) // ideographic space
            c = QChar(u' ');
    }
    return out;
}

// True for an empty text as well, so the caller drops empty lines first.
bool onlyDigits(const QString& text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The outcome comes in by value with the rows taken so far, and they go back together with the
// refusal.
Outcome refused(Outcome outcome, const QString& message, int line)
{
    outcome.refusal = message;
    outcome.refusedLine = line;
    return outcome;
}

// The digits of 0 … 9 that do not occur in `part`, ascending.
QString complementDigits(const QString& part)
{
    // 123 gives 0456789; an empty part gives all ten digits.
    QString out;
    for (char16_t d = u'0'; d <= u'9'; ++d)
        if (!part.contains(QChar(d)))
            out.append(QChar(d));
    return out;
}

QString positionNames(const QString& positions)
{
    static const QString names[] = {QStringLiteral("千"), QStringLiteral("百"), QStringLiteral("十"),
                                    QStringLiteral("个")};
    QString out;
    QString previous;
    for (QChar c : positions) {
        // The subtraction is done in int, so characters below '1' give a negative p and fail the
        // range test. 123 gives 千百十, 1x3 gives 千千十, and a leading character outside 1 … 4 adds
        // nothing.
        const int p = c.unicode() - u'1';
        if (p >= 0 && p < 4)
            previous = names[p];
        out += previous; // any other character repeats the name before it
    }
    return out;
}

} // namespace

QString formatMessage()
{
    return QStringLiteral("条件输入有误，请按照要求的格式书写");
}

QString fixedFormatMessage()
{
    return QStringLiteral("格式不正确，请重新检查");
}

QString illegalDigitsMessage()
{
    return QStringLiteral("胆码有内容不正确——有非法字符，请检查");
}

QStringList lines(const QString& text)
{
    // CR LF stands first in the pattern so that it counts as one break; taken as CR and then LF it
    // would add a blank line and shift the line numbers.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return narrowed(text).split(breaks);
}

bool isBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

Outcome positionTolerance(const QString& text)
{
    Outcome outcome;
    // Lowercased first, so that D and S are accepted too.
    const QStringList all = lines(text.toLower());
    for (int i = 0; i < all.size(); ++i) {
        const QString& line = all[i];
        if (isBlank(line))
            continue;
        const QStringList parts = line.split(u':');
        if (parts.size() != 3 || (!parts[0].contains(u'd') && !parts[0].contains(u's')))
            return refused(outcome, formatMessage(), i + 1);
        const QStringList positions = parts[1].split(u'/');
        if (positions.size() != 4 || !parts[2].contains(u'-'))
            return refused(outcome, formatMessage(), i + 1);
        if (parts[0].contains(u'd')) {
            // Keep mode names the allowed digits; the list stores the forbidden ones.
            QStringList forbidden;
            for (const QString& p : positions)
                forbidden << (p.contains(u'*') ? QStringLiteral("*") : complementDigits(p));
            outcome.rows.append({forbidden.join(u'/'), parts[2], QStringLiteral("删除")});
        } else {
            outcome.rows.append({parts[1], parts[2], QStringLiteral("删除")});
        }
    }
    return outcome;
}

Outcome splitGroups(const QString& text)
{
    Outcome outcome;
    const QStringList all = lines(text);
    for (int i = 0; i < all.size(); ++i) {
        const QString& line = all[i];
        if (isBlank(line))
            continue;
        const QStringList parts = line.split(u':');
        if (parts.size() != 2)
            return refused(outcome, formatMessage(), i + 1);
        // 123/456/789:01 gives the groups 123/456/789, the counts 01 and the number 3.
        outcome.rows.append({parts[0], parts[1], QString::number(parts[0].split(u'/').size())});
    }
    return outcome;
}

Outcome positionDigits(const QString& text)
{
    Outcome outcome;
    const QStringList all = lines(text.trimmed());
    for (int i = 0; i < all.size(); ++i) {
        const QString& line = all[i];
        if (isBlank(line))
            continue;
        const QStringList parts = line.split(u':');
        // A line without the colon names no positions: refused, naming the line.
        if (parts.size() < 2)
            return refused(outcome, QStringLiteral("第%1行格式不正确，请重新检查").arg(i + 1), i + 1);
        outcome.rows.append(
            {positionNames(parts[0]) + QStringLiteral("有码"), parts[1], QStringLiteral("保留")});
    }
    return outcome;
}

Outcome fixedPositionDigits(const QString& text, const QString& positionName)
{
    Outcome outcome;
    const QStringList all = lines(text);
    if (all.join(QString()).contains(u':'))
        return refused(outcome, fixedFormatMessage(), 0);
    for (int i = 0; i < all.size(); ++i) {
        const QString line = all[i].trimmed();
        if (line.isEmpty())
            continue;
        if (!onlyDigits(line))
            return refused(outcome, illegalDigitsMessage(), i + 1);
        outcome.rows.append({positionName, line, QStringLiteral("保留")});
    }
    return outcome;
}

Outcome bankers(const QString& text, bool repeats)
{
    // The pattern demands an '=', which guarantees that parts[1] exists below.
    static const QRegularExpression form(QStringLiteral("^[0-9].*=[0-9]"));
    Outcome outcome;
    for (const QString& line : lines(text)) {
        if (!form.match(line).hasMatch())
            continue; // not a banker line: skipped silently
        const QStringList parts = line.split(u'=');
        QStringList counts;
        for (QChar c : parts[1])
            counts << QString(c);
        outcome.rows.append(
            {parts[0], counts.join(u','), repeats ? QStringLiteral("1") : QStringLiteral("0")});
    }
    return outcome;
}

} // namespace BatchLines
