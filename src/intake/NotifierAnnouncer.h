#pragma once

#include "intake/Announcer.h"

class Notifier;

// Announcements as desktop notifications, for a program without the drop zone.
class NotifierAnnouncer final : public Announcer
{
public:
    explicit NotifierAnnouncer(Notifier& notifier);

    void announce(const QString& title, const QString& detail) override;

private:
    Notifier& m_notifier;
};
