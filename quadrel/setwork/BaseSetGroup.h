#pragma once

#include "core/NumberSet.h"

#include <QList>
#include <QString>
#include <optional>

// One base-set group ("集合群组"): up to 100 stored sets, each kept as its text, its count and
// its membership bits. The operations need at least two sets.
class BaseSetGroup
{
public:
    static constexpr int kMaxSets = 100;

    struct Entry
    {
        QString text;
        int count = 0;
        NumberSet members;
    };

    enum class AddResult
    {
        Added,
        Empty, // nothing to store
        Full,  // the group holds kMaxSets already; the stored sets are unchanged
    };

    AddResult add(const QString& text, int count, const NumberSet& members);
    void clear() { m_entries.clear(); }

    int size() const { return int(m_entries.size()); }
    const Entry& at(int row) const { return m_entries.at(row); }

    // Numbers missed by between minMisses and maxMisses sets; empty with fewer than two sets.
    std::optional<NumberSet> intersection(int minMisses, int maxMisses) const;
    // Numbers of at least one set; empty with fewer than two sets.
    std::optional<NumberSet> unite() const;

private:
    QList<Entry> m_entries;
};
