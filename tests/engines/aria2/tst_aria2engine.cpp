#include "engines/aria2/Aria2Engine.h"

#include "AwaitTask.h"
#include "engines/support/Log.h"
#include "engines/tools/BinaryManager.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QThread>

#include <csignal>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(std::optional<QString>)

// Stands in for aria2c: answers on the RPC port it is given, over a WebSocket, in one of
// these ways.
//   junk   every request gets a message that is not JSON, as if something else held the port
//   hang   getVersion is answered; every other request is left hanging; SIGTERM is ignored
//   ipv6   listens on the IPv6 loopback alone, as aria2c does when another program took the
//          IPv4 one first, and answers nothing
static const char* fakeAria2Source = R"PY(#!/usr/bin/python3
import base64, hashlib, json, signal, socket, struct, sys, threading, time
MODE, LOG, QUIET = "@MODE@", "@LOG@", @QUIET@
port = next(int(a.split("=", 1)[1]) for a in sys.argv[1:] if a.startswith("--rpc-listen-port="))
if MODE == "hang":
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
server = socket.socket(socket.AF_INET6 if MODE == "ipv6" else socket.AF_INET)
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("::1" if MODE == "ipv6" else "127.0.0.1", port))
server.listen(16)
if not QUIET:
    sys.stderr.write("fake aria2c: serving port %d\n" % port)
    sys.stderr.flush()
if MODE == "ipv6":
    time.sleep(600)
lock = threading.Lock()

def exactly(conn, size):
    data = b""
    while len(data) < size:
        chunk = conn.recv(size - len(data))
        if not chunk:
            raise EOFError
        data += chunk
    return data

def serve(conn):
    head = b""
    while b"\r\n\r\n" not in head:
        chunk = conn.recv(65536)
        if not chunk:
            return
        head += chunk
    key = next(l.split(b":", 1)[1].strip() for l in head.split(b"\r\n") if l.lower().startswith(b"sec-websocket-key:"))
    accept = base64.b64encode(hashlib.sha1(key + b"258EAFA5-E914-47DA-95CA-C5AB0DC85B11").digest())
    conn.sendall(b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 b"Sec-WebSocket-Accept: " + accept + b"\r\n\r\n")
    try:
        while True:
            first, second = exactly(conn, 2)
            size = second & 0x7f
            if size == 126:
                size = struct.unpack(">H", exactly(conn, 2))[0]
            elif size == 127:
                size = struct.unpack(">Q", exactly(conn, 8))[0]
            mask = exactly(conn, 4) if second & 0x80 else b"\0\0\0\0"
            payload = bytes(c ^ mask[i % 4] for i, c in enumerate(exactly(conn, size)))
            if first & 0x0f == 8:
                return
            request = json.loads(payload)
            with lock, open(LOG, "a") as log:
                log.write(request["method"] + "\n")
            if MODE == "hang" and request["method"] != "aria2.getVersion":
                continue
            reply = b"junk" if MODE == "junk" else json.dumps(
                {"id": request["id"], "jsonrpc": "2.0", "result": {"version": "1.36.0"}}, separators=(",", ":")).encode()
            conn.sendall(bytes([0x81, len(reply)]) + reply)
    except (EOFError, OSError):
        return

while True:
    conn, _ = server.accept()
    threading.Thread(target=serve, args=(conn,), daemon=True).start()
)PY";

class TestAria2Engine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void makeGID();
    void isNetworkError_data();
    void isNetworkError();
    void freePort_data();
    void freePort();

    void startsAria2cWithItsOwnPortAndSecret();
    void missingAria2c();
    void exitAtLaunch_data();
    void exitAtLaunch();
    void notResponding_data();
    void notResponding();
    void unexpectedExitIsReported();
    void callInFlightFailsWhenAria2cDies();
    void portAnsweredByAnotherProgram_data();
    void portAnsweredByAnotherProgram();
    void restartsAtMostFiveTimes();
    void shutdownEndsAria2c();
    void shutdownEndsAHungChild();

private:
    void installFake(const QByteArray& contents) const;
    QString fakeLog() const { return m_environment.root() + QStringLiteral("/fake.log"); }
    QString logText() const;
    Aria2Engine::LaunchConfig config() const;

    TestEnvironment m_environment;
    VirtualClock m_clock;
};

