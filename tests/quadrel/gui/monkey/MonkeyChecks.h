#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

// What the monkey counts as a fault besides a crash or a sanitizer report: a message or file
// box that went past the test's seams (nobody would answer it) and a window whose event loop
// does not answer within the budget after an action. The budget is counted in processor time
// of the window thread, so a loaded machine does not fail the run; a wait that long in clock
// time (ten budgets) counts too, as a window blocked on something.
class MonkeyChecks : public QObject
{
    Q_OBJECT
public:
    explicit MonkeyChecks(qint64 freezeBudgetMs, QObject* parent = nullptr);

    // Looks for boxes now and then, also inside the event loops of modal windows.
    void startWatchdog();
    void stopWatchdog();

    // Closes menus left open and closes (as a fault) every box that waits for an answer.
    void sweep(const QString& lastAction);
    // Whether the widget is a box the program must not show to a test.
    static bool isBox(const QWidget* widget);

    // Processor time of the calling thread so far.
    static qint64 threadCpuMs();
    // The time from the start of an action until the event loop answered a posted event.
    void recordLatency(qint64 wallMs, qint64 cpuMs, const QString& action);

    const QStringList& faults() const { return m_faults; }
    qint64 slowestMs() const { return m_slowestMs; }
    const QString& slowestAction() const { return m_slowestAction; }
    qint64 busiestMs() const { return m_busiestMs; }
    const QString& busiestAction() const { return m_busiestAction; }
    qint64 budgetMs() const { return m_budgetMs; }

private:
    qint64 m_budgetMs;
    QTimer m_watchdog;
    QString m_lastAction;
    QStringList m_faults;
    qint64 m_slowestMs = 0;
    QString m_slowestAction;
    qint64 m_busiestMs = 0;
    QString m_busiestAction;
};
