#pragma once

#include "ui/ActiveTaskModel.h"
#include "ui/DashboardFigures.h"
#include "ui/RecentTaskModel.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

class AppContext;

// What the dashboard shows: the engine's state, the speed mode and its three
// buttons, the speeds with their last minute, the counts of working tasks, the
// running downloads and the last finished ones, and today's tally. Every figure
// follows the manager and the settings; a property is announced only when what
// it shows has changed, so an idle dashboard redraws nothing.
class DashboardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppContext* context READ context WRITE setContext NOTIFY contextChanged)

    // "green", "orange", "red" or "yellow".
    Q_PROPERTY(QString engineTint READ engineTint NOTIFY engineChanged)
    Q_PROPERTY(QString engineTitle READ engineTitle NOTIFY engineChanged)
    Q_PROPERTY(QString engineTooltip READ engineTooltip NOTIFY engineChanged)

    // "smart", "unlimited" or "limited".
    Q_PROPERTY(QString speedMode READ speedMode NOTIFY speedModeChanged)
    Q_PROPERTY(QString speedModeText READ speedModeText NOTIFY speedModeChanged)

    Q_PROPERTY(QString uploadValue READ uploadValue NOTIFY speedsChanged)
    Q_PROPERTY(QString uploadUnit READ uploadUnit NOTIFY speedsChanged)
    Q_PROPERTY(QString downloadValue READ downloadValue NOTIFY speedsChanged)
    Q_PROPERTY(QString downloadUnit READ downloadUnit NOTIFY speedsChanged)
    Q_PROPERTY(QList<double> uploadHistory READ uploadHistory NOTIFY historiesChanged)
    Q_PROPERTY(QList<double> downloadHistory READ downloadHistory NOTIFY historiesChanged)

    Q_PROPERTY(int downloadingCount READ downloadingCount NOTIFY countsChanged)
    Q_PROPERTY(int waitingCount READ waitingCount NOTIFY countsChanged)
    Q_PROPERTY(int pausedCount READ pausedCount NOTIFY countsChanged)
    Q_PROPERTY(int seedingCount READ seedingCount NOTIFY countsChanged)
    // Every unfinished task, not only those listed.
    Q_PROPERTY(int activeCount READ activeCount NOTIFY countsChanged)
    // More are unfinished than the running list shows.
    Q_PROPERTY(bool moreActive READ moreActive NOTIFY countsChanged)

    Q_PROPERTY(ActiveTaskModel* activeTasks READ activeTasks NOTIFY contextChanged)
    Q_PROPERTY(RecentTaskModel* recentTasks READ recentTasks NOTIFY contextChanged)
    // Empty while nothing finished today.
    Q_PROPERTY(QString todaySummary READ todaySummary NOTIFY todaySummaryChanged)
    // The id of the running download picked in the list; empty for none.
    Q_PROPERTY(QString selectedTask READ selectedTask WRITE setSelectedTask NOTIFY selectedTaskChanged)

public:
    explicit DashboardModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DashboardModel)
    ~DashboardModel() override;

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);

    QString engineTint() const { return m_engine.color; }
    QString engineTitle() const { return m_engine.title; }
    QString engineTooltip() const { return m_engineTooltip; }
    QString speedMode() const { return m_speedMode; }
    QString speedModeText() const { return m_speedModeText; }
    QString uploadValue() const { return m_upload.value; }
    QString uploadUnit() const { return m_upload.unit; }
    QString downloadValue() const { return m_download.value; }
    QString downloadUnit() const { return m_download.unit; }
    QList<double> uploadHistory() const { return m_uploadHistory; }
    QList<double> downloadHistory() const { return m_downloadHistory; }
    int downloadingCount() const { return m_counts.downloading; }
    int waitingCount() const { return m_counts.waiting; }
    int pausedCount() const { return m_counts.paused; }
    int seedingCount() const { return m_counts.seeding; }
    int activeCount() const { return m_counts.active; }
    bool moreActive() const { return m_counts.active > ActiveTaskModel::shown; }
    ActiveTaskModel* activeTasks() const { return m_activeTasks.get(); }
    RecentTaskModel* recentTasks() const { return m_recentTasks.get(); }
    QString todaySummary() const { return m_todaySummary; }
    QString selectedTask() const { return m_selectedTask; }
    void setSelectedTask(const QString& id);

    // A click on a running download: picks it, or lets it go when it was picked.
    Q_INVOKABLE void toggleSelected(const QString& id);
    // The three speed-mode buttons.
    Q_INVOKABLE void chooseSmart();
    Q_INVOKABLE void chooseUnlimited();
    Q_INVOKABLE void chooseLimited();

signals:
    void contextChanged();
    void engineChanged();
    void speedModeChanged();
    void speedsChanged();
    void historiesChanged();
    void countsChanged();
    void todaySummaryChanged();
    void selectedTaskChanged();

private:
    struct Counts
    {
        int downloading = 0;
        int waiting = 0;
        int paused = 0;
        int seeding = 0;
        int active = 0;

        bool operator==(const Counts&) const = default;
    };

    void updateEngine();
    void updateSpeedMode();
    void updateSpeeds();
    void updateCounts();
    void updateTodaySummary();
    // What the passing time moves: the day, the limit hours, how long ago downloads finished.
    void followClock();

    QPointer<AppContext> m_context;
    std::unique_ptr<ActiveTaskModel> m_activeTasks;
    std::unique_ptr<RecentTaskModel> m_recentTasks;
    DashboardFigures::EngineState m_engine;
    QString m_engineTooltip;
    QString m_speedMode;
    QString m_speedModeText;
    DashboardFigures::SpeedParts m_upload;
    DashboardFigures::SpeedParts m_download;
    QList<double> m_uploadHistory;
    QList<double> m_downloadHistory;
    Counts m_counts;
    QString m_todaySummary;
    // When today's summary is due again: the next local midnight.
    QDateTime m_tomorrow;
    QString m_selectedTask;
};
