/*
 * Decides from the clock and the minute of the stored draw whether a poll may fetch now.
 */
#include "feed/FetchTimingRule.h"

#include "feed/DrawFields.h"

bool FetchTimingRule::checkTime(const QTime& now, const QString& storedTime, Window window)
{
    if (now.second() <= 10)
        return false;

    const int hour = now.hour();
    const int minute = now.minute();
    int slotMinutes = 0;
    if (hour <= 2)
        slotMinutes = 5;
    else if (hour < 10)
        return false;
    else if (now < QTime(22, 0, 35))
        slotMinutes = 10;
    else
        slotMinutes = 5;

    const int minuteInSlot = minute % slotMinutes;
    const bool inWindow = window == Window::DrawMinute ? minuteInSlot == 0 : minuteInSlot <= 2;
    if (!inWindow)
        return false;

    const std::optional<int> stored = DrawFields::storedMinute(storedTime);
    if (!stored)
        return true;
    // Minutes wrap at the hour: at 14:00 a stored 50 is not below 0 but reaches 0 + 10 - 1, so it
    // counts as older.
    return *stored < minute || *stored >= minute + slotMinutes - 1;
}
