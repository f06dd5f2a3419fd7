/*
 * Checks the raw text of draw fields before converting it, so toInt gets only short runs of ASCII
 * digits, and text that does not fit gives nullopt instead of a guessed value. The functions keep
 * no state between calls.
 */
#include "feed/DrawFields.h"

#include <QRegularExpression>

namespace {

bool isDigits(const QString& text)
{
    // Empty text must fail here, because issueFromParts tests only the upper length of the
    // sequence.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> DrawFields::issueFromCompact(const QString& compact)
{
    if (compact.size() != 11 || !isDigits(compact))
        return std::nullopt;
    return compact.left(8) + u'-' + compact.right(3);
}

std::optional<QString> DrawFields::issueFromParts(const QString& date, const QString& sequence)
{
    if (date.size() != 8 || !isDigits(date) || sequence.size() > 3 || !isDigits(sequence))
        return std::nullopt;
    // Padding makes "1" and "001" the same issue text.
    return date + u'-' + QStringLiteral("%1").arg(sequence.toInt(), 3, 10, QLatin1Char('0'));
}

std::optional<QString> DrawFields::numberFromList(const QString& list)
{
    QString digits = list;
    digits.remove(u',');
    // Only commas were removed, so a blank as in "3, 3,5,5,2" leaves six characters and is
    // refused.
    if (digits.size() != 5 || !isDigits(digits))
        return std::nullopt;
    return digits;
}

std::optional<DrawFields::HourMinute> DrawFields::timeOfDay(const QString& text)
{
    // The lookarounds keep a match from starting or ending inside a longer digit run: "110:00"
    // gives nothing rather than 10:00.
    static const QRegularExpression pattern(QStringLiteral("(?<!\\d)(\\d{1,2}):(\\d{2})(?!\\d)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const HourMinute time{match.captured(1).toInt(), match.captured(2).toInt()};
    // 24:00 passes, 24:01 does not.
    if (time.hour > 24 || time.minute > 59 || (time.hour == 24 && time.minute != 0))
        return std::nullopt;
    return time;
}

QString DrawFields::formatHourMinute(const HourMinute& time)
{
    return QStringLiteral("%1:%2")
        .arg(time.hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute, 2, 10, QLatin1Char('0'));
}

std::optional<int> DrawFields::storedMinute(const QString& storedTime)
{
    const QStringList parts = storedTime.split(u':');
    if (parts.size() < 2)
        return std::nullopt;
    const QString minute = parts.at(1).trimmed();
    if (minute.isEmpty() || minute.size() > 2 || !isDigits(minute))
        return std::nullopt;
    return minute.toInt();
}
