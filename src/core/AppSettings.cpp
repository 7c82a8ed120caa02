#include "core/AppSettings.h"

#include "core/Clock.h"
#include "platform/LoginItem.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaProperty>
#include <QStandardPaths>

#include <cstdio>

namespace {

struct Default
{
    const char* key;
    QVariant value;
};

// Every stored preference with the value it reads as while the store holds nothing for it.
const std::vector<Default>& defaults()
{
    static const std::vector<Default> table {
        {"watchClipboard", true},
        {"clipboardAutoStart", true},
        {"clipboardWebsites", true},
        {"clipboardCategories",
         QStringList {QStringLiteral("Archives"), QStringLiteral("Programs"), QStringLiteral("Videos"),
                      QStringLiteral("Music"), QStringLiteral("Torrents")}},
        {"notchDropEnabled", true},
        {"notifyOnComplete", true},
        {"showDockIcon", false},
        {"baseFolderPath", AppSettings::defaultBaseFolderPath()},
        {"autoSortByCategory", true},
        {"maxConcurrent", 5},
        {"connectionsPerServer", 16},
        {"speedLimitKB", 0},
        {"smartSpeed", true},
        {"autoResumeOnNetwork", true},
        {"resumeOnLaunch", true},
        {"maxRetries", 5},
        {"askVideoQuality", true},
        {"autoExtract", false},
        {"trashArchiveAfterExtract", false},
        {"whenDone", QStringLiteral("none")},
        {"scheduleEnabled", false},
        {"scheduleStart", 1380},
        {"scheduleEnd", 420},
        {"limitScheduleEnabled", false},
        {"limitStart", 540},
        {"limitEnd", 1080},
        {"notchLiveActivity", true},
        {"hotkeyEnabled", true},
        {"language", QStringLiteral("en")},
        {"defaultVideoQuality", rawValue(VideoQuality::compatible)},
        {"cookiesFromBrowser", QString()},
        {"downloadSubtitles", false},
        {"autoUpdateYtDlp", true},
        {"seedAfterComplete", false},
        {"seedRatio", 1.0},
        {"btListenPort", 51413},
        {"enableDHT", true},
        {"captureFromBrowser", true},
        {"localServerPort", 51789},
    };
    return table;
}

// The INI format keeps no types: read a stored value back as the default's type.
QVariant readAs(const QVariant& stored, const QVariant& model)
{
    switch (model.typeId()) {
    case QMetaType::Bool:
        return stored.toBool();
    case QMetaType::Int:
        return stored.toInt();
    case QMetaType::Double:
        return stored.toDouble();
    case QMetaType::QStringList:
        // A list of one item comes back from the INI file as a plain string.
        if (stored.typeId() == QMetaType::QString)
            return stored.toString().isEmpty() ? QStringList() : QStringList {stored.toString()};
        return stored.typeId() == QMetaType::QStringList ? stored.toStringList() : QStringList();
    default:
        return stored.toString();
    }
}

} // namespace

AppSettings::AppSettings(const QString& storePath, const Clock& clock, LoginItem& loginItem, QObject* parent)
    : QObject(parent)
    , m_store(storePath, QSettings::IniFormat)
    , m_clock(clock)
    , m_loginItem(loginItem)
{
    load();
    m_launchAtLogin = m_loginItem.isEnabled();
    m_reloadDelay.setSingleShot(true);
    m_reloadDelay.setInterval(200);
    connect(&m_reloadDelay, &QTimer::timeout, this, &AppSettings::reload);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_reloadDelay, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_reloadDelay, qOverload<>(&QTimer::start));
    watch();
}

QString AppSettings::storedLanguage(const QString& storePath)
{
    const QSettings store(storePath, QSettings::IniFormat);
    return store.value(QStringLiteral("language"), QStringLiteral("en")).toString();
}

void AppSettings::load()
{
    for (const auto& [key, fallback] : defaults()) {
        const QString name = QLatin1StringView(key);
        m_values.insert(name, m_store.contains(name) ? readAs(m_store.value(name), fallback) : fallback);
    }
    QStringList categories = clipboardCategories();
    categories.removeDuplicates();
    m_values.insert(QStringLiteral("clipboardCategories"), categories);
}

