/*
 * Checks, in a temporary folder standing in for a browser profile, that registering the native
 * messaging host writes a JSON manifest into the profile's host folder and that removing it undoes
 * that. The data-driven case runs once for a Chromium-style browser and once for Firefox, which
 * differ only in the manifest key that lists the one allowed extension. A second case gives a host
 * path that does not exist and expects install to fail with an error naming the browser. Each case
 * builds its own QTemporaryDir, so no file outlives a run.
 */
#include "intake/NativeHostRegistration.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestNativeHostRegistration : public QObject
{
    Q_OBJECT

private slots:
    void registersTheHostWithOneBrowser_data();
    void registersTheHostWithOneBrowser();
    void refusesAHostThatIsNotThere();

private:
    // Writes a one-line shell script at path, adds the owner execute bit, and returns path
    // unchanged so the call can sit inline; a file that cannot be opened ends the whole run
    // through qFatal rather than failing one check.
    static QString makeHost(const QString& path)
    {
        QFile host(path);
        if (!host.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        host.write("#!/bin/sh\n");
        host.close();
        // The execute bit is added to the existing permissions, not put in their place, so the
        // owner keeps read and write.
        host.setPermissions(host.permissions() | QFileDevice::ExeOwner);
        return path;
    }
};

void TestNativeHostRegistration::registersTheHostWithOneBrowser_data()
{
    // firefox chooses which key the registration must write; allowKey and allowed are that key and
    // the single entry expected in its array.
    QTest::addColumn<bool>("firefox");
    QTest::addColumn<QString>("allowKey");
    QTest::addColumn<QString>("allowed");

    QTest::newRow("Chromium family") << false << u"allowed_origins"_s
                                     << u"chrome-extension://mlekiecmbnlikecacbjkfhgilhpmpmaf/"_s;
    QTest::newRow("Firefox") << true << u"allowed_extensions"_s << u"vexlo@ombrel.com"_s;
}

// The manifest the browser reads: the packaging's template naming this host, in the
// user's folder (made when missing), and nothing else touched.
void TestNativeHostRegistration::registersTheHostWithOneBrowser()
{
    QFETCH(bool, firefox);
    QFETCH(QString, allowKey);
    QFETCH(QString, allowed);

    QTemporaryDir root;
    const QString profile = root.filePath(u"browser"_s);
    QVERIFY(QDir().mkpath(profile));
    // A space and a quote in the path: the manifest is JSON, not text pasted in.
    const QString host = makeHost(root.filePath(u"my \"bin\" vexlo-native-host"_s));
    // Two host folders are given; the manifest must land in the first, which is why the second,
    // etc, is later checked never to have been made.
    const ExtensionState::Browser browser {profile, {profile + u"/NativeMessagingHosts"_s, root.filePath(u"etc"_s)},
                                           u"b"_s, u"Browser"_s, {}, firefox};
    const NativeHostRegistration registration(host);
    // Both the registration's own check and ExtensionState's reachability start false, so the true
    // results after install come from install itself.
    QVERIFY(!NativeHostRegistration::isInstalled(browser));
    QVERIFY(!ExtensionState::canReachHost(browser));

    QVERIFY(registration.install(browser));
    QVERIFY(NativeHostRegistration::isInstalled(browser));
    QVERIFY(ExtensionState::canReachHost(browser));
    QFile written(profile + u"/NativeMessagingHosts/com.ombrel.vexlo.json"_s);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QJsonObject manifest = QJsonDocument::fromJson(written.readAll()).object();
    QCOMPARE(manifest.value(u"name"_s).toString(), u"com.ombrel.vexlo"_s);
    QCOMPARE(manifest.value(u"type"_s).toString(), u"stdio"_s);
    QCOMPARE(manifest.value(u"path"_s).toString(), host);
    // QCOMPARE on the whole array fails if any origin or extension besides the expected one is
    // listed.
    QCOMPARE(manifest.value(allowKey).toArray(), QJsonArray {allowed});
    QVERIFY(!QDir(root.filePath(u"etc"_s)).exists());

    // Installing again replaces it; removing twice is no error.
    QVERIFY(registration.install(browser));
    QVERIFY(NativeHostRegistration::remove(browser));
    QVERIFY(!NativeHostRegistration::isInstalled(browser));
    QVERIFY(!ExtensionState::canReachHost(browser));
    QVERIFY(NativeHostRegistration::remove(browser));
}

void TestNativeHostRegistration::refusesAHostThatIsNotThere()
{
    QTemporaryDir root;
    // Neither the hosts folder nor the gone file is ever created, so install has no host to point
    // a manifest at.
    const ExtensionState::Browser browser {root.path(), {root.filePath(u"hosts"_s)}, u"chrome"_s, u"Chrome"_s, {}, false};
    const auto outcome = NativeHostRegistration(root.filePath(u"gone"_s)).install(browser);
    QVERIFY(!outcome);
    // QVERIFY2 prints the actual error text whenever it lacks the browser's display name.
    QVERIFY2(outcome.error().contains(u"Chrome"_s), qPrintable(outcome.error()));
    // A failed install leaves no manifest behind for isInstalled to find.
    QVERIFY(!NativeHostRegistration::isInstalled(browser));
}

QTEST_GUILESS_MAIN(TestNativeHostRegistration)
#include "tst_nativehostregistration.moc"
