/*
 * Keeps a table with one hit count per number, turns the counts into a list of the numbers within
 * a tolerance, and lists the distinct orderings of a text. The table belongs to the caller and is
 * cleared as it is read.
 */
#include "core/CandidateTable.h"
#include "core/NumClass_4.h"
#include "core/plzh.h"

#include <QSet>

NumClass_4::MembershipTable NumClass_4::makeMembershipTable()
{
    MembershipTable table(static_cast<std::size_t>(NumberSet::kSize));
    for (int r = 0; r < NumberSet::kSize; ++r)
        table[std::size_t(r)] = {r, 0};
    return table;
}

QString NumClass_4::Dadi_RongCuoA(int n1_, int n2_, int ap, MembershipTable& str) const
{
    // Tolerated misses become a range of hits: with ap 10 and 0 to 2 misses, counts 8 to 10 pass.
    const int least = ap - n2_;
    const int most = ap - n1_;
    QString out;
    out.reserve(qsizetype(str.size()) * 5);
    for (auto& row : str) {
        const int count = row[1];
        if (count >= least && count <= most) {
            const int value = row[0];
            if (value >= 0 && value < NumberSet::kSize)
                out.append(numberText(value));
            else
                out.append(QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0')));
            out.append(u' ');
        }
        row[1] = 0; // ready for the next calculation
    }
    return out;
}

QStringList NumClass_4::Convert_to_xtZuXuan(const QString& x) const
{
    if (x.isEmpty())
        return QStringList();
    QStringList characters;
    for (QChar c : x)
        characters.append(QString(c));
    QList<QStringList> arrangements;
    plzh::Permute(characters, int(characters.size()), arrangements);

    QStringList orderings;
    // The set only detects repeats; the list keeps first-seen order. "1123" has 24 arrangements
    // but 12 orderings.
    QSet<QString> seen;
    for (const QStringList& arrangement : arrangements) {
        QString text = arrangement.join(QString());
        if (seen.contains(text))
            continue;
        // Must come before the move below, which gives up the text.
        seen.insert(text);
        orderings.append(std::move(text));
    }
    return orderings;
}
