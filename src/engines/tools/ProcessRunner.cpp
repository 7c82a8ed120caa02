#include "engines/tools/ProcessRunner.h"

#include "engines/tools/BinaryManager.h"

#include <QCoro/QCoroFuture>
#include <QProcess>
#include <QtConcurrent/QtConcurrentRun>

namespace ProcessRunner {

Result run(const QString& executable, const QStringList& arguments)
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
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAll());
}

QCoro::Task<Result> runAsync(QString executable, QStringList arguments)
{
    // A named future: GCC 12 destroys the result of an awaited temporary one twice.
    QFuture<Result> running = QtConcurrent::run(&run, executable, arguments);
    co_return co_await running;
}

} // namespace ProcessRunner
