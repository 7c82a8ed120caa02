#pragma once

#include "core/Clock.h"

#include <map>

// Time that moves only when a test says so. Work due within an advance runs in
// due order, with now() set to its due time, including work scheduled meanwhile.
class VirtualClock final : public Clock
{
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2025, 3, 7), QTime(9, 15, 2), Qt::UTC));

    QDateTime now() const override { return m_now; }
    void setNow(const QDateTime& now) { m_now = now; }

    void advance(Duration by);
    // How many pieces of work are waiting, cancelled ones included.
    std::size_t queued() const { return m_queue.size(); }

protected:
    // Cancelled work stays queued (see queued()) and is skipped when its time comes.
    Release enqueue(Duration delay, std::function<void()> fire) override;

private:
    QDateTime m_now;
    std::multimap<QDateTime, std::function<void()>> m_queue;
};
