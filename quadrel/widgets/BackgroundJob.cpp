/*
 * Gives each piece of work its own counters and, between begin() and end(), has a UI-thread timer
 * turn them into progress signals.
 */
#include "widgets/BackgroundJob.h"

BackgroundJob::BackgroundJob(QObject* parent) : QObject(parent)
{
    m_progressTimer.setInterval(kProgressIntervalMs);
    connect(&m_progressTimer, &QTimer::timeout, this, &BackgroundJob::reportProgress);
}

BackgroundJob::~BackgroundJob()
{
    cancel();
}

void BackgroundJob::cancel()
{
    if (m_counters)
        m_counters->cancel = true;
}

std::shared_ptr<BackgroundJob::Counters> BackgroundJob::begin()
{
    if (m_running)
        return {};
    m_running = true;
    m_counters = std::make_shared<Counters>();
    m_progressTimer.start();
    return m_counters;
}

void BackgroundJob::end()
{
    m_progressTimer.stop();
    m_running = false;
    // The timer is stopped by now, so this sends the counts reached after its last tick.
    reportProgress();
}

void BackgroundJob::reportProgress()
{
    if (m_counters)
        emit progressed(m_counters->done, m_counters->total);
}
