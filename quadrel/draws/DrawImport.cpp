#include "draws/DrawImport.h"

#include "TextEncoding.h"

#include <QDate>
#include <QHash>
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
    return c >= u'0' && c <= u'9';
}

bool allDigits(QStringView text)
{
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
        if (i > start)
            fields.append({line.mid(start, i - start), start});
    }
    return fields;
}

bool isComment(QStringView trimmed)
{
    return trimmed.startsWith(u'#') || trimmed.startsWith(u"//");
}

// Reads one line into a draw; the reason when it is none.
std::optional<DrawRecord> readLine(QStringView line, QString* reason)
{
    const QList<Field> fields = fieldsOf(line);
    const QString issue = DrawImport::canonicalIssue(fields.value(0).text);
    if (issue.isEmpty()) {
        *reason = DrawImport::reasonBadIssue();
        return std::nullopt;
    }
    QString number;
    qsizetype next = 2;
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
    if (number.size() != 5) {
        *reason = DrawImport::reasonBadNumber();
        return std::nullopt;
    }
    QString time;
    if (next < fields.size())
        time = line.mid(fields[next].start).trimmed().toString();
    return DrawRecord{issue, number, time};
}

} // namespace

QString DrawImport::canonicalIssue(QStringView text)
{
    QString digits;
    if (text.size() == 12 && text[8] == u'-')
        digits = text.left(8).toString() + text.mid(9);
    else if (text.size() == 11)
        digits = text.toString();
    if (digits.size() != 11 || !allDigits(digits))
        return {};
    if (!QDate::fromString(digits.left(8), u"yyyyMMdd"_s).isValid())
        return {};
    return digits.left(8) + u'-' + digits.mid(8);
}

bool DrawImport::isDrawNumber(QStringView text)
{
    return text.size() == 5 && allDigits(text);
}

QString DrawImport::reasonBadIssue()
{
    return u"期号无法识别（应为8位日期加3位序号，如 20240101-001）"_s;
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
    QHash<QString, qsizetype> byIssue;
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QStringView line(lines[n]);
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || isComment(trimmed))
            continue;
        QString reason;
        const std::optional<DrawRecord> draw = readLine(line, &reason);
        if (draw) {
            const auto found = byIssue.constFind(draw->qh);
            if (found == byIssue.constEnd()) {
                byIssue.insert(draw->qh, result.draws.size());
                result.draws.append(*draw);
                continue;
            }
            const DrawRecord& kept = result.draws[*found];
            reason = kept.jh == draw->jh ? reasonDuplicate() : reasonConflict(kept);
        }
        result.skipped.append({int(n + 1), line.toString(), reason});
    }
    return result;
}

DrawImportResult DrawImport::parseBytes(const QByteArray& bytes)
{
    return parse(TextCodec::decode(bytes).text);
}
