#pragma once

#include "diagnosisui/CheckupJob.h"

#include <QWidget>

class CheckupChart;
class CheckupTable;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

// "方案体检": what each active group costs and what each overall upper bound gives, for the
// conditions and draws of a run, over the draw history of the program folder. The work runs
// off the window's thread with progress and cancel; both tables sort and export as CSV, and a
// chart sets each group's hits gained against the numbers it adds.
class CheckupWindow : public QWidget
{
    Q_OBJECT

public:
    CheckupWindow(const ConditionModel& model, const RunContext& context, const QString& programDir,
                  QWidget* parent = nullptr);

    bool isRunning() const { return m_job.isRunning(); }
    void startCheckup();
    void cancelCheckup();
    void exportGroups();
    void exportTolerance();

signals:
    // A check-up ended: finished, cancelled or refused.
    void checkupFinished();

private:
    void onProgress(int done, int total);
    void onFinished(const CheckupJob::Outcome& outcome);
    void exportTable(const CheckupTable& table, const QString& title, const QString& defaultName);
    void updateButtons();

    ConditionModel m_model;
    RunContext m_context;
    QString m_programDir;
    CheckupJob m_job;

    CheckupTable* m_groups;
    CheckupTable* m_tolerance;
    CheckupChart* m_chart = nullptr;
    QSpinBox* m_last = nullptr;
    QDoubleSpinBox* m_stake = nullptr;
    QDoubleSpinBox* m_prize = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_exportGroups = nullptr;
    QPushButton* m_exportTolerance = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
};
