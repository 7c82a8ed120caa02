#include "engines/tools/ProcessRunner.h"

#include "support/TestEnvironment.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QThread>
#include <QTimer>

// Writes an executable file into the test's own folder.
static QString executable(const TestEnvironment& environment, const QString& name, const QByteArray& contents)
{
    const QString path = environment.root() + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(contents);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

static QString script(const TestEnvironment& environment, const QString& name, const QByteArray& body)
{
    return executable(environment, name, "#!/bin/sh\n" + body);
}

// QCoro::waitFor needs a default-constructible result, which an Expected is not.
static ProcessRunner::Result await(QCoro::Task<ProcessRunner::Result> task)
{
    std::optional<ProcessRunner::Result> result;
    QEventLoop loop;
    auto runner = [](QCoro::Task<ProcessRunner::Result> task, std::optional<ProcessRunner::Result>& result,
                      QEventLoop& loop) -> QCoro::Task<> {
        result.emplace(co_await std::move(task));
        loop.quit();
    }(std::move(task), result, loop);
    if (!result)
        loop.exec();
    return *result;
}

class TestProcessRunner : public QObject
{
    Q_OBJECT

private slots:
    void returnsEverythingPrinted_data();
    void returnsEverythingPrinted();
    void launchFailureIsAnError_data();
    void launchFailureIsAnError();
    void asyncRunLeavesTheMainThreadFree();
    void hungChildIsKilledAtItsTimeLimit();

private:
    TestEnvironment m_environment;
};

void TestProcessRunner::returnsEverythingPrinted_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    // Each write is flushed by the shell before the next, so the merged order is known.
    QTest::newRow("both streams, in order")
        << QByteArray("echo out1; echo err1 >&2; echo out2\n") << QStringList() << QStringLiteral("out1\nerr1\nout2\n");
    QTest::newRow("exit status is not an error")
        << QByteArray("echo partial; exit 3\n") << QStringList() << QStringLiteral("partial\n");
    QTest::newRow("arguments arrive unsplit")
        << QByteArray("printf '[%s]' \"$@\"\n") << QStringList {QStringLiteral("a b"), QStringLiteral("-U"), QString()}
        << QStringLiteral("[a b][-U][]");
    QTest::newRow("invalid UTF-8 is replaced")
        << QByteArray("printf 'ok \\377 \\303\\251'\n") << QStringList() << QStringLiteral("ok \uFFFD \u00E9");
    QTest::newRow("nothing printed") << QByteArray("exit 0\n") << QStringList() << QString();
}

void TestProcessRunner::returnsEverythingPrinted()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const QString tool = script(m_environment, QStringLiteral("tool.sh"), body);

    const auto direct = ProcessRunner::run(tool, arguments);
    QVERIFY(direct.hasValue());
    QCOMPARE(*direct, expected);

    const auto viaPool = await(ProcessRunner::runAsync(tool, arguments));
    QVERIFY(viaPool.hasValue());
    QCOMPARE(*viaPool, expected);
}

void TestProcessRunner::launchFailureIsAnError_data()
{
    QTest::addColumn<QString>("executable");

    QTest::newRow("missing file") << m_environment.root() + QStringLiteral("/no-such-tool");
    const QString plain = script(m_environment, QStringLiteral("not-executable"), "echo should not run\n");
    QFile::setPermissions(plain, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTest::newRow("not executable") << plain;
    QTest::newRow("missing interpreter") << executable(
        m_environment, QStringLiteral("bad-interpreter"), "#!/nonexistent/interpreter\n");
}

void TestProcessRunner::launchFailureIsAnError()
{
    QFETCH(QString, executable);

    const auto direct = ProcessRunner::run(executable, {});
    QVERIFY(!direct.hasValue());
    QVERIFY(!direct.error().description.isEmpty());

    const auto viaPool = await(ProcessRunner::runAsync(executable, {}));
    QVERIFY(!viaPool.hasValue());
    QCOMPARE(viaPool.error().description, direct.error().description);
}

void TestProcessRunner::asyncRunLeavesTheMainThreadFree()
{
    // The child waits for a file only the main thread creates: a runner that blocked the
    // main thread would leave it waiting until its own give-up message.
    const QString signalFile = m_environment.root() + QStringLiteral("/go");
    const QString tool = script(m_environment, QStringLiteral("waiter.sh"),
        "i=0\n"
        "while [ ! -e \"$1\" ]; do\n"
        "  i=$((i+1)); [ $i -gt 1000 ] && { echo gave up; exit 1; }\n"
        "  sleep 0.01\n"
        "done\n"
        "echo saw it\n");
    QTimer::singleShot(50, this, [signalFile] { QFile(signalFile).open(QIODevice::WriteOnly); });

    QThread* resumedOn = nullptr;
    const auto output
        = await([](QString tool, QStringList arguments, QThread*& thread) -> QCoro::Task<ProcessRunner::Result> {
              auto result = co_await ProcessRunner::runAsync(tool, arguments);
              thread = QThread::currentThread();
              co_return result;
          }(tool, {signalFile}, resumedOn));

    QVERIFY(output.hasValue());
    QCOMPARE(*output, QStringLiteral("saw it\n"));
    QCOMPARE(resumedOn, QThread::currentThread());
}

// A version query or self-update that hangs must neither hang its caller nor keep the
// program from quitting, which waits for the threads such runs use.
void TestProcessRunner::hungChildIsKilledAtItsTimeLimit()
{
    const QString tool = script(m_environment, QStringLiteral("hangs.sh"), "echo started\nexec sleep 30\n");

    for (const bool pooled : {false, true}) {
        QElapsedTimer timer;
        timer.start();
        const auto result = pooled ? await(ProcessRunner::runAsync(tool, {}, std::chrono::milliseconds(300)))
                                   : ProcessRunner::run(tool, {}, std::chrono::milliseconds(300));
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!result.hasValue());
        QCOMPARE(result.error().description, QStringLiteral("hangs.sh did not finish in time"));
    }
}

QTEST_GUILESS_MAIN(TestProcessRunner)
#include "tst_processrunner.moc"
