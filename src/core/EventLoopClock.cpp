#include "core/EventLoopClock.h"

#include <QPointer>
#include <QTimer>

QDateTime EventLoopClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

qsizetype EventLoopClock::pendingTimers() const
{
    qsizetype active = 0;
    for (const QTimer* timer : m_timerContext.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        active += timer->isActive() ? 1 : 0;
    return active;
}

Clock::Release EventLoopClock::enqueue(Duration delay, std::function<void()> fire)
{
    auto* timer = new QTimer(&m_timerContext);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fire = std::move(fire)] {
        timer->deleteLater();
        fire();
    });
    timer->start(delay);
    return [timer = QPointer(timer)] { delete timer.data(); };
}