static QString fakeAria2(const QString& mode, const QString& log, bool quiet)
{
    return QString::fromUtf8(fakeAria2Source)
        .replace(QStringLiteral("@MODE@"), mode)
        .replace(QStringLiteral("@LOG@"), log)
        .replace(QStringLiteral("@QUIET@"), quiet ? QStringLiteral("True") : QStringLiteral("False"));
}

static QStringList commandLineOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments;
    for (const QByteArray& piece : file.readAll().split('\0'))
        arguments << QString::fromLocal8Bit(piece);
    return arguments;
}

static bool processExists(qint64 pid)
{
    // A zombie still has its /proc entry, but no longer its command line.
    return pid > 0 && !commandLineOf(pid).join(QString()).isEmpty();
}

void TestAria2Engine::init()
{
    QDir(BinaryManager::toolsFolder()).removeRecursively();
    QFile::remove(fakeLog());
}

void TestAria2Engine::cleanup()
{
    QDir(BinaryManager::toolsFolder()).removeRecursively();
}

void TestAria2Engine::installFake(const QByteArray& contents) const
{
    QFile file(BinaryManager::toolsFolder() + QStringLiteral("/aria2c"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

QString TestAria2Engine::logText() const
{
    Log::flush();
    QFile file(m_environment.supportFolder() + QStringLiteral("/vexlo.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

Aria2Engine::LaunchConfig TestAria2Engine::config() const
{
    Aria2Engine::LaunchConfig config;
    config.enableDHT = false;
    config.btListenPort = Aria2Engine::freePort(10000 + QRandomGenerator::global()->bounded(10000));
    return config;
}

void TestAria2Engine::makeGID()
{
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{16}$"));
    QSet<QString> seen;
    QSet<QChar> digits;
    for (int i = 0; i < 2000; ++i) {
        const QString gid = Aria2Engine::makeGID();
        QVERIFY2(form.match(gid).hasMatch(), qPrintable(gid));
        seen.insert(gid);
        for (QChar c : gid)
            digits.insert(c);
    }
    QCOMPARE(seen.size(), 2000);
    // Every digit turns up: nothing pins a position to a part of the range.
    QCOMPARE(digits.size(), 16);
}

void TestAria2Engine::isNetworkError_data()
{
    QTest::addColumn<std::optional<QString>>("code");
    QTest::addColumn<bool>("expected");

    QTest::newRow("time-out") << std::optional<QString>("2") << true;
    QTest::newRow("network problem") << std::optional<QString>("6") << true;
    QTest::newRow("name resolution") << std::optional<QString>("19") << true;
    QTest::newRow("server busy") << std::optional<QString>("29") << true;
    QTest::newRow("with a sign") << std::optional<QString>("+6") << true;
    QTest::newRow("resource not found") << std::optional<QString>("3") << false;
    QTest::newRow("unknown error") << std::optional<QString>("1") << false;
    QTest::newRow("success") << std::optional<QString>("0") << false;
    QTest::newRow("not a number") << std::optional<QString>("six") << false;
    QTest::newRow("padded") << std::optional<QString>(" 6") << false;
    QTest::newRow("empty") << std::optional<QString>("") << false;
    QTest::newRow("absent") << std::optional<QString>() << false;
}

void TestAria2Engine::isNetworkError()
{
    QFETCH(std::optional<QString>, code);
    QFETCH(bool, expected);

    QCOMPARE(Aria2Engine::isNetworkError(code), expected);
}

void TestAria2Engine::freePort_data()
{
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("expectedOffset");

    QTest::newRow("preferred free") << 0 << 0;
    QTest::newRow("preferred taken") << 1 << 1;
    QTest::newRow("first three taken") << 3 << 3;
    QTest::newRow("all 200 taken") << 200 << 0;
}

void TestAria2Engine::freePort()
{
    QFETCH(int, taken);
    QFETCH(int, expectedOffset);

    // A stretch of 201 free ports below the ephemeral range, where outgoing connections of
    // tests running alongside would take ports at random.
    std::vector<std::unique_ptr<QTcpServer>> holders;
    int base = 0;
    for (int candidate = 20000; candidate < 32000 && !base; candidate += 250) {
        holders.clear();
        bool allFree = true;
        for (int port = candidate; port <= candidate + 200 && allFree; ++port) {
            auto holder = std::make_unique<QTcpServer>();
            allFree = holder->listen(QHostAddress::LocalHost, quint16(port));
            if (port < candidate + taken)
                holders.push_back(std::move(holder));
        }
        if (allFree)
            base = candidate;
    }
    QVERIFY(base);
    QCOMPARE(Aria2Engine::freePort(base), base + expectedOffset);
}

void TestAria2Engine::startsAria2cWithItsOwnPortAndSecret()
{
    Aria2Engine first(m_clock);
    Aria2Engine second(m_clock);
    QCOMPARE(first.port(), 0);
    QVERIFY(!first.isRunning());

    for (Aria2Engine* engine : {&first, &second}) {
        const auto started = awaitTask(engine->start(config()), &m_clock);
        QVERIFY(started);
        QVERIFY2(started->hasValue(), qPrintable(started->error().description()));
        QVERIFY(engine->isRunning());
        QVERIFY(engine->port() >= Aria2Engine::preferredPort && engine->port() < Aria2Engine::preferredPort + 200);
    }
    QVERIFY(first.port() != second.port());

    const QStringList commandLine = commandLineOf(first.processId());
    // Program name, then the user's configuration switched off before anything else.
    QCOMPARE(commandLine.value(1), QStringLiteral("--no-conf=true"));
    QVERIFY(commandLine.contains(QStringLiteral("--stop-with-process=%1").arg(QCoreApplication::applicationPid())));
    QVERIFY(commandLine.contains(QStringLiteral("--rpc-listen-port=%1").arg(first.port())));
    // aria2c blots out its own secret in the process list.
    QVERIFY(commandLine.contains(QStringLiteral("--rpc-secret=") + QString(32, u'*')));

    // Without the secret aria2c answers nothing.
    Aria2Rpc stranger(m_clock, QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), first.port());
    const auto refused = awaitTask(stranger.addUri({"http://127.0.0.1:9/x"}, {}), &m_clock);
    QVERIFY(refused && !refused->hasValue());
    QCOMPARE(refused->error().description(), QStringLiteral("Unauthorized"));

    // Each engine reaches its own aria2c: a GID added through one is unknown to the other.
    const QString gid = Aria2Engine::makeGID();
    const auto added
        = awaitTask(first.addUri({"http://127.0.0.1:9/never"}, {{"gid", gid}, {"pause", "true"}}), &m_clock);
    QVERIFY(added && added->hasValue());
    QCOMPARE(added->value(), gid);
    QCOMPARE(awaitTask(first.statuses({gid}), &m_clock)->value(gid).status, QStringLiteral("paused"));
    QVERIFY(awaitTask(second.statuses({gid}), &m_clock)->isEmpty());

    first.shutdown();
    second.shutdown();
}

void TestAria2Engine::missingAria2c()
{
    const QByteArray path = qgetenv("PATH");
    const QString emptyFolder = m_environment.root() + QStringLiteral("/empty-bin");
    QDir().mkpath(emptyFolder);
    qputenv("PATH", QFile::encodeName(emptyFolder));
    Aria2Engine engine(m_clock);
    const auto started = awaitTask(engine.start(config()), &m_clock);
    qputenv("PATH", path);

    QVERIFY(started && !started->hasValue());
    QCOMPARE(started->error().kind(), Aria2EngineError::Kind::binaryMissing);
    QCOMPARE(started->error().description(), QStringLiteral("aria2c is missing from the app"));
    QVERIFY(!engine.isRunning());
    QCOMPARE(engine.port(), 0);
}

void TestAria2Engine::exitAtLaunch_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("expected");

    QTest::newRow("last words on stderr") << QByteArray(
        "echo 'Exception caught while loading' >&2\necho '  --rpc-listen-port: bad port   ' >&2\nexit 1\n")
                                          << "aria2 could not start: --rpc-listen-port: bad port";
    QTest::newRow("silent") << QByteArray("exit 7\n") << "aria2 could not start (exit code 7)";
    // Were aria2c to repeat its command line, the secret would be in its last words.
    QTest::newRow("secret in the last words") << QByteArray("echo \"bad arguments: $*\" >&2\nexit 1\n") << "";
}

void TestAria2Engine::exitAtLaunch()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, expected);

    const QByteArray recordArguments = "printf '%s\\n' \"$@\" >> '" + QFile::encodeName(fakeLog()) + "'\n";
    installFake("#!/bin/sh\n" + recordArguments + script);
    Aria2Engine engine(m_clock);
    QSignalSpy exits(&engine, &Aria2Engine::unexpectedExit);
    const qsizetype reportsBefore = logText().count(QStringLiteral("aria2c exited at launch (status "));

    const auto started = awaitTask(engine.start(config()), &m_clock);
    QVERIFY(started && !started->hasValue());
    QCOMPARE(started->error().kind(), Aria2EngineError::Kind::rpc);
    const QString description = started->error().description();

    // An aria2c that leaves before answering is tried again on another port, three times in all.
    QFile arguments(fakeLog());
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    const QString launches = QString::fromUtf8(arguments.readAll());
    QCOMPARE(launches.count(QStringLiteral("--no-conf=true")), 3);
    const QString secret = launches.section(QStringLiteral("--rpc-secret="), 1).section(u'\n', 0, 0);
    QCOMPARE(secret.size(), 32);
    if (expected.isEmpty()) {
        QVERIFY2(
            description.startsWith(u"aria2 could not start: bad arguments: --no-conf=true"), qPrintable(description));
        QVERIFY2(description.contains(u"--rpc-secret=********"), qPrintable(description));
    } else {
        QCOMPARE(description, expected);
    }
    QVERIFY(!description.contains(secret));

    const QString log = logText();
    QCOMPARE(log.count(QStringLiteral("aria2c exited at launch (status ")) - reportsBefore, 3);
    QVERIFY2(log.contains(BinaryManager::toolsFolder() + QStringLiteral("/aria2c: ")), qPrintable(log));
    QVERIFY(!log.contains(secret));
    // The failed start says it all: nothing had been running to end unexpectedly.
    QTest::qWait(0);
    QCOMPARE(exits.count(), 0);
}

void TestAria2Engine::notResponding_data()
{
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QString>("expected");

    QTest::newRow("with last words") << false << "aria2 RPC is not responding: fake aria2c: serving port PORT";
    QTest::newRow("silent") << true << "aria2 RPC is not responding";
}

void TestAria2Engine::notResponding()
{
    QFETCH(bool, quiet);
    QFETCH(QString, expected);

    installFake(fakeAria2(QStringLiteral("junk"), fakeLog(), quiet).toUtf8());
    Aria2Engine engine(m_clock);
    const QDateTime before = m_clock.now();
    const auto started = awaitTask(engine.start(config()), &m_clock, 100ms);
    QVERIFY(started && !started->hasValue());
    QCOMPARE(started->error().description(), expected.replace(QStringLiteral("PORT"), QString::number(engine.port())));

    // Five seconds of tries in virtual time, which passes here in steps of 100 ms.
    const qint64 waited = before.msecsTo(m_clock.now());
    QVERIFY2(waited >= 5000 && waited <= 5100, qPrintable(QString::number(waited)));
    // The first attempts may come before the fake listens; the later ones all got junk.
    QFile requests(fakeLog());
    QVERIFY(requests.open(QIODevice::ReadOnly));
    const qsizetype answered = requests.readAll().split('\n').count("aria2.getVersion");
    QVERIFY2(answered > 0, qPrintable(QString::number(answered)));
    QVERIFY2(logText().contains(QStringLiteral("aria2c RPC not responding on port %1: ").arg(engine.port())),
        qPrintable(logText()));
    // A child that still runs is left for a restart or the shutdown to end.
    QVERIFY(engine.isRunning());
    engine.shutdown();
    QVERIFY(!engine.isRunning());
}

void TestAria2Engine::unexpectedExitIsReported()
{
    Aria2Engine engine(m_clock);
    QThread* reportedOn = nullptr;
    connect(&engine, &Aria2Engine::unexpectedExit, this, [&reportedOn] { reportedOn = QThread::currentThread(); });
    QSignalSpy exits(&engine, &Aria2Engine::unexpectedExit);
    QVERIFY(awaitTask(engine.start(config()), &m_clock).value().hasValue());

    ::kill(pid_t(engine.processId()), SIGKILL);
    QTRY_COMPARE(exits.count(), 1);
    QCOMPARE(reportedOn, QThread::currentThread());
    QVERIFY(!engine.isRunning());
    const auto unpaused = awaitTask(engine.unpause(Aria2Engine::makeGID()), &m_clock);
    QCOMPARE(unpaused->error().kind(), Aria2EngineError::Kind::transport);

    // The connection to the new aria2c is made afresh.
    QVERIFY(awaitTask(engine.restart(config()), &m_clock).value().hasValue());
    const QString gid = Aria2Engine::makeGID();
    const auto added
        = awaitTask(engine.addUri({"http://127.0.0.1:9/never"}, {{"gid", gid}, {"pause", "true"}}), &m_clock);
    QVERIFY2(added && added->hasValue(), added && !added->hasValue() ? qPrintable(added->error().description()) : "");
    QCOMPARE(awaitTask(engine.statuses({gid}), &m_clock)->value(gid).status, QStringLiteral("paused"));
    engine.shutdown();
}

void TestAria2Engine::callInFlightFailsWhenAria2cDies()
{
    Aria2Engine engine(m_clock);
    QVERIFY(awaitTask(engine.start(config()), &m_clock).value().hasValue());
    // Stopped, aria2c leaves the call unanswered until it is killed.
    ::kill(pid_t(engine.processId()), SIGSTOP);
    std::optional<Expected<void, Aria2EngineError>> unpaused;
    [](QCoro::Task<Expected<void, Aria2EngineError>> task, auto& result) -> QCoro::Task<> {
        result = co_await std::move(task);
    }(engine.unpause(Aria2Engine::makeGID()), unpaused);
    QTest::qWait(200);
    QVERIFY(!unpaused);
    QElapsedTimer timer;
    timer.start();
    ::kill(pid_t(engine.processId()), SIGKILL);
    QTRY_VERIFY(unpaused.has_value());
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(unpaused->error().kind(), Aria2EngineError::Kind::transport);
}

void TestAria2Engine::portAnsweredByAnotherProgram_data()
{
    QTest::addColumn<QByteArray>("firstLaunch");

    const QByteArray real = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("aria2c")));
    // Another aria2c on the port answers with its own secret: the calls are refused.
    QTest::newRow("another aria2c") << "exec '" + real + "' \"$@\" --rpc-secret=0123456789ABCDEF0123456789ABCDEF\n";
    QTest::newRow("IPv6 alone") << QByteArray("exec /usr/bin/python3 '@FAKE@' \"$@\"\n");
}

