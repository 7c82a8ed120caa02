#pragma once

#include "core/Clock.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <optional>

// Whether Vexlo's browser extension is set up, for the settings and onboarding
// views:
//   notFound  no browser has the native-messaging host registered (the
//             extension's installer, or install-native-host, was never run);
//   disabled  the host is registered, but no extension has pinged the capture
//             server lately;
//   enabled   an extension pinged the capture server lately (it pings when it
//             starts, when its port setting changes, and every minute).
// The capture server reports each GET /ping through notePing().
class ExtensionState final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum class State { unknown, notFound, disabled, enabled };
    Q_ENUM(State)

    // The extension pings every minute; two missed pings in a row mean it is off.
    static constexpr Clock::Duration recentPing = std::chrono::minutes(3);
    static constexpr Clock::Duration pollInterval = std::chrono::seconds(2);
    static constexpr QLatin1StringView manifestName {"com.ombrel.vexlo.json"};

    // `manifestFolders`: where browsers look for native-messaging hosts.
    explicit ExtensionState(
        Clock& clock, QStringList manifestFolders = defaultManifestFolders(), QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ExtensionState)

    // The current user's folders for Chromium-family browsers and Firefox, then
    // the system-wide ones.
    static QStringList defaultManifestFolders();

    // Whether a ping with these headers (names lower-cased) came from a browser
    // extension: an extension origin, or a browser's fetch that carries no
    // origin at all, which is how Chromium and Firefox send an extension's GET to
    // a host it has access to. Web pages always name their origin; the native
    // host and other programs send no Sec-Fetch-Mode.
    static bool isExtensionPing(const QHash<QString, QString>& headers);

    // Called by the capture server for every GET /ping.
    void notePing(const QHash<QString, QString>& headers);

    State state() const { return m_state; }
    void refresh();
    // Refreshes now and every pollInterval until stopMonitoring(), while a view
    // that shows the state is open.
    void startMonitoring();
    void stopMonitoring();

signals:
    void stateChanged();

private:
    void schedulePoll();

    Clock& m_clock;
    QStringList m_manifestFolders;
    std::optional<QDateTime> m_lastPing;
    State m_state = State::unknown;
    ScheduledWork m_poll;
};
