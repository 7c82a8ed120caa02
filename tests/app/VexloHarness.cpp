#include "VexloHarness.h"

#include "app/InstanceClient.h"
#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace VexloHarness {

QString program()
{
    return QStringLiteral(VEXLO_BIN_DIR "/vexlo");
}

QProcessEnvironment environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    return env;
}

Result run(const QStringList& arguments, const QString& workingFolder, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program(), arguments);
    Result result;
    if (!process.waitForStarted(5000))
        return result;
    process.closeWriteChannel();
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(2000);
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

bool socketAnswers()
{
    QLocalSocket probe;
    probe.connectToServer(SingleInstance::socketPath());
    return probe.waitForConnected(200);
}

bool startInstance(QProcess& process, const QString& workingFolder, int timeoutMs)
{
    process.setProcessEnvironment(environment());
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    // Its output is not looked at; a full pipe must never stall it.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program(), {u"--headless"_s});
    if (!process.waitForStarted(5000))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && process.state() == QProcess::Running) {
        if (socketAnswers())
            return true;
        QTest::qWait(20);
    }
    return false;
}

std::optional<QJsonObject> send(const QJsonObject& request, QDeadlineTimer deadline)
{
    return InstanceClient::send(request, deadline);
}

QJsonObject addRequest(const QStringList& links)
{
    return {{u"command"_s, u"add"_s}, {u"arguments"_s, QJsonArray::fromStringList(links)}};
}

QString supportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Vexlo"_s;
}

QString baseFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u"/Vexlo"_s;
}

QString tasksPath()
{
    return supportFolder() + u"/tasks.json"_s;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<QList<DownloadTask>> savedTasks()
{
    if (!QFile::exists(tasksPath()))
        return std::nullopt;
    return decodeTaskList(readFile(tasksPath()));
}

qint64 instancePid()
{
    // QLockFile writes the holder's process id on its first line.
    const QByteArray content = readFile(supportFolder() + u"/vexlo.lock"_s);
    const qint64 pid = content.split('\n').value(0).trimmed().toLongLong();
    return pid > 0 && isAlive(pid) ? pid : 0;
}

bool isAlive(qint64 pid)
{
    // A zombie has ended; only its parent has not looked yet.
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.size() > close + 2 && line.at(close + 2) != 'Z';
}

bool waitUntilGone(qint64 pid, int timeoutMs)
{
    return waitFor([pid] { return !isAlive(pid); }, timeoutMs, 50);
}

void stopInstance()
{
    const qint64 pid = instancePid();
    if (pid == 0)
        return;
    run({u"quit"_s}, {}, 10000);
    if (!waitUntilGone(pid, 10000))
        ::kill(pid_t(pid), SIGKILL);
    waitUntilGone(pid, 3000);
}

Instance::~Instance()
{
    stopInstance();
    m_process.waitForFinished(5000);
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs, int intervalMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(int(std::min<qint64>(intervalMs, std::max<qint64>(1, deadline.remainingTime()))));
    }
}

QString listRow(const QString& listing, const QString& name)
{
    for (const QString& line : listing.split(u'\n')) {
        // The first column is the short id.
        if (line.endsWith(u"  "_s + name))
            return line.section(u"  "_s, 1).trimmed();
    }
    return {};
}

std::optional<qint64> rangeStart(const QJsonValue& range)
{
    const QString text = range.toString();
    if (!text.startsWith(u"bytes="_s))
        return std::nullopt;
    bool ok = false;
    const qint64 start = text.mid(6).section(u'-', 0, 0).toLongLong(&ok);
    return ok ? std::optional(start) : std::nullopt;
}

} // namespace VexloHarness
