#include "core/AppSettings.h"
#include "platform/XdgAutostart.h"
#include "support/FakeLoginItem.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QMetaProperty>
#include <QtTest>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

QDateTime localTime(int hour, int minute)
{
    return QDateTime(QDate(2025, 3, 7), QTime(hour, minute), Qt::LocalTime);
}

// A value of the property's type that differs from `current`.
QVariant otherValue(const QVariant& current)
{
    switch (current.typeId()) {
    case QMetaType::Bool:
        return !current.toBool();
    case QMetaType::Int:
        return current.toInt() + 7;
    case QMetaType::Double:
        return current.toDouble() + 0.5;
    case QMetaType::QString:
        return QString(current.toString() + u"-changed"_s);
    case QMetaType::QStringList:
        return QStringList {u"Images"_s};
    default:
        return QVariant::fromValue(VideoQuality::p720);
    }
}

} // namespace

class TestAppSettings : public QObject
{
    Q_OBJECT

    TestEnvironment m_environment;
    VirtualClock m_clock;
    FakeLoginItem m_loginItem;

    QString storePath() const { return m_environment.configHome() + u"/Vexlo/Vexlo.conf"_s; }

    void writeStore(const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(storePath()).path());
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QByteArray readStore() const
    {
        QFile file(storePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // As an editor that saves to a new file and renames it over the old one.
    void replaceStore(const QByteArray& content)
    {
        const QString fresh = storePath() + u".edit"_s;
        QFile file(fresh);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        QVERIFY(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(storePath()).constData()) == 0);
    }

private slots:
    void init()
    {
        QFile::remove(storePath());
        m_loginItem = FakeLoginItem();
    }

    void freshInstallationReadsTheDefaults()
    {
        AppSettings s(storePath(), m_clock, m_loginItem);
        QVERIFY(!s.launchAtLogin());
        QVERIFY(s.watchClipboard() && s.clipboardAutoStart() && s.clipboardWebsites());
        QCOMPARE(s.clipboardCategories(),
                 QStringList({u"Archives"_s, u"Programs"_s, u"Videos"_s, u"Music"_s, u"Torrents"_s}));
        QVERIFY(s.notchDropEnabled() && s.notifyOnComplete() && !s.showDockIcon());
        QCOMPARE(s.baseFolderPath(), m_environment.home() + u"/Documents/Vexlo"_s);
        QVERIFY(s.autoSortByCategory());
        QCOMPARE(s.maxConcurrent(), 5);
        QCOMPARE(s.connectionsPerServer(), 16);
        QCOMPARE(s.speedLimitKB(), 0);
        QVERIFY(s.smartSpeed() && s.autoResumeOnNetwork() && s.resumeOnLaunch());
        QCOMPARE(s.maxRetries(), 5);
        QVERIFY(s.askVideoQuality() && !s.autoExtract() && !s.trashArchiveAfterExtract());
        QCOMPARE(s.whenDone(), u"none"_s);
        QVERIFY(!s.scheduleEnabled());
        QCOMPARE(s.scheduleStart(), 1380);
        QCOMPARE(s.scheduleEnd(), 420);
        QVERIFY(!s.limitScheduleEnabled());
        QCOMPARE(s.limitStart(), 540);
        QCOMPARE(s.limitEnd(), 1080);
        QVERIFY(s.notchLiveActivity() && s.hotkeyEnabled());
        QCOMPARE(s.language(), u"en"_s);
        QCOMPARE(s.defaultVideoQuality(), VideoQuality::compatible);
        QCOMPARE(s.cookiesFromBrowser(), QString());
        QVERIFY(!s.downloadSubtitles() && s.autoUpdateYtDlp() && !s.seedAfterComplete());
        QCOMPARE(s.seedRatio(), 1.0);
        QCOMPARE(s.btListenPort(), 51413);
        QVERIFY(s.enableDHT() && s.captureFromBrowser());
        QCOMPARE(s.localServerPort(), 51789);
        QCOMPARE(s.lastSpeedLimitKB(), std::nullopt);
        QCOMPARE(s.lastYtDlpUpdate(), 0.0);
    }

    void everyPropertyNotifiesAndPersists()
    {
        QHash<QString, QVariant> written;
        {
            AppSettings s(storePath(), m_clock, m_loginItem);
            const QMetaObject* meta = s.metaObject();
            int notifying = 0;
            for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
                const QMetaProperty property = meta->property(i);
                if (!property.isWritable())
                    continue;
                QVERIFY2(property.hasNotifySignal(), property.name());
                QSignalSpy own(&s, property.notifySignal());
                QSignalSpy any(&s, &AppSettings::changed);
                const QVariant value = otherValue(property.read(&s));
                QVERIFY2(property.write(&s, value), property.name());
                QCOMPARE(own.count(), 1);
                QCOMPARE(any.count(), 1);
                QCOMPARE(any.first().first().toString(), QString::fromLatin1(property.name()));
                // Writing the same value again is no change.
                property.write(&s, value);
                QCOMPARE(own.count(), 1);
                written.insert(QString::fromLatin1(property.name()), property.read(&s));
                ++notifying;
            }
            QCOMPARE(notifying, 40);
        }
        AppSettings reopened(storePath(), m_clock, m_loginItem);
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            QCOMPARE(reopened.property(it.key().toLatin1().constData()), it.value());
    }

