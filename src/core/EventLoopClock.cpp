#include "core/EventLoopClock.h"

#include <QTimer>

QDateTime EventLoopClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

void EventLoopClock::enqueue(Duration delay, std::function<void()> fire)
{
    QTimer::singleShot(delay, Qt::PreciseTimer, &m_timerContext, std::move(fire));
}
