#include "engines/aria2/Aria2Engine.h"

#include "core/Clock.h"
#include "engines/aria2/Aria2LaunchArguments.h"
#include "engines/aria2/StderrBox.h"
#include "engines/aria2/WebSocketFraming.h"
#include "engines/aria2/WebSocketUpgrade.h"
#include "engines/support/Log.h"
#include "engines/support/Paths.h"
#include "engines/tools/BinaryManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>
#include <QtEndian>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// aria2c answers within tens of milliseconds; a busy machine may take seconds.
constexpr auto readinessLimit = 5s;
// Pauses between tries grow from the first to the longest, so a quick aria2c is found
// quickly and a slow one is not asked too often.
constexpr auto firstReadinessPause = 2ms;
constexpr auto longestReadinessPause = 5ms;
// Launches of aria2c within one start when it leaves before answering, or when its port
// turns out to be another's.
constexpr int launchAttempts = 3;
constexpr int portCandidates = 200;
constexpr qsizetype reportedTail = 600;
constexpr auto shutdownGrace = 2s;
// How long a killed child may take to be reaped.
constexpr auto killGrace = 500ms;

void systemLog(const QString& line)
{
    qWarning().noquote() << line;
}

// Whether something listens on `port` of the IPv6 loopback. aria2c listens on both loopback
// addresses; when another program took the IPv4 one first, aria2c keeps only this one
// and the engine, which calls 127.0.0.1, would never reach it.
bool listensOnIpv6(int port)
{
    QFile table(QStringLiteral("/proc/net/tcp6"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray local = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    const QList<QByteArray> lines = table.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The state 0A is a listening socket.
        if (fields.size() > 3 && fields[1].endsWith(local) && fields[3] == "0A")
            return true;
    }
    return false;
}

// Reads from `socket` until `done` holds or `deadline` passes; false when it did not
// come to that.
template<class Done>
bool readUntil(QTcpSocket& socket, QDeadlineTimer deadline, Done done)
{
    while (!done()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    return true;
}

// Runs on a pool thread while the main thread waits, so it brings its own connection
// and waits on it directly. Failures do not matter: the caller ends the child anyway.
void askToQuit(int port, const QString& token, QDeadlineTimer deadline)
{
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    if (!socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime()))))
        return;
    WebSocketUpgrade upgrade(port);
    socket.write(upgrade.request());
    if (!readUntil(socket, deadline, [&] { return upgrade.read(socket.readAll()) != WebSocketUpgrade::State::waiting; })
        || upgrade.state() != WebSocketUpgrade::State::accepted)
        return;
    WebSocketFraming frames;
    frames.append(upgrade.takeFrames());
    QJsonArray params;
    params.append(token);
    for (const QString& method : {QStringLiteral("aria2.forcePauseAll"), QStringLiteral("aria2.shutdown")}) {
        // Nothing here may outlast the shutdown's own deadline, nor start once the
        // application is being torn down: its destruction waits for this thread.
        if (deadline.hasExpired() || QCoreApplication::closingDown())
            return;
        socket.write(WebSocketFraming::clientFrame(WebSocketFraming::Opcode::text, Aria2Rpc::body(method, params)));
        bool answered = false;
        bool broken = false;
        const bool read = readUntil(socket, deadline, [&] {
            frames.append(socket.readAll());
            auto frame = frames.next();
            for (; frame && *frame; frame = frames.next())
                answered = answered || (*frame)->opcode == WebSocketFraming::Opcode::text;
            broken = !frame;
            return answered || broken;
        });
        if (!read || broken)
            return;
    }
}

} // namespace

Aria2Engine::Aria2Engine(Clock& clock, QObject* parent)
    : Aria2Rpc(clock, QUuid::createUuid().toString(QUuid::Id128).toUpper(), 0, parent)
    , m_clock(clock)
{ }

Aria2Engine::~Aria2Engine()
{
    m_shuttingDown = true;
    for (QProcess* child : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        child->disconnect(this);
        child->kill();
        child->waitForFinished(int(std::chrono::milliseconds(killGrace).count()));
    }
}

