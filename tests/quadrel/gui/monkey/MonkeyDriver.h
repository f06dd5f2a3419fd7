#pragma once

#include "MonkeyActions.h"
#include "MonkeyChecks.h"
#include "MonkeyHangGuard.h"
#include "MonkeyLog.h"
#include "MonkeyRandom.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTemporaryDir>

class MainWindow;
class QEventLoop;
class QWidget;

// Plays random actions on the main window and every window it opens, one per turn of the
// event loop, so that a form shown modally is used from inside its own event loop as a
// player would. Questions and file choices are answered at random through the test seams.
class MonkeyDriver : public QObject
{
    Q_OBJECT
public:
    struct Budget
    {
        int actions = 0;
        qint64 seconds = 0; // 0: no time limit
    };

    MonkeyDriver(MainWindow& main, quint32 seed, qint64 freezeBudgetMs);

    void run(const Budget& budget);

    int actionsRun() const { return m_done; }
    // Keys typed after the first key of a typed text, each a turn of its own.
    int furtherKeys() const { return m_keys; }
    const MonkeyChecks& checks() const { return m_checks; }
    const MonkeyLog& log() const { return m_log; }

private:
    void step();
    void probe();
    void finish();
    QWidget* chooseWindow();
    void presetAnswers();
    void announce(const QString& action);
    void writeSampleFiles();

    MainWindow& m_main;
    MonkeyRandom m_random;
    MonkeyActions m_actions;
    MonkeyChecks m_checks;
    MonkeyLog m_log;
    QTemporaryDir m_files;
    QStringList m_filePaths;

    Budget m_budget;
    QElapsedTimer m_total;
    QElapsedTimer m_actionClock;
    qint64 m_actionCpuStart = 0;
    QString m_lastAction;
    int m_done = 0;
    int m_keys = 0;
    bool m_announced = false;
    bool m_finished = false;
    QEventLoop* m_loop = nullptr;
    MonkeyHangGuard m_hangGuard;
};
