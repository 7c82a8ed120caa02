#include "ui/AddDownloadModel.h"

#include "core/AppSettings.h"
#include "core/DownloadManager.h"
#include "engines/video/VideoEngine.h"
#include "intake/LinkClassifier.h"
#include "platform/Clipboard.h"
#include "ui/AppContext.h"
#include "ui/Fmt.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

QString kindName(DownloadKind kind)
{
    switch (kind) {
    case DownloadKind::http:
        return AddDownloadModel::tr("File");
    case DownloadKind::torrent:
        return AddDownloadModel::tr("Torrent");
    case DownloadKind::magnet:
        return AddDownloadModel::tr("Magnet");
    case DownloadKind::video:
        return AddDownloadModel::tr("Video");
    }
    return {};
}

// Neither depends on the window, which may close before the manager is done.
QCoro::Task<> addInOrder(QPointer<DownloadManager> manager, QList<AddRequest> requests)
{
    for (AddRequest& request : requests) {
        if (!manager)
            co_return;
        co_await manager->add(std::move(request));
    }
}

QCoro::Task<> addFilesInOrder(QPointer<DownloadManager> manager, QStringList paths)
{
    for (const QString& path : paths) {
        if (!manager)
            co_return;
        co_await manager->addTorrentFile(path);
    }
}

} // namespace

AddDownloadModel::AddDownloadModel(QObject* parent)
    : QObject(parent)
    , m_fetch(&VideoEngine::fetchInfo)
{
}

AddDownloadModel::~AddDownloadModel() = default;

void AddDownloadModel::setContext(AppContext* context)
{
    if (context == m_context || !context)
        return;
    m_context = context;
    emit contextChanged();
}

void AddDownloadModel::appear(const QString& initialText)
{
    if (!m_context)
        return;
    const AppSettings& settings = *m_context->settings();
    m_options.quality = settings.defaultVideoQuality();
    m_options.subtitles = settings.downloadSubtitles();
    emit optionsChanged();
    if (!initialText.isEmpty()) {
        setText(initialText);
        return;
    }
    const QString pasted = m_context->services().clipboard.text();
    if (!LinkClassifier::extractLinks(pasted).isEmpty())
        setText(pasted);
}

void AddDownloadModel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    refreshLinks();
    scheduleInfoFetch();
}

void AddDownloadModel::setForceVideo(bool on)
{
    if (on == m_forceVideo)
        return;
    m_forceVideo = on;
    emit forceVideoChanged();
    refreshLinks();
    scheduleInfoFetch();
}

void AddDownloadModel::setStartPaused(bool on)
{
    if (on == m_startPaused)
        return;
    m_startPaused = on;
    emit startPausedChanged();
}

void AddDownloadModel::refreshLinks()
{
    m_links = LinkClassifier::extractLinks(m_text);
    m_kinds.clear();
    for (const QString& link : std::as_const(m_links)) {
        if (const auto kind = LinkClassifier::kind(link, m_forceVideo))
            m_kinds << *kind;
    }
    emit linksChanged();
}

QVariantList AddDownloadModel::kindChips() const
{
    QVariantList chips;
    for (const DownloadKind kind : {DownloadKind::http, DownloadKind::torrent, DownloadKind::magnet, DownloadKind::video}) {
        const auto count = m_kinds.count(kind);
        if (count > 0) {
            chips << QVariantMap {{u"kind"_s, rawValue(kind)},
                                  {u"label"_s, QString(kindName(kind) + u" \u00D7 "_s + QString::number(count))}};
        }
    }
    return chips;
}

bool AddDownloadModel::hasVideo() const
{
    return m_kinds.contains(DownloadKind::video);
}

QString AddDownloadModel::submitTitle() const
{
    return m_links.size() < 2 ? tr("Download") : tr("Download %n Links", nullptr, int(m_links.size()));
}

QStringList AddDownloadModel::qualityNames()
{
    QStringList names;
    for (const auto& [quality, raw] : RawEnum<VideoQuality>::table)
        names << displayName(quality);
    return names;
}

int AddDownloadModel::qualityIndex() const
{
    const auto& table = RawEnum<VideoQuality>::table;
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (table[index].first == m_options.quality)
            return int(index);
    }
    return 0;
}

