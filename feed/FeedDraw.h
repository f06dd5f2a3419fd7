#pragma once

#include <QString>

// One draw as it goes into info.ini: issue "yyyyMMdd-nnn", five digits, time text.
struct FeedDraw
{
    QString issue;
    QString number;
    QString time;

    friend bool operator==(const FeedDraw&, const FeedDraw&) = default;
};
