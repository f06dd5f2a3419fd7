/*
 * Shows condition rows in a flat tree whose column 0 is a label and whose other columns are the
 * data. setRows() compares the given rows with what rows() reads back from the items, then does
 * nothing, appends or rebuilds. A click stores a 1-based row number that outlives removals, and
 * deleteCurrent() fits it to the present row count by the chosen rule.
 */
#include "widgets/ConditionList.h"

#include "widgets/ReportList.h"

#include <QHeaderView>
#include <algorithm>

ConditionList::ConditionList(const QString& name, const QList<Column>& columns, QWidget* parent)
    : QTreeWidget(parent), m_dataColumns(int(columns.size()) - 1)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList titles;
    QList<int> twips;
    for (const Column& column : columns) {
        titles << column.title;
        twips << column.twips;
    }
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    ReportList::setUp(this, titles, twips);
    for (int c = 0; c < columns.size(); ++c) {
        m_centred << columns[c].centred;
        if (columns[c].centred)
            headerItem()->setTextAlignment(c, Qt::AlignCenter);
    }
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { m_currentRow = indexOfTopLevelItem(item) + 1; });
}

void ConditionList::alignCells(QTreeWidgetItem* item) const
{
    for (int c = 0; c < m_centred.size(); ++c)
        if (m_centred[c])
            item->setTextAlignment(c, Qt::AlignCenter);
}

ConditionRows ConditionList::rows() const
{
    ConditionRows result;
    result.reserve(topLevelItemCount());
    for (int r = 0; r < topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = topLevelItem(r);
        QStringList cells;
        for (int c = 1; c <= m_dataColumns; ++c)
            cells << item->text(c);
        result << cells;
    }
    return result;
}

void ConditionList::setRows(const ConditionRows& rows)
{
    const ConditionRows shown = this->rows();
    if (rows == shown)
        return;
    // The size test comes first because std::equal reads as many elements of rows as shown has.
    // With A, B shown, the rows A, B, C only append C, while A, C, B rebuilds the list.
    if (rows.size() > shown.size() && std::equal(shown.cbegin(), shown.cend(), rows.cbegin())) {
        // Rows added after the shown ones (a condition import): appended as an import appends
        // them, so the remembered row and the labels stay.
        for (qsizetype r = shown.size(); r < rows.size(); ++r)
            appendItem(rows[r], QString());
        // One signal for the whole batch, which is why the loop uses appendItem() and not
        // appendRow().
        emit rowsChanged();
        return;
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        items << newItem(rows[r], QString::number(r + 1));
    clear();
    addTopLevelItems(items);
    m_currentRow = 0;
    emit rowsChanged();
}

QTreeWidgetItem* ConditionList::newItem(const QStringList& cells, const QString& label) const
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, label);
    // Missing cells turn into empty text, and cells beyond the last data column are dropped.
    for (int c = 1; c <= m_dataColumns; ++c)
        item->setText(c, cells.value(c - 1));
    alignCells(item);
    return item;
}

void ConditionList::appendItem(const QStringList& cells, const QString& label)
{
    addTopLevelItem(newItem(cells, label));
}

void ConditionList::appendRow(const QStringList& cells, bool numbered)
{
    // Labels follow the count, not the highest label: after row 1 of three is deleted, the next
    // row is labelled 3 again.
    appendItem(cells, numbered ? QString::number(topLevelItemCount() + 1) : QString());
    emit rowsChanged();
}

bool ConditionList::containsRow(const QStringList& cells) const
{
    const ConditionRows all = rows();
    return std::any_of(all.cbegin(), all.cend(), [&cells](const QStringList& row) { return row == cells; });
}

void ConditionList::clearRows()
{
    clear();
    emit rowsChanged();
}

bool ConditionList::deleteCurrent()
{
    const int count = topLevelItemCount();
    if (count == 0)
        return false;
    int row = m_currentRow;
    switch (m_deleteRule) {
    case DeleteRule::FirstWhenNoneLastWhenBeyond:
        // Only the local row is adjusted: with 3 rows and row 2 remembered, repeated deletes
        // remove the second, the former third, then the first.
        if (row == 0)
            row = 1;
        else if (row > count)
            row = count;
        break;
    case DeleteRule::LastWhenNoneOrBeyond:
        if (row == 0 || row > count) {
            row = count;
            m_currentRow = row;
        }
        break;
    case DeleteRule::FirstWhenNoneLastWhenBeyondRememberRemoved:
        row = row == 0 ? 1 : std::min(row, count);
        m_currentRow = row;
        break;
    case DeleteRule::FirstWhenNoneLastWhenBeyondRememberLast:
        if (row == 0) {
            row = 1;
        } else if (row > count) {
            row = count;
            m_currentRow = row;
        }
        break;
    case DeleteRule::FirstWhenNoneLastWhenBeyondThenUp:
        // With 5 rows and row 8 remembered, row 5 goes and 4 is remembered, so the next delete
        // takes row 4.
        row = row == 0 ? 1 : std::min(row, count);
        m_currentRow = row - 1;
        break;
    }
    // Rows count from 1 here and from 0 in Qt; the taken item belongs to the caller, so it is
    // deleted.
    delete takeTopLevelItem(row - 1);
    emit rowsChanged();
    return true;
}
