#pragma once

#include "engines/aria2/Aria2EngineError.h"
#include "engines/aria2/Aria2LaunchConfig.h"
#include "engines/aria2/Aria2Rpc.h"
#include "engines/aria2/Aria2Status.h"

#include <QPointer>
#include <QProcess>

#include <memory>

class StderrBox;

// The one aria2c child of the application: launched with its full command line on a free
// loopback port and a secret of its own, watched for an unexpected death, restarted on
// request and shut down at the end. Its RPC operations are those of Aria2Rpc.
class Aria2Engine final : public Aria2Rpc
{
    Q_OBJECT

public:
    using LaunchConfig = Aria2LaunchConfig;
    using Status = Aria2Status;
    using EngineError = Aria2EngineError;

    static constexpr int preferredPort = 6801;
    static constexpr int maxRestarts = 5;

    explicit Aria2Engine(Clock& clock, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Aria2Engine)
    ~Aria2Engine() override;

    // Completes once aria2c answers, on a newly chosen port. A child of an earlier start
    // is ended first, without a report. An aria2c that leaves before it answers, or whose
    // port another program answers, is launched again on another port, three times in
    // all; only its last failure is returned. On failure a child that still runs is kept, for a later restart or
    // shutdown to end.
    QCoro::Task<Expected<void, EngineError>> start(LaunchConfig config);
    // Ends the current child without reporting it and starts a new one; refused with
    // notRunning after maxRestarts restarts in the life of the engine.
    QCoro::Task<Expected<void, EngineError>> restart(LaunchConfig config);
    // Asks aria2c to pause everything and quit, and ends it if it has not within two
    // seconds. Blocks: meant for application termination. No exit is reported afterwards.
    void shutdown();

    bool isRunning() const;
    qint64 processId() const;
    int restartCount() const { return m_restartCount; }

    // The first port from `preferred` up to `preferred` + 199 that 127.0.0.1 can bind;
    // `preferred` itself when none can.
    static int freePort(int preferred);
    // A random GID in aria2's form: 16 lower-case hexadecimal digits.
    static QString makeGID();
    // aria2's codes for a time-out, a network problem, a failed name resolution and a
    // server that cannot serve for now: worth retrying later.
    static bool isNetworkError(const std::optional<QString>& errorCode);

signals:
    // aria2c ended after it had answered, while no shutdown was asked for. Delivered on
    // the main thread, never from inside the engine's own calls.
    void unexpectedExit();

private:
    // Starts one aria2c; `ready` tells its exit handler whether the start has completed.
    QProcess* launchChild(const LaunchConfig& config, const QString& executable, const std::shared_ptr<StderrBox>& box,
        const std::shared_ptr<bool>& ready);
    void retireChild();
    // Who answers on the port a new child was given.
    enum class Reached {
        own,
        // Another program: aria2c with another secret, or none on the IPv4 address
        // while the child holds only the IPv6 one.
        stranger,
        // Nobody, before the child left or the time for it ran out.
        nothing,
    };
    QCoro::Task<Reached> awaitReadiness(QPointer<QProcess> child);
    EngineError failureReport(const QProcess& child, const StderrBox& box, const QString& executable) const;

    Clock& m_clock;
    QPointer<QProcess> m_process;
    bool m_shuttingDown = false;
    int m_restartCount = 0;
};
