#include "ui/AppContext.h"

namespace {

AppContext* current = nullptr;

} // namespace

AppContext::AppContext(UiServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_tasks(services.manager)
    , m_actions(services)
    , m_settingsActions(services)
{
    current = this;
}

AppContext::~AppContext()
{
    if (current == this)
        current = nullptr;
}

AppContext* AppContext::create(QQmlEngine*, QJSEngine*)
{
    Q_ASSERT_X(current, "AppContext", "made by the program before QML is loaded");
    QJSEngine::setObjectOwnership(current, QJSEngine::CppOwnership);
    return current;
}

AppContext* AppContext::instance()
{
    return current;
}

void AppContext::showWindow(const QString& id, const QString& detail)
{
    emit windowRequested(id, detail);
}

void AppContext::setUnavailable(const QString& dropZone, const QString& shortcut)
{
    m_dropZoneUnavailable = dropZone;
    m_shortcutUnavailable = shortcut;
    emit unavailableChanged();
}
