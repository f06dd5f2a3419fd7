#include "FeedApp.h"

#include "ClsIcon.h"
#include "FeedService.h"
#include "FeedWindow.h"
#include "MessageSink.h"

#include <QDir>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace {

constexpr int WindowIconIndex = 7;

QMessageBox::Icon boxIcon(MessageSink::Icon icon)
{
    switch (icon) {
    case MessageSink::Icon::Information:
        return QMessageBox::Information;
    case MessageSink::Icon::Warning:
        return QMessageBox::Warning;
    case MessageSink::Icon::Critical:
        return QMessageBox::Critical;
    case MessageSink::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

FeedApp::FeedApp(const QString& programDir) : m_window(std::make_unique<FeedWindow>())
{
    const QDir dir(programDir);
    m_service = std::make_unique<FeedService>(dir.filePath(u"info.ini"_s), m_clock, m_timers);
    QObject::connect(m_service.get(), &FeedService::logAdded, m_window.get(), &FeedWindow::appendLog);

    ClsIcon windowIcon;
    if (windowIcon.LoadFromFile(dir.filePath(u"lm2.ico"_s)))
        windowIcon.SetWndIcon(m_window.get(), WindowIconIndex);

    MessageSink::setHandler(
        [window = m_window.get()](const QString& title, const QString& text, MessageSink::Icon icon) {
            QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok);
            box.setWindowIcon(window->windowIcon());
            box.exec();
        });
}

FeedApp::~FeedApp()
{
    MessageSink::setHandler({});
}

void FeedApp::start()
{
    m_service->start();
}
