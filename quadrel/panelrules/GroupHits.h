#pragma once

#include "core/NumberSet.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules of the any-two and any-three code windows: each row keeps the numbers whose count
// of groups (pairs or triples of the number's sorted digits) found in the row's text is one of
// the row's allowed counts; the rows then combine under a miss tolerance.
class GroupHits
{
public:
    // `width` 2 (pairs) or 3 (triples).
    explicit GroupHits(int width);

    int width() const { return m_width; }
    // 6 pairs or 4 triples: the most hits a number can have.
    int maxHits() const { return m_width == 2 ? 6 : 4; }

    // The entry in its normal form: groups of `width` digits, sorted, one space after each.
    QString normalised(const QString& entry) const;
    // The number of groups of a normalised entry (0 when blank).
    static int groupCount(const QString& normalisedEntry);

    // The groups of a number, formed from its sorted digits in position order; without
    // `repeats` a group equal to an earlier one is dropped.
    QStringList groupsOf(int number, bool repeats) const;

    // The numbers of `from` whose hit count (groups found in `entry` by substring search) is
    // one of the digits in `counts` ("0,1,2,").
    NumberSet rowResult(const NumberSet& from, const QString& entry, const QString& counts,
                        bool repeats) const;

    // The numbers of `full` for which the count of row results lacking them lies in low … high.
    static NumberSet combine(const NumberSet& full, const QList<NumberSet>& rows, int low, int high);

private:
    int m_width;
};
