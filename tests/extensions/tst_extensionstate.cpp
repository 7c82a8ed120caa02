#include "intake/ExtensionState.h"

#include "support/VirtualClock.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

using Headers = QHash<QString, QString>;

class TestExtensionState : public QObject
{
    Q_OBJECT

private slots:
    void tellsExtensionPings_data();
    void tellsExtensionPings();
    void followsRegistrationAndPings();
    void staysPutWhileNobodyWatches();
    void foundOnlyWhereABrowserOfTheUserReachesTheHost_data();
    void foundOnlyWhereABrowserOfTheUserReachesTheHost();
    void pingsCountForTheBrowsersTheyMayComeFrom_data();
    void pingsCountForTheBrowsersTheyMayComeFrom();

private:
    // A manifest naming `host`, as install-native-host and `make install` write it.
    static void registerHost(const QString& folder, const QString& host)
    {
        QDir().mkpath(folder);
        QFile manifest(folder + u'/' + ExtensionState::manifestName);
        QVERIFY(manifest.open(QIODevice::WriteOnly));
        manifest.write(u"{\"name\": \"com.ombrel.vexlo\", \"path\": \"%1\", \"type\": \"stdio\"}"_s.arg(host).toUtf8());
    }

    static QString makeHost(const QString& path)
    {
        QFile host(path);
        if (!host.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        host.write("#!/bin/sh\n");
        host.close();
        host.setPermissions(host.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    const Headers extensionPing {{u"origin"_s, u"chrome-extension://mlekiecmbnlikecacbjkfhgilhpmpmaf"_s}};
};

void TestExtensionState::tellsExtensionPings_data()
{
    QTest::addColumn<Headers>("headers");
    QTest::addColumn<bool>("fromExtension");

    QTest::newRow("Chromium extension origin") << extensionPing << true;
    QTest::newRow("Firefox extension origin")
        << Headers {{u"origin"_s, u"moz-extension://0b9c2a6e-1111-4f3e-9d5b-5b6c7d8e9f00"_s}} << true;
    QTest::newRow("extension GET without origin")
        << Headers {{u"sec-fetch-mode"_s, u"cors"_s}, {u"sec-fetch-site"_s, u"none"_s}} << true;
    QTest::newRow("web page") << Headers {{u"origin"_s, u"https://evil.example"_s}, {u"sec-fetch-mode"_s, u"cors"_s}}
                              << false;
    QTest::newRow("opaque origin of a sandboxed page")
        << Headers {{u"origin"_s, u"null"_s}, {u"sec-fetch-mode"_s, u"cors"_s}} << false;
    QTest::newRow("address typed into the browser")
        << Headers {{u"sec-fetch-mode"_s, u"navigate"_s}, {u"sec-fetch-site"_s, u"none"_s}} << false;
    QTest::newRow("native host or another program") << Headers {{u"user-agent"_s, u"Mozilla/5.0"_s}} << false;
    QTest::newRow("origin that only contains an extension scheme")
        << Headers {{u"origin"_s, u"https://x.example/chrome-extension://"_s}} << false;
}

void TestExtensionState::tellsExtensionPings()
{
    QFETCH(Headers, headers);
    QFETCH(bool, fromExtension);
    QCOMPARE(ExtensionState::isExtensionPing(headers), fromExtension);
}

void TestExtensionState::followsRegistrationAndPings()
{
    QTemporaryDir root;
    QDir().mkpath(root.filePath(u"chromium"_s));
    QDir().mkpath(root.filePath(u"mozilla/firefox"_s));
    const QString chromium = root.filePath(u"chromium/NativeMessagingHosts"_s);
    const QString firefox = root.filePath(u"mozilla/native-messaging-hosts"_s);
    const QString host = makeHost(root.filePath(u"vexlo-native-host"_s));
    VirtualClock clock;
    ExtensionState extension(clock,
        {{root.filePath(u"chromium"_s), {chromium}}, {root.filePath(u"mozilla/firefox"_s), {firefox}}});
    QSignalSpy changes(&extension, &ExtensionState::stateChanged);
    QCOMPARE(extension.state(), ExtensionState::State::unknown);

    extension.startMonitoring();
    QCOMPARE(extension.state(), ExtensionState::State::notFound);
    // A ping without a registered host does not make the extension usable: the
    // fallbacks need the host.
    extension.notePing(extensionPing);
    QCOMPARE(extension.state(), ExtensionState::State::notFound);

    registerHost(firefox, host);
    clock.advance(ExtensionState::pollInterval);
    QCOMPARE(extension.state(), ExtensionState::State::enabled); // the ping above is still recent

    clock.advance(ExtensionState::recentPing);
    QCOMPARE(extension.state(), ExtensionState::State::disabled);
    extension.notePing({{u"origin"_s, u"https://evil.example"_s}});
    QCOMPARE(extension.state(), ExtensionState::State::disabled);
    extension.notePing(extensionPing);
    QCOMPARE(extension.state(), ExtensionState::State::enabled);

    // Regular pings keep it enabled.
    for (int minute = 0; minute < 5; ++minute) {
        clock.advance(1min);
        extension.notePing(extensionPing);
        QCOMPARE(extension.state(), ExtensionState::State::enabled);
    }

    QVERIFY(QDir(firefox).removeRecursively());
    clock.advance(ExtensionState::pollInterval);
    QCOMPARE(extension.state(), ExtensionState::State::notFound);

    // unknown→notFound, notFound→enabled, →disabled, →enabled, →notFound: once each.
    QCOMPARE(changes.count(), 5);
}

void TestExtensionState::staysPutWhileNobodyWatches()
{
    QTemporaryDir root;
    VirtualClock clock;
    ExtensionState extension(clock, {{root.path(), {root.path()}}});
    registerHost(root.path(), makeHost(root.filePath(u"host"_s)));
    // Two views watch; the first to close leaves the other's state up to date.
    extension.startMonitoring();
    extension.startMonitoring();
    extension.notePing(extensionPing);
    QCOMPARE(extension.state(), ExtensionState::State::enabled);
    extension.stopMonitoring();
    clock.advance(ExtensionState::recentPing + 1min);
    QCOMPARE(extension.state(), ExtensionState::State::disabled);

    extension.notePing(extensionPing);
    extension.stopMonitoring();
    clock.advance(ExtensionState::recentPing + 1min);
    QCOMPARE(extension.state(), ExtensionState::State::enabled);
    QCOMPARE(clock.queued(), std::size_t(0));
    extension.refresh();
    QCOMPARE(extension.state(), ExtensionState::State::disabled);
}

void TestExtensionState::foundOnlyWhereABrowserOfTheUserReachesTheHost_data()
{
    QTest::addColumn<bool>("browserRun");       // the browser's profile folder exists
    QTest::addColumn<QString>("manifestIn");    // "user", "system" or "" (none)
    QTest::addColumn<bool>("hostThere");        // the program the manifest names exists
    QTest::addColumn<bool>("found");

    QTest::newRow("system-wide manifest, browser never run") << false << u"system"_s << true << false;
    QTest::newRow("system-wide manifest, browser run") << true << u"system"_s << true << true;
    QTest::newRow("user manifest") << true << u"user"_s << true << true;
    QTest::newRow("manifest naming a removed host") << true << u"system"_s << false << false;
    QTest::newRow("no manifest") << true << QString() << true << false;
}

// After `make install` the system-wide manifests exist whatever browsers the user has:
// they alone must not make the extension look installed.
void TestExtensionState::foundOnlyWhereABrowserOfTheUserReachesTheHost()
{
    QFETCH(bool, browserRun);
    QFETCH(QString, manifestIn);
    QFETCH(bool, hostThere);
    QFETCH(bool, found);

    QTemporaryDir root;
    const QString profile = root.filePath(u"config/chromium"_s);
    const QString system = root.filePath(u"etc/chromium/native-messaging-hosts"_s);
    if (browserRun)
        QDir().mkpath(profile);
    const QString host = hostThere ? makeHost(root.filePath(u"vexlo-native-host"_s)) : root.filePath(u"gone"_s);
    if (manifestIn == u"system"_s)
        registerHost(system, host);
    else if (manifestIn == u"user"_s)
        registerHost(profile + u"/NativeMessagingHosts"_s, host);

    VirtualClock clock;
    ExtensionState extension(clock, {{profile, {profile + u"/NativeMessagingHosts"_s, system}}});
    extension.refresh();
    QCOMPARE(extension.state(), found ? ExtensionState::State::disabled : ExtensionState::State::notFound);
}

void TestExtensionState::pingsCountForTheBrowsersTheyMayComeFrom_data()
{
    QTest::addColumn<Headers>("headers");
    QTest::addColumn<QString>("enabled"); // the browsers' states, one letter each: e enabled, d disabled

    const QString chrome = u"\"Chromium\";v=\"120\", \"Google Chrome\";v=\"120\", \"Not_A Brand\";v=\"8\""_s;
    const QString brave = u"\"Brave\";v=\"120\", \"Chromium\";v=\"120\""_s;
    const QString chromium = u"\"Chromium\";v=\"120\", \"Not_A Brand\";v=\"8\""_s;
    // Order: Chromium, Chrome, Brave, Firefox.
    QTest::newRow("Chrome names itself")
        << Headers {{u"origin"_s, extensionPing.value(u"origin"_s)}, {u"sec-ch-ua"_s, chrome}} << u"dedd"_s;
    QTest::newRow("Brave names itself")
        << Headers {{u"origin"_s, extensionPing.value(u"origin"_s)}, {u"sec-ch-ua"_s, brave}} << u"dded"_s;
    QTest::newRow("Chromium names no brand of its own: any of the family")
        << Headers {{u"origin"_s, extensionPing.value(u"origin"_s)}, {u"sec-ch-ua"_s, chromium}} << u"eeed"_s;
    QTest::newRow("no client hints: any of the family") << extensionPing << u"eeed"_s;
    QTest::newRow("Firefox extension")
        << Headers {{u"origin"_s, u"moz-extension://0b9c2a6e-1111-4f3e-9d5b-5b6c7d8e9f00"_s}} << u"ddde"_s;
    QTest::newRow("Firefox GET without origin")
        << Headers {{u"sec-fetch-mode"_s, u"cors"_s},
                    {u"user-agent"_s, u"Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0"_s}}
        << u"ddde"_s;
}

void TestExtensionState::pingsCountForTheBrowsersTheyMayComeFrom()
{
    QFETCH(Headers, headers);
    QFETCH(QString, enabled);

    QTemporaryDir root;
    const QString host = makeHost(root.filePath(u"vexlo-native-host"_s));
    QList<ExtensionState::Browser> browsers;
    const auto browser = [&](const QString& id, const QString& brand, bool firefox) {
        const QString profile = root.filePath(id);
        registerHost(profile + u"/hosts"_s, host);
        browsers << ExtensionState::Browser {profile, {profile + u"/hosts"_s}, id, id, brand, firefox};
    };
    browser(u"chromium"_s, {}, false);
    browser(u"chrome"_s, u"Google Chrome"_s, false);
    browser(u"brave"_s, u"Brave"_s, false);
    browser(u"firefox"_s, {}, true);
    VirtualClock clock;
    ExtensionState extension(clock, browsers);
    extension.refresh();
    extension.notePing(headers);

    QString states;
    for (qsizetype index = 0; index < browsers.size(); ++index)
        states += extension.stateOf(index) == ExtensionState::State::enabled ? u'e' : u'd';
    QCOMPARE(states, enabled);
    QCOMPARE(extension.state(), ExtensionState::State::enabled);
    clock.advance(ExtensionState::recentPing + 1min);
    extension.refresh();
    QCOMPARE(extension.stateOf(states.indexOf(u'e')), ExtensionState::State::disabled);
}

QTEST_GUILESS_MAIN(TestExtensionState)
#include "tst_extensionstate.moc"
