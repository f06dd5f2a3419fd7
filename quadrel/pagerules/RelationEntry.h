#pragma once

#include "model/ConditionLists.h"
#include "pagerules/EntryOutcome.h"

#include <QString>
#include <QStringList>

// The rows of the 定位关系 list `lvdwgx`: 第一位, 关系, 第二位, the two items of one type.
namespace RelationEntry {

// "定位关系", "合跨关系", "定位合、差关系", "定位两码组合关系", "定位三码组合关系".
const QStringList& relationTypes();
// The items of type `typeIndex` (an index into relationTypes()), in list order; empty for
// an index out of range.
const QStringList& relationItems(int typeIndex);
// "大于", "小于", "大于等于", "小于等于", "等于", "不等于".
const QStringList& relations();

// The add button: the relation must be chosen, the items must differ, and the row must not be
// in the list yet.
EntryOutcome addRelation(const QString& first, const QString& relation, const QString& second,
                         const ConditionRows& existing);

} // namespace RelationEntry
