// One loopback download driven through Aria2Engine alone (addUri, then statuses()
// every 10 ms until aria2 reports it complete), against the bare aria2c command line
// with the engine's own options. Run by bench_engine_download.sh, which serves the file;
// usage: engine_download URL SERVED_FILE [RUNS].
//
// The engine is started once, as the program starts it, before anything is timed: it
// is a long-lived process, so a download through it pays no start. Bare aria2c is
// launched for each download, so its times include its own start (see
// bench_engine_start for what that costs). Both sides are watched every 10 ms; the
// file counts as whole when it has its full size and aria2c's control file is gone.
// The sides alternate which goes first, so that neither always finds the caches warmer.
#include "BenchAria2.h"
#include "BenchManager.h"

#include "core/EventLoopClock.h"
#include "engines/aria2/Aria2Engine.h"
#include "engines/tools/BinaryManager.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace {

using BenchAria2::median;
using BenchAria2::milliseconds;

constexpr int tickMs = 10;

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool whole(const QString& file, qint64 size)
{
    return QFileInfo(file).size() == size && !QFileInfo::exists(file + QStringLiteral(".aria2"));
}

bool sameContents(const QString& left, const QString& right)
{
    QFile a(left), b(right);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd()) {
        if (a.read(1 << 20) != b.read(1 << 20))
            return false;
    }
    return true;
}

struct Times
{
    double done = -1; // the side's own end: aria2 reports complete, or the file is whole
    double fileWhole = -1;
    double exited = -1; // bare aria2c only
};

Times throughEngine(Aria2Engine& engine, const QString& url, const QString& folder, qint64 size)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString file = folder + u'/' + QFileInfo(QUrl(url).path()).fileName();
    Times times;
    QElapsedTimer timer;
    timer.start();
    QJsonObject options;
    options.insert(QStringLiteral("dir"), folder);
    options.insert(QStringLiteral("continue"), QStringLiteral("true"));
    const auto gid = BenchAria2::await(engine.addUri(QStringList {url}, options));
    if (!gid) {
        std::fprintf(stderr, "addUri failed: %s\n", qPrintable(gid.error().description()));
        return times;
    }
    while (timer.elapsed() < 600000) {
        const QHash<QString, Aria2Status> statuses = BenchAria2::await(engine.statuses(QStringList {*gid}));
        const QString state = statuses.value(*gid).status;
        if (times.fileWhole < 0 && whole(file, size))
            times.fileWhole = milliseconds(timer);
        if (state == QStringLiteral("complete")) {
            times.done = milliseconds(timer);
            break;
        }
        if (state == QStringLiteral("error") || state == QStringLiteral("removed")) {
            std::fprintf(stderr, "aria2 gave up on the download: %s\n",
                qPrintable(statuses.value(*gid).errorMessage.value_or(QString())));
            return times;
        }
        pause(tickMs);
    }
    // Complete between two looks at the file: whole no later than that.
    if (times.done >= 0 && times.fileWhole < 0 && whole(file, size))
        times.fileWhole = times.done;
    return times;
}

Times bare(
    const QString& executable, const QStringList& options, const QString& url, const QString& folder, qint64 size)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString file = folder + u'/' + QFileInfo(QUrl(url).path()).fileName();
    QList<QByteArray> arguments {QFile::encodeName(executable)};
    for (const QString& option : options)
        arguments << option.toUtf8();
    arguments << "--continue=true" << ("--dir=" + QFile::encodeName(folder)) << url.toUtf8();
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    Times times;
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return times;
    int status = 0;
    while (timer.elapsed() < 600000) {
        if (whole(file, size)) {
            times.done = times.fileWhole = milliseconds(timer);
            break;
        }
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            // Gone before the file was seen whole: whole now, or failed.
            pid = 0;
            if (whole(file, size))
                times.done = times.fileWhole = milliseconds(timer);
            break;
        }
        QThread::usleep(tickMs * 1000);
    }
    if (pid > 0)
        ::waitpid(pid, &status, 0);
    times.exited = milliseconds(timer);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "bare aria2c ended with status %d\n", status);
    return times;
}

