#pragma once

#include "intake/Announcer.h"

class NotchDropController;

// Announcements in the drop zone's island while it is there, as desktop
// notifications while it is not (switched off, or a desktop it cannot watch). An
// island busy with a drag or a question lets the announcement go, as it would
// interrupt the person.
class IslandAnnouncer final : public Announcer
{
public:
    IslandAnnouncer(NotchDropController& island, Announcer& otherwise);

    void announce(const QString& title, const QString& detail) override;

private:
    NotchDropController& m_island;
    Announcer& m_otherwise;
};
