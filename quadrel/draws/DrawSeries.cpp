#include "draws/DrawSeries.h"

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
