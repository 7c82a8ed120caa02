#include "engines/tools/ProcessRunner.h"

#include "engines/tools/BinaryManager.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QtConcurrent/QtConcurrentRun>

namespace ProcessRunner {

Result run(const QString& executable, const QStringList& arguments, std::chrono::milliseconds timeLimit)
{
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setProcessEnvironment(BinaryManager::environment(executable));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1))
        return Unexpected(LaunchError {process.errorString()});
    const QDeadlineTimer deadline(timeLimit);
    // Short waits: a program on its way out waits for the threads that run children.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(100)) {
        if (process.state() != QProcess::NotRunning && (deadline.hasExpired() || QCoreApplication::closingDown())) {
            process.kill();
            process.waitForFinished(1000);
            return Unexpected(LaunchError {QFileInfo(executable).fileName() + QStringLiteral(" did not finish in time")});
        }
    }
    return QString::fromUtf8(process.readAll());
}

QCoro::Task<Result> runAsync(QString executable, QStringList arguments, std::chrono::milliseconds timeLimit)
{
    // A named future: GCC 12 destroys the result of an awaited temporary one twice.
    QFuture<Result> running = QtConcurrent::run(&run, executable, arguments, timeLimit);
    co_return co_await running;
}

} // namespace ProcessRunner