QCoro::Task<Expected<void, Aria2Engine::EngineError>> Aria2Engine::start(LaunchConfig config)
{
    const auto executable = BinaryManager::path(BinaryManager::Tool::aria2c);
    if (!executable)
        co_return Unexpected(EngineError::binaryMissing());
    const QPointer<Aria2Engine> self(this);
    int firstCandidate = preferredPort;
    for (int launch = 1;; ++launch) {
        retireChild();
        // Chosen afresh for every launch: a port found free can be taken before aria2c binds
        // it, and aria2c then leaves at once.
        setPort(freePort(firstCandidate));
        auto box = std::make_shared<StderrBox>();
        auto ready = std::make_shared<bool>(false);
        QProcess* child = launchChild(config, *executable, box, ready);
        if (!child->waitForStarted(-1)) {
            const EngineError error = EngineError::launch(conceal(child->errorString()));
            delete child;
            co_return Unexpected(error);
        }
        m_process = child;
        const QPointer<QProcess> watched(child);
        const Reached reached = co_await awaitReadiness(watched);
        if (!self || !watched)
            co_return Unexpected(EngineError::notRunning());
        *ready = reached == Reached::own;
        if (reached == Reached::own)
            co_return {};
        if (reached == Reached::stranger && launch < launchAttempts) {
            // Another program found the same port free at the same moment. The next
            // search starts past it, since nothing may hold its IPv4 address any more.
            Log::write(QStringLiteral("aria2c port ") + QString::number(port())
                + QStringLiteral(" is answered by another program; launching on another port"));
            firstCandidate = port() + 1;
            continue;
        }
        const EngineError error = failureReport(*watched, *box, *executable);
        if (watched->state() != QProcess::NotRunning || launch == launchAttempts)
            co_return Unexpected(error);
    }
}

QProcess* Aria2Engine::launchChild(const LaunchConfig& config, const QString& executable,
    const std::shared_ptr<StderrBox>& box, const std::shared_ptr<bool>& ready)
{
    const Aria2LaunchArguments::Launch launch {
        port(),
        secret(),
        QCoreApplication::applicationPid(),
        Paths::support() + QStringLiteral("/dht.dat"),
    };
    auto* child = new QProcess(this);
    child->setProgram(executable);
    child->setArguments(Aria2LaunchArguments::build(config, launch));
    child->setProcessEnvironment(BinaryManager::environment(executable));
    child->setStandardInputFile(QProcess::nullDevice());
    child->setStandardOutputFile(QProcess::nullDevice());
    connect(
        child, &QProcess::readyReadStandardError, child, [child, box] { box->append(child->readAllStandardError()); });
    connect(child, &QProcess::finished, this, [this, ready] {
        // Before aria2c answered, its end is the outcome of start() and reported there.
        if (m_shuttingDown || !*ready)
            return;
        systemLog(QStringLiteral("Vexlo: aria2c exited unexpectedly"));
        // Queued, so that a receiver may restart the engine without pulling the child
        // out from under its own signal.
        QTimer::singleShot(0, this, &Aria2Engine::unexpectedExit);
    });
    child->start();
    return child;
}

QCoro::Task<Aria2Engine::Reached> Aria2Engine::awaitReadiness(QPointer<QProcess> child)
{
    const QPointer<Aria2Engine> self(this);
    const QJsonArray noParams;
    const QDateTime until = m_clock.now().addMSecs(std::chrono::milliseconds(readinessLimit).count());
    Clock::Duration pause = firstReadinessPause;
    // aria2c binds its two loopback addresses one after the other: only a child seen
    // holding the IPv6 one alone twice in a row has lost the other.
    int seenOnIpv6Alone = 0;
    while (true) {
        const auto version = co_await call(QStringLiteral("aria2.getVersion"), noParams);
        if (!self || !child)
            co_return Reached::nothing;
        if (version && !version->isUndefined())
            co_return Reached::own;
        if (child->state() == QProcess::NotRunning)
            co_return Reached::nothing;
        // A JSON-RPC refusal comes from an aria2c with another secret.
        if (!version && version.error().kind() == EngineError::Kind::rpc)
            co_return Reached::stranger;
        const bool ipv6Alone = !version && version.error().kind() == EngineError::Kind::transport && listensOnIpv6(port());
        seenOnIpv6Alone = ipv6Alone ? seenOnIpv6Alone + 1 : 0;
        if (seenOnIpv6Alone == 2)
            co_return Reached::stranger;
        if (m_clock.now() >= until)
            co_return Reached::nothing;
        co_await m_clock.sleep(pause);
        if (!self || !child)
            co_return Reached::nothing;
        pause = std::min<Clock::Duration>(2 * pause, longestReadinessPause);
    }
}

