#pragma once

#include "intake/Announcer.h"

#include <QPointer>

class NotchDropController;

// Announcements in the drop zone's island while it is there, as desktop
// notifications while it is not (switched off, or a desktop it cannot watch). An
// island busy with a drag or a question lets the announcement go, as it would
// interrupt the person.
class IslandAnnouncer final : public Announcer
{
public:
    explicit IslandAnnouncer(Announcer& otherwise);

    // The island exists only once the download manager does, later than the
    // channels that announce: until then every announcement is a notification.
    void showIn(NotchDropController& island);

    void announce(const QString& title, const QString& detail) override;

private:
    Announcer& m_otherwise;
    QPointer<NotchDropController> m_island;
};
