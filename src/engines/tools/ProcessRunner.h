#pragma once

#include "core/Expected.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>

// Runs a short-lived child to its end and hands back what it printed.
namespace ProcessRunner {

// The child could not be started at all (missing file, no permission, bad interpreter),
// or did not end within its time.
struct LaunchError
{
    QString description;
};

using Result = Expected<QString, LaunchError>;

// How long a child may run before it is killed, unless the caller says otherwise.
inline constexpr std::chrono::milliseconds defaultTimeLimit = std::chrono::minutes(2);

// Standard output and standard error together, decoded as UTF-8. The exit status is
// not looked at: version queries and self-updates report through their text. Blocks
// until the child exits, so on the main thread use it only for tools that exit at once.
// A child that outlives `timeLimit`, or the program, is killed: a hung tool never holds
// up quitting.
Result run(const QString& executable, const QStringList& arguments,
    std::chrono::milliseconds timeLimit = defaultTimeLimit);

// The same on a background thread; resumes the awaiting coroutine on its own thread.
QCoro::Task<Result> runAsync(QString executable, QStringList arguments,
    std::chrono::milliseconds timeLimit = defaultTimeLimit);

} // namespace ProcessRunner
