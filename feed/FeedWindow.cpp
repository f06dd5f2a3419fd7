#include "feed/FeedWindow.h"

#include "feed/FeedService.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FeedWindow::FeedWindow(QWidget* parent) : QWidget(parent), m_log(new QPlainTextEdit(this))
{
    setWindowTitle(u"QuadrelFeed"_s);
    m_log->setObjectName(u"txtLog"_s);
    m_log->setReadOnly(true);
    // The log grows every poll for as long as the service runs; keep the newest lines only.
    m_log->setMaximumBlockCount(FeedService::MaxLogLines);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_log);
    resize(420, 260);
}

void FeedWindow::appendLog(const QString& line)
{
    m_log->appendPlainText(line);
}

QString FeedWindow::logText() const
{
    return m_log->toPlainText();
}
