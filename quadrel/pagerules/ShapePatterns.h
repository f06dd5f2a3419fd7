#pragma once

#include "model/ConditionLists.h"

#include <QList>
#include <QString>
#include <QStringList>

// The shape patterns of the "形  态" tab: the ten attribute families behind the pattern lists
// `lb(k)` and the group-shape combos `cbx(k)`, and the rows an entry of either adds to the
// shape list `lv`. Widget-free.
namespace ShapePatterns {

inline constexpr int kFamilyCount = 10;
// The 大/中/小 family, whose patterns the run reads with the letters D, Z, X.
inline constexpr int kBigMiddleSmall = 4;

// The family's letters in loop order ("大小", "012", "邻孤传", ...).
QString letters(int family);
// The combo's name ("大小", "奇偶", ...).
QString comboName(int family);
// The first five families describe the number alone; the others need the latest draws.
bool needsDraws(int family);

// Every pattern of the family: four nested loops over its letters, first position outermost.
QStringList patterns(int family);

struct GroupEntry
{
    QString text;           // what the combo shows ("3大1小", "0012")
    QString representative; // one ordering of the group shape ("大大大小")
};
QList<GroupEntry> groupEntries(int family);

// The hidden column's form of a pattern: 大, 中, 小 become D, Z, X in the 大/中/小 family.
QString realForm(int family, const QString& pattern);

// Rows of `lv` (columns 直、组选, 形态内容, 形态真实内容).
QStringList straightRow(int family, const QString& pattern);
QStringList groupRow(int family, const GroupEntry& entry);

// Whether a straight row's real pattern is already somewhere in the list's hidden column.
bool isDuplicate(const ConditionRows& rows, const QString& real);
QString duplicateMessage();

} // namespace ShapePatterns
