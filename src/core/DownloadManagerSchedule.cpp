// Download hours, limited-speed hours and smart speed, applied to aria2 and to tasks.
#include "core/DownloadManager.h"

#include "core/AppSettings.h"

#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// A fifth of the measured download rate, in steps of 50 KiB/s, within 100…2048 KiB/s.
int smartUploadCap(qint64 totalDownloadSpeed)
{
    const int fifth = int(double(totalDownloadSpeed) / 1024.0 * 0.2);
    return std::clamp(50 * (fifth / 50), 100, 2048);
}

QString limitOption(int kib)
{
    return kib >= 1 ? QString::number(kib) + u'K' : u"0"_s;
}

} // namespace

void DownloadManager::observeSettings()
{
    m_appliedMaxConcurrent = m_settings.maxConcurrent();
    connect(&m_settings, &AppSettings::changed, this, [this] {
        // On the next turn, when every setting changed together is in place.
        QTimer::singleShot(0, this, &DownloadManager::applySchedule);
    });
    connect(&m_settings, &AppSettings::maxConcurrentChanged, this, [this] {
        const int value = m_settings.maxConcurrent();
        if (value == m_appliedMaxConcurrent)
            return;
        m_appliedMaxConcurrent = value;
        QMap<QString, QString> options;
        options.insert(u"max-concurrent-downloads"_s, QString::number(value));
        m_aria2.changeGlobal(options);
        // A higher limit has room for videos that wait.
        pumpVideoQueue();
    });
}

void DownloadManager::applySchedule()
{
    applySpeedOptions();
    applyDownloadHours();
}

void DownloadManager::resendSpeedOptions()
{
    // A new aria2c knows only its launch options.
    m_lastAppliedSpeedConfig.clear();
    applySpeedOptions();
}

void DownloadManager::applySpeedOptions()
{
    const int limit = m_settings.effectiveSpeedLimitKB();
    const bool smart = m_settings.smartSpeed() && limit == 0;
    int cap = 0;
    if (smart) {
        const bool plainDownloading = std::any_of(m_tasks.cbegin(), m_tasks.cend(), [](const DownloadTask& task) {
            return task.kind != DownloadKind::video && task.status == DownloadStatus::downloading;
        });
        cap = plainDownloading ? smartUploadCap(m_totalDownloadSpeed) : 0;
    }
    const QString config = QString::number(limit) + u'|' + (smart ? u"true"_s : u"false"_s) + u'|'
        + QString::number(cap);
    if (config != m_lastAppliedSpeedConfig) {
        m_lastAppliedSpeedConfig = config;
        if (cap != m_smartUploadCapKB) {
            m_smartUploadCapKB = cap;
            emit smartUploadCapKBChanged();
        }
        QMap<QString, QString> options;
        options.insert(u"max-overall-download-limit"_s, limitOption(limit));
        options.insert(u"max-overall-upload-limit"_s, limitOption(cap));
        options.insert(u"optimize-concurrent-downloads"_s, smart ? u"true"_s : u"false"_s);
        m_aria2.changeGlobal(options);
    }
}

void DownloadManager::applyDownloadHours()
{
    if (!m_settings.scheduleBlocksNow()) {
        QList<QUuid> held;
        for (const DownloadTask& task : std::as_const(m_tasks)) {
            if (task.status == DownloadStatus::scheduled)
                held << task.id;
        }
        for (const QUuid& id : held)
            start(id);
        return;
    }
    for (int row = 0; row < m_tasks.size(); ++row) {
        const DownloadTask& task = m_tasks[row];
        const bool running = task.status == DownloadStatus::queued || task.status == DownloadStatus::fetchingInfo
            || task.status == DownloadStatus::downloading || task.status == DownloadStatus::seeding;
        if (running && !task.userPaused && !task.ignoreSchedule.value_or(false))
            pauseInternal(row, DownloadStatus::scheduled);
    }
}
