#pragma once

#include "setwork/BaseSetGroup.h"

#include <QString>
#include <array>
#include <optional>

// The base-set page ("大底操作") without its widgets: the two groups, their tolerance ranges and
// the source choice. The texts of the two temporary bases and of the page result stay in the
// page's boxes and are handed in; every operation returns the page result's new text.
class BaseSetWork
{
public:
    enum class Source
    {
        GroupA,
        Temporary,
        GroupB,
    };

    struct Output
    {
        QString text;
        int count = 0;
        int skipped = 0; // items of the inputs that were no number 0000-9999
    };

    struct Range
    {
        int minimum = 0;
        int maximum = 0;
    };

    Source source() const { return m_source; }
    void setSource(Source source) { m_source = source; }
    Range range(int group) const { return m_ranges.at(std::size_t(group)); }
    void setRange(int group, Range range) { m_ranges.at(std::size_t(group)) = range; }
    BaseSetGroup& group(int g) { return m_groups.at(std::size_t(g)); }
    const BaseSetGroup& group(int g) const { return m_groups.at(std::size_t(g)); }

    // "计算交集" / "计算并集": nothing with a group source of fewer than two sets.
    std::optional<Output> intersect(const QString& a, const QString& b) const;
    std::optional<Output> unite(const QString& a, const QString& b) const;
    // "A-B" (aMinusB) or "B-A" of the temporary bases; only with the temporary source.
    bool differenceAllowed() const { return m_source == Source::Temporary; }
    static Output difference(const QString& a, const QString& b, bool aMinusB);
    static Output complement(const QString& text);
    // "格式" / "格式化数据": four-digit numbers, ascending, each followed by one space
    // (repeated numbers stay).
    static Output format(const QString& text);

    // Stores a text as a new set of group g ("注数" = count).
    BaseSetGroup::AddResult store(int g, const QString& text, int count);

    // The page clear: both groups emptied, ranges 0-0, source "计算临时大底".
    void clear();

private:
    std::optional<Output> fromGroup(int g, bool intersection) const;

    std::array<BaseSetGroup, 2> m_groups;
    std::array<Range, 2> m_ranges{};
    Source m_source = Source::Temporary;
};
