#pragma once

#include "draws/DrawRecord.h"

#include <QtGlobal>

// A draw of a long history kept as a few integers instead of three strings, so that years of
// draws take a few megabytes: what the backtest and the store's bookkeeping need (issue and
// number; not the time).
struct PastDraw
{
    quint32 day = 0;      // yyyyMMdd
    quint16 sequence = 0; // of the day, from 1
    quint32 digits = 0;   // the five drawn digits read as a number

    // Orders as the issue text does.
    quint64 issueKey() const { return quint64(day) * 1000 + sequence; }
    QString issue() const;  // "yyyyMMdd-nnn"
    QString number() const; // the five digits
    // Issue and number; no time.
    DrawRecord record() const { return {issue(), number(), QString()}; }

    // A draw whose issue is in the stored form and whose number is five digits (a checked draw).
    static PastDraw of(const DrawRecord& draw);

    friend bool operator==(const PastDraw&, const PastDraw&) = default;
};