    void storedTextReadsAsTheDefaultsTypes()
    {
        writeStore("[General]\nmaxConcurrent=abc\ndefaultVideoQuality=8k\nclipboardCategories=Images\n"
                   "seedRatio=2.5\nsmartSpeed=false\nwhenDone=sleep\n");
        AppSettings s(storePath(), m_clock, m_loginItem);
        QCOMPARE(s.maxConcurrent(), 0);
        QCOMPARE(s.defaultVideoQuality(), VideoQuality::compatible);
        QCOMPARE(s.clipboardCategories(), QStringList {u"Images"_s});
        QCOMPARE(s.seedRatio(), 2.5);
        QVERIFY(!s.smartSpeed());
        QCOMPARE(s.whenDone(), u"sleep"_s);

        s.setClipboardCategories({});
        AppSettings reopened(storePath(), m_clock, m_loginItem);
        QCOMPARE(reopened.clipboardCategories(), QStringList());
    }

    void handEditsWhileRunningAreKeptAndPublished()
    {
        AppSettings s(storePath(), m_clock, m_loginItem);
        s.setMaxConcurrent(4);
        QSignalSpy concurrent(&s, &AppSettings::maxConcurrentChanged);
        QSignalSpy any(&s, &AppSettings::changed);

        // Edited in place, and Vexlo saves another value before it notices.
        QByteArray content = readStore();
        QVERIFY(content.contains("maxConcurrent=4\n"));
        content.replace("maxConcurrent=4\n",
                        "maxConcurrent=2\nbtListenPort=6881\nVexloComponentsURL=http://127.0.0.1:9/\n");
        writeStore(content);
        s.setSpeedLimitKB(300);
        const QByteArray merged = readStore();
        for (const char* line : {"maxConcurrent=2\n", "btListenPort=6881\n", "VexloComponentsURL=http://127.0.0.1:9/\n",
                                 "speedLimitKB=300\n", "lastSpeedLimitKB=300\n"})
            QVERIFY2(merged.contains(line), line);

        QTRY_COMPARE(s.maxConcurrent(), 2);
        QCOMPARE(s.btListenPort(), 6881);
        QCOMPARE(s.componentsURL(), u"http://127.0.0.1:9/"_s);
        QCOMPARE(concurrent.count(), 1);
        QStringList keys;
        for (const auto& arguments : std::as_const(any))
            keys << arguments.first().toString();
        keys.sort();
        QCOMPARE(keys, QStringList({u"btListenPort"_s, u"maxConcurrent"_s, u"speedLimitKB"_s}));

        // Vexlo's own save replaced the file; a later edit by rename is still seen, and
        // a key taken out of the file reads as its default again.
        replaceStore(readStore().replace("maxConcurrent=2\n", "maxConcurrent=7\n").replace("btListenPort=6881\n", ""));
        QTRY_COMPARE(s.maxConcurrent(), 7);
        QCOMPARE(s.btListenPort(), 51413);
        QCOMPARE(s.speedLimitKB(), 300);

        AppSettings reopened(storePath(), m_clock, m_loginItem);
        QCOMPARE(reopened.maxConcurrent(), 7);
        QCOMPARE(reopened.speedLimitKB(), 300);
    }

    void lastSpeedLimitRemembersOnlyRealLimits()
    {
        AppSettings s(storePath(), m_clock, m_loginItem);
        s.setSpeedLimitKB(500);
        s.setSpeedLimitKB(0);
        QCOMPARE(s.speedLimitKB(), 0);
        QCOMPARE(s.lastSpeedLimitKB(), 500);
        AppSettings reopened(storePath(), m_clock, m_loginItem);
        QCOMPARE(reopened.lastSpeedLimitKB(), 500);
    }

