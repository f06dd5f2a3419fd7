/*
 * Owns the service and its window and joins them: log lines travel by signal from service to
 * window, and message box routing gets a callback that returns the window. Nothing is fetched
 * until start().
 */
#include "feed/FeedApp.h"

#include "feed/FeedService.h"
#include "feed/FeedWindow.h"
#include "util/ClsIcon.h"
#include "util/MessageBoxRouting.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

constexpr int WindowIconIndex = 7;

} // namespace

FeedApp::FeedApp(const QString& programDir) : m_window(std::make_unique<FeedWindow>())
{
    const QDir dir(programDir);
    m_service = std::make_unique<FeedService>(dir.filePath(u"info.ini"_s), m_clock, m_timers);
    QObject::connect(m_service.get(), &FeedService::logAdded, m_window.get(), &FeedWindow::appendLog);

    ClsIcon windowIcon;
    if (windowIcon.LoadFromFile(dir.filePath(u"lm2.ico"_s)))
        windowIcon.SetWndIcon(m_window.get(), WindowIconIndex);

    MessageBoxRouting::install([window = m_window.get()] { return window; });
}

FeedApp::~FeedApp()
{
    // Must precede member destruction, since the installed callback holds a raw pointer to the
    // window.
    MessageBoxRouting::uninstall();
}

void FeedApp::start()
{
    m_service->start();
}