Aria2Engine::EngineError Aria2Engine::failureReport(
    const QProcess& child, const StderrBox& box, const QString& executable) const
{
    // aria2c may echo its command line, and with it the secret.
    const QString text = conceal(box.text());
    const QString tail = text.right(reportedTail);
    const QString last = StderrBox::lastLineOf(text);
    if (child.state() != QProcess::NotRunning) {
        Log::write(QStringLiteral("aria2c RPC not responding on port ") + QString::number(port()) + QStringLiteral(": ")
            + tail);
        return EngineError::rpc(last.isEmpty()
                ? QCoreApplication::translate("Aria2Engine", "aria2 RPC is not responding")
                : QCoreApplication::translate("Aria2Engine", "aria2 RPC is not responding: %1").arg(last));
    }
    const QString status = QString::number(child.exitCode());
    Log::write(QStringLiteral("aria2c exited at launch (status ") + status + QStringLiteral(") ") + executable
        + QStringLiteral(": ") + tail);
    return EngineError::rpc(last.isEmpty()
            ? QCoreApplication::translate("Aria2Engine", "aria2 could not start (exit code %1)").arg(status)
            : QCoreApplication::translate("Aria2Engine", "aria2 could not start: %1").arg(last));
}

QCoro::Task<Expected<void, Aria2Engine::EngineError>> Aria2Engine::restart(LaunchConfig config)
{
    if (m_restartCount >= maxRestarts)
        co_return Unexpected(EngineError::notRunning());
    ++m_restartCount;
    co_return co_await start(config);
}

void Aria2Engine::retireChild()
{
    QProcess* child = m_process;
    m_process = nullptr;
    if (!child)
        return;
    // Its end is expected now, so it must not be reported.
    child->disconnect(this);
    if (child->state() == QProcess::NotRunning) {
        child->deleteLater();
        return;
    }
    connect(child, &QProcess::finished, child, &QObject::deleteLater);
    child->terminate();
}

void Aria2Engine::shutdown()
{
    m_shuttingDown = true;
    if (!isRunning())
        return;
    const QDeadlineTimer deadline(shutdownGrace);
    auto answered = std::make_shared<QSemaphore>();
    QThreadPool::globalInstance()->start([port = port(), token = token(), answered, deadline] {
        askToQuit(port, token, deadline);
        answered->release();
    });
    answered->tryAcquire(1, int(deadline.remainingTime()));
    // aria2c answers the shutdown call at once but takes about four seconds more to leave;
    // a SIGTERM after it makes aria2c leave at once, still saving its control files.
    m_process->terminate();
    if (m_process->waitForFinished(int(deadline.remainingTime())))
        return;
    m_process->kill();
    m_process->waitForFinished(int(std::chrono::milliseconds(killGrace).count()));
}

bool Aria2Engine::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 Aria2Engine::processId() const
{
    return m_process ? m_process->processId() : 0;
}

int Aria2Engine::freePort(int preferred)
{
    for (int port = preferred; port < preferred + portCandidates && port <= 65535; ++port) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (socket < 0)
            continue;
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = qToBigEndian(quint16(port));
        address.sin_addr.s_addr = qToBigEndian(quint32(0x7f000001));
        const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(socket);
        if (bound)
            return port;
    }
    return preferred;
}

QString Aria2Engine::makeGID()
{
    static constexpr char16_t digits[] = u"0123456789abcdef";
    QString gid;
    gid.reserve(16);
    for (int i = 0; i < 16; ++i)
        gid += QChar(digits[QRandomGenerator::global()->generate64() >> 60]);
    return gid;
}

bool Aria2Engine::isNetworkError(const std::optional<QString>& errorCode)
{
    if (!errorCode)
        return false;
    const auto code = Aria2Status::decimal(*errorCode);
    return code == 2 || code == 6 || code == 19 || code == 29;
}