    void timeWindows_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<bool>("inside");
        QTest::newRow("over midnight: noon") << 1380 << 420 << localTime(12, 0) << false;
        QTest::newRow("over midnight: end is outside") << 1380 << 420 << localTime(7, 0) << false;
        QTest::newRow("over midnight: start is inside") << 1380 << 420 << localTime(23, 0) << true;
        QTest::newRow("over midnight: 03:00") << 1380 << 420 << localTime(3, 0) << true;
        QTest::newRow("over midnight: 06:59") << 1380 << 420 << localTime(6, 59) << true;
        QTest::newRow("daytime: start") << 540 << 1080 << localTime(9, 0) << true;
        QTest::newRow("daytime: 17:59") << 540 << 1080 << localTime(17, 59) << true;
        QTest::newRow("daytime: end") << 540 << 1080 << localTime(18, 0) << false;
        QTest::newRow("equal ends: whole day") << 600 << 600 << localTime(3, 0) << true;
        QTest::newRow("seconds do not count") << 540 << 1080 << localTime(8, 59).addSecs(59) << false;
    }

    void timeWindows()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QDateTime, at);
        QFETCH(bool, inside);
        QCOMPARE(AppSettings::isNow(from, to, at), inside);
    }

    void scheduleFollowsTheClock()
    {
        AppSettings s(storePath(), m_clock, m_loginItem);
        m_clock.setNow(localTime(12, 0));
        QVERIFY(!s.scheduleBlocksNow());
        s.setScheduleEnabled(true);
        QVERIFY(s.scheduleBlocksNow());
        m_clock.setNow(localTime(23, 0));
        QVERIFY(!s.scheduleBlocksNow());
        s.setScheduleStart(600);
        s.setScheduleEnd(600);
        m_clock.setNow(localTime(12, 0));
        QVERIFY(!s.scheduleBlocksNow());
    }

    void effectiveSpeedLimit_data()
    {
        QTest::addColumn<bool>("limitWindow");
        QTest::addColumn<int>("windowFrom");
        QTest::addColumn<int>("windowTo");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("lastLimit");
        QTest::addColumn<int>("expected");
        // The clock reads 12:00; a last limit of 0 means none was ever written.
        QTest::newRow("inside the window, no last limit") << true << 540 << 1080 << true << 0 << 0 << 1024;
        QTest::newRow("inside the window, last limit") << true << 540 << 1080 << false << 0 << 300 << 300;
        QTest::newRow("equal ends: always inside") << true << 60 << 60 << true << 0 << 300 << 300;
        QTest::newRow("outside the window, smart") << true << 1380 << 420 << true << 500 << 300 << 0;
        QTest::newRow("no window, smart") << false << 540 << 1080 << true << 500 << 300 << 0;
        QTest::newRow("no window, fixed limit") << false << 540 << 1080 << false << 500 << 300 << 500;
    }

    void effectiveSpeedLimit()
    {
        QFETCH(bool, limitWindow);
        QFETCH(int, windowFrom);
        QFETCH(int, windowTo);
        QFETCH(bool, smart);
        QFETCH(int, limit);
        QFETCH(int, lastLimit);
        QFETCH(int, expected);
        AppSettings s(storePath(), m_clock, m_loginItem);
        m_clock.setNow(localTime(12, 0));
        if (lastLimit > 0)
            s.setSpeedLimitKB(lastLimit);
        s.setSpeedLimitKB(limit);
        s.setSmartSpeed(smart);
        s.setLimitStart(windowFrom);
        s.setLimitEnd(windowTo);
        s.setLimitScheduleEnabled(limitWindow);
        QCOMPARE(s.effectiveSpeedLimitKB(), expected);
    }

    void launchAtLoginIsTheRealAutostartEntry()
    {
        XdgAutostart autostart(u"/opt/Vexlo Test/vexlo"_s);
        const QString entry = m_environment.configHome() + u"/autostart/com.ombrel.vexlo.desktop"_s;
        QCOMPARE(XdgAutostart::entryPath(), entry);
        {
            AppSettings s(storePath(), m_clock, autostart);
            QVERIFY(!s.launchAtLogin());
            s.setLaunchAtLogin(true);
        }
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        file.close();
        QVERIFY(content.contains("Exec=\"/opt/Vexlo Test/vexlo\"\n"));
        QVERIFY(content.contains("Type=Application\n"));
        {
            AppSettings s(storePath(), m_clock, autostart);
            QVERIFY(s.launchAtLogin());
            s.setLaunchAtLogin(false);
        }
        QVERIFY(!QFile::exists(entry));

        // A desktop that switches the entry off keeps it on disk, marked hidden.
        QVERIFY(!autostart.setEnabled(true));
        QVERIFY(file.open(QIODevice::Append));
        file.write("Hidden=true\n");
        file.close();
        QVERIFY(!AppSettings(storePath(), m_clock, autostart).launchAtLogin());
        QFile::remove(entry);
    }

    void failedLoginItemChangeIsOnlyLogged()
    {
        m_loginItem.failure = u"no session"_s;
        AppSettings s(storePath(), m_clock, m_loginItem);
        QTest::ignoreMessage(QtWarningMsg, "Vexlo: login item error no session");
        s.setLaunchAtLogin(true);
        QVERIFY(s.launchAtLogin());
        QVERIFY(!m_loginItem.enabled);
    }
};

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
