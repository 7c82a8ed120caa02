#include "engines/tools/BinaryManager.h"

#include "core/AppSettings.h"
#include "support/FakeLoginItem.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace std::chrono_literals;
using BinaryManager::Tool;

Q_DECLARE_METATYPE(BinaryManager::Tool)

class TestBinaryManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findsToolsInOrder_data();
    void findsToolsInOrder();
    void childEnvironment();
    void versions_data();
    void versions();
    void realAria2Version();
    void ytDlpUpdatesAtMostDaily();

private:
    // A fake tool that prints `output` for its version flag and complains otherwise.
    QString fakeTool(const QString& folder, Tool tool, const QByteArray& output) const;
    QString systemFolder() const { return m_environment.root() + QStringLiteral("/system-bin"); }

    TestEnvironment m_environment;
    QByteArray m_originalPath;
};

static void writeExecutable(const QString& path, const QByteArray& contents, bool executable = true)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(contents);
    file.close();
    auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        mode |= QFileDevice::ExeOwner;
    file.setPermissions(mode);
}

QString TestBinaryManager::fakeTool(const QString& folder, Tool tool, const QByteArray& output) const
{
    const QByteArray flag = tool == Tool::ffmpeg ? "-version" : "--version";
    const QString path = folder + u'/' + BinaryManager::fileName(tool);
    writeExecutable(path,
        "#!/bin/sh\n[ \"$1\" = \"" + flag + "\" ] || { echo \"wrong flag $1\"; exit 2; }\nprintf '" + output + "'\n");
    return path;
}

void TestBinaryManager::init()
{
    // Only the test's own folder is searched: Debian's tools must not answer for the fakes.
    m_originalPath = qgetenv("PATH");
    QDir().mkpath(systemFolder());
    qputenv("PATH", QFile::encodeName(systemFolder()));
}

void TestBinaryManager::cleanup()
{
    qputenv("PATH", m_originalPath);
    QDir(BinaryManager::toolsFolder()).removeRecursively();
    QDir(systemFolder()).removeRecursively();
}

void TestBinaryManager::findsToolsInOrder_data()
{
    QTest::addColumn<QString>("inToolsFolder");
    QTest::addColumn<bool>("inPath");
    QTest::addColumn<QString>("expected");

    QTest::newRow("tools folder wins over PATH") << "executable" << true << "tools";
    QTest::newRow("tools folder alone") << "executable" << false << "tools";
    QTest::newRow("PATH when the tools folder has none") << "" << true << "path";
    QTest::newRow("a copy that cannot run is passed over") << "not executable" << true << "path";
    QTest::newRow("a folder of the tool's name is passed over") << "folder" << true << "path";
    QTest::newRow("nowhere") << "" << false << "";
}

void TestBinaryManager::findsToolsInOrder()
{
    QFETCH(QString, inToolsFolder);
    QFETCH(bool, inPath);
    QFETCH(QString, expected);

    QDir(BinaryManager::toolsFolder()).removeRecursively();
    const QString toolsCopy = BinaryManager::toolsFolder() + QStringLiteral("/yt-dlp");
    if (inToolsFolder == u"folder")
        QDir().mkpath(toolsCopy);
    else if (!inToolsFolder.isEmpty())
        writeExecutable(toolsCopy, "#!/bin/sh\n", inToolsFolder == u"executable");
    const QString pathCopy = systemFolder() + QStringLiteral("/yt-dlp");
    if (inPath)
        writeExecutable(pathCopy, "#!/bin/sh\n");

    const auto found = BinaryManager::path(Tool::ytdlp);
    // The lookup lays out the tools folder, so that installers find it.
    QVERIFY(QFileInfo(BinaryManager::toolsFolder()).isDir());
    if (expected.isEmpty()) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QCOMPARE(*found, expected == u"tools" ? toolsCopy : pathCopy);
}

void TestBinaryManager::childEnvironment()
{
    const QString tool = fakeTool(BinaryManager::toolsFolder(), Tool::ffmpeg, "x");
    qputenv("VEXLO_TEST_MARKER", "inherited");

    QProcessEnvironment environment = BinaryManager::environment(tool);
    QCOMPARE(environment.value(QStringLiteral("VEXLO_TEST_MARKER")), QStringLiteral("inherited"));
    QVERIFY(!environment.contains(QStringLiteral("OPENSSL_MODULES")));

    // A static build ships its OpenSSL providers beside the executable.
    const QString modules = BinaryManager::toolsFolder() + QStringLiteral("/lib/ossl-modules");
    QVERIFY(QDir().mkpath(modules));
    environment = BinaryManager::environment(tool);
    QCOMPARE(environment.value(QStringLiteral("OPENSSL_MODULES")), modules);
}

