// One poll of aria2 by the download manager with 1,000 and 5,000 running tasks: the
// multicall request, aria2's answer, its decoding and the copy of every status into
// its task. The time per task shows whether the poll stays linear.
//
// The manager is the real one, started as the program starts it. Its aria2c is this
// very program under the name "aria2c", placed in the tools folder that Vexlo looks
// at first: run that way it answers aria2's JSON-RPC over a WebSocket from memory,
// every job active and moving, so each poll changes every task (the busiest case). A real aria2c takes
// about 17 ms to answer for 1,000 jobs on this machine; this one takes less, so the
// figures are the manager's own cost plus little more than the loopback transfer.
#include "BenchManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>
#include <QWebSocketServer>

#include <benchmark/benchmark.h>

#include <csignal>

namespace {

constexpr qint64 jobLength = 1 << 30;
constexpr qint64 jobSpeed = 1 << 20;

// ---- The stand-in aria2c -------------------------------------------------------

class FakeAria2 final : public QObject
{
public:
    explicit FakeAria2(quint16 port)
        : m_server(QStringLiteral("aria2"), QWebSocketServer::NonSecureMode)
    {
        if (!m_server.listen(QHostAddress::LocalHost, port))
            qFatal("fake aria2c cannot listen on %u", port);
        connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QWebSocket::textMessageReceived, this,
                    [this, socket](const QString& message) { serve(socket, message); });
                connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    // Like aria2, the id first.
    void serve(QWebSocket* socket, const QString& message)
    {
        const QJsonObject call = QJsonDocument::fromJson(message.toUtf8()).object();
        const QByteArray body = "{\"id\":\"" + call.value(QStringLiteral("id")).toString().toLatin1()
            + "\",\"jsonrpc\":\"2.0\",\"result\":" + result(call) + '}';
        socket->sendTextMessage(QString::fromUtf8(body));
        if (call.value(QStringLiteral("method")).toString().contains(QStringLiteral("hutdown"))) {
            socket->flush();
            QCoreApplication::quit();
        }
    }

    QByteArray result(const QJsonObject& call)
    {
        const QString method = call.value(QStringLiteral("method")).toString();
        const QJsonArray params = call.value(QStringLiteral("params")).toArray();
        if (method == QStringLiteral("aria2.getVersion"))
            return "{\"version\":\"1.36.0\",\"enabledFeatures\":[]}";
        if (method == QStringLiteral("aria2.addUri"))
            return '"' + params.at(2).toObject().value(QStringLiteral("gid")).toString().toLatin1() + '"';
        if (method == QStringLiteral("aria2.tellStatus"))
            return status(params.at(1).toString().toLatin1());
        if (method == QStringLiteral("system.multicall")) {
            ++m_round;
            const QJsonArray calls = params.at(0).toArray();
            QByteArray answer;
            answer.reserve(calls.size() * 460);
            answer += '[';
            for (const QJsonValue& inner : calls) {
                if (answer.size() > 1)
                    answer += ',';
                const QByteArray gid = inner.toObject().value(QStringLiteral("params")).toArray().at(1).toString().toLatin1();
                answer += '[' + status(gid) + ']';
            }
            return answer + ']';
        }
        return "\"OK\"";
    }

    QByteArray status(const QByteArray& gid) const
    {
        const QByteArray done = QByteArray::number((m_round * jobSpeed) % jobLength);
        const QByteArray length = QByteArray::number(jobLength);
        return "{\"gid\":\"" + gid + "\",\"status\":\"active\",\"totalLength\":\"" + length + "\",\"completedLength\":\""
            + done + "\",\"downloadSpeed\":\"" + QByteArray::number(jobSpeed)
            + "\",\"uploadSpeed\":\"0\",\"connections\":\"4\",\"numSeeders\":\"0\",\"dir\":\"/srv/.Incomplete\","
              "\"files\":[{\"index\":\"1\",\"path\":\"/srv/.Incomplete/"
            + gid + ".bin\",\"length\":\"" + length + "\",\"completedLength\":\"" + done
            + "\",\"selected\":\"true\",\"uris\":[{\"status\":\"used\",\"uri\":\"http://127.0.0.1:1/" + gid + ".bin\"}]}]}";
    }

