#include "intake/IslandAnnouncer.h"

#include "intake/NotchDropController.h"

IslandAnnouncer::IslandAnnouncer(NotchDropController& island, Announcer& otherwise)
    : m_island(island)
    , m_otherwise(otherwise)
{ }

void IslandAnnouncer::announce(const QString& title, const QString& detail)
{
    if (m_island.isStarted())
        m_island.announce(title, detail);
    else
        m_otherwise.announce(title, detail);
}
