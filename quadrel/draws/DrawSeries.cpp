#include "draws/DrawSeries.h"

#include <algorithm>

void DrawSeries::sortByIssue(QList<DrawRecord>& draws)
{
    std::stable_sort(draws.begin(), draws.end(),
                     [](const DrawRecord& a, const DrawRecord& b) { return a.qh < b.qh; });
}

DrawHistory DrawSeries::historyBefore(const QList<DrawRecord>& draws, qsizetype index)
{
    DrawHistory history;
    if (index >= 1 && index - 1 < draws.size())
        history.setLatest(draws[index - 1]);
    for (int k = 0; k < DrawHistory::kPredecessors; ++k) {
        const qsizetype at = index - 2 - k;
        if (at >= 0 && at < draws.size())
            history.pre[std::size_t(k)] = draws[at];
    }
    return history;
}
