/*
 * A second thread checks about once a second how long ago the window thread last reported a turn,
 * and past the limit writes the report and aborts the process.
 */
#include "MonkeyHangGuard.h"

#include <cstdio>
#include <cstdlib>

MonkeyHangGuard::MonkeyHangGuard(std::chrono::seconds limit, std::function<void()> report)
    : m_limit(limit), m_report(std::move(report)), m_lastTurn(now()), m_thread([this] { watch(); })
{}

MonkeyHangGuard::~MonkeyHangGuard()
{
    {
        const std::lock_guard lock(m_mutex);
        // Set under the mutex, so the watcher cannot miss the wake-up between testing the flag and
        // going to sleep.
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

long long MonkeyHangGuard::now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void MonkeyHangGuard::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_stop; })) {
        // With a limit of 120, an age of 120 s still passes and 121 aborts.
        if (now() - m_lastTurn.load() <= m_limit.count())
            continue;
        std::fprintf(stderr, "monkey: the window thread took no turn for %lld s\n",
                     (long long)m_limit.count());
        m_report();
        std::fflush(stderr);
        std::abort();
    }
}
