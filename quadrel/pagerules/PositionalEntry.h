#pragma once

#include "pagerules/EntryOutcome.h"

#include <QString>
#include <QStringList>

// The rows of the position-pair lists (定位两码: 定位 "千-个", 定位内容 "12 34 ") and the
// position-triple lists (定位三码: 定位 "1,2,4", 定位内容 "123 456 ").
namespace PositionalEntry {

// "千", "百", "十", "个": the choices of a position-pair editor, in number order.
const QStringList& positionNames();
// "1,2,3", "1,2,4", "1,3,4", "2,3,4": the choices of a position-triple editor.
const QStringList& triplePositions();

// The pairs or triples of a typed text in spaced form: separators (TAB, line breaks, spaces,
// ",", "." and ";") dropped, the rest cut into pairs (triples), each followed by a space.
QString spacedPairs(const QString& text);
QString spacedTriples(const QString& text);

enum class PairList
{
    Kill, // 杀-定位两码: the two positions in either order
    Keep, // 定-定位两码: the first position must come first in the number
};

// The add button of a position-pair editor; positions are indices into positionNames().
EntryOutcome addPositionPair(PairList list, int first, int second, const QString& field);
// The add button of a position-triple editor; `positions` is the chosen text.
EntryOutcome addPositionTriple(const QString& positions, const QString& field);

} // namespace PositionalEntry
