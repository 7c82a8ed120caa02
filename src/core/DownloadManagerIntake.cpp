// How links become tasks, and how a task gets its aria2 job.
#include "core/DownloadManager.h"

#include "core/AppSettings.h"
#include "core/SafeFileName.h"
#include "engines/support/Log.h"
#include "engines/support/Paths.h"
#include "intake/LinkClassifier.h"
#include "platform/Prompter.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

QString torrentFilePath(const QString& link)
{
    return link.startsWith(u"file://"_s) ? QUrl(link).toLocalFile() : link;
}

// A value sent as an HTTP header: a line break in it would end the header and start
// another one of the sender's choosing.
bool isHeaderSafe(const std::optional<QString>& value)
{
    return !value || std::none_of(value->cbegin(), value->cend(), [](QChar c) {
        return c == u'\r' || c == u'\n' || c == u'\0';
    });
}

// A private copy, so the task keeps working when the user deletes or moves the file they added.
std::optional<QString> copyTorrent(const QString& path)
{
    const QString folder = Paths::ensure(Paths::support() + u"/torrents"_s);
    const QString copy = folder + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u".torrent"_s;
    if (!QFile::copy(path, copy))
        return std::nullopt;
    return copy;
}

// Paused by the user, waiting for the network or for download hours: no job may run.
bool isHeld(DownloadStatus status)
{
    return status == DownloadStatus::paused || status == DownloadStatus::waitingNetwork
        || status == DownloadStatus::scheduled;
}

bool isOver(DownloadStatus status)
{
    return status == DownloadStatus::completed || status == DownloadStatus::failed;
}

bool wantsJob(DownloadStatus status)
{
    return !isHeld(status) && !isOver(status);
}

} // namespace

QCoro::Task<AddOutcome> DownloadManager::add(AddRequest request)
{
    QPointer self(this);
    const QString link = request.url.trimmed();
    const auto kind = LinkClassifier::kind(link, request.forceVideo.value_or(false));
    if (!kind)
        co_return AddOutcome::refused(tr("Not a link Vexlo can download"));
    if (!isHeaderSafe(request.cookies) || !isHeaderSafe(request.userAgent) || !isHeaderSafe(request.referrer))
        co_return AddOutcome::refused(tr("Cookies, referrer and user agent cannot hold line breaks"));

    for (const DownloadTask& task : std::as_const(m_tasks)) {
        if (task.source == link && task.status != DownloadStatus::completed && task.status != DownloadStatus::failed)
            co_return AddOutcome::existing(task);
    }
    const auto finished = std::find_if(m_tasks.cbegin(), m_tasks.cend(), [&](const DownloadTask& task) {
        return task.source == link && task.status == DownloadStatus::completed;
    });
    if (finished != m_tasks.cend() && finished->filePath && QFileInfo::exists(*finished->filePath)) {
        const DownloadTask existing = *finished;
        if (request.automatic.value_or(false))
            co_return AddOutcome::alreadyDownloaded(existing);
        if (request.interactive.value_or(false)) {
            const bool again = co_await askDuplicate(existing);
            if (!self || !again)
                co_return AddOutcome::alreadyDownloaded(existing);
        }
    }

    QString source = link;
    if (*kind == DownloadKind::torrent) {
        const auto copy = copyTorrent(torrentFilePath(link));
        if (!copy)
            co_return AddOutcome::refused(tr("The torrent file could not be read"));
        source = *copy;
    }

    DownloadTask task;
    task.id = QUuid::createUuid();
    task.kind = *kind;
    task.source = source;
    task.title = request.filename.value_or(LinkClassifier::provisionalTitle(link, *kind));
    task.createdAt = m_clock.now();
    task.referrer = request.referrer;
    task.cookies = request.cookies;
    task.userAgent = request.userAgent;
    task.suggestedFilename = request.filename;
    switch (*kind) {
    case DownloadKind::video:
        task.video = request.video.value_or(VideoOptions {m_settings.defaultVideoQuality(), false,
                                                          m_settings.downloadSubtitles(),
                                                          VideoOptions::defaultSubtitleLangs()});
        task.category = isAudioOnly(task.video->quality) ? FileCategory::music : FileCategory::videos;
        break;
    case DownloadKind::torrent:
    case DownloadKind::magnet:
        task.category = FileCategory::torrents;
        break;
    case DownloadKind::http:
        task.category = FileCategories::from(task.title);
        break;
    }
    const bool startPaused = request.startPaused.value_or(false);
    if (startPaused) {
        task.status = DownloadStatus::paused;
        task.userPaused = true;
    }
    insertTask(task);
    scheduleSave();
    Log::write(u"add "_s + rawValue(task.kind) + u' ' + Log::redact(link));

    if (!startPaused) {
        // A video whose sender chose no quality waits for the quality question.
        if (task.kind == DownloadKind::video && !request.video && m_settings.askVideoQuality()) {
            m_qualityPrompts.append(task.id);
            presentNextQualityPrompt();
        } else {
            start(task.id);
        }
    }
    co_return AddOutcome::created(index(task.id) ? m_tasks[*index(task.id)] : task);
}

