#pragma once

// A DownloadManager as the program builds it, in a throw-away home folder, with
// desktop services that do nothing and a clock whose timers can be held, so that a
// benchmark measures one operation and not the poll or the save that the timers
// would start meanwhile.
#include "core/AppSettings.h"
#include "core/Clock.h"
#include "core/DownloadManager.h"
#include "core/NetworkMonitor.h"
#include "engines/support/Paths.h"
#include "platform/FileManager.h"
#include "platform/HeadlessPrompter.h"
#include "platform/LoginItem.h"
#include "platform/Notifier.h"
#include "platform/Reachability.h"
#include "platform/SleepInhibitor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include <time.h>

namespace BenchManager {

// CPU time of the whole process (the manager's thread, Qt's network thread and the log
// writer), which a busy shared machine does not inflate the way it does wall time.
inline double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Points HOME and the XDG folders at `root` before anything reads them.
inline void isolate(const QString& root)
{
    for (const char* name : {"home", "data", "config", "runtime", "cache"})
        QDir().mkpath(root + u'/' + QLatin1StringView(name));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
}

// Qt timers on the main thread, until hold() drops every later piece of work.
class HoldingClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    void hold() { m_held = true; }

protected:
    Release enqueue(Duration delay, std::function<void()> fire) override
    {
        if (!m_held)
            QTimer::singleShot(delay, &m_context, std::move(fire));
        return {};
    }

private:
    QObject m_context;
    bool m_held = false;
};

class NoLoginItem final : public LoginItem
{
public:
    bool isEnabled() const override { return false; }
    std::optional<QString> setEnabled(bool) override { return std::nullopt; }
};

class NoFileManager final : public FileManager
{
public:
    void reveal(const QString&) override { }
    void openFolder(const QString&) override { }
};

class NoNotifier final : public Notifier
{
public:
    void post(const Notification&) override { }
};

class NoSleepInhibitor final : public SleepInhibitor
{
public:
    void hold(const QString&) override { m_held = true; }
    void release() override { m_held = false; }
    bool isHeld() const override { return m_held; }

private:
    bool m_held = false;
};

class SilentReachability final : public Reachability
{
public:
    void start() override { }
};

// Everything one manager needs, built in the order the program builds it.
struct Bundle
{
    HoldingClock clock;
    NoLoginItem loginItem;
    AppSettings settings {Paths::configFolder() + QStringLiteral("/Vexlo.conf"), clock, loginItem};
    Paths paths {settings};
    HeadlessPrompter prompter {clock};
    NoFileManager fileManager;
    NoNotifier notifier;
    NoSleepInhibitor sleepInhibitor;
    SilentReachability reachability;
    NetworkMonitor network {reachability, clock};
    DownloadManager manager {settings, paths, clock,
                             DownloadManager::Desktop {prompter, fileManager, notifier, sleepInhibitor, network}};
};

} // namespace BenchManager
