#pragma once

#include "core/DownloadTask.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Drives build/bin/vexlo the way a person does from a shell: every call is a child
// process that inherits this test's HOME and XDG_* (set by TestEnvironment) and has
// no display, so it talks to, or starts, the headless instance of that environment.
namespace VexloHarness {

QString program();
QProcessEnvironment environment();

struct Result
{
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;

    QString text() const { return QString::fromUtf8(output).trimmed(); }
};

// `vexlo ARGS…` to completion, in `workingFolder` when given.
Result run(const QStringList& arguments, const QString& workingFolder = {}, int timeoutMs = 40000);

// `vexlo --headless` as a child of the test, started in `workingFolder` when given;
// waits until its socket accepts requests.
bool startInstance(QProcess& process, const QString& workingFolder = {}, int timeoutMs = 15000);
bool socketAnswers();

// One request over the instance's socket, as a second `vexlo` would send it. None
// when no answer arrives before the deadline.
std::optional<QJsonObject> send(const QJsonObject& request, QDeadlineTimer deadline);
QJsonObject addRequest(const QStringList& links);

QString supportFolder();
QString baseFolder();
QString tasksPath();
// None when tasks.json is missing or cannot be decoded.
std::optional<QList<DownloadTask>> savedTasks();
QByteArray readFile(const QString& path);

// The process holding the instance lock of this environment; 0 when none does.
qint64 instancePid();
bool isAlive(qint64 pid);
bool waitUntilGone(qint64 pid, int timeoutMs);
// Asks the instance of this environment to quit and waits for it, killing it (and
// its aria2c) if it lingers. For clean-up; tests that check quitting do it themselves.
void stopInstance();

// startInstance() for the length of a scope: stopInstance() when it goes.
class Instance
{
public:
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    ~Instance();

    bool start(const QString& workingFolder = {}) { return startInstance(m_process, workingFolder); }
    qint64 processId() const { return m_process.processId(); }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

// Re-evaluates `condition` every `intervalMs` (running the event loop meanwhile).
bool waitFor(const std::function<bool()>& condition, int timeoutMs, int intervalMs = 200);

// The row of `vexlo list` whose name column is `name`, from its status column on
// (the short id left out); empty when there is none.
QString listRow(const QString& listing, const QString& name);

// The start offset of a "bytes=N-…" Range header; none without one.
std::optional<qint64> rangeStart(const QJsonValue& range);

} // namespace VexloHarness