void TestAria2Engine::portAnsweredByAnotherProgram()
{
    QFETCH(QByteArray, firstLaunch);

    const QString fake = m_environment.root() + QStringLiteral("/ipv6-aria2c.py");
    QFile fakeFile(fake);
    QVERIFY(fakeFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fakeFile.write(fakeAria2(QStringLiteral("ipv6"), fakeLog(), false).toUtf8());
    fakeFile.close();
    const QByteArray launched = QFile::encodeName(m_environment.root() + QStringLiteral("/launched"));
    const QByteArray real = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("aria2c")));
    const QByteArray recordArguments = "printf '%s\\n' \"$@\" >> '" + QFile::encodeName(fakeLog()) + "'\n";
    QFile::remove(QString::fromUtf8(launched));
    installFake("#!/bin/sh\n" + recordArguments + "if [ ! -e '" + launched + "' ]; then\n    touch '" + launched
        + "'\n    " + QByteArray(firstLaunch).replace("@FAKE@", QFile::encodeName(fake)) + "fi\nexec '" + real
        + "' \"$@\"\n");

    Aria2Engine engine(m_clock);
    const auto started = awaitTask(engine.start(config()), &m_clock, 10ms);
    QVERIFY2(started && started->hasValue(), started ? qPrintable(started->error().description()) : "");
    QFile arguments(fakeLog());
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    const QString launches = QString::fromUtf8(arguments.readAll());
    const QStringList ports = [&launches] {
        QStringList found;
        for (const QString& line : launches.split(u'\n')) {
            if (line.startsWith(u"--rpc-listen-port="))
                found << line.section(u'=', 1);
        }
        return found;
    }();
    // The second launch, on a port past the first, is the one that answers.
    QCOMPARE(ports.size(), 2);
    QVERIFY(ports[1].toInt() > ports[0].toInt());
    QCOMPARE(engine.port(), ports[1].toInt());
    QVERIFY(awaitTask(engine.statuses({Aria2Engine::makeGID()}), &m_clock));
    const QString log = logText();
    QVERIFY2(log.contains(QStringLiteral("aria2c port %1 is answered by another program").arg(ports[0])), qPrintable(log));
    // Neither the refusals nor the report give the secret away.
    const QString secret = launches.section(QStringLiteral("--rpc-secret="), 1).section(u'\n', 0, 0);
    QCOMPARE(secret.size(), 32);
    QVERIFY(!log.contains(secret));
    engine.shutdown();
}

