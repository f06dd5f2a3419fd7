#pragma once

#include <QList>
#include <QStringList>

class QTreeWidget;
class QWidget;

// The flat lists of rows with column headers that several pages and tools show (summary,
// history, base-set groups, blocks, files): no tree decoration, rows of one height, column
// widths given in twips, a width of 0 for a column that holds data but is not shown. A column
// widens to its longest cell as rows are filled, up to kWidestFitted pixels, so no cell of
// words or short numbers is shown cut.
namespace ReportList {
constexpr int kWidestFitted = 600;
void setUp(QTreeWidget* list, const QStringList& titles, const QList<int>& twips);
QTreeWidget* make(const QString& name, const QStringList& titles, const QList<int>& twips, QWidget* parent);
// A column of short words that now and then holds a whole list stops widening at `pixels`
// (its longer cells are shown cut, whole in their tooltip), so the columns after it stay in view.
void setFittedCap(QTreeWidget* list, int column, int pixels);
int fittedCap(const QTreeWidget* list, int column);
} // namespace ReportList
