#pragma once

#include "core/Clock.h"
#include "core/DownloadKind.h"
#include "core/Expected.h"
#include "core/VideoOptions.h"
#include "engines/video/VideoError.h"
#include "engines/video/VideoInfo.h"
#include "ui/AppContext.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <optional>

// The view state of one "Add Download" window: the pasted text and the links
// found in it, the video options, the preview of the first video page, and
// adding it all. It lives and dies with its window.
class AddDownloadModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool forceVideo READ forceVideo WRITE setForceVideo NOTIFY forceVideoChanged)
    Q_PROPERTY(bool startPaused READ startPaused WRITE setStartPaused NOTIFY startPausedChanged)

    Q_PROPERTY(QStringList links READ links NOTIFY linksChanged)
    // One entry per kind present, in the order file, torrent, magnet, video:
    // kind (raw value) and label ("File × 2").
    Q_PROPERTY(QVariantList kindChips READ kindChips NOTIFY linksChanged)
    Q_PROPERTY(bool hasVideo READ hasVideo NOTIFY linksChanged)
    Q_PROPERTY(QString submitTitle READ submitTitle NOTIFY linksChanged)

    // The nine qualities by their display names, in declared order.
    Q_PROPERTY(QStringList qualityNames READ qualityNames CONSTANT)
    Q_PROPERTY(int qualityIndex READ qualityIndex WRITE setQualityIndex NOTIFY optionsChanged)
    Q_PROPERTY(bool audioOnly READ audioOnly NOTIFY optionsChanged)
    Q_PROPERTY(bool playlist READ playlist WRITE setPlaylist NOTIFY optionsChanged)
    Q_PROPERTY(bool subtitles READ subtitles WRITE setSubtitles NOTIFY optionsChanged)
    Q_PROPERTY(QString subtitleLangs READ subtitleLangs WRITE setSubtitleLangs NOTIFY optionsChanged)

    Q_PROPERTY(bool loadingInfo READ loadingInfo NOTIFY infoChanged)
    Q_PROPERTY(bool hasInfo READ hasInfo NOTIFY infoChanged)
    Q_PROPERTY(QString infoTitle READ infoTitle NOTIFY infoChanged)
    // Uploader, length and playlist size, those that are known.
    Q_PROPERTY(QString infoDetail READ infoDetail NOTIFY infoChanged)
    Q_PROPERTY(QUrl thumbnail READ thumbnail NOTIFY infoChanged)
    Q_PROPERTY(QString infoError READ infoError NOTIFY infoChanged)

public:
    using InfoFetch = std::function<QCoro::Task<Expected<VideoInfo, VideoError>>(QString url, QString cookies)>;

    // Typing settles for this long before a video page is looked up.
    static constexpr Clock::Duration fetchDebounce = std::chrono::milliseconds(500);

    explicit AddDownloadModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AddDownloadModel)
    ~AddDownloadModel() override;

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    // Where video pages are looked up; yt-dlp unless a test says otherwise.
    void setInfoFetch(InfoFetch fetch) { m_fetch = std::move(fetch); }

    // The window is up: options from the settings, then the opener's text, else the
    // clipboard's when it holds a link.
    Q_INVOKABLE void appear(const QString& initialText);

    QString text() const { return m_text; }
    void setText(const QString& text);
    bool forceVideo() const { return m_forceVideo; }
    void setForceVideo(bool on);
    bool startPaused() const { return m_startPaused; }
    void setStartPaused(bool on);

    QStringList links() const { return m_links; }
    QVariantList kindChips() const;
    bool hasVideo() const;
    QString submitTitle() const;

    static QStringList qualityNames();
    int qualityIndex() const;
    void setQualityIndex(int index);
    bool audioOnly() const;
    bool playlist() const { return m_options.playlist; }
    void setPlaylist(bool on);
    bool subtitles() const { return m_options.subtitles; }
    void setSubtitles(bool on);
    QString subtitleLangs() const { return m_options.subtitleLangs; }
    void setSubtitleLangs(const QString& langs);
    const VideoOptions& options() const { return m_options; }

    bool loadingInfo() const { return m_loadingInfo; }
    bool hasInfo() const { return m_info.has_value(); }
    QString infoTitle() const;
    QString infoDetail() const;
    QUrl thumbnail() const;
    QString infoError() const { return m_infoError; }

    // Every link found, in order, then the window closes. Nothing without a link.
    Q_INVOKABLE void submit();
    // Chosen .torrent/.metalink files, then the window closes; none chosen: nothing.
    Q_INVOKABLE void addTorrentFiles(const QList<QUrl>& files);

signals:
    void contextChanged();
    void textChanged();
    void forceVideoChanged();
    void startPausedChanged();
    void linksChanged();
    void optionsChanged();
    void infoChanged();
    // Everything is handed over: the window goes.
    void finished();

private:
    void refreshLinks();
    void scheduleInfoFetch();
    QCoro::Task<> fetchInfo(QString url, QString cookies, int generation);

    QPointer<AppContext> m_context;
    InfoFetch m_fetch;
    QString m_text;
    bool m_forceVideo = false;
    bool m_startPaused = false;
    VideoOptions m_options {VideoQuality::compatible, false, false, VideoOptions::defaultSubtitleLangs()};
    QStringList m_links;
    QList<DownloadKind> m_kinds;

    std::optional<VideoInfo> m_info;
    bool m_loadingInfo = false;
    QString m_infoError;
    // Moves on each new preview; a lookup that finds it moved drops its answer.
    int m_generation = 0;
    ScheduledWork m_debounce;
};
