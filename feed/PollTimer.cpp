/*
 * Implements the timer interface on QTimer and hands each new timer to its caller as sole owner.
 */
#include "feed/PollTimer.h"

#include <QTimer>

namespace {

class QtPollTimer final : public PollTimer
{
public:
    explicit QtPollTimer(bool singleShot)
    {
        m_timer.setSingleShot(singleShot);
        // fire() looks the callback up at every timeout, so it can be set or replaced after
        // construction.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
    }

    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<PollTimer> QtTimerFactory::create(bool singleShot)
{
    return std::make_unique<QtPollTimer>(singleShot);
}
