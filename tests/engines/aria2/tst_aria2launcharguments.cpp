#include "engines/aria2/Aria2LaunchArguments.h"

#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(Aria2LaunchConfig)

static const Aria2LaunchArguments::Launch launch {6802, QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), 4242,
    QStringLiteral("/home/u/.local/share/Vexlo/dht.dat")};

class TestAria2LaunchArguments : public QObject
{
    Q_OBJECT

private slots:
    void completeLine();
    void fromTheConfiguration_data();
    void fromTheConfiguration();
    void decimalText_data();
    void decimalText();
};

void TestAria2LaunchArguments::completeLine()
{
    // The whole line for a fresh installation, in order: aria2c reads options left to
    // right, and the user's configuration must be switched off before anything else.
    const QStringList expected {
        "--no-conf=true",
        "--enable-rpc=true",
        "--rpc-listen-all=false",
        "--rpc-listen-port=6802",
        "--rpc-secret=0123456789ABCDEF0123456789ABCDEF",
        "--rpc-max-request-size=64M",
        "--rpc-save-upload-metadata=false",
        "--stop-with-process=4242",
        "--quiet=true",
        "--continue=true",
        "--always-resume=false",
        "--max-resume-failure-tries=3",
        "--remote-time=true",
        "--auto-file-renaming=true",
        "--allow-overwrite=false",
        "--file-allocation=none",
        "--disk-cache=64M",
        "--auto-save-interval=1",
        "--max-concurrent-downloads=5",
        "--split=16",
        "--max-connection-per-server=16",
        "--min-split-size=1M",
        "--max-tries=5",
        "--retry-wait=5",
        "--timeout=60",
        "--connect-timeout=30",
        "--lowest-speed-limit=0",
        "--content-disposition-default-utf8=true",
        "--http-accept-gzip=true",
        "--user-agent=Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Chrome/131.0.0.0 "
        "Safari/537.36",
        "--max-overall-download-limit=0",
        "--follow-torrent=false",
        "--bt-save-metadata=true",
        "--bt-load-saved-metadata=true",
        "--bt-remove-unselected-file=true",
        "--bt-detach-seed-only=true",
        "--enable-dht=true",
        "--enable-dht6=false",
        "--bt-enable-lpd=true",
        "--enable-peer-exchange=true",
        "--listen-port=51413",
        "--dht-listen-port=51413",
        "--dht-file-path=/home/u/.local/share/Vexlo/dht.dat",
        "--seed-ratio=0.0",
        "--seed-time=0",
        "--bt-tracker-connect-timeout=10",
        "--bt-tracker-timeout=10",
        "--peer-agent=Vexlo/1.0",
        "--peer-id-prefix=-VX1000-",
        "--bt-stop-timeout=0",
    };
    const QStringList arguments = Aria2LaunchArguments::build(Aria2LaunchConfig(), launch);
    for (qsizetype i = 0; i < std::min(arguments.size(), expected.size()); ++i)
        QCOMPARE(arguments.at(i), expected.at(i));
    QCOMPARE(arguments.size(), expected.size());
}

