/*
 * Puts time in the test's hands: the clock returns what was last set, and a timer fires only
 * through trigger(). The caller of create() owns the timer, while the factory keeps a raw pointer
 * so that the test can reach it by index. The two destructors unlink both sides, so a timer and
 * its factory may be destroyed in either order.
 */
#pragma once

#include "feed/Clock.h"
#include "feed/PollTimer.h"

#include <QList>
#include <algorithm>

// A clock the test sets by hand.
class ManualClock final : public Clock
{
public:
    QDateTime now() const override { return m_now; }
    void set(const QDateTime& now) { m_now = now; }
    void set(const QTime& time) { m_now = QDateTime(QDate(2013, 8, 23), time); }
    void advanceSecs(int secs) { m_now = m_now.addSecs(secs); }

private:
    QDateTime m_now{QDate(2013, 8, 23), QTime(10, 0, 0)};
};

class ManualTimerFactory;

// A timer that fires only when the test says so.
class ManualTimer final : public PollTimer
{
public:
    ManualTimer(ManualTimerFactory& factory, bool singleShot) : m_factory(&factory), m_singleShot(singleShot)
    {}
    ~ManualTimer() override;

    void start(int intervalMs) override
    {
        m_interval = intervalMs;
        m_active = true;
        // Counts restarts too: start() on an active timer replaces the interval and adds one.
        ++m_starts;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    int interval() const { return m_interval; }
    bool singleShot() const { return m_singleShot; }
    int starts() const { return m_starts; }

    // Fires when active, as the event loop would; returns whether it fired.
    bool trigger()
    {
        if (!m_active)
            return false;
        // Cleared before fire(), so a callback that calls start() again leaves the timer active.
        if (m_singleShot)
            m_active = false;
        fire();
        return true;
    }

    void detach() { m_factory = nullptr; }

private:
    ManualTimerFactory* m_factory;
    bool m_singleShot;
    bool m_active = false;
    int m_interval = 0;
    int m_starts = 0;
};

class ManualTimerFactory final : public TimerFactory
{
public:
    ~ManualTimerFactory() override
    {
        for (ManualTimer* timer : m_timers)
            timer->detach();
    }

    std::unique_ptr<PollTimer> create(bool singleShot) override
    {
        auto timer = std::make_unique<ManualTimer>(*this, singleShot);
        m_timers.append(timer.get());
        return timer;
    }

    // Timers in the order they were created.
    ManualTimer* timer(int index) const { return m_timers.value(index); }
    // Removing an entry moves later timers down by one, so timer(index) counts only the timers
    // still alive.
    void forget(ManualTimer* timer) { m_timers.removeAll(timer); }

private:
    QList<ManualTimer*> m_timers;
};

inline ManualTimer::~ManualTimer()
{
    if (m_factory)
        m_factory->forget(this);
}
