#include "app/CommandServer.h"

#include "app/AppDelegate.h"
#include "app/TaskIds.h"
#include "app/TaskListing.h"
#include "engines/checksum/Checksum.h"
#include "engines/support/Diagnostics.h"

#include <QCoro/QCoroSignal>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

QJsonObject answer(const QString& output, const QString& errors = {}, int exitCode = 0)
{
    return {{u"output"_s, output}, {u"errors"_s, errors}, {u"exitCode"_s, exitCode}};
}

QJsonObject failure(const QString& errors, int exitCode = 1)
{
    return answer({}, errors, exitCode);
}

// What became of the links of one command: the good news on standard output, the
// refusals on standard error; refused links fail the command.
class AddReport
{
public:
    void note(const QString& link, const AddOutcome& outcome)
    {
        switch (outcome.kind) {
        case AddOutcome::Kind::created:
            m_output << CommandServer::tr("added: %1").arg(outcome.task->title);
            return;
        case AddOutcome::Kind::existing:
            m_output << CommandServer::tr("already downloading: %1").arg(outcome.task->title);
            return;
        case AddOutcome::Kind::alreadyDownloaded:
            m_output << CommandServer::tr("already downloaded: %1")
                            .arg(outcome.task->filePath.value_or(outcome.task->title));
            m_hintAgain = true;
            return;
        case AddOutcome::Kind::refused:
            m_errors << CommandServer::tr("refused: %1 (%2)").arg(link, outcome.reason);
            return;
        }
    }

    bool isEmpty() const { return m_output.isEmpty() && m_errors.isEmpty(); }

    QJsonObject answer() const
    {
        QStringList errors = m_errors;
        if (m_hintAgain)
            errors << CommandServer::tr("(\u201Cvexlo add --again LINK\u201D downloads it again)");
        return ::answer(m_output.join(u'\n'), errors.join(u'\n'), m_errors.isEmpty() ? 0 : 1);
    }

private:
    QStringList m_output;
    QStringList m_errors;
    bool m_hintAgain = false;
};

QString describe(const ComponentState& state)
{
    switch (state.kind) {
    case ComponentState::Kind::notInstalled:
        return CommandServer::tr("not installed");
    case ComponentState::Kind::downloading:
        return CommandServer::tr("downloading %1%").arg(int(state.progress * 100));
    case ComponentState::Kind::verifying:
        return CommandServer::tr("verifying");
    case ComponentState::Kind::installed:
        return state.version.isEmpty() ? CommandServer::tr("installed")
                                       : CommandServer::tr("installed %1").arg(state.version);
    case ComponentState::Kind::failed:
        return CommandServer::tr("failed: %1").arg(state.message);
    }
    return {};
}

} // namespace