void TestAria2LaunchArguments::fromTheConfiguration_data()
{
    QTest::addColumn<Aria2LaunchConfig>("config");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("count");

    auto config = [](auto change) {
        Aria2LaunchConfig value;
        change(value);
        return value;
    };
    // --no-conf=true comes first, then the 49 arguments aria2c always gets; a torrent that is
    // not to be seeded gets one more.
    QTest::newRow("32 connections: split unclamped, per server clamped to 16")
        << config([](auto& c) { c.connectionsPerServer = 32; })
        << QStringList {"--split=32", "--max-connection-per-server=16"} << 50;
    QTest::newRow("0 connections: per server at least 1")
        << config([](auto& c) { c.connectionsPerServer = 0; })
        << QStringList {"--split=0", "--max-connection-per-server=1"} << 50;
    QTest::newRow("speed limit 0 is unlimited")
        << config([](auto& c) { c.speedLimitKB = 0; }) << QStringList {"--max-overall-download-limit=0"} << 50;
    QTest::newRow("negative speed limit is unlimited")
        << config([](auto& c) { c.speedLimitKB = -5; }) << QStringList {"--max-overall-download-limit=0"} << 50;
    QTest::newRow("speed limit in KiB") << config([](auto& c) { c.speedLimitKB = 300; })
                                        << QStringList {"--max-overall-download-limit=300K"} << 50;
    QTest::newRow("smallest limit") << config([](auto& c) { c.speedLimitKB = 1; })
                                    << QStringList {"--max-overall-download-limit=1K"} << 50;
    QTest::newRow("seeding off ignores the ratio") << config([](auto& c) {
        c.seedAfterComplete = false;
        c.seedRatio = 3;
    }) << QStringList {"--seed-ratio=0.0", "--seed-time=0", "--bt-stop-timeout=0"}
                                                   << 50;
    QTest::newRow("seeding on, ratio 2") << config([](auto& c) {
        c.seedAfterComplete = true;
        c.seedRatio = 2;
    }) << QStringList {"--seed-ratio=2.0", "--seed-time=1440"}
                                         << 49;
    QTest::newRow("seeding on, ratio 1.5") << config([](auto& c) {
        c.seedAfterComplete = true;
        c.seedRatio = 1.5;
    }) << QStringList {"--seed-ratio=1.5", "--seed-time=1440"}
                                           << 49;
    QTest::newRow("DHT off, both peer ports from the setting") << config([](auto& c) {
        c.enableDHT = false;
        c.btListenPort = 6999;
    }) << QStringList {"--enable-dht=false", "--listen-port=6999", "--dht-listen-port=6999"}
                                                               << 50;
    QTest::newRow("downloads and tries") << config([](auto& c) {
        c.maxConcurrent = 1;
        c.maxRetries = 0;
    }) << QStringList {"--max-concurrent-downloads=1", "--max-tries=0"}
                                         << 50;
}

void TestAria2LaunchArguments::fromTheConfiguration()
{
    QFETCH(Aria2LaunchConfig, config);
    QFETCH(QStringList, expected);
    QFETCH(int, count);

    const QStringList arguments = Aria2LaunchArguments::build(config, launch);
    QCOMPARE(arguments.size(), count);
    QCOMPARE(arguments.first(), QStringLiteral("--no-conf=true"));
    for (const QString& argument : std::as_const(expected))
        QVERIFY2(arguments.contains(argument),
            qPrintable(argument + QStringLiteral(" missing from ") + arguments.join(u' ')));
    if (config.seedAfterComplete)
        QVERIFY(!arguments.contains(QStringLiteral("--bt-stop-timeout=0")));

    // Each option once: aria2c would silently let a later duplicate win.
    QSet<QString> names;
    for (const QString& argument : arguments)
        names.insert(argument.section(u'=', 0, 0));
    QCOMPARE(names.size(), arguments.size());
    // The secret travels in its own argument and nowhere else.
    QCOMPARE(arguments.filter(launch.secret).size(), 1);
}

void TestAria2LaunchArguments::decimalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 1.0 << "1.0";
    QTest::newRow("two") << 2.0 << "2.0";
    QTest::newRow("half") << 1.5 << "1.5";
    QTest::newRow("shortest, not 0.10000000000000001") << 0.1 << "0.1";
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("large, without exponent") << 1e20 << "100000000000000000000.0";
}

void TestAria2LaunchArguments::decimalText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(Aria2LaunchArguments::decimalText(value), expected);
    QCOMPARE(Aria2LaunchArguments::decimalText(value).toDouble(), value);
}

QTEST_GUILESS_MAIN(TestAria2LaunchArguments)
#include "tst_aria2launcharguments.moc"
