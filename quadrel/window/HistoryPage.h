#pragma once

#include "draws/DrawRecord.h"
#include "run/RunOutcome.h"

#include <QList>
#include <QWidget>

class QTreeWidget;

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

private:
    QTreeWidget* m_draws;
    QTreeWidget* m_runs;
};
