#include "intake/IslandAnnouncer.h"

#include "intake/NotchDropController.h"

IslandAnnouncer::IslandAnnouncer(Announcer& otherwise)
    : m_otherwise(otherwise)
{ }

void IslandAnnouncer::showIn(NotchDropController& island)
{
    m_island = &island;
}

void IslandAnnouncer::announce(const QString& title, const QString& detail)
{
    if (m_island && m_island->isStarted())
        m_island->announce(title, detail);
    else
        m_otherwise.announce(title, detail);
}
