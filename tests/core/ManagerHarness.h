#pragma once

#include "core/AppSettings.h"
#include "core/DownloadManager.h"
#include "core/NetworkMonitor.h"
#include "engines/support/Log.h"
#include "engines/support/Paths.h"
#include "support/FakeDesktop.h"
#include "support/FakeLoginItem.h"
#include "support/FixtureServer.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// One isolated Vexlo for a test: its own HOME and XDG folders, settings file, virtual
// clock and desktop fakes, with a download manager driving the real aria2c. Managers
// are made on demand, so a test can quit and start again on the same folders.
//
// Time: the engines run in real time while the manager's clock is virtual. until()
// lets the event loop run a few milliseconds, then moves virtual time on by one step,
// so polls, retry waits and aria2's readiness pauses pass quickly and can be measured
// exactly in virtual time.
class ManagerHarness
{
public:
    ManagerHarness()
        : settings(env.configHome() + QStringLiteral("/Vexlo/Vexlo.conf"), clock, login)
        , paths(settings)
        , network(reachability, clock)
    {
        settings.setBaseFolderPath(env.home() + QStringLiteral("/Downloads"));
        settings.setAutoUpdateYtDlp(false);
        settings.setEnableDHT(false);
        // One connection per file unless a test asks for more, so that any Range request
        // with a start above zero can only mean a resumed download.
        settings.setConnectionsPerServer(1);
        // Several test programs may run at once: each takes a peer port of its own.
        settings.setBtListenPort(Aria2Engine::freePort(20000 + int(QRandomGenerator::global()->bounded(30000))));
        network.start();
    }
    // Ends aria2c at once: an orderly quit takes aria2c about a second, and only the
    // tests that start again on the same folders need one (quit()).
    ~ManagerHarness()
    {
        manager.reset();
        QTest::qWait(10);
    }
    ManagerHarness(const ManagerHarness&) = delete;
    ManagerHarness& operator=(const ManagerHarness&) = delete;

    // A new manager on this environment's folders, bootstrapped. False when aria2 did not start.
    bool boot()
    {
        manager = std::make_unique<DownloadManager>(
            settings, paths, clock,
            DownloadManager::Desktop {prompter, fileManager, notifier, sleepInhibitor, network});
        // aria2c gets a few seconds to answer, counted on this clock: it must not run
        // ahead of real time while aria2c starts, or a busy machine fails the start.
        const bool booted = run(manager->bootstrap(), std::chrono::seconds(30), std::chrono::milliseconds(5));
        if (!manager->engineReady())
            qWarning("aria2 did not start: %s\n%s", qPrintable(manager->engineError()), qPrintable(log()));
        return booted && manager->engineReady();
    }

    // What the application does when it quits.
    void quit()
    {
        if (!manager)
            return;
        manager->shutdown();
        manager.reset();
        // Let the retired aria2c and any finished coroutines be cleaned up.
        QTest::qWait(20);
    }

    // Runs the loop and virtual time until `done()` holds; false after `realLimit`.
    // `done()` is checked before time moves on, so when it first holds, clock.now() is
    // the virtual time at which the manager made it so.
    bool until(const std::function<bool()>& done, Clock::Duration step = std::chrono::milliseconds(100),
               std::chrono::milliseconds realLimit = std::chrono::seconds(30))
    {
        const QDeadlineTimer deadline(realLimit);
        for (;;) {
            if (done())
                return true;
            if (deadline.hasExpired())
                return false;
            clock.advance(step);
            QTest::qWait(4);
        }
    }

    // Moves virtual time on by exactly `total`, letting the loop run between steps.
    void pass(Clock::Duration total, Clock::Duration step = std::chrono::milliseconds(100))
    {
        for (Clock::Duration done {0}; done < total; done += step) {
            clock.advance(std::min(step, total - done));
            QTest::qWait(4);
        }
    }

