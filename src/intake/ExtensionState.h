#pragma once

#include "core/Clock.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <optional>

// Whether Vexlo's browser extension is set up, for the settings and onboarding
// views:
//   notFound  no browser of this user can reach the native-messaging host: no
//             browser the user has run (its profile folder exists) finds a
//             manifest, in its own folder or a system-wide one it reads, that
//             names a host program which is there (system-wide manifests alone,
//             as `make install` writes them, do not make it found);
//   disabled  the host is registered, but no extension has pinged the capture
//             server lately;
//   enabled   an extension pinged the capture server lately (it pings when it
//             starts, when its port setting changes, and every minute).
// The capture server reports each GET /ping through notePing().
// Each browser has its own state as well. A ping tells Firefox from the Chromium
// family, and names its brand when Chromium's client hints carry one; a brand-less
// ping (Chromium's own, Vivaldi's) counts for every browser of the family.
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

    // One browser: the folder that exists once the user has run it, and the folders
    // in which it looks for native-messaging hosts, its user's and system-wide ones.
    struct Browser
    {
        QString profile;
        // The user's own folder first: the one Vexlo writes its manifest into.
        QStringList manifestFolders;
        QString id {};
        QString name {};
        // The brand in the Sec-CH-UA header of its pings; empty where it names none.
        QString brand {};
        bool firefox = false;
    };

    explicit ExtensionState(Clock& clock, QList<Browser> browsers = defaultBrowsers(), QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ExtensionState)

    // Chromium, Google Chrome, Brave, Vivaldi, Edge, Opera and Firefox of the current user.
    static QList<Browser> defaultBrowsers();
    // Whether the user has run the browser (its profile folder exists).
    static bool isPresent(const Browser& browser);
    // Whether the browser finds a manifest there that names an executable host.
    static bool canReachHost(const Browser& browser);

    // Whether a ping with these headers (names lower-cased) came from a browser
    // extension: an extension origin, or a browser's fetch that carries no
    // origin at all, which is how Chromium and Firefox send an extension's GET to
    // a host it has access to. Web pages always name their origin; the native
    // host and other programs send no Sec-Fetch-Mode.
    static bool isExtensionPing(const QHash<QString, QString>& headers);

    // Whether an extension ping with these headers may have come from `browser`.
    static bool pingCameFrom(const QHash<QString, QString>& headers, const Browser& browser);

    // Called by the capture server for every GET /ping.
    void notePing(const QHash<QString, QString>& headers);

    State state() const { return m_state; }
    const QList<Browser>& browsers() const { return m_browsers; }
    // The state of browsers()[index] alone.
    State stateOf(qsizetype index) const { return m_browserStates.value(index, State::unknown); }
    void refresh();
    // Refreshes now and every pollInterval while a view that shows the state is
    // open. Views open and close on their own (the tour, the Browsers pane): each
    // start is ended by its own stop, and the polling ends with the last one.
    void startMonitoring();
    void stopMonitoring();

signals:
    void stateChanged();

private:
    void schedulePoll();
    bool isRecent(const std::optional<QDateTime>& ping) const;

    Clock& m_clock;
    QList<Browser> m_browsers;
    std::optional<QDateTime> m_lastPing;
    // Per browser, in the order of m_browsers.
    QList<std::optional<QDateTime>> m_lastPingOf;
    State m_state = State::unknown;
    QList<State> m_browserStates;
    ScheduledWork m_poll;
    int m_watchers = 0;
};
