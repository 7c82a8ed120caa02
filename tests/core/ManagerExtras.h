#pragma once

// What the schedule, resilience, when-done and video-queue tests add to ManagerHarness:
// fakes for the optional desktop services (free space, power, the quality question, an
// alert nobody answers), a boot that passes them in, a way to read aria2c's own options,
// and stand-ins for the outside tools.

#include "ManagerHarness.h"

#include "engines/tools/BinaryManager.h"
#include "platform/DiskSpace.h"
#include "platform/PowerControl.h"
#include "platform/QualityAsker.h"

#include <QEventLoop>
#include <QMutex>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QStandardPaths>

// Free space that a test decides; none means the volume cannot be read. Asked from
// the unpacking thread too, hence the lock.
class FakeDiskSpace final : public DiskSpace
{
public:
    std::optional<qint64> bytes;
    // Answers instead of `bytes` when set.
    std::function<std::optional<qint64>(const QString& folder)> answer;

    std::optional<qint64> available(const QString& folder) const override
    {
        QMutexLocker locker(&m_lock);
        m_askedFor << folder;
        return answer ? answer(folder) : bytes;
    }
    // The folders asked about so far, in order.
    QStringList askedFor() const
    {
        QMutexLocker locker(&m_lock);
        return m_askedFor;
    }

private:
    mutable QMutex m_lock;
    mutable QStringList m_askedFor;
};

class FakePowerControl final : public PowerControl
{
public:
    int suspends = 0;
    int powerOffs = 0;
    // Runs at the moment of the request, to look at what had been done before it.
    std::function<void()> onRequest;

    std::optional<QString> suspend() override
    {
        ++suspends;
        if (onRequest)
            onRequest();
        return std::nullopt;
    }
    std::optional<QString> powerOff() override
    {
        ++powerOffs;
        if (onRequest)
            onRequest();
        return std::nullopt;
    }
};

class FakeQualityAsker final : public QualityAsker
{
public:
    struct Question
    {
        QUuid taskId;
        QString title;
        VideoQuality current;
    };
    // Whether the question can be shown at all.
    bool canShow = true;
    QList<Question> asked;

    bool askQuality(const QUuid& taskId, const QString& title, VideoQuality current) override
    {
        asked << Question {taskId, title, current};
        return canShow;
    }
};

// Nobody is at the computer: every alert stays up until its countdown runs out (in
// virtual time) and then answers for itself; one without a countdown is cancelled.
class AbsentPrompter final : public Prompter
{
public:
    explicit AbsentPrompter(Clock& clock)
        : m_clock(clock)
    { }

    QList<Alert> asked;

    QCoro::Task<int> ask(Alert alert) override
    {
        asked << alert;
        if (!alert.timeout)
            co_return alert.cancelButton;
        co_await m_clock.sleep(*alert.timeout);
        co_return alert.timeoutButton;
    }
    QCoro::Task<std::optional<QString>> askText(TextQuestion) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> askSaveLocation(SaveQuestion) override { co_return std::nullopt; }
    void inform(QString, QString) override { }

private:
    Clock& m_clock;
};

// The optional services a test passes to the manager; absent ones are left out.
struct ManagerExtras
{
    Prompter* prompter = nullptr;
    DiskSpace* diskSpace = nullptr;
    PowerControl* power = nullptr;
    QualityAsker* qualityAsker = nullptr;
};

// ManagerHarness::boot() with the optional services. False when aria2 did not start.
inline bool bootWith(ManagerHarness& h, const ManagerExtras& extras)
{
    h.manager = std::make_unique<DownloadManager>(h.settings, h.paths, h.clock,
        DownloadManager::Desktop {extras.prompter ? *extras.prompter : h.prompter, h.fileManager, h.notifier,
            h.sleepInhibitor, h.network, extras.diskSpace, extras.power, extras.qualityAsker});
    // Small steps: aria2c's readiness wait is counted on this clock and must not run far
    // ahead of real time while aria2c starts on a busy machine.
    const bool booted = h.run(h.manager->bootstrap(), std::chrono::seconds(30), std::chrono::milliseconds(5));
    if (!h.manager->engineReady())
        qWarning("aria2 did not start: %s", qPrintable(h.manager->engineError()));
    return booted && h.manager->engineReady();
}