    // Lets real time go by with the virtual clock standing still.
    static void settle(int realMs) { QTest::qWait(realMs); }

    // Waits for a coroutine of the manager; false when it did not finish in time.
    // With `step` 0 the clock stands still meanwhile.
    bool run(QCoro::Task<> task, std::chrono::milliseconds realLimit = std::chrono::seconds(30),
             Clock::Duration step = std::chrono::milliseconds(100))
    {
        auto done = std::make_shared<bool>(false);
        [](QCoro::Task<> task, std::shared_ptr<bool> done) -> QCoro::Task<> {
            co_await std::move(task);
            *done = true;
        }(std::move(task), done);
        return until([done] { return *done; }, step, realLimit);
    }

    template<class T>
    std::optional<T> result(QCoro::Task<T> task, std::chrono::milliseconds realLimit = std::chrono::seconds(30),
                            Clock::Duration step = std::chrono::milliseconds(100))
    {
        auto value = std::make_shared<std::optional<T>>();
        [](QCoro::Task<T> task, std::shared_ptr<std::optional<T>> value) -> QCoro::Task<> {
            value->emplace(co_await std::move(task));
        }(std::move(task), value);
        until([value] { return value->has_value(); }, step, realLimit);
        return *value;
    }

    AddOutcome add(const AddRequest& request)
    {
        const auto outcome = result(manager->add(request));
        return outcome.value_or(AddOutcome::refused(QStringLiteral("add did not finish")));
    }
    AddOutcome add(const QString& url)
    {
        AddRequest request;
        request.url = url;
        return add(request);
    }

    std::optional<DownloadTask> task(const QUuid& id) const { return manager->task(id); }
    DownloadStatus status(const QUuid& id) const
    {
        const auto found = task(id);
        return found ? found->status : DownloadStatus::failed;
    }
    bool reaches(const QUuid& id, DownloadStatus wanted, std::chrono::milliseconds realLimit = std::chrono::seconds(30))
    {
        return until([&] { return task(id) && task(id)->status == wanted; }, std::chrono::milliseconds(100), realLimit);
    }

    QString base() const { return settings.baseFolderPath(); }
    QString folder(FileCategory category) const { return paths.folder(category); }
    QString trash() const { return env.dataHome() + QStringLiteral("/Trash/files"); }

    QString log() const
    {
        Log::flush();
        QFile file(env.supportFolder() + QStringLiteral("/vexlo.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Every file below `folder`, hidden ones included, relative to it and sorted.
    static QStringList filesBelow(const QString& folder)
    {
        QStringList found;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(folder).relativeFilePath(it.next());
        found.sort();
        return found;
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool write(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }

    // Members in construction order: the environment must be in place before anything
    // looks up a folder.
    TestEnvironment env;
    VirtualClock clock;
    FakeLoginItem login;
    AppSettings settings;
    Paths paths;
    ScriptedPrompter prompter;
    FakeFileManager fileManager;
    FakeNotifier notifier;
    FakeSleepInhibitor sleepInhibitor;
    FakeReachability reachability;
    NetworkMonitor network;
    std::unique_ptr<DownloadManager> manager;
};

// The GET requests fileserver.py saw for paths starting with `prefix`: their Range
// headers, "" for a request without one.
inline QStringList rangesRequested(const FixtureServer& server, const QString& prefix)
{
    QStringList ranges;
    const QJsonArray entries = server.requestLog();
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QLatin1StringView("method")).toString() != QLatin1StringView("GET")
            || !entry.value(QLatin1StringView("path")).toString().startsWith(prefix))
            continue;
        ranges << entry.value(QLatin1StringView("range")).toString();
    }
    return ranges;
}

// The first byte a "bytes=N-" Range asks for; 0 for a request without a Range.
inline qint64 rangeStart(const QString& range)
{
    if (!range.startsWith(QLatin1StringView("bytes=")))
        return 0;
    return range.mid(6).section(u'-', 0, 0).toLongLong();
}
