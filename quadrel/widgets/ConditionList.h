#pragma once

#include "model/ConditionLists.h"

#include <QList>
#include <QStringList>
#include <QTreeWidget>

// A condition list: column 0 "序号" labels each row with the row count at the moment it was
// appended, columns 1..n hold the condition. The list remembers the row the user last clicked
// (1-based, 0 before the first click); it is not adjusted when rows go, so a delete command
// resolves it with the list's delete rule.
class ConditionList : public QTreeWidget
{
    Q_OBJECT
public:
    struct Column
    {
        QString title;
        int twips = 1000; // 0 hides the column (its cells still count)
        bool centred = false;
    };

    // Which row a delete command removes.
    enum class DeleteRule
    {
        // Current row 0: row 1; beyond the last row: the last row; otherwise the current row.
        FirstWhenNoneLastWhenBeyond,
        // Current row 0 or beyond the last: the last row, and the current row becomes its
        // number; otherwise the current row.
        LastWhenNoneOrBeyond,
        // As FirstWhenNoneLastWhenBeyond; afterwards the current row is the number of the
        // removed row.
        FirstWhenNoneLastWhenBeyondRememberRemoved,
        // As FirstWhenNoneLastWhenBeyond; afterwards the current row is the one above the
        // removed row (0 after row 1), so repeated deletes walk upwards.
        FirstWhenNoneLastWhenBeyondThenUp,
        // As FirstWhenNoneLastWhenBeyond; beyond the last row the current row becomes the
        // number of the removed (last) row.
        FirstWhenNoneLastWhenBeyondRememberLast,
    };

    // `columns` starts with the "序号" column.
    ConditionList(const QString& name, const QList<Column>& columns, QWidget* parent = nullptr);

    void setDeleteRule(DeleteRule rule) { m_deleteRule = rule; }

    // Columns 1..n of every row, in list order.
    ConditionRows rows() const;
    // Shows rows from the model. The rows already shown change nothing, so a re-show after
    // another page's clear keeps the remembered row and the labels; rows added after them are
    // appended unlabelled, as an import appends them. Any other change rebuilds the list: labels
    // are the row numbers and the current row starts over at 0.
    void setRows(const ConditionRows& rows);

    // Appends one row; `numbered` false leaves "序号" empty (imported rows).
    void appendRow(const QStringList& cells, bool numbered = true);
    bool containsRow(const QStringList& cells) const;
    void clearRows();
    int rowCount() const { return topLevelItemCount(); }

    int currentRowNumber() const { return m_currentRow; }
    void setCurrentRowNumber(int row) { m_currentRow = row; }

    // Removes the row the delete rule picks; false when the list is empty.
    bool deleteCurrent();

signals:
    void rowsChanged();

private:
    void alignCells(QTreeWidgetItem* item) const;
    QTreeWidgetItem* newItem(const QStringList& cells, const QString& label) const;
    void appendItem(const QStringList& cells, const QString& label);

    int m_dataColumns;
    QList<bool> m_centred;
    int m_currentRow = 0;
    DeleteRule m_deleteRule = DeleteRule::FirstWhenNoneLastWhenBeyond;
};
