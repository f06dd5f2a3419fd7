#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

// An issue number of the followed lottery, "yyyyMMdd-nnn": a real calendar date and the draw's
// sequence within that day, from 001. Issues order by date, then by sequence. The one rule for
// what counts as an issue, shared by the feeds, the broadcaster and the draw store.
class IssueNumber
{
public:
    static constexpr int MinSequence = 1;
    static constexpr int MaxSequence = 999;

    // "20130823-001" or the eleven digits "20130823001"; empty unless the date is a real date
    // and the sequence lies from 001 to 999.
    static std::optional<IssueNumber> parse(QStringView text);
    static std::optional<IssueNumber> fromParts(const QDate& date, int sequence);

    QDate date() const { return QDate::fromJulianDay(m_day); }
    int sequence() const { return m_sequence; }
    QString text() const; // "yyyyMMdd-nnn"

    friend bool operator==(const IssueNumber&, const IssueNumber&) = default;
    friend std::strong_ordering operator<=>(const IssueNumber&, const IssueNumber&) = default;

private:
    IssueNumber(qint64 day, int sequence) : m_day(day), m_sequence(sequence) {}

    qint64 m_day;   // Julian day of the date: compares as the date does
    int m_sequence; // 1 to 999
};
