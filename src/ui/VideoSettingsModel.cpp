#include "ui/VideoSettingsModel.h"

#include "core/AppSettings.h"
#include "core/VideoQuality.h"
#include "engines/tools/BinaryManager.h"

#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::Literals::StringLiterals;

namespace {

using BinaryManager::Tool;

// Runs the tools one after another: called on a background thread.
QVariantMap readToolVersions()
{
    QVariantMap versions;
    for (const Tool tool : {Tool::aria2c, Tool::ytdlp, Tool::ffmpeg}) {
        versions.insert(BinaryManager::fileName(tool),
            BinaryManager::path(tool) ? BinaryManager::version(tool) : VideoSettingsModel::tr("not installed"));
    }
    return versions;
}

QVariantMap option(const QString& value, const QString& label)
{
    return {{u"value"_s, value}, {u"label"_s, label}};
}

} // namespace

VideoSettingsModel::VideoSettingsModel(QObject* parent)
    : QObject(parent)
{ }

VideoSettingsModel::~VideoSettingsModel() = default;

void VideoSettingsModel::setContext(AppContext* context)
{
    if (context == m_context || !context)
        return;
    if (m_context)
        disconnect(m_context->settings(), nullptr, this, nullptr);
    m_context = context;
    connect(context->settings(), &AppSettings::defaultVideoQualityChanged, this, &VideoSettingsModel::qualityChanged);
    emit contextChanged();
    emit qualityChanged();
}

QVariantList VideoSettingsModel::browsers()
{
    // Safari's cookies exist only on macOS; the others are where yt-dlp finds them here.
    return {
        option(QString(), tr("None")),
        option(u"chrome"_s, u"Chrome"_s),
        option(u"brave"_s, u"Brave"_s),
        option(u"edge"_s, u"Edge"_s),
        option(u"firefox"_s, u"Firefox"_s),
        option(u"chromium"_s, u"Chromium"_s),
        option(u"vivaldi"_s, u"Vivaldi"_s),
        option(u"opera"_s, u"Opera"_s),
    };
}

QVariantList VideoSettingsModel::qualities()
{
    QVariantList list;
    for (const VideoQuality quality : allCases<VideoQuality>())
        list << option(rawValue(quality), displayName(quality));
    return list;
}

QString VideoSettingsModel::quality() const
{
    return m_context ? rawValue(m_context->settings()->defaultVideoQuality()) : QString();
}

void VideoSettingsModel::setQuality(const QString& raw)
{
    const auto parsed = fromRawValue<VideoQuality>(raw);
    if (m_context && parsed)
        m_context->settings()->setDefaultVideoQuality(*parsed);
}

QString VideoSettingsModel::lastLine(const QString& log)
{
    const QStringList lines = log.split(u'\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

void VideoSettingsModel::loadVersions()
{
    readVersions();
}

QCoro::Task<> VideoSettingsModel::readVersions()
{
    QPointer self(this);
    const int reading = ++m_reading;
    QVariantMap versions = co_await QtConcurrent::run(&readToolVersions);
    if (!self || reading != m_reading)
        co_return;
    m_versions = std::move(versions);
    emit versionsChanged();
}

void VideoSettingsModel::updateYtDlp()
{
    if (m_updating || !m_context)
        return;
    runUpdate();
}

QCoro::Task<> VideoSettingsModel::runUpdate()
{
    QPointer self(this);
    setUpdating(true);
    // Only Vexlo's own copy can rewrite itself; Debian's belongs to the package manager.
    const QString own = BinaryManager::toolsFolder() + u'/' + BinaryManager::fileName(Tool::ytdlp);
    const bool updatable = QFileInfo(own).isExecutable();
    AppContext& context = *m_context;
    const auto log = co_await BinaryManager::updateYtDlpIfNeeded(true, *context.settings(), context.services().clock);
    if (!self)
        co_return;
    if (log)
        m_updateLog = *log;
    else if (updatable)
        m_updateLog = tr("Update failed");
    else
        m_updateLog = tr("Update failed: this yt-dlp comes with the system; update it with its package manager, or "
                         "get Vexlo's own copy under Components.");
    emit updateLogChanged();
    loadVersions();
    setUpdating(false);
}

void VideoSettingsModel::setUpdating(bool updating)
{
    if (updating == m_updating)
        return;
    m_updating = updating;
    emit updatingChanged();
}
