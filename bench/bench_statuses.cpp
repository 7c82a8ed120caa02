// The status poll of the aria2 engine, Aria2Rpc::statuses(): one system.multicall of
// tellStatus for 100, 1,000 and 5,000 jobs, against a real aria2c that Aria2Engine
// started the way the program starts it.
//
// Side by side, per size (medians, rounds interleaved so that a busy machine weighs on
// every column alike):
//   bare        the very request statuses() sends, posted over a plain socket: aria2's
//               own time to answer plus the loopback transfer, nothing decoded
//   bare ws     the same request over aria2's WebSocket, one frame each way on a
//               connection kept open, the answer left as bytes: what any WebSocket
//               client pays, the engine's socket included
//   bare gzip   the same as bare, accepting a compressed answer as Qt's network access does;
//               aria2 then spends time compressing (the client does not inflate it here)
//   statuses()  the engine's call: request built, sent over the engine's WebSocket,
//               decoded into Aria2Status values
//   over ws     statuses() less bare ws, per job: the engine's own cost
//   decode      the decoding alone, timed on a captured answer away from the network,
//               in CPU time of the thread (it is pure computation)
// The jobs are paused downloads of loopback links nobody serves, so aria2 never
// fetches anything and every answer is the same from one round to the next.
//
// Environment: VEXLO_BENCH_ROUNDS (round trips per column and size, default 21).
#include "BenchAria2.h"
#include "BenchManager.h"

#include "core/EventLoopClock.h"
#include "engines/aria2/Aria2Engine.h"
#include "engines/aria2/Aria2StatusReader.h"
#include "engines/tools/BinaryManager.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using BenchAria2::median;
using BenchAria2::milliseconds;

// The decoding statuses() does, from aria2's answer as it came off the WebSocket to the
// map it returns. main() checks that both give equal maps before anything is timed.
QHash<QString, Aria2Status> decode(const QByteArray& body, int jobs)
{
    auto statuses = Aria2StatusReader::read(body, jobs);
    return statuses ? std::move(*statuses) : QHash<QString, Aria2Status>();
}

bool addPausedJobs(Aria2Engine& engine, QStringList& gids, int count, const QString& folder)
{
    while (gids.size() < count) {
        QJsonObject options;
        options.insert(QStringLiteral("pause"), QStringLiteral("true"));
        options.insert(QStringLiteral("dir"), folder);
        options.insert(QStringLiteral("out"), QStringLiteral("job-%1.bin").arg(gids.size()));
        const QStringList uris {QStringLiteral("http://127.0.0.1:1/pub/job-%1.bin").arg(gids.size())};
        const auto gid = BenchAria2::await(engine.addUri(uris, options));
        if (!gid) {
            std::fprintf(stderr, "addUri failed: %s\n", qPrintable(gid.error().description()));
            return false;
        }
        gids << *gid;
    }
    return true;
}

struct Row
{
    int jobs = 0;
    qsizetype answerBytes = 0;
    double bare = 0;
    double bareWs = 0;
    double bareGzip = 0;
    double statuses = 0;
    double decodePerJobUs = 0;
    QByteArray answer;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    BenchManager::isolate(root.path());
    const int rounds = BenchAria2::environmentNumber("VEXLO_BENCH_ROUNDS", 21);

    EventLoopClock clock;
    Aria2Engine engine(clock);
    const auto started = QCoro::waitFor(engine.start(Aria2LaunchConfig {}));
    if (!started) {
        std::fprintf(stderr, "the engine did not start: %s\n", qPrintable(started.error().description()));
        return 1;
    }
    const QString token = QStringLiteral("token:")
        + BenchAria2::argumentOf(BenchAria2::engineArguments(engine), QStringLiteral("rpc-secret"));

