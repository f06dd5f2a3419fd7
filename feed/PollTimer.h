#pragma once

#include <functional>
#include <memory>

// A repeating or single-shot timer behind an interface, so the polls and the notice board's
// movement can be driven step by step.
class PollTimer
{
public:
    virtual ~PollTimer() = default;

    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }

protected:
    void fire()
    {
        if (m_callback)
            m_callback();
    }

private:
    std::function<void()> m_callback;
};

class TimerFactory
{
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<PollTimer> create(bool singleShot) = 0;
};

// Timers of the Qt event loop.
class QtTimerFactory final : public TimerFactory
{
public:
    std::unique_ptr<PollTimer> create(bool singleShot) override;
};
