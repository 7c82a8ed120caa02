#pragma once

#include "core/Clock.h"

#include <QObject>

class Reachability;

// Reachability without the flapping: a report counts only once it has held for two
// seconds (back online) or three (gone offline), and a wake-up is passed on five
// seconds later, when the network has had a chance to come back.
class NetworkMonitor final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY onlineChanged)

public:
    NetworkMonitor(Reachability& reachability, Clock& clock, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(NetworkMonitor)

    static constexpr Clock::Duration onlineDelay = std::chrono::seconds(2);
    static constexpr Clock::Duration offlineDelay = std::chrono::seconds(3);
    static constexpr Clock::Duration wakeDelay = std::chrono::seconds(5);

    bool isOnline() const { return m_online; }
    void start();

signals:
    void onlineChanged(bool online);
    void woke();

private:
    void update(bool online);

    Reachability& m_reachability;
    Clock& m_clock;
    bool m_online = true;
    ScheduledWork m_debounce;
    ScheduledWork m_wake;
};
