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
{ }

QList<ExtensionState::Browser> ExtensionState::defaultBrowsers()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const auto chromiumFamily = [&config](const QString& folder, QStringList systemFolders) {
        const QString profile = config + u'/' + folder;
        return Browser {profile, QStringList {profile + u"/NativeMessagingHosts"_s} + systemFolders};
    };
    const QString chrome = u"/etc/opt/chrome/native-messaging-hosts"_s;
    const QString chromium = u"/etc/chromium/native-messaging-hosts"_s;
    const QString mozilla = QDir::homePath() + u"/.mozilla"_s;
    return {
        chromiumFamily(u"chromium"_s, {chromium}),
        chromiumFamily(u"google-chrome"_s, {chrome}),
        chromiumFamily(u"google-chrome-beta"_s, {chrome}),
        chromiumFamily(u"google-chrome-unstable"_s, {chrome}),
        chromiumFamily(u"BraveSoftware/Brave-Browser"_s, {chrome, u"/etc/opt/brave/native-messaging-hosts"_s}),
        chromiumFamily(u"vivaldi"_s, {chromium, u"/etc/opt/vivaldi/native-messaging-hosts"_s}),
        chromiumFamily(u"microsoft-edge"_s, {u"/etc/opt/edge/native-messaging-hosts"_s}),
        chromiumFamily(u"opera"_s, {}),
        Browser {mozilla + u"/firefox"_s,
            {mozilla + u"/native-messaging-hosts"_s, u"/usr/lib/mozilla/native-messaging-hosts"_s,
                u"/usr/lib64/mozilla/native-messaging-hosts"_s, u"/usr/local/lib/mozilla/native-messaging-hosts"_s}},
    };
}

bool ExtensionState::canReachHost(const Browser& browser)
{
    if (!QFileInfo(browser.profile).isDir())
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

void ExtensionState::notePing(const QHash<QString, QString>& headers)
{
    if (!isExtensionPing(headers))
        return;
    m_lastPing = m_clock.now();
    refresh();
}

void ExtensionState::refresh()
{
    const bool registered = std::any_of(m_browsers.cbegin(), m_browsers.cend(), &ExtensionState::canReachHost);
    State state = State::notFound;
    if (registered) {
        const bool recent = m_lastPing && m_lastPing->msecsTo(m_clock.now()) <= recentPing.count();
        state = recent ? State::enabled : State::disabled;
    }
    if (state != m_state) {
        m_state = state;
        emit stateChanged();
    }
}

void ExtensionState::startMonitoring()
{
    refresh();
    schedulePoll();
}

void ExtensionState::stopMonitoring()
{
    m_poll.cancel();
}

void ExtensionState::schedulePoll()
{
    m_poll = m_clock.schedule(pollInterval, [this] {
        refresh();
        schedulePoll();
    });
}
