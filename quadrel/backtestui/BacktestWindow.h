#pragma once

#include "backtestui/BacktestJob.h"
#include "backtestui/HistoryImport.h"
#include "model/ConditionModel.h"

#include <QFutureWatcher>
#include <QWidget>

class BacktestChart;
class BacktestTable;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;

// The backtest tool window: runs the conditions it was opened with over the draw history of
// the program folder (data/draws.txt), off the UI thread with progress and cancel, and shows
// the totals, the per-draw table, each condition group's record and a chart of profit, hit rate
// and misses over time. Past draws can be imported into the history from a text file or the clipboard.
// Modeless; closing it while a backtest runs cancels the run.
class BacktestWindow : public QWidget
{
    Q_OBJECT

public:
    BacktestWindow(const ConditionModel& model, const QString& programDir, QWidget* parent = nullptr);
    ~BacktestWindow() override;

    // The commands of the buttons, also for tests.
    void startBacktest();
    void cancelBacktest();
    void importFromFile();
    void importFromClipboard();
    void exportDraws();
    void exportGroups();

    bool isRunning() const { return m_job.isRunning(); }
    bool isImporting() const { return m_import.isRunning(); }
    const BacktestResult& result() const { return m_result; }
    qsizetype historySize() const { return m_historySize; }

signals:
    void backtestFinished();
    void importFinished();
    void historySizeKnown(qsizetype draws);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildHistoryRow();
    QWidget* buildSettingsRow();
    QWidget* buildResultTabs();
    void onProgress(int done, int total);
    void onFinished(const BacktestJob::Outcome& outcome);
    void onImported(const HistoryImport::Report& report);
    void refreshHistorySize();
    void setHistorySize(qsizetype draws);
    void exportTable(const BacktestTable& table, const QString& title, const QString& defaultName);
    void updateButtons();
    void showIdleProgress(const QString& caption);

    ConditionModel m_model;
    QString m_programDir;
    BacktestJob m_job;
    HistoryImport m_import;
    QFutureWatcher<qsizetype> m_sizeWatcher;
    BacktestResult m_result;
    qsizetype m_historySize = -1;

    QLabel* m_historyLabel = nullptr;
    QPushButton* m_importFile = nullptr;
    QPushButton* m_importClipboard = nullptr;
    QSpinBox* m_last = nullptr;
    QDoubleSpinBox* m_stake = nullptr;
    QDoubleSpinBox* m_prize = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_cancel = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_totals = nullptr;
    QTabWidget* m_tabs = nullptr;
    BacktestTable* m_drawTable = nullptr;
    BacktestTable* m_groupTable = nullptr;
    BacktestChart* m_chart = nullptr;
    QPushButton* m_exportDraws = nullptr;
    QPushButton* m_exportGroups = nullptr;
};
