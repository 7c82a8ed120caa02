// The download manager's intake cost: addMany of pasted text whose batch patterns
// stand for 500 or 2,000 links, into an empty list. Each link is classified, checked
// against the list for duplicates, becomes a task at the front of the list and is
// logged. The engine is not started, so no job is created and nothing downloads; the
// one debounced save of the list that follows is left out (bench_taskstore measures
// writing lists of this size).
#include "BenchManager.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

QString batchText(int linksPerLine)
{
    const QString range = QStringLiteral("[001-%1]").arg(linksPerLine, 3, 10, QLatin1Char('0'));
    QString text = QStringLiteral("Links for the archive, as sent:\n");
    for (const char* folder : {"alpha", "beta", "gamma", "delta"})
        text += QStringLiteral("http://127.0.0.1:1/%1/file%2.zip\n").arg(QLatin1StringView(folder), range);
    return text;
}

void addManyLinks(benchmark::State& state)
{
    const int links = int(state.range(0));
    const QString text = batchText(links / 4);
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bundle = std::make_unique<BenchManager::Bundle>();
        bundle->clock.hold();
        state.ResumeTiming();

        const double cpuBefore = BenchManager::processCpuSeconds();
        const int added = QCoro::waitFor(bundle->manager.addMany(text));
        cpu += BenchManager::processCpuSeconds() - cpuBefore;

        state.PauseTiming();
        if (added != links || bundle->manager.tasks().size() != links)
            state.SkipWithError("not every link became a task");
        bundle.reset();
        state.ResumeTiming();
    }
    state.counters["links"] = links;
    state.counters["per_link"] = benchmark::Counter(links, benchmark::Counter::kIsIterationInvariantRate
                                                               | benchmark::Counter::kInvert);
    state.counters["cpu_us_per_link"] = cpu * 1e6 / double(state.iterations()) / links;
}

} // namespace

BENCHMARK(addManyLinks)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    BenchManager::isolate(root.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
