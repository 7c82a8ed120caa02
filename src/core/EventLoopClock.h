#pragma once

#include "core/Clock.h"

#include <QObject>

// Wall-clock time and Qt timers on the thread that owns the clock.
class EventLoopClock final : public Clock
{
public:
    QDateTime now() const override;
    // Timers the event loop keeps for work not yet run.
    qsizetype pendingTimers() const;

protected:
    // A cancelled wait stops its timer at once: a busy server cancels thousands of
    // time-outs a second, and timers left to run out pile up in the event loop.
    Release enqueue(Duration delay, std::function<void()> fire) override;

private:
    // Context of the timers, so that they die with the clock.
    QObject m_timerContext;
};
