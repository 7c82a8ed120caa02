#include "engines/components/ComponentManager.h"

#include "core/AppSettings.h"
#include "engines/components/ComponentInstaller.h"
#include "engines/components/FileDownloader.h"
#include "engines/support/Log.h"
#include "platform/Prompter.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace {

// The tool a component provides, when it is one BinaryManager looks for.
std::optional<BinaryManager::Tool> knownTool(const QString& executable)
{
    using BinaryManager::Tool;
    for (const Tool tool : {Tool::aria2c, Tool::ytdlp, Tool::ffmpeg}) {
        if (BinaryManager::fileName(tool) == executable)
            return tool;
    }
    return std::nullopt;
}

// The short version the tool reports; empty when it reports none. Runs a child process.
QString versionOf(BinaryManager::Tool tool)
{
    return BinaryManager::shortVersion(tool).value_or(QString());
}

bool formsLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"https" || scheme == u"http");
}

} // namespace

// One running installation. Its downloader and flag are shared with the coroutine doing
// the work, which may still be winding down after the job was cancelled.
struct ComponentManager::Job
{
    FileDownloader downloader;
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);

    bool isCancelled() const { return cancelled->load(); }
    void cancel()
    {
        cancelled->store(true);
        downloader.cancel();
    }
};

ComponentManager::ComponentManager(AppSettings& settings, Prompter& prompter, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_specs(ComponentSpec::builtIn())
{ }

ComponentManager::~ComponentManager()
{
    // The coroutines notice on their next resumption and touch nothing of ours.
    const auto jobs = std::exchange(m_jobs, {});
    for (const auto& job : jobs)
        job->cancel();
}

QCoro::Task<> ComponentManager::bootstrap()
{
    QPointer self(this);
    refresh();
    const QString configured = m_settings.componentsURL().trimmed();
    if (configured.isEmpty())
        co_return;
    const QUrl url(configured, QUrl::StrictMode);
    if (!formsLink(url)) {
        Log::write(QStringLiteral("ignored component list: not a link"));
        co_return;
    }
    FileDownloader fetcher;
    const auto response = co_await fetcher.fetch(url, maxListBytes);
    if (!self)
        co_return;
    const QString where = Log::redact(url.toString());
    if (!response) {
        Log::write(
            QStringLiteral("ignored component list ") + where + QStringLiteral(": ") + response.error().description());
        co_return;
    }
    if (response->status < 200 || response->status > 299) {
        Log::write(QStringLiteral("ignored component list ") + where + QStringLiteral(": status ")
            + QString::number(response->status));
        co_return;
    }
    const auto specs = ComponentSpec::decodeList(response->body);
    if (!specs || specs->isEmpty()) {
        Log::write(QStringLiteral("ignored component list ") + where + QStringLiteral(": unusable"));
        co_return;
    }
    setSpecs(*specs);
    refresh();
}

void ComponentManager::refresh()
{
    for (const ComponentSpec& spec : std::as_const(m_specs)) {
        const State current = state(spec.id);
        if (current.isBusy())
            continue;
        const auto tool = knownTool(spec.executable);
        if (tool && BinaryManager::path(*tool)) {
            if (current.kind == State::Kind::installed && !current.version.isEmpty())
                continue;
            setState(spec.id, State::installed({}));
            readVersion(spec.id, *tool);
        } else if (current.kind != State::Kind::failed) {
            setState(spec.id, State::notInstalled());
        }
    }
}

void ComponentManager::setSpecs(QList<ComponentSpec> specs)
{
    if (specs == m_specs)
        return;
    m_specs = std::move(specs);
    emit specsChanged();
}

ComponentState ComponentManager::state(const QString& id) const
{
    return m_states.value(id);
}

QList<ComponentSpec> ComponentManager::missing() const
{
    QList<ComponentSpec> absent;
    for (const ComponentSpec& spec : m_specs) {
        const auto tool = knownTool(spec.executable);
        if (tool && !BinaryManager::path(*tool))
            absent << spec;
    }
    return absent;
}

bool ComponentManager::anyBusy() const
{
    return std::any_of(m_states.cbegin(), m_states.cend(), [](const State& state) { return state.isBusy(); });
}

std::optional<double> ComponentManager::overallProgress(
    const QList<ComponentSpec>& specs, const QHash<QString, State>& states)
{
    bool any = false;
    double done = 0;
    double total = 0;
    for (const ComponentSpec& spec : specs) {
        const auto found = states.constFind(spec.id);
        if (found == states.cend() || !found->isBusy())
            continue;
        any = true;
        const double fraction = found->kind == State::Kind::verifying ? 1.0 : found->progress;
        done += spec.approxSizeMB * fraction;
        total += spec.approxSizeMB;
    }
    if (!any)
        return std::nullopt;
    return total > 0 ? done / total : 0.0;
}

QVariant ComponentManager::overallProgressValue() const
{
    const auto progress = overallProgress();
    return progress ? QVariant(*progress) : QVariant();
}

std::optional<ComponentSpec> ComponentManager::spec(const QString& id) const
{
    for (const ComponentSpec& spec : m_specs) {
        if (spec.id == id)
            return spec;
    }
    return std::nullopt;
}

void ComponentManager::setState(const QString& id, State state)
{
    const auto found = m_states.constFind(id);
    if (found != m_states.cend() && *found == state)
        return;
    m_states.insert(id, std::move(state));
    emit stateChanged(id);
    emit statesChanged();
}

void ComponentManager::setPrompting(bool prompting)
{
    if (m_prompting == prompting)
        return;
    m_prompting = prompting;
    emit promptingChanged();
}

void ComponentManager::install(const QString& id)
{
    const auto found = spec(id);
    if (!found || state(id).isBusy())
        return;
    auto job = std::make_shared<Job>();
    m_jobs.insert(id, job);
    setState(id, State::downloading(0));
    runInstallation(*found, std::move(job));
}

void ComponentManager::installAll()
{
    for (const ComponentSpec& spec : missing())
        install(spec.id);
}

void ComponentManager::cancel(const QString& id)
{
    // Without a running installation there is nothing to undo: an installed component
    // stays installed.
    const auto job = m_jobs.take(id);
    if (!job)
        return;
    job->cancel();
    setState(id, State::notInstalled());
}

void ComponentManager::remove(const QString& id)
{
    const auto found = spec(id);
    if (!found || state(id).isBusy())
        return;
    QFile::remove(BinaryManager::toolsFolder() + u'/' + found->executable);
    setState(id, State::notInstalled());
    refresh();
}

QCoro::Task<> ComponentManager::runInstallation(ComponentSpec spec, std::shared_ptr<Job> job)
{
    QPointer self(this);
    const QString id = spec.id;
    const auto tool = knownTool(spec.executable);
    const auto outcome = co_await performInstallation(std::move(spec), job);
    if (!self)
        co_return;
    // A cancelled job has already been replaced by notInstalled, or by a new attempt.
    if (m_jobs.value(id) == job) {
        m_jobs.remove(id);
        if (outcome) {
            setState(id, State::installed(*outcome));
            Log::write(
                QStringLiteral("installed component ") + id + (outcome->isEmpty() ? QString() : u' ' + *outcome));
            // A fresh executable can be briefly unrunnable (another thread's child may
            // still hold it open for writing); ask once more rather than show no version.
            if (outcome->isEmpty() && tool)
                readVersion(id, *tool);
        } else if (outcome.error().isCancellation() || job->isCancelled()) {
            setState(id, State::notInstalled());
        } else {
            setState(id, State::failed(outcome.error().description()));
            Log::write(QStringLiteral("failed component ") + id + QStringLiteral(": ") + outcome.error().description());
        }
    }
    emit installFinished(id);
}

QCoro::Task<Expected<QString, ComponentError>> ComponentManager::performInstallation(
    ComponentSpec spec, std::shared_ptr<Job> job)
{
    QPointer self(this);
    const QString id = spec.id;
    const auto link = spec.link();
    if (!link)
        co_return Unexpected(ComponentError::message(tr("No build available for %1").arg(ComponentSpec::processorKey())));

    const std::weak_ptr<Job> weakJob = job;
    FileDownloader::Progress progress = [self, id, weakJob](double fraction) {
        const auto current = weakJob.lock();
        if (!self || !current || self->m_jobs.value(id) != current)
            return;
        if (self->state(id).kind == State::Kind::downloading)
            self->setState(id, State::downloading(fraction));
    };
    const auto downloaded = co_await job->downloader.download(*link, std::move(progress));
    if (!downloaded)
        co_return Unexpected(downloaded.error());
    // From here on the temporary file is ours to delete, whatever happens.
    const QString file = *downloaded;
    if (!self || job->isCancelled()) {
        QFile::remove(file);
        co_return Unexpected(ComponentError::cancelled());
    }

    setState(id, State::verifying());
    const auto expected = co_await expectedSHA(spec, job);
    if (!self || job->isCancelled()) {
        QFile::remove(file);
        co_return Unexpected(ComponentError::cancelled());
    }
    if (!expected) {
        QFile::remove(file);
        co_return Unexpected(expected.error());
    }

    const QString dest = BinaryManager::toolsFolder() + u'/' + spec.executable;
    const auto installed
        = co_await ComponentInstaller::verifyAndInstallAsync(file, spec, *expected, dest, job->cancelled);
    QFile::remove(file);
    if (!self || job->isCancelled())
        co_return Unexpected(ComponentError::cancelled());
    if (!installed)
        co_return Unexpected(installed.error());

    QString version;
    if (const auto tool = knownTool(spec.executable)) {
        version = co_await QtConcurrent::run(&versionOf, *tool);
    }
    co_return version;
}

QCoro::Task<Expected<std::optional<QString>, ComponentError>> ComponentManager::expectedSHA(
    ComponentSpec spec, std::shared_ptr<Job> job)
{
    if (const auto digest = spec.expectedDigest())
        co_return std::optional<QString>(*digest);
    if (!spec.sha256SumsURL || !spec.sha256SumsName)
        co_return std::optional<QString>();
    const QUrl url(*spec.sha256SumsURL, QUrl::StrictMode);
    if (!formsLink(url))
        co_return std::optional<QString>();
    const auto response = co_await job->downloader.fetch(url, maxListBytes);
    if (!response)
        co_return Unexpected(response.error());
    if (response->status != 200)
        co_return Unexpected(ComponentError::message(tr("Could not download the checksum list")));
    if (const auto digest = ComponentInstaller::digestFromList(response->body, *spec.sha256SumsName))
        co_return std::optional<QString>(*digest);
    co_return Unexpected(ComponentError::message(tr("No checksum found for %1").arg(*spec.sha256SumsName)));
}

QCoro::Task<> ComponentManager::readVersion(QString id, BinaryManager::Tool tool)
{
    QPointer self(this);
    const QString version = co_await QtConcurrent::run(&versionOf, tool);
    // Only an installed state still waiting for its version takes it: anything newer wins.
    if (self && self->state(id) == State::installed({}))
        self->setState(id, State::installed(version));
}

void ComponentManager::requestVideoTools()
{
    if (anyBusy() || m_prompting)
        return;
    const QList<ComponentSpec> absent = missing();
    if (absent.isEmpty())
        return;
    for (const ComponentSpec& spec : absent) {
        const State current = state(spec.id);
        if (current.kind == State::Kind::failed) {
            // Reported once: the next request asks again.
            setState(spec.id, State::notInstalled());
            emit videoToolsUnavailable(tr("Could not download %1: %2").arg(spec.name, current.message));
            return;
        }
    }
    setPrompting(true);
    askForVideoTools(absent);
}

QCoro::Task<> ComponentManager::askForVideoTools(QList<ComponentSpec> absent)
{
    QPointer self(this);
    QStringList names;
    qint64 megabytes = 0;
    for (const ComponentSpec& spec : std::as_const(absent)) {
        names << spec.name;
        megabytes += spec.approxSizeMB;
    }
    Prompter::Alert alert;
    alert.message = tr("Video downloads need extra components");
    alert.informativeText = tr("Vexlo needs to download %1 (about %2 MB) to download videos. This happens only once. "
                               "You can manage components with \u201Cvexlo components\u201D.")
                                .arg(names.join(QStringLiteral(" + ")))
                                .arg(megabytes);
    alert.buttons = QStringList {tr("Download Now"), tr("Not Now")};
    alert.defaultButton = 0;
    alert.cancelButton = 1;
    const int answer = co_await m_prompter.ask(alert);
    if (!self)
        co_return;
    setPrompting(false);
    if (answer == 0) {
        for (const ComponentSpec& spec : missing())
            install(spec.id);
        co_return;
    }
    emit videoToolsUnavailable(tr("Video components are not installed. Install them with \u201Cvexlo components "
                                  "install\u201D, then retry with \u201Cvexlo retry all-failed\u201D."));
}