void TestBinaryManager::versions_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("shortVersion");

    QTest::newRow("aria2c") << Tool::aria2c << true << QByteArray("aria2 version 1.36.0\\nCopyright (C) 2006, 2019\\n")
                            << "aria2 version 1.36.0"
                            << "1.36.0";
    QTest::newRow("ffmpeg drops the n") << Tool::ffmpeg << true
                                        << QByteArray(
                                               "ffmpeg version n6.1.1 Copyright (c) 2000-2023\\nbuilt with gcc\\n")
                                        << "ffmpeg version n6.1.1 Copyright (c) 2000-2023"
                                        << "6.1.1";
    QTest::newRow("Debian ffmpeg keeps only the number")
        << Tool::ffmpeg << true << QByteArray("ffmpeg version 5.1.6-0+deb12u1 Copyright\\n")
        << "ffmpeg version 5.1.6-0+deb12u1 Copyright"
        << "5.1.6";
    QTest::newRow("yt-dlp is trimmed") << Tool::ytdlp << true << QByteArray(" \\t2023.03.04 \\n") << " \t2023.03.04 "
                                       << "2023.03.04";
    QTest::newRow("empty lines skipped") << Tool::aria2c << true << QByteArray("\\n\\nsome build 7\\n")
                                         << "some build 7"
                                         << "some build 7";
    QTest::newRow("silent tool") << Tool::aria2c << true << QByteArray() << "?"
                                 << "";
    QTest::newRow("not installed") << Tool::ffmpeg << false << QByteArray() << "not installed"
                                   << "";
}

void TestBinaryManager::versions()
{
    QFETCH(Tool, tool);
    QFETCH(bool, installed);
    QFETCH(QByteArray, output);
    QFETCH(QString, version);
    QFETCH(QString, shortVersion);

    if (installed)
        fakeTool(BinaryManager::toolsFolder(), tool, output);

    QCOMPARE(BinaryManager::version(tool), version);
    QCOMPARE(BinaryManager::shortVersion(tool).value_or(QString()), shortVersion);
    QCOMPARE(BinaryManager::shortVersion(tool).has_value(), !shortVersion.isEmpty());
}

void TestBinaryManager::realAria2Version()
{
    qputenv("PATH", m_originalPath);
    if (!BinaryManager::path(Tool::aria2c))
        QSKIP("aria2c is not installed");
    QVERIFY2(BinaryManager::version(Tool::aria2c).startsWith(u"aria2 version "),
        qPrintable(BinaryManager::version(Tool::aria2c)));
    const auto number = BinaryManager::shortVersion(Tool::aria2c);
    QVERIFY(number);
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+(\\.[0-9]+)*$")).match(*number).hasMatch(), qPrintable(*number));
}

void TestBinaryManager::ytDlpUpdatesAtMostDaily()
{
    VirtualClock clock;
    FakeLoginItem loginItem;
    AppSettings settings(m_environment.configHome() + QStringLiteral("/Vexlo/Vexlo.conf"), clock, loginItem);
    const QString runs = m_environment.root() + QStringLiteral("/update-runs");
    QFile::remove(runs);
    auto runCount = [&runs] {
        QFile file(runs);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('U') : 0;
    };
    auto update
        = [&](bool force) { return QCoro::waitFor(BinaryManager::updateYtDlpIfNeeded(force, settings, clock)); };

    // Only a copy in the tools folder updates itself; Debian's yt-dlp on PATH is never touched.
    writeExecutable(
        systemFolder() + QStringLiteral("/yt-dlp"), "#!/bin/sh\necho system >> '" + QFile::encodeName(runs) + "'\n");
    QCOMPARE(update(true), std::nullopt);
    QCOMPARE(settings.lastYtDlpUpdate(), 0.0);

    writeExecutable(BinaryManager::toolsFolder() + QStringLiteral("/yt-dlp"),
        "#!/bin/sh\nprintf '%s' \"$1\" >> '" + QFile::encodeName(runs) + "'\necho 'yt-dlp is up to date'\n");

    QCOMPARE(update(false), QStringLiteral("yt-dlp is up to date\n"));
    QCOMPARE(runCount(), 1);
    QCOMPARE(settings.lastYtDlpUpdate(), clock.now().toMSecsSinceEpoch() / 1000.0);

    clock.advance(23h + 59min);
    QCOMPARE(update(false), std::nullopt);
    QCOMPARE(runCount(), 1);

    QVERIFY(update(true));
    QCOMPARE(runCount(), 2);

    // A day after the forced run, an ordinary check runs again.
    clock.advance(24h);
    QVERIFY(update(false));
    QCOMPARE(runCount(), 3);
    QFile log(runs);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(!log.readAll().contains("system"));
}

QTEST_GUILESS_MAIN(TestBinaryManager)
#include "tst_binarymanager.moc"
