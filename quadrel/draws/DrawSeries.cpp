/*
 * Sorts past draws and rebuilds the history that stood before a given one. historyOf counts back
 * from index for both list types, so the list must already be in issue order.
 */
#include "draws/DrawSeries.h"

#include <algorithm>

void DrawSeries::sortByIssue(QList<DrawRecord>& draws)
{
    // The stored issue has a fixed width with leading zeros, so text order is also date and
    // sequence order.
    std::stable_sort(draws.begin(), draws.end(),
                     [](const DrawRecord& a, const DrawRecord& b) { return a.qh < b.qh; });
}

namespace {

template <typename Draw, typename ToRecord>
DrawHistory historyOf(const QList<Draw>& draws, qsizetype index, ToRecord toRecord)
{
    DrawHistory history;
    // An index equal to the size is valid and gives the history for the next draw.
    if (index >= 1 && index - 1 < draws.size())
        history.setLatest(toRecord(draws[index - 1]));
    for (int k = 0; k < DrawHistory::kPredecessors; ++k) {
        // For index 3, pre[0] takes draws[1], pre[1] takes draws[0], and the rest stay empty.
        const qsizetype at = index - 2 - k;
        if (at >= 0 && at < draws.size())
            history.pre[std::size_t(k)] = toRecord(draws[at]);
    }
    return history;
}

} // namespace

DrawHistory DrawSeries::historyBefore(const QList<DrawRecord>& draws, qsizetype index)
{
    return historyOf(draws, index, [](const DrawRecord& draw) { return draw; });
}

DrawHistory DrawSeries::historyBefore(const QList<PastDraw>& draws, qsizetype index)
{
    return historyOf(draws, index, [](const PastDraw& draw) { return draw.record(); });
}

QList<PastDraw> DrawSeries::compact(const QList<DrawRecord>& draws)
{
    QList<PastDraw> out;
    out.reserve(draws.size());
    for (const DrawRecord& draw : draws)
        out.append(PastDraw::of(draw));
    return out;
}
