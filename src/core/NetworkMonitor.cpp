#include "core/NetworkMonitor.h"

#include "platform/Reachability.h"

NetworkMonitor::NetworkMonitor(Reachability& reachability, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_reachability(reachability)
    , m_clock(clock)
{
}

void NetworkMonitor::start()
{
    connect(&m_reachability, &Reachability::reported, this, &NetworkMonitor::update);
    connect(&m_reachability, &Reachability::woke, this, [this] {
        m_wake = m_clock.schedule(wakeDelay, [this] { emit woke(); });
    });
    m_reachability.start();
}

void NetworkMonitor::update(bool online)
{
    m_debounce = m_clock.schedule(online ? onlineDelay : offlineDelay, [this, online] {
        if (m_online == online)
            return;
        m_online = online;
        emit onlineChanged(online);
    });
}
