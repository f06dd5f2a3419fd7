#pragma once

#include "model/ConditionModel.h"
#include "model/SummaryRecord.h"

#include <QList>
#include <QWidget>

class GroupRecordPanel;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

// The page "汇  总": the summary list `lvhuizong`, one row per active group of the last run,
// checked when the group takes part in the overall tolerance; beside it the record of each of
// these groups over the draw history; above them a field that asks why a number is (not) in the
// result of the run.
class SummaryPage : public QWidget
{
    Q_OBJECT
public:
    SummaryPage(const QString& programDir, QWidget* parent = nullptr);

    // Rebuilds the list; check changes made meanwhile are not reported (the running flag).
    void setRecords(const QList<SummaryRecord>& records);
    // The list of a finished run, and the record of its groups over the draw history.
    void showRun(const QList<SummaryRecord>& records, const ConditionModel& model);
    void clear();
    QList<SummaryRecord> records() const;
    QTreeWidget* list() const { return m_list; }
    GroupRecordPanel* recordPanel() const { return m_records; }
    // Shows the mark the row carries after a check change was handled.
    void setRowChecked(int row, bool checked);

    // The 指标内容 column shows at most this many characters of a condition text (more than a
    // screen's width); the row keeps the whole text for saving the summary. Laying out a field
    // of megabytes in the list would take the window's memory.
    static constexpr qsizetype kShownContent = 256;

signals:
    // The user changed the check mark of a row.
    void rowCheckChanged(int row, const QString& xuhao, bool checked);
    // A double-click on a list that has rows.
    void saveRequested();
    // "追踪" with the text of the trace field.
    void traceRequested(const QString& number);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Below this width the list and the record panel stand one above the other, so the list
    // shows its type and content columns instead of hiding them behind a scroll bar.
    static constexpr int kSideBySideWidth = 1000;
    // The type columns fit their words; a row that lists numbers there is shown cut.
    static constexpr int kTypeColumnCap = 200;

    QWidget* buildTraceRow();

    QTreeWidget* m_list;
    GroupRecordPanel* m_records;
    QSplitter* m_splitter;
    bool m_running = false;
};
