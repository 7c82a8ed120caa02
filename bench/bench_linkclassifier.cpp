// Extracting links from pasted text that holds batch patterns: four lines of 500
// numbered links each, 2,000 links in all, with prose and a magnet link around them.
#include "intake/LinkClassifier.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

QString batchText()
{
    return QStringLiteral("Season photos, see the list below.\n"
                          "https://media.example.org/albums/2024/summer/IMG_[0001-0500].jpg\n"
                          "https://media.example.org/albums/2024/autumn/IMG_[0001-0500].jpg\n"
                          "(mirror: https://mirror.example.net/pub/archive/part[001-500].rar)\n"
                          "ftp://ftp.example.com/scans/page-[1-500].tif, thanks!\n"
                          "magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567&dn=extras\n");
}

void extractLinks(benchmark::State& state)
{
    const QString text = batchText();
    qsizetype links = 0;
    for (auto _ : state) {
        const QStringList result = LinkClassifier::extractLinks(text);
        links = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["links"] = double(links);
    state.SetItemsProcessed(state.iterations() * links);
}

void expandPatterns(benchmark::State& state)
{
    const QString text = batchText();
    for (auto _ : state)
        benchmark::DoNotOptimize(LinkClassifier::expandPatterns(text));
}

} // namespace

BENCHMARK(extractLinks)->Unit(benchmark::kMillisecond);
BENCHMARK(expandPatterns)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
