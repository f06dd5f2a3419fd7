#pragma once

#include "feed/Clock.h"
#include "feed/PollTimer.h"

#include <QString>
#include <memory>

class FeedService;
class FeedWindow;

// Puts the feed service together for the program folder: hidden window, icon, message boxes.
class FeedApp
{
public:
    explicit FeedApp(const QString& programDir);
    ~FeedApp();

    void start();
    FeedService& service() { return *m_service; }
    FeedWindow& window() { return *m_window; }

private:
    SystemClock m_clock;
    QtTimerFactory m_timers;
    std::unique_ptr<FeedWindow> m_window;
    std::unique_ptr<FeedService> m_service;
};
