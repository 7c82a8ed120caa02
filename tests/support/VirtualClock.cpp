#include "support/VirtualClock.h"

VirtualClock::VirtualClock(QDateTime start)
    : m_now(std::move(start))
{
}

Clock::Release VirtualClock::enqueue(Duration delay, std::function<void()> fire)
{
    // multimap keeps insertion order among equal keys, so equal delays run first-in first-out.
    m_queue.emplace(m_now.addMSecs(std::max<qint64>(0, delay.count())), std::move(fire));
    return {};
}

void VirtualClock::advance(Duration by)
{
    const QDateTime target = m_now.addMSecs(by.count());
    while (!m_queue.empty() && m_queue.begin()->first <= target) {
        auto node = m_queue.extract(m_queue.begin());
        m_now = std::max(m_now, node.key());
        node.mapped()();
    }
    m_now = target;
}
