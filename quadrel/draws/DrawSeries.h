#pragma once

#include "draws/DrawRecord.h"
#include "draws/PastDraw.h"

#include <QList>

// A run of past draws ordered by issue, as the draw store holds them.
namespace DrawSeries {
// Draws that only serve as the context of the first tested draw.
constexpr int kContextDraws = DrawHistory::kPredecessors + 1;

// Orders draws by issue; draws of one issue keep their order.
void sortByIssue(QList<DrawRecord>& draws);

// The draw cache as it stood just before draws[index] was drawn: draws[index - 1] the newest,
// the nine before it the predecessors (empty where the series begins).
DrawHistory historyBefore(const QList<DrawRecord>& draws, qsizetype index);
// The same of compact draws (the times stay empty).
DrawHistory historyBefore(const QList<PastDraw>& draws, qsizetype index);

// Checked draws (issue in the stored form, five digits) made compact.
QList<PastDraw> compact(const QList<DrawRecord>& draws);
} // namespace DrawSeries
