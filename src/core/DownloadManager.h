#pragma once

#include "core/AddOutcome.h"
#include "core/AddRequest.h"
#include "core/DayActivity.h"
#include "core/DemoMode.h"
#include "core/DoneCountdown.h"
#include "core/DownloadTask.h"
#include "core/TaskStore.h"
#include "engines/aria2/Aria2Engine.h"
#include "engines/video/VideoEngine.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>

class AppSettings;
class Clock;
class DiskSpace;
class FileManager;
class NetworkMonitor;
class Notifier;
class Paths;
class PowerControl;
class Prompter;
class QualityAsker;
class SleepInhibitor;

// The single owner of the task list and of the two engines. Every intake channel
// hands it links; it starts each task on the right engine, polls aria2 once a
// second, drives every task through its states and files away what finishes.
// Views observe its properties and the row signals.
class DownloadManager final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool engineReady READ engineReady NOTIFY engineReadyChanged)
    Q_PROPERTY(QString engineError READ engineError NOTIFY engineErrorChanged)
    Q_PROPERTY(qint64 totalDownloadSpeed READ totalDownloadSpeed NOTIFY totalsChanged)
    Q_PROPERTY(qint64 totalUploadSpeed READ totalUploadSpeed NOTIFY totalsChanged)
    Q_PROPERTY(QList<double> downloadHistory READ downloadHistory NOTIFY totalsChanged)
    Q_PROPERTY(QList<double> uploadHistory READ uploadHistory NOTIFY totalsChanged)
    Q_PROPERTY(int downloadingCount READ downloadingCount NOTIFY countersChanged)
    Q_PROPERTY(int waitingCount READ waitingCount NOTIFY countersChanged)
    Q_PROPERTY(int seedingCount READ seedingCount NOTIFY countersChanged)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY countersChanged)
    Q_PROPERTY(int smartUploadCapKB READ smartUploadCapKB NOTIFY smartUploadCapKBChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY countersChanged)
    Q_PROPERTY(bool isDemo READ isDemo NOTIFY demoChanged)
    // Why the list of downloads could not be read or saved; empty while all is well.
    Q_PROPERTY(QString storageError READ storageError NOTIFY storageErrorChanged)

