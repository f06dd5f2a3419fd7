#pragma once

#include <QString>

struct DrawHistory;

// The digit sets that the shape conditions compare with, derived from the newest draws:
// 复/隔/中 (newest and previous draw), 热/温/冷 (the last five draws) and 邻/孤/传 (newest
// draw). All use the four-digit view of a draw chosen by P4L4 (true: first four).
struct DrawIndicators
{
    QString fu, ge, zhong;
    QString re, wen, leng;
    QString lin, gu, chuan;

    static DrawIndicators compute(const DrawHistory& draws, bool P4L4);

    // hot + "-" + warm + "-" + cold over the four-digit views of the newest draw and the four
    // before it: a digit seen three times or more is hot, twice warm, otherwise cold.
    static QString hotWarmCold(const DrawHistory& draws, bool P4L4);

    friend bool operator==(const DrawIndicators&, const DrawIndicators&) = default;
};
