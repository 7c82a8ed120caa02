#pragma once

#include "core/Clock.h"

#include <QObject>

// Wall-clock time and Qt timers on the thread that owns the clock.
class EventLoopClock final : public Clock
{
public:
    QDateTime now() const override;

protected:
    void enqueue(Duration delay, std::function<void()> fire) override;

private:
    // Context of the timers, so that they die with the clock.
    QObject m_timerContext;
};
