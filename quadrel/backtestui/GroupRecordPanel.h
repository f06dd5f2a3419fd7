#pragma once

#include "backtestui/BacktestJob.h"
#include "model/ConditionModel.h"

#include <QWidget>
#include <optional>

class BacktestTable;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

// "条件记录" beside the summary list: how the winning numbers of the draw history fared
// against every active group of the last run on its own (passes, current and longest run of
// failures). It is worked out off the UI thread after each run; a newer request cancels the
// one on its way, and problems are shown in the panel, never in a message box, because nobody
// asked for them.
class GroupRecordPanel : public QWidget
{
    Q_OBJECT

public:
    explicit GroupRecordPanel(const QString& programDir, QWidget* parent = nullptr);

    // Works out the records of these conditions over the draw history.
    void showFor(const ConditionModel& model);
    void clear();
    bool isWorking() const { return m_job.isRunning() || m_pending.has_value(); }
    // The group code of a row, to match the summary list.
    void selectGroup(const QString& code);

signals:
    void recordsShown();

private:
    // The records of the shown conditions again (other period count, new draws).
    void refresh();
    void startPending();
    void onFinished(const BacktestJob::Outcome& outcome);

    QString m_programDir;
    BacktestJob m_job;
    std::optional<ConditionModel> m_pending; // the conditions to work out next
    std::optional<ConditionModel> m_shown;   // the conditions the table is for
    BacktestTable* m_table;
    QTableView* m_view;
    QLabel* m_status;
    QSpinBox* m_last;
    QPushButton* m_refresh;
};
