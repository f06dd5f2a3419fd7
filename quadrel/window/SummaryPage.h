#pragma once

#include "model/SummaryRecord.h"

#include <QList>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

// The page "汇  总": the summary list `lvhuizong`, one row per active group of the last run,
// checked when the group takes part in the overall tolerance.
class SummaryPage : public QWidget
{
    Q_OBJECT
public:
    explicit SummaryPage(QWidget* parent = nullptr);

    // Rebuilds the list; check changes made meanwhile are not reported (the running flag).
    void setRecords(const QList<SummaryRecord>& records);
    void clear() { setRecords({}); }
    QList<SummaryRecord> records() const;
    QTreeWidget* list() const { return m_list; }
    // Shows the mark the row carries after a check change was handled.
    void setRowChecked(int row, bool checked);

signals:
    // The user changed the check mark of a row.
    void rowCheckChanged(int row, const QString& xuhao, bool checked);
    // A double-click on a list that has rows.
    void saveRequested();

private:
    QTreeWidget* m_list;
    bool m_running = false;
};
