#pragma once

#include "draws/DrawRecord.h"
#include "run/RunOutcome.h"

#include <QList>
#include <QWidget>
#include <optional>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// The page "历  史": the ten newest draws and the result history of this session (one row per
// run; the hidden column keeps the history file's stamp).
class HistoryPage : public QWidget
{
    Q_OBJECT
public:
    explicit HistoryPage(QWidget* parent = nullptr);

    // Ninth predecessor first, the newest draw last.
    void showDraws(const QList<DrawRecord>& rows);
    // Appends the row of a finished run: time, count caption, the first 100 characters.
    void addRun(const RunOutcome& outcome, const QString& countCaption);

    QTreeWidget* drawList() const { return m_draws; }
    QTreeWidget* runList() const { return m_runs; }
    QMenu* runMenu() const { return m_menu; }

    // Where the runs' files are: programDir + "/his/" + stem + ".txt".
    void setProgramDir(const QString& programDir) { m_programDir = programDir; }
    // The row last clicked (its file stem, count and position; -1 for none).
    void rememberRow(QTreeWidgetItem* item);
    int rememberedRow() const { return m_row; }

    // History menu.
    void copyNumbers();
    void clearRuns();
    void openNumbers();

signals:
    // "查看号码内容": the run's result text and its count as listed.
    void resultRequested(const QString& result, const QString& count);

private:
    // The remembered row's file; empty (and a message) when it cannot be read.
    std::optional<QString> readRememberedFile() const;

    QString m_programDir;
    QString m_stem;
    QString m_count;
    int m_row = -1;
    QTreeWidget* m_draws;
    QTreeWidget* m_runs;
    QMenu* m_menu;
};
