#include "app/AppDelegate.h"

#include "engines/support/Log.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QUrlQuery>

#include <utility>

using namespace Qt::Literals::StringLiterals;

AppDelegate::AppDelegate(Prompter& prompter, QualityAsker* qualityAsker, QObject* parent)
    : QObject(parent)
    , m_loginItem(QCoreApplication::applicationFilePath())
    , m_settings(settingsPath(), m_clock, m_loginItem)
    , m_paths(m_settings)
    , m_notifier(m_fileManager)
    , m_network(m_reachability, m_clock)
    , m_manager(m_settings, m_paths, m_clock,
                DownloadManager::Desktop {prompter, m_fileManager, m_notifier, m_sleepInhibitor, m_network,
                                          &m_diskSpace, &m_power, qualityAsker})
    , m_components(m_settings, prompter)
    , m_diagnostics(m_manager, m_settings)
    , m_intake(m_manager)
    , m_shortcutActions(m_intake, m_clock)
    , m_automation(m_shortcutActions)
    , m_extensionState(m_clock)
    , m_captureServer(m_settings, m_clock)
{
    connect(&m_captureServer, &LocalServer::pinged, &m_extensionState, &ExtensionState::notePing);
    connect(&m_manager, &DownloadManager::quitRequested, this, &AppDelegate::quitRequested);
    connect(&m_manager, &DownloadManager::videoToolsNeeded, &m_components, &ComponentManager::requestVideoTools);
    connect(&m_components, &ComponentManager::installFinished, &m_manager, &DownloadManager::pumpVideoQueue);
    connect(&m_components, &ComponentManager::videoToolsUnavailable, &m_manager, &DownloadManager::failQueuedVideos);
    connect(&m_manager, &DownloadManager::toolsPrepared, this, [this] {
        m_toolsPrepared = true;
        if (!m_toolChecksHeld)
            checkTools();
    });
}

void AppDelegate::holdToolChecks()
{
    m_toolChecksHeld = true;
}

void AppDelegate::releaseToolChecks()
{
    if (!std::exchange(m_toolChecksHeld, false))
        return;
    if (m_toolsPrepared)
        checkTools();
}

void AppDelegate::checkTools()
{
    m_components.refresh();
    m_components.bootstrap();
}

QString AppDelegate::settingsPath()
{
    return Paths::configFolder() + u"/Vexlo.conf"_s;
}

QCoro::Task<> AppDelegate::start()
{
    QPointer self(this);
    const QString version = QCoreApplication::applicationVersion();
    Log::write(u"launch "_s + (version.isEmpty() ? u"?"_s : version));
    m_captureServer.setOnAdd([this](AddRequest request) { return addCaptured(std::move(request)); });
    m_captureServer.start(m_settings.localServerPort());
    // Desktop automation over the session bus; quietly absent without one.
    m_automation.publish();
    m_network.start();
    co_await m_manager.bootstrap();
    if (!self)
        co_return;
    m_booted = true;
    emit booted();
}

QCoro::Task<> AppDelegate::waitForBoot()
{
    if (!m_booted)
        co_await qCoro(this, &AppDelegate::booted);
}

QCoro::Task<std::optional<AddOutcome>> AppDelegate::handle(QUrl url)
{
    QPointer self(this);
    co_await waitForBoot();
    if (!self)
        co_return std::nullopt;
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        if (url.fileName().endsWith(u".torrent"_s, Qt::CaseInsensitive)) {
            AddRequest request;
            request.url = path;
            co_return co_await m_manager.add(request);
        }
        co_await m_manager.addTorrentFile(path);
        co_return std::nullopt;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == u"magnet"_s) {
        AddRequest request;
        request.url = url.toString(QUrl::FullyEncoded);
        co_return co_await m_manager.add(request);
    }
    if (scheme != u"vexlo"_s)
        co_return std::nullopt;
    if (url.host() != u"add"_s) {
        emit showMainRequested();
        co_return std::nullopt;
    }
    const QUrlQuery query(url);
    auto item = [&](const QString& name) -> std::optional<QString> {
        // The first item of a name wins.
        for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
            if (key == name)
                return value;
        }
        return std::nullopt;
    };
    const auto link = item(u"url"_s);
    if (!link)
        co_return std::nullopt;
    AddRequest request;
    request.url = *link;
    request.referrer = item(u"referrer"_s);
    request.filename = item(u"filename"_s);
    request.userAgent = item(u"ua"_s);
    request.forceVideo = item(u"video"_s) == u"1"_s;
    request.interactive = item(u"interactive"_s) == u"1"_s;
    co_return co_await m_manager.add(request);
}

QCoro::Task<QList<DownloadManager::LinkAdded>> AppDelegate::addText(QString text, AddRequest base)
{
    QPointer self(this);
    co_await waitForBoot();
    if (!self)
        co_return {};
    co_return co_await m_manager.addEach(std::move(text), std::move(base));
}

QCoro::Task<bool> AppDelegate::addCaptured(AddRequest request)
{
    QPointer self(this);
    co_await waitForBoot();
    if (!self)
        co_return false;
    const AddOutcome outcome = co_await m_manager.add(std::move(request));
    co_return outcome.hasTask();
}

void AppDelegate::shutdown()
{
    m_captureServer.stop();
    m_manager.shutdown();
    Log::flush();
}
