/*
 * Shows a table of counts next to a bar chart of one of its columns. The constructor copies the
 * table into an item model, with row names in column 0 and the counts from column 1 on; after that
 * the model is the source for both views. A heading click goes through sortBy(), which records the
 * sort state, reorders the model's rows and has redrawChart() refill the bars from them, so bar i
 * stands for table row i.
 */
#include "tools/CountTableView.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QValueAxis>

namespace {
// Category labels beyond this many bars would overlap; the table beside names the rows.
constexpr int kLabelledBars = 20;
} // namespace

CountTableView::CountTableView(const CountTable& t, QWidget* parent)
    : QWidget(parent), m_table(new QTableView(this)), m_model(new QStandardItemModel(this))
{
    setObjectName(t.title.isEmpty() ? t.tab : t.title);
    QStringList headings{QStringLiteral("指标")};
    headings += t.columns;
    m_model->setColumnCount(int(headings.size()));
    m_model->setHorizontalHeaderLabels(headings);
    m_model->setRowCount(int(t.rows.size()));
    for (int r = 0; r < t.rows.size(); ++r) {
        m_model->setItem(r, 0, new QStandardItem(t.rows[r]));
        // counts is indexed by column first, then by row; counts[0][r] lands in model column 1
        // because column 0 holds the name.
        for (std::size_t c = 0; c < t.counts.size(); ++c) {
            auto* item = new QStandardItem;
            // Stored as a value, not as text, so that an ascending sort puts 9 before 10; as
            // strings "10" would come first.
            item->setData(t.counts[c][std::size_t(r)], Qt::DisplayRole);
            m_model->setItem(r, int(c) + 1, item);
        }
    }
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // Sorted only on request, so the rows open in their fixed order; a repeated click on the same
    // heading toggles the order.
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicatorShown(false);
    m_table->resizeColumnsToContents();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* series = new QBarSeries;
    // value(1) yields an empty label for a table without count columns, where [1] would be out of
    // range.
    m_bars = new QBarSet(headings.value(1));
    series->append(m_bars);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    m_categories = new QBarCategoryAxis;
    m_values = new QValueAxis;
    m_values->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(m_categories, Qt::AlignBottom);
    chart->addAxis(m_values, Qt::AlignLeft);
    series->attachAxis(m_categories);
    series->attachAxis(m_values);
    m_categories->setLabelsVisible(t.rows.size() <= kLabelledBars);
    // Built around the chart: a view made empty owns a default chart that setChart() would orphan.
    m_chartView = new QChartView(chart, this);
    m_chartView->setMinimumWidth(260);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table, 2);
    layout->addWidget(m_chartView, 3);

    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // m_sortColumn starts at -1, so the first click on a heading sorts descending, the second
        // ascending, the third descending again.
        const bool again = column == m_sortColumn && m_sortOrder == Qt::DescendingOrder;
        sortBy(column, again ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    // Also catches a sort made directly on the model, which does not pass through sortBy().
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &CountTableView::redrawChart);
    redrawChart();
}

void CountTableView::sortBy(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_model->columnCount())
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    // Set before the sort, because sort() emits layoutChanged and that already redraws the chart.
    // Sorting by the names in column 0 keeps the charted column.
    if (column >= 1)
        m_chartColumn = column;
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->horizontalHeader()->setSortIndicator(column, order);
    m_model->sort(column, order); // whole rows move; the heading row is the header and stays
    redrawChart();
}

QStringList CountTableView::columnTexts(int column) const
{
    QStringList out;
    for (int r = 0; r < m_model->rowCount(); ++r)
        out.append(m_model->index(r, column).data().toString());
    return out;
}

QList<qreal> CountTableView::barValues() const
{
    QList<qreal> out;
    for (int i = 0; i < m_bars->count(); ++i)
        out.append(m_bars->at(i));
    return out;
}

void CountTableView::redrawChart()
{
    QList<qreal> values;
    QStringList names;
    int top = 0;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const int v = m_model->index(r, m_chartColumn).data().toInt();
        values.append(v);
        top = std::max(top, v);
        // Category names must be distinct; rows repeat none.
        names.append(m_model->index(r, 0).data().toString());
    }
    m_bars->setLabel(m_model->headerData(m_chartColumn, Qt::Horizontal).toString());
    // The same bar set is emptied and refilled, as the series and barValues() hold on to it.
    m_bars->remove(0, m_bars->count());
    m_bars->append(values);
    m_categories->setCategories(names);
    // At least 1, so that a table of zeros or without rows still gets an axis with a height:
    // counts 3, 7, 5 give 0 to 7, zeros give 0 to 1.
    m_values->setRange(0, std::max(1, top));
    m_chartView->chart()->setTitle(m_bars->label());
}
