#pragma once

#include "ui/AppContext.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

// What the Video settings pane shows beyond the settings themselves: the version
// line of each tool, read in the background whenever the pane appears, and a manual
// yt-dlp update with its log. It lives and dies with the pane.
class VideoSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    // Tool name ("aria2c", "yt-dlp", "ffmpeg") to the first line of its version
    // output; empty until the tools have answered.
    Q_PROPERTY(QVariantMap versions READ versions NOTIFY versionsChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updatingChanged)
    Q_PROPERTY(QString updateLog READ updateLog NOTIFY updateLogChanged)
    Q_PROPERTY(QString updateLogLastLine READ updateLogLastLine NOTIFY updateLogChanged)
    // The browsers whose login cookies yt-dlp can borrow: value (stored) and label.
    Q_PROPERTY(QVariantList browsers READ browsers CONSTANT)
    // The nine qualities: value (raw) and label (display name), in declared order.
    Q_PROPERTY(QVariantList qualities READ qualities CONSTANT)
    // The default quality's raw value, read from and written to the settings.
    Q_PROPERTY(QString quality READ quality WRITE setQuality NOTIFY qualityChanged)

public:
    explicit VideoSettingsModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(VideoSettingsModel)
    ~VideoSettingsModel() override;

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);

    QVariantMap versions() const { return m_versions; }
    bool updating() const { return m_updating; }
    QString updateLog() const { return m_updateLog; }
    QString updateLogLastLine() const { return lastLine(m_updateLog); }
    static QVariantList browsers();
    static QVariantList qualities();
    QString quality() const;
    void setQuality(const QString& raw);

    // The last non-empty line; empty when there is none.
    static QString lastLine(const QString& log);

    // Reads every tool's version line on a background thread; the newest reading wins.
    Q_INVOKABLE void loadVersions();
    // Asks the tools-folder yt-dlp to update itself, then reads the versions again.
    Q_INVOKABLE void updateYtDlp();

signals:
    void contextChanged();
    void versionsChanged();
    void updatingChanged();
    void updateLogChanged();
    void qualityChanged();

private:
    QCoro::Task<> readVersions();
    QCoro::Task<> runUpdate();
    void setUpdating(bool updating);

    QPointer<AppContext> m_context;
    QVariantMap m_versions;
    bool m_updating = false;
    QString m_updateLog;
    int m_reading = 0;
};
