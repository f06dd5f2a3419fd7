#pragma once

#include <QString>
#include <optional>

// Checks and conversions of the fields of a draw as feeds give them and info.ini keeps them.
class DrawFields
{
public:
    struct HourMinute
    {
        int hour = 0; // 0 to 24: feeds may write midnight as 24:00
        int minute = 0;
    };

    // "20130823001" -> "20130823-001"; empty unless exactly eleven digits.
    static std::optional<QString> issueFromCompact(const QString& compact);

    // Date "20130823" and sequence "1" -> "20130823-001"; empty unless an eight-digit date and a
    // sequence of one to three digits.
    static std::optional<QString> issueFromParts(const QString& date, const QString& sequence);

    // "3,3,5,5,2" -> "33552"; empty unless five digits remain once the commas are gone.
    static std::optional<QString> numberFromList(const QString& list);

    // The first "h:mm" of a time text ("2013-08-23 10:00:40" -> 10:00).
    static std::optional<HourMinute> timeOfDay(const QString& text);
    static QString formatHourMinute(const HourMinute& time); // "hh:mm"

    // The minute of a stored draw time: the whole number between its first and second ":".
    // Empty when the text has no minute part.
    static std::optional<int> storedMinute(const QString& storedTime);
};