void AppSettings::watch()
{
    // Saving replaces the file with a new one, which the watch on the old one does
    // not follow: the folder tells when the file comes back.
    const QFileInfo file(m_store.fileName());
    QDir().mkpath(file.path());
    if (!m_watcher.directories().contains(file.path()))
        m_watcher.addPath(file.path());
    if (file.exists() && !m_watcher.files().contains(file.filePath()))
        m_watcher.addPath(file.filePath());
}

void AppSettings::reload()
{
    watch();
    m_store.sync();
    const QVariantHash before = m_values;
    load();
    for (const auto& entry : defaults()) {
        const QString name = QLatin1StringView(entry.key);
        if (m_values.value(name) != before.value(name))
            announce(name);
    }
}

QString AppSettings::defaultBaseFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Vexlo");
}

void AppSettings::store(const char* key, const QVariant& value)
{
    const QString name = QLatin1StringView(key);
    if (m_values.value(name) == value)
        return;
    m_values.insert(name, value);
    // Only this key is written: the store merges it into the file as it is on disk now.
    m_store.setValue(name, value);
    m_store.sync();
    watch();
    announce(name);
}

void AppSettings::announce(const QString& key)
{
    const QMetaObject* meta = metaObject();
    meta->property(meta->indexOfProperty(key.toLatin1().constData())).notifySignal().invoke(this);
    emit changed(key);
}

VideoQuality AppSettings::defaultVideoQuality() const
{
    return fromRawValue<VideoQuality>(m_values.value(QStringLiteral("defaultVideoQuality")).toString())
        .value_or(VideoQuality::compatible);
}

void AppSettings::setDefaultVideoQuality(VideoQuality value)
{
    store("defaultVideoQuality", rawValue(value));
}

void AppSettings::setSpeedLimitKB(int value)
{
    if (value >= 1) {
        m_store.setValue(QStringLiteral("lastSpeedLimitKB"), value);
        m_store.sync();
    }
    store("speedLimitKB", value);
}

void AppSettings::setLaunchAtLogin(bool value)
{
    if (m_launchAtLogin == value)
        return;
    m_launchAtLogin = value;
    if (m_loginItem.isEnabled() != value) {
        if (const auto error = m_loginItem.setEnabled(value)) {
            const QByteArray line = "Vexlo: login item error " + error->toUtf8();
            qWarning("%s", line.constData());
            std::printf("%s\n", line.constData());
            std::fflush(stdout);
        }
    }
    emit launchAtLoginChanged();
    emit changed(QStringLiteral("launchAtLogin"));
}

double AppSettings::lastYtDlpUpdate() const
{
    return m_store.value(QStringLiteral("lastYtDlpUpdate"), 0.0).toDouble();
}

void AppSettings::setLastYtDlpUpdate(double secondsSinceEpoch)
{
    m_store.setValue(QStringLiteral("lastYtDlpUpdate"), secondsSinceEpoch);
    m_store.sync();
}

QString AppSettings::componentsURL() const
{
    if (qEnvironmentVariableIsSet("VexloComponentsURL"))
        return qEnvironmentVariable("VexloComponentsURL");
    return m_store.value(QStringLiteral("VexloComponentsURL")).toString();
}

bool AppSettings::onboarded() const
{
    return m_store.value(QStringLiteral("onboarded")).toBool();
}

void AppSettings::setOnboarded()
{
    m_store.setValue(QStringLiteral("onboarded"), true);
    m_store.sync();
}

std::optional<int> AppSettings::lastSpeedLimitKB() const
{
    const QVariant stored = m_store.value(QStringLiteral("lastSpeedLimitKB"));
    if (!stored.isValid())
        return std::nullopt;
    return stored.toInt();
}

int AppSettings::effectiveSpeedLimitKB() const
{
    if (limitScheduleEnabled() && isNow(limitStart(), limitEnd(), m_clock.now())) {
        const int last = lastSpeedLimitKB().value_or(0);
        return last >= 1 ? last : 1024;
    }
    if (smartSpeed())
        return 0;
    return speedLimitKB();
}

bool AppSettings::scheduleBlocksNow() const
{
    return scheduleEnabled() && !isNow(scheduleStart(), scheduleEnd(), m_clock.now());
}

bool AppSettings::isNow(int fromMinute, int toMinute, const QDateTime& date)
{
    const QTime time = date.toLocalTime().time();
    const int minute = time.hour() * 60 + time.minute();
    if (fromMinute == toMinute)
        return true;
    if (fromMinute < toMinute)
        return fromMinute <= minute && minute < toMinute;
    return minute >= fromMinute || minute < toMinute;
}