void AddDownloadModel::setQualityIndex(int index)
{
    const auto& table = RawEnum<VideoQuality>::table;
    if (index < 0 || index >= int(table.size()) || table[std::size_t(index)].first == m_options.quality)
        return;
    m_options.quality = table[std::size_t(index)].first;
    emit optionsChanged();
}

bool AddDownloadModel::audioOnly() const
{
    return isAudioOnly(m_options.quality);
}

void AddDownloadModel::setPlaylist(bool on)
{
    if (on == m_options.playlist)
        return;
    m_options.playlist = on;
    emit optionsChanged();
}

void AddDownloadModel::setSubtitles(bool on)
{
    if (on == m_options.subtitles)
        return;
    m_options.subtitles = on;
    emit optionsChanged();
}

void AddDownloadModel::setSubtitleLangs(const QString& langs)
{
    if (langs == m_options.subtitleLangs)
        return;
    m_options.subtitleLangs = langs;
    emit optionsChanged();
}

QString AddDownloadModel::infoTitle() const
{
    return m_info ? m_info->title : QString();
}

QString AddDownloadModel::infoDetail() const
{
    if (!m_info)
        return {};
    QStringList parts;
    if (m_info->uploader && !m_info->uploader->isEmpty())
        parts << *m_info->uploader;
    if (m_info->duration) {
        const QString length = Fmt::eta(qint64(std::floor(*m_info->duration)));
        if (!length.isEmpty())
            parts << length;
    }
    if (m_info->isPlaylist)
        parts << (m_info->entryCount == 1 ? tr("Playlist \u00B7 1 video")
                                          : tr("Playlist \u00B7 %n videos", nullptr, m_info->entryCount));
    return parts.join(u" \u00B7 "_s);
}

QUrl AddDownloadModel::thumbnail() const
{
    return m_info && m_info->thumbnail ? *m_info->thumbnail : QUrl();
}

void AddDownloadModel::scheduleInfoFetch()
{
    ++m_generation;
    m_debounce.cancel();
    m_info.reset();
    m_infoError.clear();
    QString video;
    for (const QString& link : std::as_const(m_links)) {
        if (LinkClassifier::kind(link, m_forceVideo) == DownloadKind::video) {
            video = link;
            break;
        }
    }
    m_loadingInfo = !video.isEmpty() && m_context;
    emit infoChanged();
    if (!m_loadingInfo)
        return;
    const QString cookies = m_context->settings()->cookiesFromBrowser();
    const int generation = m_generation;
    m_debounce = m_context->services().clock.schedule(fetchDebounce, [this, video, cookies, generation] {
        fetchInfo(video, cookies, generation);
    });
}

QCoro::Task<> AddDownloadModel::fetchInfo(QString url, QString cookies, int generation)
{
    QPointer<AddDownloadModel> self(this);
    const auto found = co_await m_fetch(std::move(url), std::move(cookies));
    // The window may have closed, or the text moved on to another page, meanwhile.
    if (!self || generation != m_generation)
        co_return;
    if (found) {
        m_info = *found;
        if (m_info->isPlaylist && !m_options.playlist) {
            m_options.playlist = true;
            emit optionsChanged();
        }
    } else {
        m_infoError = found.error().message;
    }
    m_loadingInfo = false;
    emit infoChanged();
}

void AddDownloadModel::submit()
{
    if (!m_context || m_links.isEmpty())
        return;
    QList<AddRequest> requests;
    for (const QString& link : std::as_const(m_links)) {
        AddRequest request;
        request.url = link;
        request.forceVideo = m_forceVideo;
        request.video = m_options;
        request.startPaused = m_startPaused;
        request.interactive = true;
        requests << request;
    }
    addInOrder(m_context->manager(), std::move(requests));
    emit finished();
}

void AddDownloadModel::addTorrentFiles(const QList<QUrl>& files)
{
    if (!m_context || files.isEmpty())
        return;
    QStringList paths;
    for (const QUrl& file : files)
        paths << (file.isLocalFile() ? file.toLocalFile() : file.toString());
    addFilesInOrder(m_context->manager(), std::move(paths));
    emit finished();
}
