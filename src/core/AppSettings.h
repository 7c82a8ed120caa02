#pragma once

#include "core/VideoQuality.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QVariantHash>

#include <optional>

class Clock;
class LoginItem;

// Every user preference, each stored under its own name in an INI file and
// published with its own change signal. Values are kept as the user set them:
// readers apply the bounds they need. The file may be edited by hand while Vexlo
// runs: such a change is read back and published, and saving one value never
// writes back the others, so neither side loses the other's changes.
class AppSettings final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged)
    Q_PROPERTY(bool watchClipboard READ watchClipboard WRITE setWatchClipboard NOTIFY watchClipboardChanged)
    Q_PROPERTY(bool clipboardAutoStart READ clipboardAutoStart WRITE setClipboardAutoStart NOTIFY clipboardAutoStartChanged)
    Q_PROPERTY(bool clipboardWebsites READ clipboardWebsites WRITE setClipboardWebsites NOTIFY clipboardWebsitesChanged)
    Q_PROPERTY(QStringList clipboardCategories READ clipboardCategories WRITE setClipboardCategories NOTIFY clipboardCategoriesChanged)
    Q_PROPERTY(bool notchDropEnabled READ notchDropEnabled WRITE setNotchDropEnabled NOTIFY notchDropEnabledChanged)
    Q_PROPERTY(bool notifyOnComplete READ notifyOnComplete WRITE setNotifyOnComplete NOTIFY notifyOnCompleteChanged)
    Q_PROPERTY(bool showDockIcon READ showDockIcon WRITE setShowDockIcon NOTIFY showDockIconChanged)
    Q_PROPERTY(QString baseFolderPath READ baseFolderPath WRITE setBaseFolderPath NOTIFY baseFolderPathChanged)
    Q_PROPERTY(bool autoSortByCategory READ autoSortByCategory WRITE setAutoSortByCategory NOTIFY autoSortByCategoryChanged)
    Q_PROPERTY(int maxConcurrent READ maxConcurrent WRITE setMaxConcurrent NOTIFY maxConcurrentChanged)
    Q_PROPERTY(int connectionsPerServer READ connectionsPerServer WRITE setConnectionsPerServer NOTIFY connectionsPerServerChanged)
    Q_PROPERTY(int speedLimitKB READ speedLimitKB WRITE setSpeedLimitKB NOTIFY speedLimitKBChanged)
    Q_PROPERTY(bool smartSpeed READ smartSpeed WRITE setSmartSpeed NOTIFY smartSpeedChanged)
    Q_PROPERTY(bool autoResumeOnNetwork READ autoResumeOnNetwork WRITE setAutoResumeOnNetwork NOTIFY autoResumeOnNetworkChanged)
    Q_PROPERTY(bool resumeOnLaunch READ resumeOnLaunch WRITE setResumeOnLaunch NOTIFY resumeOnLaunchChanged)
    Q_PROPERTY(int maxRetries READ maxRetries WRITE setMaxRetries NOTIFY maxRetriesChanged)
    Q_PROPERTY(bool askVideoQuality READ askVideoQuality WRITE setAskVideoQuality NOTIFY askVideoQualityChanged)
    Q_PROPERTY(bool autoExtract READ autoExtract WRITE setAutoExtract NOTIFY autoExtractChanged)
    Q_PROPERTY(bool trashArchiveAfterExtract READ trashArchiveAfterExtract WRITE setTrashArchiveAfterExtract NOTIFY trashArchiveAfterExtractChanged)
    Q_PROPERTY(QString whenDone READ whenDone WRITE setWhenDone NOTIFY whenDoneChanged)
    Q_PROPERTY(bool scheduleEnabled READ scheduleEnabled WRITE setScheduleEnabled NOTIFY scheduleEnabledChanged)
    Q_PROPERTY(int scheduleStart READ scheduleStart WRITE setScheduleStart NOTIFY scheduleStartChanged)
    Q_PROPERTY(int scheduleEnd READ scheduleEnd WRITE setScheduleEnd NOTIFY scheduleEndChanged)
    Q_PROPERTY(bool limitScheduleEnabled READ limitScheduleEnabled WRITE setLimitScheduleEnabled NOTIFY limitScheduleEnabledChanged)
    Q_PROPERTY(int limitStart READ limitStart WRITE setLimitStart NOTIFY limitStartChanged)
    Q_PROPERTY(int limitEnd READ limitEnd WRITE setLimitEnd NOTIFY limitEndChanged)
    Q_PROPERTY(bool notchLiveActivity READ notchLiveActivity WRITE setNotchLiveActivity NOTIFY notchLiveActivityChanged)
    Q_PROPERTY(bool hotkeyEnabled READ hotkeyEnabled WRITE setHotkeyEnabled NOTIFY hotkeyEnabledChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(VideoQuality defaultVideoQuality READ defaultVideoQuality WRITE setDefaultVideoQuality NOTIFY defaultVideoQualityChanged)
    Q_PROPERTY(QString cookiesFromBrowser READ cookiesFromBrowser WRITE setCookiesFromBrowser NOTIFY cookiesFromBrowserChanged)
    Q_PROPERTY(bool downloadSubtitles READ downloadSubtitles WRITE setDownloadSubtitles NOTIFY downloadSubtitlesChanged)
    Q_PROPERTY(bool autoUpdateYtDlp READ autoUpdateYtDlp WRITE setAutoUpdateYtDlp NOTIFY autoUpdateYtDlpChanged)
    Q_PROPERTY(bool seedAfterComplete READ seedAfterComplete WRITE setSeedAfterComplete NOTIFY seedAfterCompleteChanged)
    Q_PROPERTY(double seedRatio READ seedRatio WRITE setSeedRatio NOTIFY seedRatioChanged)
    Q_PROPERTY(int btListenPort READ btListenPort WRITE setBtListenPort NOTIFY btListenPortChanged)
    Q_PROPERTY(bool enableDHT READ enableDHT WRITE setEnableDHT NOTIFY enableDHTChanged)
    Q_PROPERTY(bool captureFromBrowser READ captureFromBrowser WRITE setCaptureFromBrowser NOTIFY captureFromBrowserChanged)
    Q_PROPERTY(int localServerPort READ localServerPort WRITE setLocalServerPort NOTIFY localServerPortChanged)
    Q_PROPERTY(int effectiveSpeedLimitKB READ effectiveSpeedLimitKB)
    Q_PROPERTY(bool scheduleBlocksNow READ scheduleBlocksNow)

public:
    AppSettings(const QString& storePath, const Clock& clock, LoginItem& loginItem, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AppSettings)

    // The interface language kept at `storePath`, read before any settings object
    // exists: the program installs it first, so that every text it makes is in it.
    static QString storedLanguage(const QString& storePath);

    bool launchAtLogin() const { return m_launchAtLogin; }
    bool watchClipboard() const { return m_values.value(QLatin1StringView("watchClipboard")).value<bool>(); }
    bool clipboardAutoStart() const { return m_values.value(QLatin1StringView("clipboardAutoStart")).value<bool>(); }
    bool clipboardWebsites() const { return m_values.value(QLatin1StringView("clipboardWebsites")).value<bool>(); }
    QStringList clipboardCategories() const { return m_values.value(QLatin1StringView("clipboardCategories")).value<QStringList>(); }
    bool notchDropEnabled() const { return m_values.value(QLatin1StringView("notchDropEnabled")).value<bool>(); }
    bool notifyOnComplete() const { return m_values.value(QLatin1StringView("notifyOnComplete")).value<bool>(); }
    bool showDockIcon() const { return m_values.value(QLatin1StringView("showDockIcon")).value<bool>(); }
    QString baseFolderPath() const { return m_values.value(QLatin1StringView("baseFolderPath")).value<QString>(); }
    bool autoSortByCategory() const { return m_values.value(QLatin1StringView("autoSortByCategory")).value<bool>(); }
    int maxConcurrent() const { return m_values.value(QLatin1StringView("maxConcurrent")).value<int>(); }
    int connectionsPerServer() const { return m_values.value(QLatin1StringView("connectionsPerServer")).value<int>(); }
    int speedLimitKB() const { return m_values.value(QLatin1StringView("speedLimitKB")).value<int>(); }
    bool smartSpeed() const { return m_values.value(QLatin1StringView("smartSpeed")).value<bool>(); }
    bool autoResumeOnNetwork() const { return m_values.value(QLatin1StringView("autoResumeOnNetwork")).value<bool>(); }
    bool resumeOnLaunch() const { return m_values.value(QLatin1StringView("resumeOnLaunch")).value<bool>(); }
    int maxRetries() const { return m_values.value(QLatin1StringView("maxRetries")).value<int>(); }
    bool askVideoQuality() const { return m_values.value(QLatin1StringView("askVideoQuality")).value<bool>(); }
    bool autoExtract() const { return m_values.value(QLatin1StringView("autoExtract")).value<bool>(); }
    bool trashArchiveAfterExtract() const { return m_values.value(QLatin1StringView("trashArchiveAfterExtract")).value<bool>(); }
    QString whenDone() const { return m_values.value(QLatin1StringView("whenDone")).value<QString>(); }
    bool scheduleEnabled() const { return m_values.value(QLatin1StringView("scheduleEnabled")).value<bool>(); }
    int scheduleStart() const { return m_values.value(QLatin1StringView("scheduleStart")).value<int>(); }
    int scheduleEnd() const { return m_values.value(QLatin1StringView("scheduleEnd")).value<int>(); }
    bool limitScheduleEnabled() const { return m_values.value(QLatin1StringView("limitScheduleEnabled")).value<bool>(); }
    int limitStart() const { return m_values.value(QLatin1StringView("limitStart")).value<int>(); }
    int limitEnd() const { return m_values.value(QLatin1StringView("limitEnd")).value<int>(); }
    bool notchLiveActivity() const { return m_values.value(QLatin1StringView("notchLiveActivity")).value<bool>(); }
    bool hotkeyEnabled() const { return m_values.value(QLatin1StringView("hotkeyEnabled")).value<bool>(); }
    QString language() const { return m_values.value(QLatin1StringView("language")).value<QString>(); }
    VideoQuality defaultVideoQuality() const;
    QString cookiesFromBrowser() const { return m_values.value(QLatin1StringView("cookiesFromBrowser")).value<QString>(); }
    bool downloadSubtitles() const { return m_values.value(QLatin1StringView("downloadSubtitles")).value<bool>(); }
    bool autoUpdateYtDlp() const { return m_values.value(QLatin1StringView("autoUpdateYtDlp")).value<bool>(); }
    bool seedAfterComplete() const { return m_values.value(QLatin1StringView("seedAfterComplete")).value<bool>(); }
    double seedRatio() const { return m_values.value(QLatin1StringView("seedRatio")).value<double>(); }
    int btListenPort() const { return m_values.value(QLatin1StringView("btListenPort")).value<int>(); }
    bool enableDHT() const { return m_values.value(QLatin1StringView("enableDHT")).value<bool>(); }
    bool captureFromBrowser() const { return m_values.value(QLatin1StringView("captureFromBrowser")).value<bool>(); }
    int localServerPort() const { return m_values.value(QLatin1StringView("localServerPort")).value<int>(); }

    void setLaunchAtLogin(bool value);
    void setWatchClipboard(bool value) { store("watchClipboard", value); }
    void setClipboardAutoStart(bool value) { store("clipboardAutoStart", value); }
    void setClipboardWebsites(bool value) { store("clipboardWebsites", value); }
    void setClipboardCategories(const QStringList& value) { store("clipboardCategories", value); }
    void setNotchDropEnabled(bool value) { store("notchDropEnabled", value); }
    void setNotifyOnComplete(bool value) { store("notifyOnComplete", value); }
    void setShowDockIcon(bool value) { store("showDockIcon", value); }
    void setBaseFolderPath(const QString& value) { store("baseFolderPath", value); }
    void setAutoSortByCategory(bool value) { store("autoSortByCategory", value); }
    void setMaxConcurrent(int value) { store("maxConcurrent", value); }
    void setConnectionsPerServer(int value) { store("connectionsPerServer", value); }
    void setSpeedLimitKB(int value);
    void setSmartSpeed(bool value) { store("smartSpeed", value); }
    void setAutoResumeOnNetwork(bool value) { store("autoResumeOnNetwork", value); }
    void setResumeOnLaunch(bool value) { store("resumeOnLaunch", value); }
    void setMaxRetries(int value) { store("maxRetries", value); }
    void setAskVideoQuality(bool value) { store("askVideoQuality", value); }
    void setAutoExtract(bool value) { store("autoExtract", value); }
    void setTrashArchiveAfterExtract(bool value) { store("trashArchiveAfterExtract", value); }
    void setWhenDone(const QString& value) { store("whenDone", value); }
    void setScheduleEnabled(bool value) { store("scheduleEnabled", value); }
    void setScheduleStart(int value) { store("scheduleStart", value); }
    void setScheduleEnd(int value) { store("scheduleEnd", value); }
    void setLimitScheduleEnabled(bool value) { store("limitScheduleEnabled", value); }
    void setLimitStart(int value) { store("limitStart", value); }
    void setLimitEnd(int value) { store("limitEnd", value); }
    void setNotchLiveActivity(bool value) { store("notchLiveActivity", value); }
    void setHotkeyEnabled(bool value) { store("hotkeyEnabled", value); }
    void setLanguage(const QString& value) { store("language", value); }
    void setDefaultVideoQuality(VideoQuality value);
    void setCookiesFromBrowser(const QString& value) { store("cookiesFromBrowser", value); }
    void setDownloadSubtitles(bool value) { store("downloadSubtitles", value); }
    void setAutoUpdateYtDlp(bool value) { store("autoUpdateYtDlp", value); }
    void setSeedAfterComplete(bool value) { store("seedAfterComplete", value); }
    void setSeedRatio(double value) { store("seedRatio", value); }
    void setBtListenPort(int value) { store("btListenPort", value); }
    void setEnableDHT(bool value) { store("enableDHT", value); }
    void setCaptureFromBrowser(bool value) { store("captureFromBrowser", value); }
    void setLocalServerPort(int value) { store("localServerPort", value); }

    // When yt-dlp last updated itself, in seconds since 1970; 0 when never.
    double lastYtDlpUpdate() const;
    void setLastYtDlpUpdate(double secondsSinceEpoch);

    // Where the remote component list is, read-only: the environment variable
    // VexloComponentsURL when it is set (even empty, which turns the list off), else the
    // settings key of the same name; empty for none.
    QString componentsURL() const;

    // Whether the first-start tour was shown. Set once, never cleared: the tour
    // comes back only when the person asks for it.
    bool onboarded() const;
    void setOnboarded();

    // The last speed limit above zero that was set, if any.
    std::optional<int> lastSpeedLimitKB() const;
    // The download limit in force now in KiB/s, 0 for none.
    int effectiveSpeedLimitKB() const;
    // Download hours are on and now is outside them.
    bool scheduleBlocksNow() const;
    // Whether the local time of day of `date` lies in [fromMinute, toMinute), a window
    // that may cross midnight; equal ends cover the whole day.
    static bool isNow(int fromMinute, int toMinute, const QDateTime& date);

    static QString defaultBaseFolderPath();

signals:
    void launchAtLoginChanged();
    void watchClipboardChanged();
    void clipboardAutoStartChanged();
    void clipboardWebsitesChanged();
    void clipboardCategoriesChanged();
    void notchDropEnabledChanged();
    void notifyOnCompleteChanged();
    void showDockIconChanged();
    void baseFolderPathChanged();
    void autoSortByCategoryChanged();
    void maxConcurrentChanged();
    void connectionsPerServerChanged();
    void speedLimitKBChanged();
    void smartSpeedChanged();
    void autoResumeOnNetworkChanged();
    void resumeOnLaunchChanged();
    void maxRetriesChanged();
    void askVideoQualityChanged();
    void autoExtractChanged();
    void trashArchiveAfterExtractChanged();
    void whenDoneChanged();
    void scheduleEnabledChanged();
    void scheduleStartChanged();
    void scheduleEndChanged();
    void limitScheduleEnabledChanged();
    void limitStartChanged();
    void limitEndChanged();
    void notchLiveActivityChanged();
    void hotkeyEnabledChanged();
    void languageChanged();
    void defaultVideoQualityChanged();
    void cookiesFromBrowserChanged();
    void downloadSubtitlesChanged();
    void autoUpdateYtDlpChanged();
    void seedAfterCompleteChanged();
    void seedRatioChanged();
    void btListenPortChanged();
    void enableDHTChanged();
    void captureFromBrowserChanged();
    void localServerPortChanged();
    // Any property changed; `key` is its name.
    void changed(const QString& key);

private:
    void load();
    // Reads the file again after someone else changed it and publishes what differs.
    void reload();
    void watch();
    void store(const char* key, const QVariant& value);
    void announce(const QString& key);

    QSettings m_store;
    QFileSystemWatcher m_watcher;
    // Editors write a file in several steps: read it once they are done.
    QTimer m_reloadDelay;
    const Clock& m_clock;
    LoginItem& m_loginItem;
    bool m_launchAtLogin = false;
    QVariantHash m_values;
};
