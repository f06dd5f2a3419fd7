#pragma once

#include <QList>
#include <QStringList>

class QTreeWidget;
class QWidget;

// The flat lists of rows with column headers that several pages and tools show (summary,
// history, base-set groups, blocks, files): no tree decoration, rows of one height, column
// widths given in twips, a width of 0 for a column that holds data but is not shown.
namespace ReportList {
void setUp(QTreeWidget* list, const QStringList& titles, const QList<int>& twips);
QTreeWidget* make(const QString& name, const QStringList& titles, const QList<int>& twips, QWidget* parent);
} // namespace ReportList
