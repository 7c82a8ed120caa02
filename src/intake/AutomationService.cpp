#include "intake/AutomationService.h"

#include "intake/ShortcutActions.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

const QString AutomationService::serviceName = u"com.ombrel.vexlo"_s;
const QString AutomationService::objectPath = u"/com/ombrel/vexlo"_s;

AutomationService::AutomationService(ShortcutActions& actions, QObject* parent)
    : QObject(parent)
    , m_actions(actions)
{ }

AutomationService::~AutomationService()
{
    withdraw();
}

bool AutomationService::publish(QDBusConnection bus)
{
    withdraw();
    if (!bus.isConnected())
        return false;
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots))
        return false;
    if (!bus.registerService(serviceName)) {
        bus.unregisterObject(objectPath);
        return false;
    }
    m_bus = bus;
    return true;
}

void AutomationService::withdraw()
{
    if (!m_bus)
        return;
    m_bus->unregisterService(serviceName);
    m_bus->unregisterObject(objectPath);
    m_bus.reset();
}

int AutomationService::DownloadLinks(const QString& links)
{
    if (!calledFromDBus())
        return 0;
    // The answer waits for the engine and the manager; the bus keeps the caller waiting.
    setDelayedReply(true);
    [](QPointer<AutomationService> self, QDBusConnection bus, QDBusMessage call, QString links) -> QCoro::Task<> {
        if (!self)
            co_return;
        const int added = co_await self->m_actions.downloadLinks(std::move(links));
        bus.send(call.createReply(added));
    }(this, connection(), message(), links);
    return 0;
}

void AutomationService::PauseAll()
{
    m_actions.pauseAll();
}

void AutomationService::ResumeAll()
{
    if (!calledFromDBus())
        return;
    setDelayedReply(true);
    [](QPointer<AutomationService> self, QDBusConnection bus, QDBusMessage call) -> QCoro::Task<> {
        if (!self)
            co_return;
        co_await self->m_actions.resumeAll();
        bus.send(call.createReply());
    }(this, connection(), message());
}