public:
    // Room left on a disk for everything else, beside a download or an unpacked archive.
    static constexpr qint64 diskMargin = 200 * 1024 * 1024;

    // The desktop services the manager acts through.
    struct Desktop
    {
        Prompter& prompter;
        FileManager& fileManager;
        Notifier& notifier;
        SleepInhibitor& sleepInhibitor;
        NetworkMonitor& network;
        // Free space for the disk guard; without it no download is held back for space.
        DiskSpace* diskSpace = nullptr;
        // Sleep and shut-down for the when-done action.
        PowerControl* power = nullptr;
        // The quality question for new videos; without it videos start with their defaults.
        QualityAsker* qualityAsker = nullptr;
    };

    DownloadManager(AppSettings& settings, const Paths& paths, Clock& clock, Desktop desktop,
                    QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DownloadManager)
    ~DownloadManager() override;

    static constexpr int historyLength = 60;
    static constexpr Clock::Duration pollInterval = std::chrono::seconds(1);

    // Start-up, in its fixed order: tools, folders, the stored list, aria2, then the
    // tasks left over from the last run and the poll.
    QCoro::Task<> bootstrap();
    // Quitting: stop the video children, shut aria2 down and write the list at once.
    void shutdown();
    // In place of the start-up: a demo's made-up list and figures. From now on the
    // manager starts no engine (though it reads as ready), writes nothing and touches
    // no file; the user's operations change the list in memory only.
    void loadDemo(DemoMode::State state);
    bool isDemo() const { return m_demo; }

    // Intake.
    QCoro::Task<AddOutcome> add(AddRequest request);
    // Every link found in `text`; how many ended with a task (new or existing).
    QCoro::Task<int> addMany(QString text, bool forceVideo = false, std::optional<VideoOptions> video = {});
    struct LinkAdded
    {
        QString link;
        AddOutcome outcome;
    };
    // Every link found in `text`, each added as `base` says with its own url; what
    // became of each, in order. The command line reports every link this way.
    QCoro::Task<QList<LinkAdded>> addEach(QString text, AddRequest base);
    // A .torrent, .metalink or .meta4 file.
    QCoro::Task<> addTorrentFile(QString path);

    // The user's operations.
    void start(const QUuid& id);
    void pause(const QUuid& id);
    void pauseAll();
    void resume(const QUuid& id);
    void resumeAll();
    void remove(const QUuid& id, bool deleteFiles);
    void clearCompleted();
    bool updateLink(const QUuid& id, const QString& link);
    void reveal(const DownloadTask& task);
    void openBaseFolder();
    // Calls off the when-done action whose countdown runs; `by` says where, for the log.
    // False when no countdown runs.
    bool cancelWhenDone(const QString& by);

    // The answer to the quality question for a new video; none keeps its options.
    void chooseQuality(std::optional<VideoQuality> quality, const QUuid& id);
    // The video tools cannot be had: the videos waiting for them fail with `message`.
    void failQueuedVideos(const QString& message);
    void pumpVideoQueue();

    const QList<DownloadTask>& tasks() const { return m_tasks; }
    std::optional<int> index(const QUuid& id) const;
    std::optional<DownloadTask> task(const QUuid& id) const;
    const ActivityLog& activity() const { return m_activity; }

    bool engineReady() const { return m_engineReady; }
    QString engineError() const { return m_engineError; }
    QString storageError() const { return m_storageError; }
    qint64 totalDownloadSpeed() const { return m_totalDownloadSpeed; }
    qint64 totalUploadSpeed() const { return m_totalUploadSpeed; }
    QList<double> downloadHistory() const { return m_downloadHistory; }
    QList<double> uploadHistory() const { return m_uploadHistory; }
    int downloadingCount() const;
    int waitingCount() const;
    int seedingCount() const;
    int activeCount() const;
    int smartUploadCapKB() const { return m_smartUploadCapKB; }
    bool isOnline() const;
    const QList<QUuid>& qualityPrompts() const { return m_qualityPrompts; }

    // Saves requested within a second of each other are written once.
    void scheduleSave();
    void saveNow();

    Aria2Engine& aria2() { return m_aria2; }
    // One poll of aria2, as the timer runs it every second.
    QCoro::Task<> poll();

signals:
    // Start-up has made the tools folder ready (a bundled yt-dlp copied in): what is
    // installed can be read from now on.
    void toolsPrepared();
    void engineReadyChanged();
    void engineErrorChanged();
    void storageErrorChanged();
    // The speeds or their histories changed; not told while they stand still.
    void totalsChanged();
    // Once a second, with every poll: for texts that follow the clock.
    void ticked();
    // A download finished and was counted in its day's activity.
    void activityChanged();
    void countersChanged();
    // Row-level changes of tasks(), so a list view redraws only what changed.
    void taskInserted(int row);
    void taskRemoved(int row);
    void taskChanged(int row);
    void taskListReset();
    void smartUploadCapKBChanged();
    void demoChanged();
    // yt-dlp or ffmpeg is missing while videos wait for them.
    void videoToolsNeeded();
    // The when-done action asks the program to quit.
    void quitRequested();

