// How long the aria2 engine takes to be usable: Aria2Engine::start() until it completes
// (aria2c launched and its first aria2.getVersion answered), against bare aria2c
// launched with the same command line and asked for its version over a plain socket
// every millisecond until it answers.
//
// Both sides start from the same state each run: a fresh process, no DHT file. The
// sides alternate which goes first. The figures are wall-clock medians; the ratio is
// bare time / engine time (1.00 means the engine adds nothing).
//
// Environment: VEXLO_BENCH_STARTS (starts per side, default 21).
#include "BenchAria2.h"
#include "BenchManager.h"

#include "core/EventLoopClock.h"
#include "engines/aria2/Aria2Engine.h"
#include "engines/tools/BinaryManager.h"

#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace {

using BenchAria2::median;
using BenchAria2::milliseconds;

// Milliseconds from Aria2Engine::start() to its completion; negative when it failed.
double engineStart(const Aria2LaunchConfig& config)
{
    QFile::remove(Paths::support() + QStringLiteral("/dht.dat"));
    EventLoopClock clock;
    Aria2Engine engine(clock);
    QElapsedTimer timer;
    timer.start();
    const auto started = BenchAria2::await(engine.start(config));
    const double elapsed = milliseconds(timer);
    if (!started)
        std::fprintf(stderr, "the engine did not start: %s\n", qPrintable(started.error().description()));
    engine.shutdown();
    return started ? elapsed : -1;
}

// Milliseconds from spawning aria2c to its first answer to aria2.getVersion; negative
// when it gave none within ten seconds.
double bareStart(const QString& executable, const Aria2LaunchConfig& config, const QString& dhtFile)
{
    QFile::remove(dhtFile);
    const int port = Aria2Engine::freePort(Aria2Engine::preferredPort);
    const QString secret = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    const Aria2LaunchArguments::Launch launch {port, secret, QCoreApplication::applicationPid(), dhtFile};

    QList<QByteArray> arguments {QFile::encodeName(executable)};
    for (const QString& argument : Aria2LaunchArguments::build(config, launch))
        arguments << argument.toUtf8();
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    QList<QByteArray> environment;
    for (const QString& variable : BinaryManager::environment(executable).toStringList())
        environment << variable.toLocal8Bit();
    std::vector<char*> envp;
    for (QByteArray& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    QJsonArray params;
    params.append(QString(QStringLiteral("token:") + secret));
    const QByteArray getVersion = Aria2Rpc::body(QStringLiteral("aria2.getVersion"), params);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot launch %s\n", argv[0]);
        return -1;
    }
    double elapsed = -1;
    while (timer.elapsed() < 10000) {
        const auto answer = BenchAria2::post(port, getVersion);
        if (answer && answer->contains("\"result\"")) {
            elapsed = milliseconds(timer);
            break;
        }
        QThread::usleep(1000);
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (elapsed < 0)
        std::fprintf(stderr, "bare aria2c did not answer on port %d\n", port);
    return elapsed;
}

void printRow(const char* name, std::vector<double> times, double reference)
{
    std::sort(times.begin(), times.end());
    const double middle = median(times);
    std::printf("%-44s %8.1f %8.1f %8.1f %8.3f\n", name, times.front(), middle, times.back(), reference / middle);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    BenchManager::isolate(root.path());
    const int starts = BenchAria2::environmentNumber("VEXLO_BENCH_STARTS", 21);
    const auto executable = BinaryManager::path(BinaryManager::Tool::aria2c);
    if (!executable) {
        std::fprintf(stderr, "aria2c is missing\n");
        return 1;
    }
    // The configuration of a fresh installation, which is what the program starts with.
    const Aria2LaunchConfig config;
    const QString bareDht = root.path() + QStringLiteral("/bare-dht.dat");

    std::vector<double> engine, bare;
    for (int run = 0; run < starts; ++run) {
        const bool bareFirst = run % 2 == 0;
        const double first = bareFirst ? bareStart(*executable, config, bareDht) : engineStart(config);
        const double second = bareFirst ? engineStart(config) : bareStart(*executable, config, bareDht);
        const double bareTime = bareFirst ? first : second;
        const double engineTime = bareFirst ? second : first;
        if (bareTime < 0 || engineTime < 0)
            return 1;
        bare.push_back(bareTime);
        engine.push_back(engineTime);
    }

    std::printf("\nStart until the first RPC answer, %s, %d starts each (ms)\n",
        qPrintable(BinaryManager::version(BinaryManager::Tool::aria2c)), starts);
    std::printf("%-44s %8s %8s %8s %8s\n", "", "min", "median", "max", "bare/it");
    const double bareMedian = median(bare);
    printRow("bare aria2c, getVersion polled every 1 ms", bare, bareMedian);
    printRow("Aria2Engine::start()", engine, bareMedian);
    return 0;
}