// aria2's own word for a job ("active", "paused" ...), asked while virtual time stands still.
inline QString aria2Status(ManagerHarness& h, const QString& gid)
{
    const auto status = h.result(h.manager->aria2().status(gid), std::chrono::seconds(5), Clock::Duration(0));
    return status && *status ? (*status)->status : QString();
}

// `message` when the log has a line with exactly that message after its time stamp; else
// the whole log, for the failure report.
inline QString loggedLine(const QString& log, const QString& message)
{
    for (const QString& line : log.split(u'\n')) {
        if (line.section(u' ', 1) == message)
            return message;
    }
    return log;
}

// Puts an executable stand-in for one of the outside tools into the tools folder, which
// wins over the system's copy. Written beside and renamed, so that a child still running
// an older stand-in never executes a file that is open for writing.
inline bool installTool(BinaryManager::Tool tool, const QByteArray& script)
{
    const QString target = BinaryManager::toolsFolder() + u'/' + BinaryManager::fileName(tool);
    const QString temporary = target + QStringLiteral(".new");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script) != script.size())
        return false;
    file.close();
    QFile::remove(target);
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
        && QFile::rename(temporary, target);
}

// Talks to the manager's aria2c directly, to see what the manager has set and to set
// options behind its back. aria2c hides its secret from its process listing, so the
// real aria2c is run through a wrapper that notes its command line first (installed
// with install(), before the manager boots). Real time only: the virtual clock stands
// still meanwhile.
class Aria2Probe
{
public:
    explicit Aria2Probe(DownloadManager& manager)
        : m_manager(manager)
    { }

    static QString argumentsFile() { return Paths::support() + QStringLiteral("/aria2c-arguments"); }

    static bool install()
    {
        const QString real = QStandardPaths::findExecutable(QStringLiteral("aria2c"));
        if (real.isEmpty())
            return false;
        const QByteArray script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(argumentsFile())
            + "'\nexec '" + QFile::encodeName(real) + "' \"$@\"\n";
        return installTool(BinaryManager::Tool::aria2c, script);
    }

    std::optional<QJsonObject> globalOptions()
    {
        const auto answer = call(QStringLiteral("aria2.getGlobalOption"), {});
        if (!answer || !answer->isObject())
            return std::nullopt;
        return answer->toObject();
    }
    QString globalOption(const QString& name)
    {
        const auto options = globalOptions();
        return options ? options->value(name).toString() : QStringLiteral("(no answer)");
    }
    // The GIDs of the jobs aria2c runs or keeps waiting (paused ones included).
    QStringList jobs()
    {
        QStringList gids;
        const QJsonArray keys {QStringLiteral("gid")};
        for (const auto& [method, params] : {std::pair(QStringLiteral("aria2.tellActive"), QJsonArray {keys}),
                 std::pair(QStringLiteral("aria2.tellWaiting"), QJsonArray {0, 1000, keys})}) {
            const auto answer = call(method, params);
            if (!answer)
                return {QStringLiteral("(no answer)")};
            for (const QJsonValue& job : answer->toArray())
                gids << job.toObject().value(QLatin1StringView("gid")).toString();
        }
        return gids;
    }
    bool changeGlobal(const QJsonObject& options)
    {
        const auto answer = call(QStringLiteral("aria2.changeGlobalOption"), QJsonArray {options});
        return answer && answer->toString() == QLatin1StringView("OK");
    }

private:
    static QString secret()
    {
        QFile file(argumentsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray prefix = "--rpc-secret=";
        for (const QByteArray& argument : file.readAll().split('\n')) {
            if (argument.startsWith(prefix))
                return QString::fromLatin1(argument.mid(prefix.size()));
        }
        return {};
    }

    std::optional<QJsonValue> call(const QString& method, QJsonArray params)
    {
        params.prepend(QString(QStringLiteral("token:") + secret()));
        QNetworkAccessManager network;
        network.setProxy(QNetworkProxy::NoProxy);
        // aria2c answers plain HTTP on its WebSocket port as well.
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/jsonrpc").arg(m_manager.aria2().port())));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setTransferTimeout(5000);
        const std::unique_ptr<QNetworkReply> reply(network.post(request, Aria2Rpc::body(method, params)));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        if (!answer.contains(QLatin1StringView("result")))
            return std::nullopt;
        return answer.value(QLatin1StringView("result"));
    }

    DownloadManager& m_manager;
};
