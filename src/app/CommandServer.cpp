#include "app/CommandServer.h"

#include "app/AppDelegate.h"
#include "engines/checksum/Checksum.h"
#include "ui/Fmt.h"

#include <QFileInfo>

#include <QJsonArray>
#include <QPointer>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

QString describe(const QString& link, const AddOutcome& outcome)
{
    switch (outcome.kind) {
    case AddOutcome::Kind::created:
        return u"added: "_s + outcome.task->title;
    case AddOutcome::Kind::existing:
        return u"already downloading: "_s + outcome.task->title;
    case AddOutcome::Kind::alreadyDownloaded:
        return u"already downloaded: "_s + outcome.task->filePath.value_or(outcome.task->title);
    case AddOutcome::Kind::refused:
        break;
    }
    return u"refused: "_s + link + u" ("_s + outcome.reason + u')';
}

QJsonObject answer(const QString& output, int exitCode = 0)
{
    return {{u"output"_s, output}, {u"exitCode"_s, exitCode}};
}

} // namespace

CommandServer::CommandServer(AppDelegate& delegate, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
{
}

QCoro::Task<QJsonObject> CommandServer::run(QJsonObject request)
{
    QPointer self(this);
    const QString command = request.value(u"command"_s).toString();
    QStringList arguments;
    for (const QJsonValue& value : request.value(u"arguments"_s).toArray())
        arguments << value.toString();

    if (command == u"add"_s) {
        const QString output = co_await add(arguments);
        co_return answer(output);
    }
    if (command == u"open"_s) {
        const QString output = co_await open(arguments);
        co_return answer(output);
    }
    if (!self)
        co_return answer(u"Vexlo is quitting"_s, 1);
    if (command == u"list"_s)
        co_return answer(list());
    if (command == u"pause-all"_s) {
        m_delegate.manager().pauseAll();
        co_return answer(u"paused all downloads"_s);
    }
    if (command == u"resume-all"_s) {
        m_delegate.manager().resumeAll();
        co_return answer(u"resumed all downloads"_s);
    }
    if (command == u"verify"_s) {
        const QJsonObject result = co_await verify(arguments);
        co_return result;
    }
    if (command == u"quit"_s) {
        // Answer first; the quitting sequence runs on the next turn of the event loop.
        QTimer::singleShot(0, this, &CommandServer::quitRequested);
        co_return answer(u"Vexlo is quitting"_s);
    }
    co_return answer(u"unknown command: "_s + command, 2);
}

QCoro::Task<QString> CommandServer::add(QStringList links)
{
    QPointer self(this);
    QStringList lines;
    for (const QString& link : std::as_const(links)) {
        const AddOutcome outcome = co_await m_delegate.addLink(link);
        if (!self)
            break;
        lines << describe(link, outcome);
    }
    co_return lines.join(u'\n');
}

QCoro::Task<QString> CommandServer::open(QStringList arguments)
{
    QPointer self(this);
    QStringList lines;
    for (const QString& argument : std::as_const(arguments)) {
        const auto outcome = co_await m_delegate.handle(QUrl(argument));
        if (!self)
            break;
        if (outcome)
            lines << describe(argument, *outcome);
    }
    co_return lines.join(u'\n');
}

QString CommandServer::list() const
{
    const QList<DownloadTask>& tasks = m_delegate.manager().tasks();
    if (tasks.isEmpty())
        return u"no downloads"_s;
    QStringList lines {u"%1  %2  %3  %4"_s.arg(u"STATUS"_s, -20).arg(u"DONE"_s, 5).arg(u"SPEED"_s, 12).arg(u"NAME"_s)};
    for (const DownloadTask& task : tasks) {
        const QString done = QString::number(int(task.progress() * 100)) + u'%';
        const QString speed = task.downloadSpeed > 0 ? Fmt::speed(task.downloadSpeed) : QString();
        lines << u"%1  %2  %3  %4"_s.arg(label(task.status), -20).arg(done, 5).arg(speed, 12).arg(task.title);
    }
    return lines.join(u'\n');
}

QCoro::Task<QJsonObject> CommandServer::verify(QStringList arguments)
{
    if (arguments.isEmpty())
        co_return answer(u"usage: vexlo verify TASK|FILE [CHECKSUM]"_s, 2);
    const QString target = arguments.first();
    std::optional<QString> file;
    if (QFileInfo(target).isFile()) {
        file = target;
    } else {
        // A task by its id (or the start of it) or by its name.
        for (const DownloadTask& task : m_delegate.manager().tasks()) {
            const QString id = task.id.toString(QUuid::WithoutBraces);
            if (id.startsWith(target, Qt::CaseInsensitive) || task.title == target) {
                file = Checksum::verifiableFile(task);
                break;
            }
        }
    }
    if (!file)
        co_return answer(u"no finished file for "_s + target, 1);
    const Checksum::Report report = co_await Checksum::check(*file, arguments.value(1));
    const bool good = report.outcome == Checksum::Report::Outcome::matches
        || report.outcome == Checksum::Report::Outcome::digestOnly;
    co_return answer(report.message + u'\n' + report.informativeText, good ? 0 : 1);
}
