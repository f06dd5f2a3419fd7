#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The frequency tables of the result sorting window: how often each attribute value occurs
// among the numbers of a result. One table per grid; rows in their fixed order.
struct CountTable
{
    QString tab;         // sub-tab ("任意两码", …); the page's own name for the single-value table
    QString title;       // heading of the grid (empty when the sub-tab holds one grid)
    QStringList rows;    // attribute values ("指标")
    QStringList columns; // count column headings
    std::vector<std::vector<int>> counts; // [column][row]
};

namespace ResultCounts {
// The numbers of a result text: its items as the count label counts them; an item that is not a
// four-digit number is read character by character as digits (others as 0).
std::vector<int> multiplicities(const QString& resultText);

QList<CountTable> singleValuePage(const std::vector<int>& multiplicity);
QList<CountTable> multiValuePage(const std::vector<int>& multiplicity);
QList<CountTable> shapePage(const std::vector<int>& multiplicity);

QStringList singleValueColumns();
} // namespace ResultCounts