void TestAria2Engine::restartsAtMostFiveTimes()
{
    Aria2Engine engine(m_clock);
    QSignalSpy exits(&engine, &Aria2Engine::unexpectedExit);
    QVERIFY(awaitTask(engine.start(config()), &m_clock).value().hasValue());

    QList<qint64> retired;
    for (int restart = 1; restart <= Aria2Engine::maxRestarts; ++restart) {
        retired << engine.processId();
        const auto restarted = awaitTask(engine.restart(config()), &m_clock);
        QVERIFY2(
            restarted && restarted->hasValue(), restarted ? qPrintable(restarted->error().description()) : "timed out");
        QCOMPARE(engine.restartCount(), restart);
        QVERIFY(engine.isRunning());
        QVERIFY(!retired.contains(engine.processId()));
    }
    for (qint64 pid : std::as_const(retired))
        QTRY_VERIFY(!processExists(pid));

    const qint64 current = engine.processId();
    const int port = engine.port();
    const auto refused = awaitTask(engine.restart(config()), &m_clock);
    QVERIFY(refused && !refused->hasValue());
    QCOMPARE(refused->error().kind(), Aria2EngineError::Kind::notRunning);
    QCOMPARE(refused->error().description(), QStringLiteral("aria2 is not running"));
    // The running child is left alone.
    QCOMPARE(engine.processId(), current);
    QCOMPARE(engine.port(), port);
    QVERIFY(awaitTask(engine.statuses({Aria2Engine::makeGID()}), &m_clock));
    QVERIFY(engine.isRunning());
    QCOMPARE(engine.restartCount(), Aria2Engine::maxRestarts);

    // Ending the retired children was no surprise to anyone.
    QTest::qWait(0);
    QCOMPARE(exits.count(), 0);
    engine.shutdown();
}