QCoro::Task<bool> DownloadManager::askDuplicate(DownloadTask existing)
{
    QPointer self(this);
    Prompter::Alert alert;
    alert.message = tr("You already downloaded this");
    alert.informativeText = existing.title;
    alert.buttons = QStringList {tr("Show in Folder"), tr("Download Again"), tr("Cancel")};
    alert.defaultButton = 0;
    alert.cancelButton = 2;
    const int answer = co_await m_desktop.prompter.ask(alert);
    if (!self)
        co_return false;
    if (answer == 0)
        reveal(existing);
    co_return answer == 1;
}

QCoro::Task<int> DownloadManager::addMany(QString text, bool forceVideo, std::optional<VideoOptions> video)
{
    AddRequest base;
    base.forceVideo = forceVideo;
    base.video = std::move(video);
    base.interactive = true;
    const QList<LinkAdded> outcomes = co_await addEach(std::move(text), std::move(base));
    co_return int(std::count_if(outcomes.cbegin(), outcomes.cend(),
        [](const LinkAdded& added) { return added.outcome.hasTask(); }));
}

QCoro::Task<QList<DownloadManager::LinkAdded>> DownloadManager::addEach(QString text, AddRequest base)
{
    QPointer self(this);
    QList<LinkAdded> outcomes;
    for (const QString& link : LinkClassifier::extractLinks(text)) {
        AddRequest request = base;
        request.url = link;
        AddOutcome outcome = co_await add(request);
        if (!self)
            co_return outcomes;
        outcomes.append({link, std::move(outcome)});
    }
    co_return outcomes;
}

QCoro::Task<> DownloadManager::addTorrentFile(QString path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"torrent"_s) {
        AddRequest request;
        request.url = path;
        co_await add(request);
    } else if (extension == u"metalink"_s || extension == u"meta4"_s) {
        co_await addMetalink(path);
    }
}

QCoro::Task<> DownloadManager::addMetalink(QString path)
{
    QPointer self(this);
    if (!m_engineReady || m_demo)
        co_return;
    // The files of one metalink share a folder, apart from every other download's.
    const QString directory = m_paths.incomplete() + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject options;
    options.insert(u"dir"_s, directory);
    const QStringList gids = co_await m_aria2.addMetalink(path, options);
    if (!self)
        co_return;
    for (const QString& gid : gids) {
        DownloadTask task;
        task.id = QUuid::createUuid();
        task.kind = DownloadKind::http;
        task.source = path;
        task.title = QFileInfo(path).completeBaseName();
        task.status = DownloadStatus::downloading;
        task.category = FileCategory::others;
        task.gid = gid;
        task.directory = directory;
        task.createdAt = m_clock.now();
        insertTask(task);
    }
    if (!gids.isEmpty())
        scheduleSave();
}

void DownloadManager::start(const QUuid& id)
{
    const auto row = index(id);
    if (!row)
        return;
    m_spaceChecked.remove(id);
    const bool blocked = m_settings.scheduleBlocksNow() && !m_tasks[*row].ignoreSchedule.value_or(false);
    modify(*row, [blocked](DownloadTask& task) {
        task.userPaused = false;
        task.errorMessage.reset();
        task.status = blocked ? DownloadStatus::scheduled : DownloadStatus::queued;
    });
    if (blocked) {
        scheduleSave();
        return;
    }
    // A made-up download goes no further than the list.
    if (m_demo)
        return;
    if (m_tasks[*row].kind == DownloadKind::video)
        pumpVideoQueue();
    else
        startEngineTask(id);
    updateSleepAssertion();
}

QCoro::Task<> DownloadManager::startEngineTask(QUuid id)
{
    QPointer self(this);
    // One start at a time per task: a second one would give it a second aria2 job on the
    // same file. The start under way runs once more instead, with what the task is by then.
    if (const auto running = m_engineStarts.find(id); running != m_engineStarts.end()) {
        *running = true;
        co_return;
    }
    bool again = true;
    while (again) {
        m_engineStarts.insert(id, false);
        co_await startEngineJob(id);
        if (!self)
            co_return;
        const auto row = index(id);
        again = m_engineStarts.value(id) && row && m_tasks[*row].status == DownloadStatus::queued;
    }
    m_engineStarts.remove(id);
}