private:
    // Task list edits: every change goes through these so that views hear of it.
    void insertTask(DownloadTask task);
    void removeTaskAt(int row);
    template<class Edit>
    void modify(int row, Edit edit);

    void load();
    // Shows a problem with the stored list (none when it is over) and tells the user of a new one.
    void reportStorage(const std::optional<QString>& problem);
    Aria2LaunchConfig aria2Config() const;
    void restoreAfterLaunch();
    QCoro::Task<> startEngineTask(QUuid id);
    QCoro::Task<> startEngineJob(QUuid id);
    // A job created or unpaused for the task at `row`, which may have changed meanwhile.
    void adoptJob(int row, const QString& gid);
    // Fills in the task's directory when it has none; the new job's GID.
    QCoro::Task<Expected<QString, Aria2EngineError>> createJob(DownloadTask& task);
    QCoro::Task<> addMetalink(QString path);
    QCoro::Task<bool> askDuplicate(DownloadTask existing);

    void schedulePoll();
    // aria2 told that the job `gid` ended: its status is asked for and applied at once,
    // as the next poll would.
    QCoro::Task<> refresh(QString gid);
    // Answers asked for when the status counter stood at `askedAt`.
    void applyAnswers(const QHash<QString, Aria2Status>& statuses, quint64 askedAt);
    void apply(const Aria2Status& status, int row);
    void applyNames(const Aria2Status& status, int row);
    void handleAria2Error(int row, const Aria2Status& status);
    void pauseInternal(int row, DownloadStatus status);
    // The totals of the speeds in the list.
    void sumSpeeds();
    void updateTotals();

    void markCompleted(int row, const QStringList& aria2Files);
    QString organize(const QString& file, const QString& name);
    // Removes the task's own folder in .Incomplete once it is empty.
    void releaseFolder(const DownloadTask& task) const;
    // Whether `bytes` more fit in `folder` and leave the margin; true when nobody can tell.
    bool hasRoomFor(const QString& folder, qint64 bytes) const;
    void extractArchive(const QString& archive, const QUuid& taskId);
    void notifyCompleted(const DownloadTask& task);
    void notifyNotUnpacked(const QUuid& taskId, const QString& name, const QString& reason);
    void notifyFailed(const DownloadTask& task);
    void recordActivity(qint64 bytes);
    static void deleteFiles(const DownloadTask& task);
    void updateSleepAssertion();

    void observeSettings();
    void applySchedule();
    void applySpeedOptions();
    void applyDownloadHours();
    // After aria2c was started again, with nothing but its launch options.
    void resendSpeedOptions();

    void networkChanged(bool online);
    void resumeInterrupted(const QString& reason);
    bool pauseIfDiskFull(int row);
    QCoro::Task<> recoverEngine();

    void checkAllDone();

    void presentNextQualityPrompt();
    void launchVideo(int row);
    void handleVideo(const VideoEvent& event, const QUuid& id);
    static bool looksTransient(const std::optional<QString>& error);

    AppSettings& m_settings;
    const Paths& m_paths;
    Clock& m_clock;
    Desktop m_desktop;
    Aria2Engine m_aria2;
    VideoEngine m_video;

    QList<DownloadTask> m_tasks;
    ActivityLog m_activity;
    TaskStore m_store;
    bool m_engineReady = false;
    QString m_engineError;
    QString m_storageError;
    qint64 m_totalDownloadSpeed = 0;
    qint64 m_totalUploadSpeed = 0;
    QList<double> m_downloadHistory;
    QList<double> m_uploadHistory;
    int m_tick = 0;
    ScheduledWork m_pollTimer;
    QSet<QUuid> m_spaceChecked;
    QString m_lastAppliedSpeedConfig;
    int m_smartUploadCapKB = 0;
    int m_appliedMaxConcurrent = 0;
    QList<QUuid> m_qualityPrompts;
    QHash<QUuid, QDateTime> m_lastVideoUpdate;
    DoneCountdown m_doneCountdown;
    // Tasks whose engine start is under way → whether another start was asked for meanwhile.
    QHash<QUuid, bool> m_engineStarts;
    // When each task last changed its status, counted in status changes, so that an answer
    // from aria2 can tell whether it was asked for before that change.
    QHash<QUuid, quint64> m_statusChangedAt;
    quint64 m_statusChanges = 0;
    bool m_demo = false;
};

template<class Edit>
void DownloadManager::modify(int row, Edit edit)
{
    const DownloadTask before = m_tasks[row];
    edit(m_tasks[row]);
    if (m_tasks[row] == before)
        return;
    emit taskChanged(row);
    if (m_tasks[row].status != before.status) {
        m_statusChangedAt.insert(m_tasks[row].id, ++m_statusChanges);
        emit countersChanged();
    }
}
