#pragma once

#include <QDateTime>

// The wall clock, behind an interface so the timing rules can be checked at any hour.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
