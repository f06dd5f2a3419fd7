#pragma once

#include <QString>
#include <QTime>

// When a poll may fetch: only in the minutes around the lottery's draw times, and only while
// the stored newest draw is older than the current slot of 5 or 10 minutes.
class FetchTimingRule
{
public:
    enum class Window
    {
        OpeningMinutes, // the first three minutes of a slot (feed service)
        DrawMinute      // the draw minute itself (broadcaster)
    };

    // storedTime is latesttm of info.ini; without a minute part it does not hold a fetch back.
    static bool checkTime(const QTime& now, const QString& storedTime, Window window);
};