void TestAria2Engine::shutdownEndsAria2c()
{
    Aria2Engine engine(m_clock);
    QSignalSpy exits(&engine, &Aria2Engine::unexpectedExit);
    QVERIFY(awaitTask(engine.start(config()), &m_clock).value().hasValue());
    const qint64 pid = engine.processId();

    QElapsedTimer timer;
    timer.start();
    engine.shutdown();
    // aria2c leaves on its own, before the grace period ends.
    QVERIFY2(timer.elapsed() < 1900, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!engine.isRunning());
    QVERIFY(!processExists(pid));

    // Already gone: nothing to wait for.
    timer.restart();
    engine.shutdown();
    QVERIFY(timer.elapsed() < 100);
    QTest::qWait(0);
    QCOMPARE(exits.count(), 0);
}

void TestAria2Engine::shutdownEndsAHungChild()
{
    installFake(fakeAria2(QStringLiteral("hang"), fakeLog(), false).toUtf8());
    Aria2Engine engine(m_clock);
    QSignalSpy exits(&engine, &Aria2Engine::unexpectedExit);
    QVERIFY(awaitTask(engine.start(config()), &m_clock).value().hasValue());
    const qint64 pid = engine.processId();

    QElapsedTimer timer;
    timer.start();
    engine.shutdown();
    const qint64 elapsed = timer.elapsed();
    // Two seconds for the child to pause and quit, which it ignores like the polite signal
    // that follows; then it is killed.
    QVERIFY2(elapsed >= 1900 && elapsed < 3000, qPrintable(QString::number(elapsed)));
    QVERIFY(!engine.isRunning());
    QVERIFY(!processExists(pid));
    QFile requests(fakeLog());
    QVERIFY(requests.open(QIODevice::ReadOnly));
    QVERIFY(requests.readAll().contains("aria2.forcePauseAll"));
    QTest::qWait(0);
    QCOMPARE(exits.count(), 0);
}

QTEST_GUILESS_MAIN(TestAria2Engine)
#include "tst_aria2engine.moc"
