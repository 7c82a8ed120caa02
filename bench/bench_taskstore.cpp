// The cost of keeping a large task list on disk: encoding plus the atomic,
// flushed save that runs at most once a second while downloads run, and the
// load at start-up.
#include "core/DownloadTask.h"
#include "core/TaskStore.h"
#include "core/EventLoopClock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QList<DownloadTask> makeTasks(int count)
{
    QList<DownloadTask> tasks;
    tasks.reserve(count);
    const QDateTime created = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        DownloadTask task;
        task.id = QUuid::createUuid();
        task.kind = i % 5 == 0 ? DownloadKind::torrent : DownloadKind::http;
        task.source = QStringLiteral("https://mirror.example.org/pub/releases/%1/file-%1.tar.gz").arg(i);
        task.title = QStringLiteral("file-%1.tar.gz").arg(i);
        task.status = i % 3 == 0 ? DownloadStatus::completed : DownloadStatus::paused;
        task.category = FileCategory::archives;
        task.referrer = QStringLiteral("https://example.org/downloads");
        task.gid = QStringLiteral("%1").arg(i, 16, 16, QLatin1Char('0'));
        task.directory = QStringLiteral("/home/user/Documents/Vexlo/.Incomplete");
        task.filePath = QStringLiteral("/home/user/Documents/Vexlo/Archives/file-%1.tar.gz").arg(i);
        task.totalBytes = 734'003'200 + i;
        task.completedBytes = task.totalBytes / 2;
        task.createdAt = created;
        tasks << task;
    }
    return tasks;
}

void encodeAndSave(benchmark::State& state)
{
    QTemporaryDir folder;
    EventLoopClock clock;
    const QList<DownloadTask> tasks = makeTasks(int(state.range(0)));
    TaskStore store(folder.path(), clock, [&] { return tasks; });
    for (auto _ : state)
        benchmark::DoNotOptimize(store.saveNow());
    state.counters["bytes"] = double(QFile(store.tasksPath()).size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void encodeOnly(benchmark::State& state)
{
    const QList<DownloadTask> tasks = makeTasks(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeTaskList(tasks));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void load(benchmark::State& state)
{
    QTemporaryDir folder;
    EventLoopClock clock;
    const QList<DownloadTask> tasks = makeTasks(int(state.range(0)));
    TaskStore store(folder.path(), clock, [&] { return tasks; });
    store.saveNow();
    for (auto _ : state) {
        const TaskStore::Loaded loaded = store.load();
        if (!loaded.tasks || loaded.tasks->size() != tasks.size())
            state.SkipWithError("the list did not load back whole");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(encodeOnly)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeAndSave)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(load)->Arg(10'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
