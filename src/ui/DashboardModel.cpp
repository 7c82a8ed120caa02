#include "ui/DashboardModel.h"

#include "core/AppSettings.h"
#include "core/Clock.h"
#include "core/DownloadManager.h"
#include "ui/AppContext.h"

namespace {

// Stores `value` and says whether it differs from what was there.
template<class T> bool replace(T& stored, T value)
{
    if (stored == value)
        return false;
    stored = std::move(value);
    return true;
}

} // namespace

DashboardModel::DashboardModel(QObject* parent)
    : QObject(parent)
{ }

DashboardModel::~DashboardModel() = default;

void DashboardModel::setContext(AppContext* context)
{
    if (context == m_context || !context)
        return;
    m_context = context;
    m_activeTasks = std::make_unique<ActiveTaskModel>(*context->tasks());
    m_recentTasks = std::make_unique<RecentTaskModel>(*context->tasks(), context->services().clock);

    const DownloadManager* manager = context->manager();
    connect(manager, &DownloadManager::engineReadyChanged, this, &DashboardModel::updateEngine);
    connect(manager, &DownloadManager::engineErrorChanged, this, &DashboardModel::updateEngine);
    connect(manager, &DownloadManager::countersChanged, this, [this] {
        updateEngine();
        updateCounts();
        updateTodaySummary();
    });
    connect(manager, &DownloadManager::totalsChanged, this, &DashboardModel::updateSpeeds);
    connect(manager, &DownloadManager::activityChanged, this, &DashboardModel::updateTodaySummary);
    connect(manager, &DownloadManager::ticked, this, &DashboardModel::followClock);
    connect(manager, &DownloadManager::smartUploadCapKBChanged, this, &DashboardModel::updateSpeedMode);

    const AppSettings* settings = context->settings();
    for (auto signal : {&AppSettings::smartSpeedChanged, &AppSettings::speedLimitKBChanged,
             &AppSettings::limitScheduleEnabledChanged, &AppSettings::limitStartChanged, &AppSettings::limitEndChanged})
        connect(settings, signal, this, &DashboardModel::updateSpeedMode);

    emit contextChanged();
    updateEngine();
    updateSpeedMode();
    updateSpeeds();
    updateCounts();
    updateTodaySummary();
}

void DashboardModel::setSelectedTask(const QString& id)
{
    if (replace(m_selectedTask, id))
        emit selectedTaskChanged();
}

void DashboardModel::toggleSelected(const QString& id)
{
    setSelectedTask(id == m_selectedTask ? QString() : id);
}

void DashboardModel::chooseSmart()
{
    if (m_context)
        m_context->settings()->setSmartSpeed(true);
}

void DashboardModel::chooseUnlimited()
{
    if (!m_context)
        return;
    m_context->settings()->setSmartSpeed(false);
    m_context->settings()->setSpeedLimitKB(0);
}

void DashboardModel::chooseLimited()
{
    if (!m_context)
        return;
    AppSettings& settings = *m_context->settings();
    const int last = settings.lastSpeedLimitKB().value_or(0);
    settings.setSmartSpeed(false);
    settings.setSpeedLimitKB(last > 0 ? last : 1024);
}

void DashboardModel::updateEngine()
{
    const DownloadManager& manager = *m_context->manager();
    const QString error = manager.engineError();
    const bool state
        = replace(m_engine, DashboardFigures::engineState(manager.engineReady(), manager.isOnline(), error));
    const bool tooltip = replace(m_engineTooltip, error.isEmpty() ? tr("Download engine status") : error);
    if (state || tooltip)
        emit engineChanged();
}

void DashboardModel::updateSpeedMode()
{
    const AppSettings& settings = *m_context->settings();
    const DashboardFigures::SpeedInputs inputs {
        settings.smartSpeed(),
        settings.speedLimitKB(),
        settings.limitScheduleEnabled(),
        settings.effectiveSpeedLimitKB(),
        m_context->manager()->smartUploadCapKB(),
        m_context->manager()->isDemo(),
    };
    const bool mode = replace(m_speedMode, DashboardFigures::key(DashboardFigures::speedMode(inputs)));
    const bool text = replace(m_speedModeText, DashboardFigures::speedModeText(inputs));
    if (mode || text)
        emit speedModeChanged();
}

void DashboardModel::updateSpeeds()
{
    const DownloadManager& manager = *m_context->manager();
    const bool up = replace(m_upload, DashboardFigures::splitSpeed(manager.totalUploadSpeed()));
    const bool down = replace(m_download, DashboardFigures::splitSpeed(manager.totalDownloadSpeed()));
    if (up || down)
        emit speedsChanged();
    const bool upHistory = replace(m_uploadHistory, manager.uploadHistory());
    const bool downHistory = replace(m_downloadHistory, manager.downloadHistory());
    if (upHistory || downHistory)
        emit historiesChanged();
}

void DashboardModel::updateCounts()
{
    const DownloadManager& manager = *m_context->manager();
    const Counts counts {
        manager.downloadingCount(),
        manager.waitingCount(),
        DashboardFigures::pausedCount(manager.tasks()),
        manager.seedingCount(),
        DashboardFigures::activeCount(manager.tasks()),
    };
    if (replace(m_counts, counts))
        emit countsChanged();
}

void DashboardModel::updateTodaySummary()
{
    const QDateTime now = m_context->services().clock.now();
    const QDate today = now.toLocalTime().date();
    m_tomorrow = QDateTime(today.addDays(1), QTime(0, 0)).toUTC();
    const auto summary = DashboardFigures::todaySummary(m_context->manager()->activity(), today);
    if (replace(m_todaySummary, summary.value_or(QString())))
        emit todaySummaryChanged();
}

void DashboardModel::followClock()
{
    updateSpeedMode();
    // Today's figures change with a finished download, or at midnight.
    if (m_context->services().clock.now() >= m_tomorrow)
        updateTodaySummary();
    m_recentTasks->refreshSubtitles();
}
