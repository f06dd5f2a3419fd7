/*
 * Collects the faults of a run as lines of text: boxes left waiting for an answer and actions that
 * took too long. The sweep runs on direct calls and from a repeating timer, so a box that holds
 * its opener in a nested event loop is still found and closed. The slowest clock time and the
 * highest processor time are kept apart, each with its own action, since they can come from
 * different ones.
 */
#include "MonkeyChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <ctime>

using namespace Qt::StringLiterals;

MonkeyChecks::MonkeyChecks(qint64 freezeBudgetMs, QObject* parent)
    : QObject(parent), m_budgetMs(freezeBudgetMs)
{
    m_watchdog.setInterval(200);
    connect(&m_watchdog, &QTimer::timeout, this, [this] { sweep(m_lastAction); });
}

void MonkeyChecks::startWatchdog()
{
    m_watchdog.start();
}

void MonkeyChecks::stopWatchdog()
{
    m_watchdog.stop();
}

bool MonkeyChecks::isBox(const QWidget* widget)
{
    return qobject_cast<const QMessageBox*>(widget) || qobject_cast<const QFileDialog*>(widget) ||
           qobject_cast<const QInputDialog*>(widget) || qobject_cast<const QColorDialog*>(widget) ||
           qobject_cast<const QFontDialog*>(widget) || qobject_cast<const QProgressDialog*>(widget);
}

void MonkeyChecks::sweep(const QString& lastAction)
{
    m_lastAction = lastAction;
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window->isVisible() || !isBox(window))
            continue;
        QString text = window->windowTitle();
        if (const auto* box = qobject_cast<const QMessageBox*>(window))
            text += u" / "_s + box->text();
        m_faults << u"unanswered %1 \"%2\" after: %3"_s.arg(
            QString::fromLatin1(window->metaObject()->className()), text, lastAction);
        // Ends the event loop of a dialog run with exec(), so the code that opened it goes on with
        // a refusal.
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->done(QDialog::Rejected);
        else
            window->close();
    }
}

qint64 MonkeyChecks::threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // 2 s and 345678901 ns give 2345 ms.
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void MonkeyChecks::recordLatency(qint64 wallMs, qint64 cpuMs, const QString& action)
{
    if (wallMs > m_slowestMs) {
        m_slowestMs = wallMs;
        m_slowestAction = action;
    }
    if (cpuMs > m_busiestMs) {
        m_busiestMs = cpuMs;
        m_busiestAction = action;
    }
    // With a budget of 1000, 300 ms of work within 9000 ms passes; 1001 ms of work or 10001 ms of
    // clock time is a fault.
    if (cpuMs > m_budgetMs || wallMs > 10 * m_budgetMs)
        m_faults << u"window frozen for %1 ms (%2 ms of work) after: %3"_s.arg(wallMs).arg(cpuMs).arg(action);
}