    QWebSocketServer m_server;
    qint64 m_round = 0;
};

int runFakeAria2(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    quint16 port = 0;
    qint64 owner = 0;
    for (const QString& argument : QCoreApplication::arguments()) {
        if (argument.startsWith(QStringLiteral("--rpc-listen-port=")))
            port = quint16(argument.section(u'=', 1).toUInt());
        else if (argument.startsWith(QStringLiteral("--stop-with-process=")))
            owner = argument.section(u'=', 1).toLongLong();
    }
    FakeAria2 fake(port);
    // Like aria2c, leave with the program that started us.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [owner] {
        if (owner > 0 && ::kill(pid_t(owner), 0) != 0)
            QCoreApplication::quit();
    });
    watch.start(500);
    return app.exec();
}

// ---- The benchmark -------------------------------------------------------------

void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool runEventsUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

void writeRunningTasks(int count)
{
    QList<DownloadTask> tasks;
    tasks.reserve(count);
    const QDateTime created = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        DownloadTask task;
        task.id = QUuid::createUuid();
        task.source = QStringLiteral("http://127.0.0.1:1/pub/file-%1.bin").arg(i);
        task.title = QStringLiteral("file-%1.bin").arg(i);
        task.status = DownloadStatus::downloading;
        task.createdAt = created;
        tasks << task;
    }
    QFile file(Paths::support() + QStringLiteral("/tasks.json"));
    if (file.open(QIODevice::WriteOnly))
        file.write(encodeTaskList(tasks));
}

void pollRunningTasks(benchmark::State& state)
{
    const int count = int(state.range(0));
    writeRunningTasks(count);
    auto bundle = std::make_unique<BenchManager::Bundle>();
    DownloadManager& manager = bundle->manager;
    QCoro::waitFor(manager.bootstrap());
    bundle->clock.hold();
    const auto allRunning = [&] {
        const QList<DownloadTask>& tasks = manager.tasks();
        return std::all_of(tasks.begin(), tasks.end(),
                           [](const DownloadTask& task) { return task.gid && task.status == DownloadStatus::downloading; });
    };
    if (!manager.engineReady() || !runEventsUntil(allRunning, 120000)) {
        state.SkipWithError("the tasks did not all get an aria2 job");
        return;
    }
    // Let the one poll that start-up scheduled run out, then poll once to settle names.
    runEventsFor(1300);
    QCoro::waitFor(manager.poll());

    const double cpuBefore = BenchManager::processCpuSeconds();
    for (auto _ : state)
        QCoro::waitFor(manager.poll());
    const double cpu = BenchManager::processCpuSeconds() - cpuBefore;

    const QList<DownloadTask>& tasks = manager.tasks();
    const auto polled = std::count_if(tasks.begin(), tasks.end(),
                                      [](const DownloadTask& task) { return task.downloadSpeed == jobSpeed; });
    if (polled != count)
        state.SkipWithError("not every task took its status from the poll");
    state.counters["tasks"] = count;
    state.counters["per_task"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate
                                                               | benchmark::Counter::kInvert);
    state.counters["cpu_us_per_task"] = cpu * 1e6 / double(state.iterations()) / count;
    manager.shutdown();
    bundle.reset();
    QFile::remove(Paths::support() + QStringLiteral("/tasks.json"));
}

} // namespace

BENCHMARK(pollRunningTasks)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv)
{
    if (QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() == QStringLiteral("aria2c"))
        return runFakeAria2(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    BenchManager::isolate(root.path());
    const QString tools = Paths::ensure(Paths::support() + QStringLiteral("/bin"));
    if (!QFile::link(QCoreApplication::applicationFilePath(), tools + QStringLiteral("/aria2c")))
        qFatal("cannot place the stand-in aria2c");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
