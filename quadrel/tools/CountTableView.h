#pragma once

#include "toolrules/ResultCounts.h"

#include <QWidget>

class QTableView;
class QStandardItemModel;
class QChartView;
class QBarSet;
class QBarCategoryAxis;
class QValueAxis;

// One frequency table, sorted by a click on a column heading (repeated clicks toggle the
// order), with a bar chart of the chosen count column beside it that follows the sorting.
class CountTableView : public QWidget
{
    Q_OBJECT

public:
    explicit CountTableView(const CountTable& table, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    QStandardItemModel* model() const { return m_model; }
    QChartView* chartView() const { return m_chartView; }
    // The count column the chart shows (1 for the first count column).
    int chartColumn() const { return m_chartColumn; }

    // As a click on the heading of `column` would: sort, and chart that column if it counts.
    void sortBy(int column, Qt::SortOrder order);
    // The table's cells of one column in the shown order.
    QStringList columnTexts(int column) const;
    // The chart's bars in the shown order.
    QList<qreal> barValues() const;

private:
    void redrawChart();

    QTableView* m_table;
    QStandardItemModel* m_model;
    QChartView* m_chartView = nullptr;
    QBarSet* m_bars = nullptr;
    QBarCategoryAxis* m_categories = nullptr;
    QValueAxis* m_values = nullptr;
    int m_chartColumn = 1;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
