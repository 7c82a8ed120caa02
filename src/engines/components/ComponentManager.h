#pragma once

#include "core/Expected.h"
#include "engines/components/ComponentError.h"
#include "engines/components/ComponentSpec.h"
#include "engines/components/ComponentState.h"
#include "engines/tools/BinaryManager.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>

class AppSettings;
class Prompter;

// The one object that knows where yt-dlp and ffmpeg stand: installed (in the tools
// folder, a bundled copy or the system's), being fetched, or failed. It installs,
// cancels and removes them, and asks the person before a video download fetches them.
// Lives on the main thread; the settings pane and the menu-bar panel observe it.
class ComponentManager final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<ComponentSpec> specs READ specs NOTIFY specsChanged)
    Q_PROPERTY(bool anyBusy READ anyBusy NOTIFY statesChanged)
    // A number from 0 to 1, or undefined when nothing is being installed.
    Q_PROPERTY(QVariant overallProgress READ overallProgressValue NOTIFY statesChanged)
    Q_PROPERTY(bool prompting READ prompting NOTIFY promptingChanged)

public:
    using State = ComponentState;

    // Lists longer than this are not component lists.
    static constexpr qint64 maxListBytes = 1024 * 1024;

    ComponentManager(AppSettings& settings, Prompter& prompter, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ComponentManager)
    ~ComponentManager() override;

    // Start-up: the states from the disk, then the remote component list when
    // "VexloComponentsURL" names one. A list that cannot be fetched or read, or that is
    // empty, leaves the current one in place.
    QCoro::Task<> bootstrap();
    // Every component's state from the disk. Busy components are left alone, and a
    // failure stays visible until the next attempt.
    void refresh();

    const QList<ComponentSpec>& specs() const { return m_specs; }
    void setSpecs(QList<ComponentSpec> specs);
    // notInstalled for a component nothing is known about.
    Q_INVOKABLE ComponentState state(const QString& id) const;
    const QHash<QString, State>& states() const { return m_states; }
    // The components for a known tool that BinaryManager does not find.
    QList<ComponentSpec> missing() const;
    bool anyBusy() const;
    std::optional<double> overallProgress() const { return overallProgress(m_specs, m_states); }
    // Over the busy components, weighted by their size; a verifying one counts as done.
    static std::optional<double> overallProgress(
        const QList<ComponentSpec>& specs, const QHash<QString, State>& states);
    bool prompting() const { return m_prompting; }

    // Starts installing the component unless it is already on its way.
    Q_INVOKABLE void install(const QString& id);
    Q_INVOKABLE void installAll();
    Q_INVOKABLE void cancel(const QString& id);
    // Deletes the tools-folder copy; a bundled or system copy then shows as installed.
    Q_INVOKABLE void remove(const QString& id);

    // A video download needs the missing components: asks the person once (concurrent
    // requests do not stack questions), or, when an earlier attempt failed, reports that
    // failure through videoToolsUnavailable() instead.
    void requestVideoTools();

signals:
    void specsChanged();
    void stateChanged(const QString& id);
    void statesChanged();
    void promptingChanged();
    // An installation ended, whatever its outcome: waiting video downloads may start.
    void installFinished(const QString& id);
    // Waiting video downloads cannot start; they fail with `message`.
    void videoToolsUnavailable(const QString& message);

private:
    struct Job;

    QVariant overallProgressValue() const;
    std::optional<ComponentSpec> spec(const QString& id) const;
    void setState(const QString& id, State state);
    void setPrompting(bool prompting);

    QCoro::Task<> runInstallation(ComponentSpec spec, std::shared_ptr<Job> job);
    // The installed version.
    QCoro::Task<Expected<QString, ComponentError>> performInstallation(ComponentSpec spec, std::shared_ptr<Job> job);
    // The digest the download must have; none when the component names no digest or list.
    QCoro::Task<Expected<std::optional<QString>, ComponentError>> expectedSHA(
        ComponentSpec spec, std::shared_ptr<Job> job);
    QCoro::Task<> readVersion(QString id, BinaryManager::Tool tool);
    QCoro::Task<> askForVideoTools(QList<ComponentSpec> absent);

    AppSettings& m_settings;
    Prompter& m_prompter;
    QList<ComponentSpec> m_specs;
    QHash<QString, State> m_states;
    QHash<QString, std::shared_ptr<Job>> m_jobs;
    bool m_prompting = false;
};
