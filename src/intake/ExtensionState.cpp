#include "intake/ExtensionState.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

ExtensionState::ExtensionState(Clock& clock, QStringList manifestFolders, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_manifestFolders(std::move(manifestFolders))
{ }

QStringList ExtensionState::defaultManifestFolders()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QStringList folders;
    for (const QString& browser :
        {u"chromium"_s, u"google-chrome"_s, u"google-chrome-beta"_s, u"google-chrome-unstable"_s,
            u"BraveSoftware/Brave-Browser"_s, u"microsoft-edge"_s, u"vivaldi"_s, u"opera"_s})
        folders << config + u'/' + browser + u"/NativeMessagingHosts"_s;
    folders << QDir::homePath() + u"/.mozilla/native-messaging-hosts"_s;
    folders << u"/etc/chromium/native-messaging-hosts"_s << u"/etc/opt/chrome/native-messaging-hosts"_s
            << u"/usr/lib/mozilla/native-messaging-hosts"_s << u"/usr/lib64/mozilla/native-messaging-hosts"_s
            << u"/usr/local/lib/mozilla/native-messaging-hosts"_s;
    return folders;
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
    const bool registered = std::any_of(m_manifestFolders.cbegin(), m_manifestFolders.cend(),
        [](const QString& folder) { return QFileInfo(folder + u'/' + manifestName).isFile(); });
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
