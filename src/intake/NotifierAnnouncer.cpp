#include "intake/NotifierAnnouncer.h"

#include "platform/Notifier.h"

NotifierAnnouncer::NotifierAnnouncer(Notifier& notifier)
    : m_notifier(notifier)
{ }

void NotifierAnnouncer::announce(const QString& title, const QString& detail)
{
    m_notifier.post(Notifier::Notification {{}, title, detail, {}});
}
