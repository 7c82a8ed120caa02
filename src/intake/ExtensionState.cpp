#include "intake/ExtensionState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

ExtensionState::ExtensionState(Clock& clock, QList<Browser> browsers, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_browsers(std::move(browsers))
    , m_lastPingOf(m_browsers.size())
    , m_browserStates(m_browsers.size(), State::unknown)
{ }

QList<ExtensionState::Browser> ExtensionState::defaultBrowsers()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const auto chromiumFamily = [&config](const QString& folder, QStringList systemFolders, const QString& id,
                                          const QString& name, const QString& brand) {
        const QString profile = config + u'/' + folder;
        return Browser {profile, QStringList {profile + u"/NativeMessagingHosts"_s} + systemFolders, id, name, brand};
    };
    const QString chrome = u"/etc/opt/chrome/native-messaging-hosts"_s;
    const QString chromium = u"/etc/chromium/native-messaging-hosts"_s;
    const QString mozilla = QDir::homePath() + u"/.mozilla"_s;
    const QString googleChrome = u"Google Chrome"_s;
    // Browser names are names: they stay untranslated.
    return {
        chromiumFamily(u"chromium"_s, {chromium}, u"chromium"_s, u"Chromium"_s, {}),
        chromiumFamily(u"google-chrome"_s, {chrome}, u"chrome"_s, u"Chrome"_s, googleChrome),
        chromiumFamily(u"google-chrome-beta"_s, {chrome}, u"chrome-beta"_s, u"Chrome Beta"_s, googleChrome),
        chromiumFamily(u"google-chrome-unstable"_s, {chrome}, u"chrome-dev"_s, u"Chrome Dev"_s, googleChrome),
        chromiumFamily(u"BraveSoftware/Brave-Browser"_s, {chrome, u"/etc/opt/brave/native-messaging-hosts"_s},
            u"brave"_s, u"Brave"_s, u"Brave"_s),
        chromiumFamily(u"vivaldi"_s, {chromium, u"/etc/opt/vivaldi/native-messaging-hosts"_s}, u"vivaldi"_s,
            u"Vivaldi"_s, u"Vivaldi"_s),
        chromiumFamily(u"microsoft-edge"_s, {u"/etc/opt/edge/native-messaging-hosts"_s}, u"edge"_s, u"Edge"_s,
            u"Microsoft Edge"_s),
        chromiumFamily(u"opera"_s, {}, u"opera"_s, u"Opera"_s, u"Opera"_s),
        Browser {mozilla + u"/firefox"_s,
            {mozilla + u"/native-messaging-hosts"_s, u"/usr/lib/mozilla/native-messaging-hosts"_s,
                u"/usr/lib64/mozilla/native-messaging-hosts"_s, u"/usr/local/lib/mozilla/native-messaging-hosts"_s},
            u"firefox"_s, u"Firefox"_s, {}, true},
    };
}

bool ExtensionState::isPresent(const Browser& browser)
{
    return QFileInfo(browser.profile).isDir();
}

bool ExtensionState::canReachHost(const Browser& browser)
{
    if (!isPresent(browser))
        return false;
    return std::any_of(browser.manifestFolders.cbegin(), browser.manifestFolders.cend(), [](const QString& folder) {
        QFile manifest(folder + u'/' + manifestName);
        if (!manifest.open(QIODevice::ReadOnly))
            return false;
        const QFileInfo host(QJsonDocument::fromJson(manifest.readAll()).object().value(u"path"_s).toString());
        return host.isAbsolute() && host.isFile() && host.isExecutable();
    });
}

bool ExtensionState::isExtensionPing(const QHash<QString, QString>& headers)
{
    const QString origin = headers.value(u"origin"_s).trimmed();
    if (origin.isEmpty())
        return headers.value(u"sec-fetch-mode"_s).trimmed() == u"cors"_s;
    for (const QString& prefix :
        {u"chrome-extension://"_s, u"moz-extension://"_s, u"safari-web-extension://"_s, u"extension://"_s}) {
        if (origin.startsWith(prefix))
            return true;
    }
    return false;
}

bool ExtensionState::pingCameFrom(const QHash<QString, QString>& headers, const Browser& browser)
{
    const bool fromFirefox = headers.value(u"origin"_s).startsWith(u"moz-extension://"_s)
        || headers.value(u"user-agent"_s).contains(u"Firefox/"_s);
    if (browser.firefox || fromFirefox)
        return browser.firefox && fromFirefox;
    // Sec-CH-UA lists brands as quoted names: "Chromium";v="120", "Brave";v="120", ...
    const QString brands = headers.value(u"sec-ch-ua"_s);
    static const QStringList known {u"Google Chrome"_s, u"Brave"_s, u"Vivaldi"_s, u"Microsoft Edge"_s, u"Opera"_s};
    const auto named = std::find_if(known.cbegin(), known.cend(),
                                    [&brands](const QString& brand) { return brands.contains(u'"' + brand + u'"'); });
    return named == known.cend() || *named == browser.brand;
}

void ExtensionState::notePing(const QHash<QString, QString>& headers)
{
    if (!isExtensionPing(headers))
        return;
    m_lastPing = m_clock.now();
    for (qsizetype index = 0; index < m_browsers.size(); ++index) {
        if (pingCameFrom(headers, m_browsers.at(index)))
            m_lastPingOf[index] = m_lastPing;
    }
    refresh();
}

bool ExtensionState::isRecent(const std::optional<QDateTime>& ping) const
{
    return ping && ping->msecsTo(m_clock.now()) <= recentPing.count();
}

void ExtensionState::refresh()
{
    QList<State> browserStates;
    bool registered = false;
    for (qsizetype index = 0; index < m_browsers.size(); ++index) {
        const bool reachable = canReachHost(m_browsers.at(index));
        registered = registered || reachable;
        browserStates << (!reachable ? State::notFound
                                     : isRecent(m_lastPingOf.at(index)) ? State::enabled : State::disabled);
    }
    State state = State::notFound;
    if (registered)
        state = isRecent(m_lastPing) ? State::enabled : State::disabled;
    if (state != m_state || browserStates != m_browserStates) {
        m_state = state;
        m_browserStates = browserStates;
        emit stateChanged();
    }
}

void ExtensionState::startMonitoring()
{
    refresh();
    if (m_watchers++ == 0)
        schedulePoll();
}

void ExtensionState::stopMonitoring()
{
    if (m_watchers > 0 && --m_watchers == 0)
        m_poll.cancel();
}

void ExtensionState::schedulePoll()
{
    m_poll = m_clock.schedule(pollInterval, [this] {
        refresh();
        schedulePoll();
    });
}