    BenchAria2::BareWebSocket webSocket(engine.port());
    QStringList gids;
    QList<Row> rows;
    for (const int jobs : {100, 1000, 5000}) {
        if (!addPausedJobs(engine, gids, jobs, root.path() + QStringLiteral("/jobs")))
            return 1;
        const QStringList polled = gids.first(jobs);
        const QByteArray body = Aria2Rpc::statusesBody(QStringLiteral("1"), token, polled);
        const auto captured = BenchAria2::post(engine.port(), body);
        if (!captured) {
            std::fprintf(stderr, "aria2c did not answer the bare multicall\n");
            return 1;
        }
        const QHash<QString, Aria2Status> viaEngine = QCoro::waitFor(engine.statuses(polled));
        const QHash<QString, Aria2Status> decoded = decode(*captured, jobs);
        if (viaEngine.size() != jobs || decoded != viaEngine) {
            std::fprintf(stderr, "%d jobs: statuses() gave %lld statuses, the captured answer decodes to %lld%s\n",
                jobs, qlonglong(viaEngine.size()), qlonglong(decoded.size()),
                decoded.size() == viaEngine.size() ? " different ones" : "");
            return 1;
        }

        Row row;
        row.jobs = jobs;
        row.answerBytes = captured->size();
        std::vector<double> bare, bareWs, bareGzip, statuses;
        bool whole = true;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            const auto plain = BenchAria2::post(engine.port(), body);
            bare.push_back(milliseconds(timer));
            timer.start();
            const auto overWebSocket = webSocket.exchange(body);
            bareWs.push_back(milliseconds(timer));
            timer.start();
            const auto compressed = BenchAria2::post(engine.port(), body, true);
            bareGzip.push_back(milliseconds(timer));
            timer.start();
            const QHash<QString, Aria2Status> answer = QCoro::waitFor(engine.statuses(polled));
            statuses.push_back(milliseconds(timer));
            whole = whole && plain && overWebSocket && compressed && answer.size() == jobs;
        }
        if (!whole) {
            std::fprintf(stderr, "%d jobs: a round trip came back incomplete\n", jobs);
            return 1;
        }
        row.bare = median(bare);
        row.bareWs = median(bareWs);
        row.bareGzip = median(bareGzip);
        row.statuses = median(statuses);

        row.answer = *captured;
        rows << row;
    }
    engine.shutdown();

    // Decoding, away from the network. Each sample decodes at least 5,000 statuses, so
    // that small answers are not timed at the resolution of the clock; the sizes take
    // turns, so that whatever else the machine does weighs on each of them alike.
    std::vector<std::vector<double>> perJob(size_t(rows.size()));
    for (int sample = 0; sample < 15; ++sample) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const Row& row = rows.at(i);
            const int repeats = std::max(1, 5000 / row.jobs);
            const double before = BenchAria2::threadCpuMilliseconds();
            qsizetype seen = 0;
            for (int repeat = 0; repeat < repeats; ++repeat)
                seen += decode(row.answer, row.jobs).size();
            const double elapsed = BenchAria2::threadCpuMilliseconds() - before;
            if (seen != qsizetype(repeats) * row.jobs) {
                std::fprintf(stderr, "%d jobs: the captured answer stopped decoding\n", row.jobs);
                return 1;
            }
            perJob[size_t(i)].push_back(elapsed * 1000 / repeats / row.jobs);
        }
    }
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].decodePerJobUs = median(perJob[size_t(i)]);

    std::printf("\nAria2Rpc::statuses() against aria2c %s, medians of %d round trips (ms)\n",
        qPrintable(BinaryManager::version(BinaryManager::Tool::aria2c)), rounds);
    // The decode share compares CPU time with wall time: an estimate of how much of the
    // call decoding accounts for, not an exact split.
    std::printf("%6s %10s %8s %8s %10s %11s %10s %14s %13s %13s %12s\n", "jobs", "answer KiB", "bare", "bare ws",
        "bare gzip", "statuses()", "bare/ours", "bare gzip/ours", "over ws us/job", "decode us/job", "decode share");
    for (const Row& row : rows) {
        const double decodeMs = row.decodePerJobUs * row.jobs / 1000;
        std::printf("%6d %10.0f %8.2f %8.2f %10.2f %11.2f %10.3f %14.3f %13.2f %13.2f %11.0f%%\n", row.jobs,
            row.answerBytes / 1024.0, row.bare, row.bareWs, row.bareGzip, row.statuses, row.bare / row.statuses,
            row.bareGzip / row.statuses, (row.statuses - row.bareWs) * 1000 / row.jobs, row.decodePerJobUs,
            100 * decodeMs / row.statuses);
    }
    const double first = rows.first().decodePerJobUs;
    std::printf("\ndecode per job relative to %d jobs:", rows.first().jobs);
    for (const Row& row : rows)
        std::printf("  %d: %.2f", row.jobs, row.decodePerJobUs / first);
    std::printf("  (1.00 everywhere is linear)\n");
    return 0;
}
