/*
 * Forms the rows for codes tied to two or three of the four positions. Both add functions ignore
 * an empty field, bring the codes into spaced form and refuse a field that leaves no code. Pairs
 * get extra checks on their positions beforehand.
 */
#include "pagerules/PositionalEntry.h"

#include "core/NumberText.h"

namespace PositionalEntry {

namespace {
// A field of nothing but separators would give a row without a single code; in the keep lists
// such a row removes every number, so it is refused like a triple of separators.
const QString kNoCodes = QStringLiteral("内容输入格式不正确，请检查！");
} // namespace

const QStringList& positionNames()
{
    // The list order gives the indices addPositionPair takes: 0 is 千 and 3 is 个.
    static const QStringList names{QStringLiteral("千"), QStringLiteral("百"), QStringLiteral("十"),
                                   QStringLiteral("个")};
    return names;
}

const QStringList& triplePositions()
{
    static const QStringList choices{QStringLiteral("1,2,3"), QStringLiteral("1,2,4"),
                                     QStringLiteral("1,3,4"), QStringLiteral("2,3,4")};
    return choices;
}

QString spacedPairs(const QString& text)
{
    return NumberText::spacedForm(text, 2);
}

QString spacedTriples(const QString& text)
{
    return NumberText::spacedForm(text, 3);
}

EntryOutcome addPositionPair(PairList list, int first, int second, const QString& field)
{
    if (field.isEmpty())
        return EntryOutcome::nothing();
    const QStringList& names = positionNames();
    // An index outside 0-3 ends silently, and the lookups in names below rely on this test.
    if (first < 0 || first >= names.size() || second < 0 || second >= names.size())
        return EntryOutcome::nothing();
    if (first == second)
        return EntryOutcome::refused(QStringLiteral("两个位置不能指向同一位置，请重新输入！"),
                                     EntryOutcome::Tone::Information);
    // The keep list takes positions in ascending order only: first 2 with second 0 is refused
    // there, while another list accepts it as "十-千".
    if (list == PairList::Keep && second < first)
        return EntryOutcome::refused(QStringLiteral("位序颠倒，请重新输入！"),
                                     EntryOutcome::Tone::Information);
    const QString pairs = spacedPairs(field);
    if (pairs.trimmed().isEmpty())
        return EntryOutcome::refused(kNoCodes, EntryOutcome::Tone::Information);
    return EntryOutcome::append({names[first] + QLatin1Char('-') + names[second], pairs});
}

EntryOutcome addPositionTriple(const QString& positions, const QString& field)
{
    if (field.isEmpty())
        return EntryOutcome::nothing();
    const QString triples = spacedTriples(field);
    if (triples.trimmed().isEmpty())
        return EntryOutcome::refused(kNoCodes, EntryOutcome::Tone::Information);
    // The positions text goes into the row as passed, without a comparison against
    // triplePositions.
    return EntryOutcome::append({positions, triples});
}

} // namespace PositionalEntry
