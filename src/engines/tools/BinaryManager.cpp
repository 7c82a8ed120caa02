#include "engines/tools/BinaryManager.h"

#include "core/AppSettings.h"
#include "core/Clock.h"
#include "engines/support/Paths.h"
#include "engines/tools/ProcessRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr double secondsPerDay = 86400;

bool isExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// A tool that takes longer to say its version is as good as broken.
constexpr std::chrono::seconds versionTimeLimit {15};
// Time enough to fetch a new yt-dlp over a slow line.
constexpr std::chrono::minutes updateTimeLimit {5};

QString versionFlag(BinaryManager::Tool tool)
{
    return tool == BinaryManager::Tool::ffmpeg ? QStringLiteral("-version") : QStringLiteral("--version");
}

// The first non-empty line the tool prints for its version flag; empty when it cannot run.
QString firstVersionLine(const QString& executable, BinaryManager::Tool tool)
{
    const auto output = ProcessRunner::run(executable, {versionFlag(tool)}, versionTimeLimit);
    if (!output)
        return {};
    const QStringList lines = output->split(u'\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.first();
}

void systemLog(const QString& line)
{
    qWarning().noquote() << line;
}

} // namespace

namespace BinaryManager {

QString fileName(Tool tool)
{
    switch (tool) {
    case Tool::aria2c:
        return QStringLiteral("aria2c");
    case Tool::ytdlp:
        return QStringLiteral("yt-dlp");
    case Tool::ffmpeg:
        return QStringLiteral("ffmpeg");
    }
    Q_UNREACHABLE();
}

QString toolsFolder()
{
    return Paths::ensure(Paths::support() + QStringLiteral("/bin"));
}

std::optional<QString> bundledBin()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    // An installed program sits in <prefix>/bin; a build tree keeps its tools beside the program.
    const QStringList candidates {
        programFolder + QStringLiteral("/../libexec/vexlo/bin"), programFolder + QStringLiteral("/bin")};
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return std::nullopt;
}

std::optional<QString> path(Tool tool)
{
    const QString name = fileName(tool);
    QStringList candidates {toolsFolder() + u'/' + name};
    if (const auto bundled = bundledBin())
        candidates << *bundled + u'/' + name;
    for (const QString& candidate : std::as_const(candidates)) {
        if (isExecutableFile(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    }
    const QString fromPath = QStandardPaths::findExecutable(name);
    if (fromPath.isEmpty())
        return std::nullopt;
    return fromPath;
}

QProcessEnvironment environment(const QString& executable)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString modules = QFileInfo(executable).absolutePath() + QStringLiteral("/lib/ossl-modules");
    if (QFileInfo(modules).isDir())
        environment.insert(QStringLiteral("OPENSSL_MODULES"), modules);
    return environment;
}

QString version(Tool tool)
{
    const auto executable = path(tool);
    if (!executable)
        return QStringLiteral("not installed");
    const QString line = firstVersionLine(*executable, tool);
    return line.isEmpty() ? QStringLiteral("?") : line;
}

std::optional<QString> shortVersion(Tool tool)
{
    const auto executable = path(tool);
    if (!executable)
        return std::nullopt;
    const QString line = firstVersionLine(*executable, tool);
    if (line.isEmpty())
        return std::nullopt;
    if (tool == Tool::ytdlp) {
        // yt-dlp prints nothing but its version.
        qsizetype begin = 0;
        qsizetype end = line.size();
        while (begin < end && (line[begin] == u' ' || line[begin] == u'\t'))
            ++begin;
        while (end > begin && (line[end - 1] == u' ' || line[end - 1] == u'\t'))
            --end;
        return line.mid(begin, end - begin);
    }
    static const QRegularExpression number(QStringLiteral("version n?([0-9]+(\\.[0-9]+)*)"));
    const QRegularExpressionMatch match = number.match(line);
    if (!match.hasMatch())
        return line;
    // ffmpeg writes "version n6.1"; the n is not part of the number.
    QString found = match.captured(0);
    found.remove(QStringLiteral("version n"));
    found.remove(QStringLiteral("version "));
    return found;
}

void prepare()
{
    const QString target = toolsFolder() + u'/' + fileName(Tool::ytdlp);
    if (QFileInfo::exists(target))
        return;
    const auto bundled = bundledBin();
    if (!bundled)
        return;
    const QString source = *bundled + u'/' + fileName(Tool::ytdlp);
    if (!QFileInfo::exists(source))
        return;
    QFile copy(source);
    if (!copy.copy(target)) {
        systemLog(QStringLiteral("Vexlo: copy yt-dlp failed ") + copy.errorString());
        return;
    }
    QFile copied(target);
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    if (!copied.setPermissions(mode))
        systemLog(QStringLiteral("Vexlo: copy yt-dlp failed ") + copied.errorString());
}

QCoro::Task<std::optional<QString>> updateYtDlpIfNeeded(bool force, AppSettings& settings, const Clock& clock)
{
    const double now = clock.now().toMSecsSinceEpoch() / 1000.0;
    if (!force && now - settings.lastYtDlpUpdate() < secondsPerDay)
        co_return std::nullopt;
    // Only the tools-folder copy can rewrite itself; a bundled or system yt-dlp is left alone.
    const QString target = toolsFolder() + u'/' + fileName(Tool::ytdlp);
    if (!isExecutableFile(target))
        co_return std::nullopt;
    const QPointer<AppSettings> alive(&settings);
    // GCC 12 cannot keep a braced list alive across a suspension, hence the named list.
    const QStringList arguments(QStringLiteral("-U"));
    const auto output = co_await ProcessRunner::runAsync(target, arguments, updateTimeLimit);
    if (alive)
        alive->setLastYtDlpUpdate(clock.now().toMSecsSinceEpoch() / 1000.0);
    if (!output)
        co_return std::nullopt;
    co_return *output;
}

} // namespace BinaryManager
