#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Ends a run whose window thread stops taking turns (an endless loop or a wait on the window
// thread) instead of leaving it to the test's time limit, which would kill it without a word:
// tells what happened last, then aborts.
class MonkeyHangGuard
{
public:
    MonkeyHangGuard(std::chrono::seconds limit, std::function<void()> report);
    ~MonkeyHangGuard();
    MonkeyHangGuard(const MonkeyHangGuard&) = delete;
    MonkeyHangGuard& operator=(const MonkeyHangGuard&) = delete;

    // The window thread took a turn.
    void alive() { m_lastTurn.store(now()); }

private:
    static long long now();
    void watch();

    std::chrono::seconds m_limit;
    std::function<void()> m_report;
    std::atomic<long long> m_lastTurn;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};
