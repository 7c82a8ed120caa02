// Classifying a file name: the table hit that most names take, the numbered
// volume rules, and the MIME database for names outside the table.
#include "core/FileCategory.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void classify(benchmark::State& state, const QString& name)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FileCategories::from(name));
}

} // namespace

BENCHMARK_CAPTURE(classify, table, QStringLiteral("Holiday Video 2024.MKV"));
BENCHMARK_CAPTURE(classify, rarVolume, QStringLiteral("backup.part07.r17"));
BENCHMARK_CAPTURE(classify, mimeDatabase, QStringLiteral("track.mp2"));
BENCHMARK_CAPTURE(classify, unknown, QStringLiteral("thing.xyzabc"));

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
