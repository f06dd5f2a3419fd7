/*
 * Handles conditions that compare the digits of a four-digit number pairwise, as six relations in
 * the fixed order of kPositions. That order ties together the array, the text written by rowText()
 * and read back by fromRowText(), and the test in holds(), on which matches() and sample() rest.
 * complementText() stands apart: it lists the numbers absent from a text.
 */
#include "panelrules/RelationRows.h"

#include "core/Comparison.h"
#include "core/NumClass_4.h"
#include "toolrules/NumberScan.h"

namespace RelationRows {

namespace {

constexpr std::array<std::array<int, 2>, 6> kPositions{{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};

int digitAt(int number, int position)
{
    // Position 1 is the thousands digit: for 1234 and position 2, 1234 / 100 = 12 and 12 % 10 = 2.
    // Smaller numbers read as if padded with leading zeros.
    static constexpr int divisors[] = {1000, 100, 10, 1};
    return number / divisors[position - 1] % 10;
}

// The relation of each choice after 无限制, in choice order.
constexpr std::array<Comparison, 6> kChoices{Comparison::Greater,     Comparison::Equal,
                                             Comparison::Less,        Comparison::GreaterOrEqual,
                                             Comparison::LessOrEqual, Comparison::NotEqual};

bool relationHolds(Relation r, int left, int right)
{
    // The Any test must come first: for it the index r - 1 would lie outside kChoices.
    return r == Relation::Any || Comparisons::holds(kChoices[std::size_t(r) - 1], left, right);
}

} // namespace

QStringList relationTexts()
{
    // A text's place in this list is its Relation value, which rowText() and fromRowText() convert
    // by, so both must keep one order.
    QStringList texts{QStringLiteral("无限制")};
    for (const Comparison comparison : kChoices)
        texts << Comparisons::word(comparison);
    return texts;
}

QString rowText(const Relations& relations)
{
    const QStringList texts = relationTexts();
    QStringList items;
    for (std::size_t i = 0; i < relations.size(); ++i)
        items << QStringLiteral("%1-%2-%3")
                     .arg(kPositions[i][0])
                     .arg(texts[int(relations[i])])
                     .arg(kPositions[i][1]);
    return items.join(u';');
}

Relations fromRowText(const QString& text)
{
    const QStringList texts = relationTexts();
    Relations relations{};
    const QStringList items = text.split(u';');
    for (std::size_t i = 0; i < relations.size() && i < std::size_t(items.size()); ++i) {
        // Only the word between the dashes is read; which digits it concerns follows from the
        // item's place, not from the numbers beside it. Missing items and unknown words end as
        // Any.
        const QString name = items[qsizetype(i)].section(u'-', 1, 1);
        const int index = int(texts.indexOf(name));
        relations[i] = index < 0 ? Relation::Any : Relation(index);
    }
    return relations;
}

bool holds(const Relations& relations, int number)
{
    for (std::size_t i = 0; i < relations.size(); ++i)
        if (!relationHolds(relations[i], digitAt(number, kPositions[i][0]),
                           digitAt(number, kPositions[i][1])))
            return false;
    return true;
}

NumberSet matches(const Relations& relations)
{
    bool anySet = false;
    for (Relation r : relations)
        anySet = anySet || r != Relation::Any;
    // holds() would accept every number here, but a condition without any relation yields the
    // empty set.
    if (!anySet)
        return NumberSet();
    return NumberSet::fromPredicate([&](int number) { return holds(relations, number); });
}

int sample(const Relations& relations, const NumberSet& working)
{
    // Unlike matches(), this has no special case for relations that are all Any: they give the
    // lowest number of the working set.
    for (int number = 0; number < NumberSet::kSize; ++number)
        if (working.test(number) && holds(relations, number))
            return number;
    return -1;
}

QString complementText(const QString& text, int* count)
{
    NumClass_4 lib;
    NumberSet marked;
    const QStringList pieces = QString(lib.Format_Enter(text) + u' ').split(u' ');
    for (const QString& piece : pieces) {
        bool ok = false;
        const int value = piece.toInt(&ok);
        // toInt() also reads signs, so -0 and +5 would pass the range test alone; empty pieces
        // already fail in toInt(). 12 and 0012 mark the same number.
        if (ok && value >= 0 && value <= 9999 && !piece.startsWith(u'-') && !piece.startsWith(u'+'))
            marked.set(value);
    }
    const NumberSet rest = ~marked;
    if (count)
        *count = rest.count();
    return NumberScan::setText(rest, true);
}

} // namespace RelationRows
