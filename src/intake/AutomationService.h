#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

#include <optional>

class ShortcutActions;

// The shortcut actions on the session bus, for desktop automation and scripts:
// service com.ombrel.vexlo, object /com/ombrel/vexlo, interface
// com.ombrel.vexlo.Actions with DownloadLinks(s) → i, PauseAll() and ResumeAll().
// Calls are answered once the action is done, so a script that resumes and then
// queries sees the result.
class AutomationService final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.ombrel.vexlo.Actions")

public:
    static const QString serviceName;
    static const QString objectPath;

    explicit AutomationService(ShortcutActions& actions, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AutomationService)
    ~AutomationService() override;

    // Publishes the object and takes the service name on `bus`. False, quietly, when
    // there is no bus or another program holds the name; the rest of Vexlo works
    // without it.
    bool publish(QDBusConnection bus = QDBusConnection::sessionBus());
    void withdraw();
    bool isPublished() const { return m_bus.has_value(); }

public slots:
    Q_SCRIPTABLE int DownloadLinks(const QString& links);
    Q_SCRIPTABLE void PauseAll();
    Q_SCRIPTABLE void ResumeAll();

private:
    ShortcutActions& m_actions;
    std::optional<QDBusConnection> m_bus;
};
