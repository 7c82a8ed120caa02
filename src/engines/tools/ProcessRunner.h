#pragma once

#include "core/Expected.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

// Runs a short-lived child to its end and hands back what it printed.
namespace ProcessRunner {

// The child could not be started at all (missing file, no permission, bad interpreter).
struct LaunchError
{
    QString description;
};

using Result = Expected<QString, LaunchError>;

// Standard output and standard error together, decoded as UTF-8. The exit status is
// not looked at: version queries and self-updates report through their text. Blocks
// until the child exits, so on the main thread use it only for tools that exit at once.
Result run(const QString& executable, const QStringList& arguments);

// The same on a background thread; resumes the awaiting coroutine on its own thread.
QCoro::Task<Result> runAsync(QString executable, QStringList arguments);

} // namespace ProcessRunner
