#pragma once

#include "core/DayActivity.h"
#include "core/DownloadTask.h"
#include "core/TaskStore.h"

#include <QCoro/QCoroTask>
#include <QObject>

class AppSettings;
class Clock;
class Paths;

// The single owner of the task list.
class DownloadManager final : public QObject
{
    Q_OBJECT

public:
    DownloadManager(AppSettings& settings, const Paths& paths, Clock& clock, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DownloadManager)

    // Lays out the download folders and loads what the last run left.
    QCoro::Task<> bootstrap();

    const QList<DownloadTask>& tasks() const { return m_tasks; }
    const ActivityLog& activity() const { return m_activity; }

    // Saves requested within a second of each other are written once.
    void scheduleSave();
    void saveNow();

private:
    void load();

    AppSettings& m_settings;
    const Paths& m_paths;
    Clock& m_clock;
    QList<DownloadTask> m_tasks;
    ActivityLog m_activity;
    TaskStore m_store;
};
