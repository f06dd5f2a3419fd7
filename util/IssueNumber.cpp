/*
 * Converts between issue text and a checked pair of date and sequence. parse settles only the
 * shape and the digits, then leaves the ranges to fromParts, so both ways of making an issue obey
 * the same limits.
 */
#include "util/IssueNumber.h"

namespace {

// Checked by hand because toInt would also accept a sign, letting "+12" pass as a sequence.
bool allDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

std::optional<IssueNumber> IssueNumber::parse(QStringView text)
{
    QStringView datePart;
    QStringView sequencePart;
    if (text.size() == 12 && text[8] == u'-') {
        datePart = text.first(8);
        sequencePart = text.sliced(9);
    } else if (text.size() == 11) {
        datePart = text.first(8);
        sequencePart = text.sliced(8);
    } else {
        return std::nullopt;
    }
    if (!allDigits(datePart) || !allDigits(sequencePart))
        return std::nullopt;
    const QDate date(datePart.first(4).toInt(), datePart.sliced(4, 2).toInt(), datePart.sliced(6).toInt());
    return fromParts(date, sequencePart.toInt());
}

std::optional<IssueNumber> IssueNumber::fromParts(const QDate& date, int sequence)
{
    // Eight digits hold years 1 to 9999 only; QDate alone would take years beyond.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999 || sequence < MinSequence ||
        sequence > MaxSequence)
        return std::nullopt;
    return IssueNumber(date.toJulianDay(), sequence);
}

QString IssueNumber::text() const
{
    // Padding to three digits keeps the text at the twelve characters parse expects: sequence 7 is
    // written as "007".
    return date().toString(QStringLiteral("yyyyMMdd")) + u'-' +
           QStringLiteral("%1").arg(m_sequence, 3, 10, QLatin1Char('0'));
}
