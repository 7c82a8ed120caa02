#pragma once

#include "core/AppSettings.h"
#include "core/DemoMode.h"
#include "core/DownloadManager.h"
#include "ui/SettingsActions.h"
#include "ui/TaskActions.h"
#include "ui/TaskListModel.h"
#include "ui/UiServices.h"

#include <QObject>
#include <QQmlEngine>

class ComponentManager;

// The running program as the views see it: the manager, the settings, the task
// list model every view shares, the row actions, and the way to ask for a window.
// One per program; QML reaches it as the singleton AppContext.
class AppContext final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(DownloadManager* manager READ manager CONSTANT)
    Q_PROPERTY(AppSettings* settings READ settings CONSTANT)
    Q_PROPERTY(TaskListModel* tasks READ tasks CONSTANT)
    Q_PROPERTY(TaskActions* actions READ actions CONSTANT)
    Q_PROPERTY(SettingsActions* settingsActions READ settingsActions CONSTANT)
    // Why the drop zone or the global shortcut cannot work on this desktop (a Wayland
    // session, no X server); empty where they can, and in tests that do not say.
    Q_PROPERTY(QString dropZoneUnavailable READ dropZoneUnavailable NOTIFY unavailableChanged)
    Q_PROPERTY(QString shortcutUnavailable READ shortcutUnavailable NOTIFY unavailableChanged)

public:
    explicit AppContext(UiServices services, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AppContext)
    ~AppContext() override;

    // The instance QML gets; the program (or a test) makes it before loading QML.
    static AppContext* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    static AppContext* instance();

    DownloadManager* manager() const { return &m_services.manager; }
    AppSettings* settings() const { return &m_services.settings; }
    TaskListModel* tasks() { return &m_tasks; }
    TaskActions* actions() { return &m_actions; }
    SettingsActions* settingsActions() { return &m_settingsActions; }
    const UiServices& services() const { return m_services; }
    // A demo run, and what it shows first; none in a real one.
    const std::optional<DemoMode::Options>& demo() const { return m_demo; }
    void setDemo(const DemoMode::Options& options) { m_demo = options; }
    // The optional video tools; none where nothing installs them (a demo, most tests).
    // They outlive the context.
    ComponentManager* components() const { return m_components; }
    void setComponents(ComponentManager* components) { m_components = components; }
    QString dropZoneUnavailable() const { return m_dropZoneUnavailable; }
    QString shortcutUnavailable() const { return m_shortcutUnavailable; }
    void setUnavailable(const QString& dropZone, const QString& shortcut);

    // Windows by id ("main", "settings", "add", "onboarding"); the window manager
    // listens. `detail` is the add window's text, or the settings pane to show
    // ("browser", ...).
    Q_INVOKABLE void showWindow(const QString& id, const QString& detail = {});

signals:
    void windowRequested(const QString& id, const QString& detail);
    void unavailableChanged();

private:
    UiServices m_services;
    TaskListModel m_tasks;
    TaskActions m_actions;
    SettingsActions m_settingsActions;
    std::optional<DemoMode::Options> m_demo;
    ComponentManager* m_components = nullptr;
    QString m_dropZoneUnavailable;
    QString m_shortcutUnavailable;
};

// The manager's and the settings' own types, named for QML without registering
// anything in the core.
struct ForeignDownloadManager
{
    Q_GADGET
    QML_FOREIGN(DownloadManager)
    QML_ANONYMOUS
};

struct ForeignAppSettings
{
    Q_GADGET
    QML_FOREIGN(AppSettings)
    QML_ANONYMOUS
};
