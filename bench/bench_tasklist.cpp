// What one poll costs the views' models with 5,000 tasks in the list while 50 of
// them change: the row signals of the manager, the list model's own copy with the
// roles that changed, the counts, and the filtered list of a main window (the
// "Active" filter with a search, the heaviest to keep). Each change moves a task
// between paused and queued, so its status, its filters and the counts all change:
// more than a poll that only moves progress and speed.
//
// The list is loaded the way a demo loads its made-up one, so no engine runs and
// the figures are the models' alone.
#include "BenchManager.h"
#include "ui/TaskFilterModel.h"
#include "ui/TaskListModel.h"

#include <QGuiApplication>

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
        task.title = QStringLiteral("file-%1.tar.gz").arg(i);
        task.source = QStringLiteral("https://mirror.example.org/pub/") + task.title;
        task.status = i < 50 ? DownloadStatus::downloading : DownloadStatus::completed;
        task.category = FileCategory::archives;
        task.totalBytes = 734'003'200;
        task.completedBytes = task.status == DownloadStatus::completed ? task.totalBytes : task.totalBytes / 3;
        task.downloadSpeed = task.status == DownloadStatus::downloading ? 2'000'000 : 0;
        task.createdAt = created.addSecs(-i);
        tasks << task;
    }
    return tasks;
}

void BM_PollChangingFiftyOfFiveThousand(benchmark::State& state)
{
    const int count = int(state.range(0));
    BenchManager::Bundle bundle;
    DownloadManager& manager = bundle.manager;
    manager.loadDemo(DemoMode::State {makeTasks(count), QList<double>(60, 0.0), QList<double>(60, 0.0), {}});
    TaskListModel list(manager);
    TaskFilterModel shown(list);
    shown.setFilterKey(QStringLiteral("active"));
    shown.setSearch(QStringLiteral("tar"));
    QList<QUuid> changing;
    for (int row = 0; row < 50; ++row)
        changing << manager.tasks()[row].id;

    bool paused = false;
    for (auto _ : state) {
        for (const QUuid& id : std::as_const(changing)) {
            if (paused)
                manager.resume(id);
            else
                manager.pause(id);
        }
        paused = !paused;
        benchmark::DoNotOptimize(shown.rowCount());
    }
    // One iteration is one poll's worth of changes.
    state.counters["rows"] = count;
    state.counters["changed"] = 50;
}
BENCHMARK(BM_PollChangingFiftyOfFiveThousand)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    BenchManager::isolate(root.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
