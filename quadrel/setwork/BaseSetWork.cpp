/*
 * Computes the page's set operations by reading texts into NumberSets, combining them and writing
 * the result back as text. Intersection and union follow the chosen source: a group source ignores
 * both texts and works on stored sets, while the temporary source reads them. Formatting works on
 * a list of values instead, since a set would drop repeats.
 */
#include "setwork/BaseSetWork.h"

#include "setwork/SetText.h"

#include <algorithm>
#include <vector>

namespace {
BaseSetWork::Output written(const NumberSet& set, int skipped)
{
    return {SetText::write(set), set.count(), skipped};
}
} // namespace

std::optional<BaseSetWork::Output> BaseSetWork::fromGroup(int g, bool intersection) const
{
    const BaseSetGroup& from = group(g);
    // The group's range matters only for the intersection, where it limits how many sets may miss
    // a number.
    const std::optional<NumberSet> set =
        intersection ? from.intersection(range(g).minimum, range(g).maximum) : from.unite();
    if (!set)
        return std::nullopt;
    // Stored sets were parsed when added, so nothing is skipped now.
    return written(*set, 0);
}

std::optional<BaseSetWork::Output> BaseSetWork::intersect(const QString& a, const QString& b) const
{
    if (m_source != Source::Temporary)
        return fromGroup(m_source == Source::GroupA ? 0 : 1, true);
    const SetText::Read ra = SetText::read(a);
    const SetText::Read rb = SetText::read(b);
    return written(ra.set & rb.set, ra.skipped + rb.skipped);
}

std::optional<BaseSetWork::Output> BaseSetWork::unite(const QString& a, const QString& b) const
{
    if (m_source != Source::Temporary)
        return fromGroup(m_source == Source::GroupA ? 0 : 1, false);
    const SetText::Read ra = SetText::read(a);
    const SetText::Read rb = SetText::read(b);
    return written(ra.set | rb.set, ra.skipped + rb.skipped);
}

// Being static, this cannot see the source; callers ask differenceAllowed() first.
BaseSetWork::Output BaseSetWork::difference(const QString& a, const QString& b, bool aMinusB)
{
    const SetText::Read ra = SetText::read(a);
    const SetText::Read rb = SetText::read(b);
    NumberSet out = aMinusB ? ra.set : rb.set;
    out.subtract(aMinusB ? rb.set : ra.set);
    return written(out, ra.skipped + rb.skipped);
}

BaseSetWork::Output BaseSetWork::complement(const QString& text)
{
    const SetText::Read read = SetText::read(text);
    return written(~read.set, read.skipped);
}

BaseSetWork::Output BaseSetWork::format(const QString& text)
{
    // The same pieces the set reader takes, but every occurrence kept.
    std::vector<int> values;
    values.reserve(std::size_t(text.size() / 4 + 1));
    Output out;
    SetText::forEachPiece(text, [&](int value, bool number) {
        if (number)
            values.push_back(value);
        else
            ++out.skipped;
    });
    std::sort(values.begin(), values.end());
    out.text.reserve(qsizetype(values.size()) * 5);
    // Zero padding to four digits plus a space makes five characters, as reserved: 7 becomes "0007
    // ".
    for (const int v : values)
        out.text += QStringLiteral("%1 ").arg(v, 4, 10, QLatin1Char('0'));
    out.count = int(values.size());
    return out;
}

BaseSetGroup::AddResult BaseSetWork::store(int g, const QString& text, int count)
{
    // The count is stored as given, not compared with the parsed set, and the number of skipped
    // items is dropped.
    return group(g).add(text, count, SetText::read(text).set);
}

void BaseSetWork::clear()
{
    m_groups[0].clear();
    m_groups[1].clear();
    m_ranges = {};
    m_source = Source::Temporary;
}
