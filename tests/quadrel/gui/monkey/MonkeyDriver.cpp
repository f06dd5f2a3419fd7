#include "MonkeyDriver.h"

#include "model/SchemeFile.h"
#include "util/QuestionBox.h"
#include "widgets/FileDialog.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Far beyond any slowness of a loaded machine: only a window thread that stopped turns.
constexpr int kHangSeconds = 120;

bool isPlayerWindow(const QWidget* widget)
{
    return widget->isVisible() && widget->isWindow() && !qobject_cast<const QMenu*>(widget) &&
           !MonkeyChecks::isBox(widget) && !(widget->windowFlags() & Qt::ToolTip) &&
           widget->windowType() != Qt::Popup;
}
} // namespace

MonkeyDriver::MonkeyDriver(MainWindow& main, quint32 seed, qint64 freezeBudgetMs)
    : m_main(main), m_random(seed),
      m_actions(main, m_random, [this](const QString& action) { announce(action); }),
      m_checks(freezeBudgetMs),
      m_hangGuard(std::chrono::seconds(kHangSeconds), [this] { m_log.writeToStandardError(); })
{
    m_log.setSeed(seed);
    writeSampleFiles();
}

// Files the file choices answer with: a scheme, a number list, bytes, a missing file and a
// path to save to.
void MonkeyDriver::writeSampleFiles()
{
    const QString scheme = m_files.filePath(u"scheme.json"_s);
    ConditionModel model;
    model.fe_shazhixuan = u"0000 1111"_s;
    model.cbq.setText(u"0123"_s);
    writeFile(scheme, SchemeFile::toJson(model));
    const QString numbers = m_files.filePath(u"numbers.txt"_s);
    writeFile(numbers, "0123 4567 8901\r\n2345,6789\r\n");
    const QString bytes = m_files.filePath(u"bytes.bin"_s);
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk.append(char(m_random.below(256)));
    writeFile(bytes, junk);
    m_filePaths = {QString(),
                   scheme,
                   numbers,
                   bytes,
                   m_files.filePath(u"missing.txt"_s),
                   m_files.filePath(u"saved.json"_s),
                   m_files.filePath(u"no-folder/saved.txt"_s)};
}

void MonkeyDriver::presetAnswers()
{
    QuestionBox::setNextAnswer(m_random.chance(0.5));
    FileDialog::setNextPath(m_random.pick(m_filePaths));
}

QWidget* MonkeyDriver::chooseWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && isPlayerWindow(modal))
        return modal; // the only window taking input
    if (QWidget* typing = m_actions.typingWindow(); typing && isPlayerWindow(typing))
        return typing; // the next key of a text being typed
    QList<QWidget*> others;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window != &m_main && isPlayerWindow(window))
            others << window;
    if (others.isEmpty() || m_random.chance(0.5))
        return &m_main;
    return m_random.pick(others);
}

void MonkeyDriver::run(const Budget& budget)
{
    m_budget = budget;
    m_total.start();
    QEventLoop loop;
    m_loop = &loop;
    m_checks.startWatchdog();
    QTimer::singleShot(0, this, &MonkeyDriver::step);
    loop.exec();
    m_checks.stopWatchdog();
    m_checks.sweep(m_lastAction);
    m_loop = nullptr;
}

void MonkeyDriver::step()
{
    m_hangGuard.alive();
    m_checks.sweep(m_lastAction);
    const bool outOfTime = m_budget.seconds > 0 && m_total.elapsed() > m_budget.seconds * 1000;
    if (m_done >= m_budget.actions || outOfTime) {
        finish();
        return;
    }
    QWidget* window = chooseWindow();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    presetAnswers();
    // A typed text counts as one action, however many keys it has.
    if (window != m_actions.typingWindow())
        ++m_done;
    else
        ++m_keys;
    m_announced = false;
    // The next turn is asked for before the action, so it comes also while the action waits
    // in the event loop of a modal form it opened.
    m_actionClock.start();
    m_actionCpuStart = MonkeyChecks::threadCpuMs();
    QTimer::singleShot(0, this, &MonkeyDriver::probe);
    QString action;
    for (int attempt = 0; attempt < 8 && action.isEmpty(); ++attempt)
        action = m_actions.actOn(window);
    if (action.isEmpty())
        action = m_actions.openWindow();
    if (action.isEmpty())
        announce(u"nothing to do"_s);
}

void MonkeyDriver::announce(const QString& action)
{
    if (m_announced)
        return;
    m_announced = true;
    m_lastAction = action;
    m_log.add(m_done, action);
}

// The event loop is back after the action: a posted event measures whether it still answers.
void MonkeyDriver::probe()
{
    const QString action = m_lastAction;
    QTimer::singleShot(0, this, [this, action] {
        m_checks.recordLatency(m_actionClock.elapsed(), MonkeyChecks::threadCpuMs() - m_actionCpuStart,
                               action);
        step();
    });
}

// Closes every window the actions left open (answering forms with Escape), so the event loops
// of modal forms return and the outer loop ends.
void MonkeyDriver::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    for (int round = 0; round < 10; ++round) {
        bool closedOne = false;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (window == &m_main || !window->isVisible())
                continue;
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
            closedOne = true;
        }
        if (!closedOne)
            break;
    }
    m_loop->quit();
}