QCoro::Task<> DownloadManager::startEngineJob(QUuid id)
{
    QPointer self(this);
    auto row = index(id);
    if (!m_engineReady || !row || m_tasks[*row].kind == DownloadKind::video)
        co_return;

    if (const std::optional<QString> gid = m_tasks[*row].gid) {
        const auto status = co_await m_aria2.status(*gid);
        if (!self)
            co_return;
        // Paused or removed while aria2 answered: the pause or removal has dealt with the job.
        row = index(id);
        if (!row || !wantsJob(m_tasks[*row].status))
            co_return;
        if (status && status->status == u"paused"_s) {
            const auto unpaused = co_await m_aria2.unpause(*gid);
            if (!self)
                co_return;
            row = index(id);
            if (unpaused) {
                if (row)
                    adoptJob(*row, *gid);
                co_return;
            }
        } else if (status && (status->status == u"active"_s || status->status == u"waiting"_s)) {
            co_return;
        } else if (status) {
            co_await m_aria2.remove(*gid);
            if (!self)
                co_return;
        }
        row = index(id);
        if (!row || !wantsJob(m_tasks[*row].status))
            co_return;
    }

    DownloadTask copy = m_tasks[*row];
    const auto created = co_await createJob(copy);
    if (!self)
        co_return;
    row = index(id);
    if (!created) {
        // An engine that went down meanwhile refuses every call: recovery starts the task again.
        if (!row || !m_engineReady)
            co_return;
        modify(*row, [&](DownloadTask& task) {
            task.status = DownloadStatus::failed;
            task.errorMessage = created.error().description();
        });
        notifyFailed(m_tasks[*row]);
        scheduleSave();
        co_return;
    }
    if (!row || isOver(m_tasks[*row].status)) {
        // Removed (or finished) while aria2 created the job: it would download unseen.
        m_aria2.remove(*created);
        co_return;
    }
    // Only what the start owns: anything else may have changed while aria2 answered.
    modify(*row, [&](DownloadTask& task) {
        task.gid = *created;
        task.directory = copy.directory;
    });
    adoptJob(*row, *created);
    scheduleSave();
}

void DownloadManager::adoptJob(int row, const QString& gid)
{
    const DownloadStatus status = m_tasks[row].status;
    if (isHeld(status)) {
        // A pause, a network loss or download hours that came while aria2 answered win.
        m_aria2.pause(gid);
    } else if (status == DownloadStatus::queued) {
        modify(row, [](DownloadTask& task) { task.status = DownloadStatus::downloading; });
    } else if (isOver(status)) {
        m_aria2.remove(gid);
    }
}

QCoro::Task<Expected<QString, Aria2EngineError>> DownloadManager::createJob(DownloadTask& task)
{
    // "continue" lets a new job pick up the bytes an earlier one left on disk.
    QJsonObject options;
    options.insert(u"continue"_s, u"true"_s);
    options.insert(u"gid"_s, Aria2Engine::makeGID());
    switch (task.kind) {
    case DownloadKind::http: {
        // A folder of its own: two servers may well give their files the same name, and
        // aria2 would otherwise continue, or overwrite, the other task's file.
        if (!task.directory)
            task.directory = m_paths.incomplete() + u'/' + task.id.toString(QUuid::WithoutBraces);
        options.insert(u"dir"_s, *task.directory);
        if (task.suggestedFilename && !task.suggestedFilename->isEmpty()) {
            const QString suffix = task.partialSuffix.value_or(false) ? u".vexlo"_s : QString();
            options.insert(u"out"_s, SafeFileName::forEngine(*task.suggestedFilename, suffix));
        }
        // A control connection kept open for a next transfer can miss the server's closing
        // reply, and the finished file then waits for the 60-second time-out.
        if (task.source.startsWith(u"ftp://"_s, Qt::CaseInsensitive))
            options.insert(u"ftp-reuse-connection"_s, u"false"_s);
        if (task.cookies && !task.cookies->isEmpty())
            options.insert(u"header"_s, QJsonArray::fromStringList(QStringList(u"Cookie: "_s + *task.cookies)));
        if (task.referrer && !task.referrer->isEmpty())
            options.insert(u"referer"_s, *task.referrer);
        if (task.userAgent && !task.userAgent->isEmpty())
            options.insert(u"user-agent"_s, *task.userAgent);
        co_return co_await m_aria2.addUri(QStringList(task.source), options);
    }
    case DownloadKind::torrent:
        if (!task.directory)
            task.directory = m_paths.folder(FileCategory::torrents);
        options.insert(u"dir"_s, *task.directory);
        options.insert(u"check-integrity"_s, u"true"_s);
        co_return co_await m_aria2.addTorrent(task.source, options);
    case DownloadKind::magnet:
        if (!task.directory)
            task.directory = m_paths.folder(FileCategory::torrents);
        options.insert(u"dir"_s, *task.directory);
        // Once aria2 has saved the metadata, a restart needs no peers to find it again.
        if (task.metadataPath && QFileInfo(*task.metadataPath).suffix() == u"torrent"_s
            && QFileInfo::exists(*task.metadataPath)) {
            options.insert(u"check-integrity"_s, u"true"_s);
            co_return co_await m_aria2.addTorrent(*task.metadataPath, options);
        }
        co_return co_await m_aria2.addUri(QStringList(task.source), options);
    case DownloadKind::video:
        break;
    }
    co_return Unexpected(Aria2EngineError::rpc(tr("Video pages are not downloaded by aria2")));
}