void row(const char* name, double seconds, double mib, double bareSeconds)
{
    std::printf("%-46s %8.2f %9.0f %14.3f\n", name, seconds, mib / seconds, bareSeconds / seconds);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: engine_download URL SERVED_FILE [RUNS]\n");
        return 2;
    }
    const QString url = arguments.at(1);
    const QString served = arguments.at(2);
    const int runs = arguments.size() > 3 ? std::max(1, arguments.at(3).toInt()) : 3;
    const qint64 size = QFileInfo(served).size();

    QTemporaryDir root;
    BenchManager::isolate(root.path());
    const auto executable = BinaryManager::path(BinaryManager::Tool::aria2c);
    if (!executable) {
        std::fprintf(stderr, "aria2c is missing\n");
        return 1;
    }
    EventLoopClock clock;
    Aria2Engine engine(clock);
    const auto started = BenchAria2::await(engine.start(Aria2LaunchConfig {}));
    if (!started) {
        std::fprintf(stderr, "the engine did not start: %s\n", qPrintable(started.error().description()));
        return 1;
    }
    // The engine's aria2c options, less the RPC server; ports and DHT file of its own,
    // since the engine's aria2c holds its.
    QStringList bareOptions;
    for (const QString& option : BenchAria2::withoutRpc(BenchAria2::engineArguments(engine))) {
        if (!option.startsWith(QStringLiteral("--dht-file-path="))
            && !option.startsWith(QStringLiteral("--listen-port="))
            && !option.startsWith(QStringLiteral("--dht-listen-port=")))
            bareOptions << option;
    }
    const int barePort = Aria2Engine::freePort(51500);
    bareOptions << QStringLiteral("--dht-file-path=") + root.path() + QStringLiteral("/bare-dht.dat")
                << QStringLiteral("--listen-port=%1").arg(barePort)
                << QStringLiteral("--dht-listen-port=%1").arg(barePort);

    std::vector<double> bareDone, bareExit, engineDone, engineWhole;
    for (int run = 1; run <= runs; ++run) {
        const QString engineFolder = root.path() + QStringLiteral("/engine");
        const QString bareFolder = root.path() + QStringLiteral("/bare");
        // A new link each run, so that aria2 never takes it for a download it has.
        const QString engineUrl = url + QStringLiteral("?run=%1").arg(run);
        Times viaEngine, viaBare;
        if (run % 2) {
            viaBare = bare(*executable, bareOptions, url, bareFolder, size);
            viaEngine = throughEngine(engine, engineUrl, engineFolder, size);
        } else {
            viaEngine = throughEngine(engine, engineUrl, engineFolder, size);
            viaBare = bare(*executable, bareOptions, url, bareFolder, size);
        }
        const QString name = QFileInfo(QUrl(url).path()).fileName();
        if (viaEngine.done < 0 || viaBare.done < 0 || !sameContents(engineFolder + u'/' + name, served)
            || !sameContents(bareFolder + u'/' + name, served)) {
            std::fprintf(stderr, "run %d: a download failed or its copy differs from the served file\n", run);
            return 1;
        }
        QDir(engineFolder).removeRecursively();
        QDir(bareFolder).removeRecursively();
        std::printf("run %d: bare aria2c %.2f s (exited at %.2f s), engine complete %.2f s (file whole at %.2f s)\n",
            run, viaBare.done / 1000, viaBare.exited / 1000, viaEngine.done / 1000, viaEngine.fileWhole / 1000);
        std::fflush(stdout);
        bareDone.push_back(viaBare.done / 1000);
        bareExit.push_back(viaBare.exited / 1000);
        engineDone.push_back(viaEngine.done / 1000);
        engineWhole.push_back(viaEngine.fileWhole / 1000);
    }
    engine.shutdown();

    const double mib = double(size) / (1 << 20);
    const double reference = median(bareDone);
    std::printf("\n%-46s %8s %9s %14s\n",
        qPrintable(QStringLiteral("%1 MiB over loopback, median of %2").arg(mib).arg(runs)), "time s", "MiB/s",
        "ratio to bare");
    row("bare aria2c: launch -> file whole", reference, mib, reference);
    row("Aria2Engine: addUri -> statuses() complete", median(engineDone), mib, reference);
    row("Aria2Engine: addUri -> file whole", median(engineWhole), mib, reference);
    row("bare aria2c: launch -> exit", median(bareExit), mib, reference);
    return 0;
}