CommandServer::CommandServer(AppDelegate& delegate, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
{
}

QCoro::Task<QJsonObject> CommandServer::run(QJsonObject request, Progress progress)
{
    const QString command = request.value(u"command"_s).toString();
    QStringList arguments;
    for (const QJsonValue& value : request.value(u"arguments"_s).toArray())
        arguments << value.toString();
    const QJsonObject options = request.value(u"options"_s).toObject();

    if (command == u"add"_s)
        co_return co_await add(arguments, options);
    if (command == u"open"_s)
        co_return co_await open(arguments);
    if (command == u"verify"_s)
        co_return co_await verify(arguments);
    if (command == u"components"_s) {
        if (arguments.value(0) == u"install"_s)
            co_return co_await installComponents(std::move(progress));
        co_return components();
    }
    if (command == u"diagnostics"_s)
        co_return co_await diagnostics(arguments.value(0));
    if (command == u"list"_s)
        co_return list(options.value(u"json"_s).toBool());
    if (command == u"retry"_s)
        co_return retry(arguments.value(0));
    if (command == u"remove"_s)
        co_return remove(arguments, options.value(u"files"_s).toBool());
    if (command == u"clear-completed"_s)
        co_return clearCompleted();
    if (command == u"pause-all"_s) {
        m_delegate.manager().pauseAll();
        co_return answer(tr("paused all downloads"));
    }
    if (command == u"resume-all"_s) {
        m_delegate.manager().resumeAll();
        co_return answer(tr("resumed all downloads"));
    }
    if (command == u"cancel-when-done"_s) {
        if (!m_delegate.manager().cancelWhenDone(u"with vexlo cancel-when-done"_s))
            co_return failure(tr("no when-done action is counting down"));
        co_return answer(tr("the when-done action is cancelled"));
    }
    if (command == u"quit"_s) {
        // Answer first; the quitting sequence runs on the next turn of the event loop.
        QTimer::singleShot(0, this, &CommandServer::quitRequested);
        co_return answer(tr("Vexlo is quitting"));
    }
    co_return failure(tr("unknown command: %1").arg(command), 2);
}

QCoro::Task<QJsonObject> CommandServer::add(QStringList arguments, QJsonObject options)
{
    QPointer self(this);
    // Torrent and metalink files arrive as file links; everything else is text to find links in.
    QStringList files;
    QStringList text;
    for (const QString& argument : std::as_const(arguments))
        (argument.startsWith(u"file:"_s) ? files : text) << argument;

    AddReport report;
    for (const QString& file : std::as_const(files)) {
        const auto outcome = co_await m_delegate.handle(QUrl(file));
        if (!self)
            co_return failure(tr("Vexlo is quitting"));
        if (outcome)
            report.note(QUrl(file).toLocalFile(), *outcome);
    }
    AddRequest base;
    base.forceVideo = options.value(u"video"_s).toBool();
    // Asked "download again?", the answer is yes; otherwise a person is adding, so the
    // question is asked where someone can answer it.
    if (!options.value(u"again"_s).toBool())
        base.interactive = true;
    const QString pasted = text.join(u'\n');
    const auto added = co_await m_delegate.addText(pasted, base);
    if (!self)
        co_return failure(tr("Vexlo is quitting"));
    for (const auto& [link, outcome] : added)
        report.note(link, outcome);
    if (report.isEmpty() && files.isEmpty())
        co_return failure(tr("No downloadable link found in: %1").arg(pasted));
    co_return report.answer();
}

QCoro::Task<QJsonObject> CommandServer::open(QStringList arguments)
{
    QPointer self(this);
    AddReport report;
    for (const QString& argument : std::as_const(arguments)) {
        const auto outcome = co_await m_delegate.handle(QUrl(argument));
        if (!self)
            co_return failure(tr("Vexlo is quitting"));
        if (outcome)
            report.note(argument, *outcome);
    }
    co_return report.answer();
}

QJsonObject CommandServer::list(bool json) const
{
    const QDateTime now = m_delegate.clock().now();
    const QList<DownloadTask>& tasks = m_delegate.manager().tasks();
    if (json)
        return answer(QString::fromUtf8(QJsonDocument(TaskListing::json(tasks, now)).toJson(QJsonDocument::Indented))
                          .trimmed());
    return answer(TaskListing::table(tasks, now));
}

QJsonObject CommandServer::retry(const QString& which)
{
    DownloadManager& manager = m_delegate.manager();
    QList<DownloadTask> chosen;
    if (which == u"all-failed"_s) {
        for (const DownloadTask& task : manager.tasks()) {
            if (task.status == DownloadStatus::failed)
                chosen << task;
        }
        if (chosen.isEmpty())
            return answer(tr("no failed downloads"));
    } else {
        const auto task = TaskIds::find(manager.tasks(), which);
        if (!task)
            return failure(task.error());
        if (!canResume(task->status))
            return failure(tr("%1 is %2: only failed, paused or waiting downloads can be retried").arg(
                task->title, label(task->status).toLower()));
        chosen << *task;
    }
    QStringList lines;
    for (const DownloadTask& task : std::as_const(chosen)) {
        manager.resume(task.id);
        lines << tr("retrying: %1").arg(task.title);
    }
    return answer(lines.join(u'\n'));
}

QJsonObject CommandServer::remove(const QStringList& ids, bool withFiles)
{
    DownloadManager& manager = m_delegate.manager();
    // All named first, so that a typo removes nothing.
    QList<DownloadTask> chosen;
    for (const QString& id : ids) {
        const auto task = TaskIds::find(manager.tasks(), id);
        if (!task)
            return failure(task.error());
        chosen << *task;
    }
    QStringList lines;
    for (const DownloadTask& task : std::as_const(chosen)) {
        manager.remove(task.id, withFiles);
        lines << (withFiles ? tr("removed with its files: %1") : tr("removed: %1")).arg(task.title);
    }
    return answer(lines.join(u'\n'));
}

QJsonObject CommandServer::clearCompleted()
{
    DownloadManager& manager = m_delegate.manager();
    const auto completed = std::count_if(manager.tasks().cbegin(), manager.tasks().cend(),
        [](const DownloadTask& task) { return task.status == DownloadStatus::completed; });
    manager.clearCompleted();
    return answer(tr("cleared %n completed download(s); their files stay", nullptr, int(completed)));
}

QCoro::Task<QJsonObject> CommandServer::verify(QStringList arguments)
{
    if (arguments.isEmpty())
        co_return failure(tr("usage: vexlo verify ID|FILE [CHECKSUM]"), 2);
    const QString target = arguments.first();
    std::optional<QString> file;
    if (QFileInfo(target).isFile()) {
        file = target;
    } else {
        // A task by its id (or the start of it), else by its name.
        const QList<DownloadTask>& tasks = m_delegate.manager().tasks();
        auto task = TaskIds::find(tasks, target);
        if (!task) {
            const auto named = std::find_if(
                tasks.cbegin(), tasks.cend(), [&](const DownloadTask& candidate) { return candidate.title == target; });
            if (named == tasks.cend())
                co_return failure(tr("no finished file for %1: %2").arg(target, task.error()));
            task = *named;
        }
        file = Checksum::verifiableFile(*task);
    }
    if (!file)
        co_return failure(tr("no finished file for %1").arg(target));
    const Checksum::Report report = co_await Checksum::check(*file, arguments.mid(1).join(u' '));
    const QString text = report.message + u'\n' + report.informativeText;
    switch (report.outcome) {
    case Checksum::Report::Outcome::matches:
    case Checksum::Report::Outcome::digestOnly:
        co_return answer(text);
    case Checksum::Report::Outcome::notAChecksum:
        co_return failure(text, 2);
    case Checksum::Report::Outcome::mismatch:
    case Checksum::Report::Outcome::unreadable:
        break;
    }
    co_return failure(text);
}

QJsonObject CommandServer::components() const
{
    const ComponentManager& components = m_delegate.components();
    QStringList lines;
    for (const ComponentSpec& spec : components.specs())
        lines << u"%1  %2  %3"_s.arg(spec.id, -8).arg(describe(components.state(spec.id)), -24).arg(spec.purpose);
    if (!components.missing().isEmpty())
        lines << tr("\u201Cvexlo components install\u201D installs what is missing.");
    return answer(lines.join(u'\n'));
}

QCoro::Task<QJsonObject> CommandServer::installComponents(Progress progress)
{
    QPointer self(this);
    co_await m_delegate.waitForBoot();
    if (!self)
        co_return failure(tr("Vexlo is quitting"));
    ComponentManager& components = m_delegate.components();
    QStringList ids;
    for (const ComponentSpec& spec : components.missing())
        ids << spec.id;
    if (ids.isEmpty())
        co_return answer(tr("yt-dlp and ffmpeg are installed"));

    // One line per state, and per tenth of a download, so the terminal shows movement
    // without a line for every received block.
    QHash<QString, QString> shown;
    const auto connection = connect(&components, &ComponentManager::stateChanged, this, [&](const QString& id) {
        if (!ids.contains(id) || !progress)
            return;
        ComponentState state = components.state(id);
        if (state.kind == ComponentState::Kind::downloading)
            state.progress = std::floor(state.progress * 10) / 10;
        const QString line = id + u": "_s + describe(state);
        if (shown.value(id) != line) {
            shown.insert(id, line);
            progress(line);
        }
    });
    for (const QString& id : std::as_const(ids))
        components.install(id);
    const auto busy = [&] {
        return std::any_of(ids.cbegin(), ids.cend(), [&](const QString& id) { return components.state(id).isBusy(); });
    };
    while (busy()) {
        co_await qCoro(&components, &ComponentManager::installFinished);
        if (!self)
            co_return failure(tr("Vexlo is quitting"));
    }
    disconnect(connection);

    QStringList installed;
    QStringList failed;
    for (const QString& id : std::as_const(ids)) {
        const ComponentState state = components.state(id);
        (state.kind == ComponentState::Kind::installed ? installed : failed) << id + u": "_s + describe(state);
    }
    co_return answer(installed.join(u'\n'), failed.join(u'\n'), failed.isEmpty() ? 0 : 1);
}

QCoro::Task<QJsonObject> CommandServer::diagnostics(QString destination)
{
    const auto written = co_await m_delegate.diagnostics().exportTo(destination);
    if (!written)
        co_return failure(Diagnostics::Error::message() + u": "_s + written.error().output);
    co_return answer(tr("saved: %1").arg(destination));
}
