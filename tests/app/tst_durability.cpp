// The task list survives the instance being killed at any moment: round after round
// a headless Vexlo takes links as fast as they come and is SIGKILLed at a random
// point; the tasks.json it leaves must always read back whole, without duplicates,
// and with every link it accepted a moment (1.5 s) before it died.
#include "VexloHarness.h"
#include "support/FixtureServer.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace VexloHarness;

namespace {

constexpr int rounds = 50;
// Every change reaches the disk within this long of being made.
constexpr qint64 durableAfterMs = 1500;

struct Accepted
{
    QString link;
    qint64 atMs;
};

} // namespace

class TestDurability : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomTheListKeepsWhatItAccepted()
    {
        TestEnvironment environment;
        FixtureServer files;
        QVERIFY2(files.start(u"fileserver.py"_s), qPrintable(files.errorString()));
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("random seed %u", seed);
        QRandomGenerator random(seed);

        // Links every earlier round found on disk: they must stay there.
        QSet<QString> kept;
        int linkNumber = 0;
        // Links that were owed to the disk because they were accepted long enough before a kill.
        int owedLinks = 0;
        for (int round = 0; round < rounds; ++round) {
            const QByteArray where = "round " + QByteArray::number(round);
            QProcess vexlo;
            QVERIFY2(startInstance(vexlo), where.constData());
            QElapsedTimer clock;
            clock.start();
            const qint64 killAtMs = random.bounded(200, 2600);

            QList<Accepted> accepted;
            while (clock.elapsed() < killAtMs) {
                // Mostly links that fail at once, some that keep downloading across rounds.
                const int n = ++linkNumber;
                const QString link = n % 4 == 0
                    ? files.url(u"/gen/durable/%1.bin?size=100000000&rate=20000"_s.arg(n)).toString()
                    : files.url(u"/gen/durable/%1.bin?status=404"_s.arg(n)).toString();
                const auto answer = send(addRequest({link}), QDeadlineTimer(std::max<qint64>(1, killAtMs - clock.elapsed())));
                if (answer) {
                    const QString output = answer->value(u"output"_s).toString();
                    QVERIFY2(output.startsWith(u"added: "_s), qPrintable(output));
                    accepted << Accepted {link, clock.elapsed()};
                }
                const qint64 pause = std::min<qint64>(random.bounded(0, 120), killAtMs - clock.elapsed());
                if (pause > 0)
                    QThread::msleep(pause);
            }
            const qint64 killedAtMs = clock.elapsed();
            vexlo.kill();
            QVERIFY(vexlo.waitForFinished(5000));

            QStringList mustBeThere;
            for (const Accepted& add : std::as_const(accepted)) {
                if (killedAtMs - add.atMs >= durableAfterMs)
                    mustBeThere << add.link;
            }
            owedLinks += int(mustBeThere.size());
            for (const QString& link : std::as_const(kept))
                mustBeThere << link;

            const bool exists = QFile::exists(tasksPath());
            if (!exists) {
                QVERIFY2(mustBeThere.isEmpty(),
                         QByteArray(where + " left no tasks.json, killed at " + QByteArray::number(killedAtMs) + " ms")
                             .constData());
                continue;
            }
            const auto tasks = savedTasks();
            QVERIFY2(tasks, QByteArray(where + ": tasks.json does not decode").constData());
            QSet<QUuid> ids;
            QSet<QString> sources;
            for (const DownloadTask& task : *tasks) {
                QVERIFY2(!ids.contains(task.id), QByteArray(where + ": duplicate id " + task.id.toByteArray()).constData());
                ids.insert(task.id);
                QVERIFY2(!sources.contains(task.source),
                         QByteArray(where + ": duplicate task for " + task.source.toUtf8()).constData());
                sources.insert(task.source);
            }
            for (const QString& link : std::as_const(mustBeThere)) {
                QVERIFY2(sources.contains(link),
                         QByteArray(where + ": killed at " + QByteArray::number(killedAtMs) + " ms, lost " + link.toUtf8())
                             .constData());
            }
            kept = sources;
        }
        qInfo("%d links sent, %d of them owed to the disk at a kill", linkNumber, owedLinks);
        // The random kills must have come late enough, often enough, to test something.
        QVERIFY(owedLinks >= rounds);
    }
};

QTEST_GUILESS_MAIN(TestDurability)
#include "tst_durability.moc"
