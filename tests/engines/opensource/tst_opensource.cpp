#include "engines/opensource/OpenSource.h"

#include "core/ManagerHarness.h"
#include "engines/tools/BinaryManager.h"
#include "engines/tools/ProcessRunner.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString missing = u" is missing from this build."_s;

// Only aria2c can be found while the guard lives.
auto onlyAria2(const TestEnvironment& environment)
{
    const QString folder = environment.root() + u"/only-aria2"_s;
    QDir().mkpath(folder);
    QFile::link(*BinaryManager::path(BinaryManager::Tool::aria2c), folder + u"/aria2c"_s);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder));
    return qScopeGuard([path] { qputenv("PATH", path); });
}

} // namespace

class TestOpenSource : public QObject
{
    Q_OBJECT

private slots:
    // The versions of the real installed tools and libraries, with links to exactly
    // their sources and the licence texts of their packages.
    void listsWhatIsInstalled()
    {
        TestEnvironment environment;
        const QList<ThirdPartyComponent> components = OpenSource::load();
        QStringList ids;
        for (const ThirdPartyComponent& component : components)
            ids << component.id;
        QCOMPARE(ids, QStringList({u"aria2"_s, u"ffmpeg"_s, u"yt-dlp"_s, u"qt"_s, u"qcoro"_s}));

        const QString aria2 = *BinaryManager::shortVersion(BinaryManager::Tool::aria2c);
        QCOMPARE(components[0].version, aria2);
        QCOMPARE(components[0].sourceURL,
                 u"https://github.com/aria2/aria2/releases/download/release-%1/aria2-%1.tar.xz"_s.arg(aria2));
        QVERIFY(components[0].exactVersion && components[0].bundled);

        const QString ffmpeg = *BinaryManager::shortVersion(BinaryManager::Tool::ffmpeg);
        QCOMPARE(components[1].version, ffmpeg);
        QCOMPARE(components[1].sourceURL, u"https://ffmpeg.org/releases/ffmpeg-%1.tar.xz"_s.arg(ffmpeg));
        const QString configuration
            = *ProcessRunner::run(*BinaryManager::path(BinaryManager::Tool::ffmpeg), {u"-version"_s});
        QCOMPARE(components[1].license.startsWith(u"GPL"_s), configuration.contains(u"--enable-gpl"_s));
        QVERIFY(!components[1].bundled);

        const QString ytDlp = *BinaryManager::shortVersion(BinaryManager::Tool::ytdlp);
        QCOMPARE(components[2].version, ytDlp);
        QCOMPARE(components[2].sourceURL, u"https://github.com/yt-dlp/yt-dlp/archive/refs/tags/%1.tar.gz"_s.arg(ytDlp));

        QCOMPARE(components[3].version, QString::fromLatin1(qVersion()));
        const QString qtArchive = u"/qt-everywhere-src-"_s + QString::fromLatin1(qVersion()) + u".tar.xz"_s;
        QVERIFY2(components[3].sourceURL.endsWith(qtArchive), qPrintable(components[3].sourceURL));
        QVERIFY2(components[4].version.contains(QRegularExpression(u"^\\d+\\.\\d+\\.\\d+$"_s)),
                 qPrintable(components[4].version));
        QCOMPARE(components[4].license, u"MIT"_s);

        QVERIFY(OpenSource::folder());
        for (const ThirdPartyComponent& component : components) {
            QVERIFY(!component.licenseFiles.isEmpty());
            for (const QString& file : component.licenseFiles) {
                const QString text = OpenSource::licenseText(file);
                QVERIFY2(!text.contains(missing) && text.size() > 200, qPrintable(file));
            }
            for (const QString& file : component.buildInfo)
                QVERIFY2(QFile::exists(*OpenSource::folder() + u"/build-info/"_s + file), qPrintable(file));
        }
        QVERIFY(OpenSource::licenseText(u"aria2-copyright.txt"_s).contains(u"Upstream-Name: aria2"_s));
        QVERIFY(OpenSource::licenseText(u"GPL-2.txt"_s).contains(u"GNU GENERAL PUBLIC LICENSE"_s));
        QVERIFY(OpenSource::licenseText(u"qcoro-copyright.txt"_s).contains(u"QCoro"_s));
    }

    void missingToolsAndTexts()
    {
        TestEnvironment environment;
        const auto restore = onlyAria2(environment);
        const QList<ThirdPartyComponent> components = OpenSource::load();
        QVERIFY(components[0].exactVersion);
        QCOMPARE(components[1].version, QString());
        QCOMPARE(components[1].sourceURL, u"https://ffmpeg.org/releases/"_s);
        QVERIFY(!components[1].exactVersion);
        QCOMPARE(components[2].version, QString());
        QCOMPARE(components[2].sourceURL, u"https://github.com/yt-dlp/yt-dlp/releases"_s);
        QVERIFY(!components[2].exactVersion);

        QCOMPARE(OpenSource::licenseText(u"nothing.txt"_s),
                 u"nothing.txt is missing from this build. Install the package it comes from and build Vexlo again."_s);
        QVERIFY(OpenSource::licenseText(QString()).contains(missing));
    }

    // The archives are ordinary downloads, saved with the other archives; only
    // components with an exact version have one.
    void sourcesAreQueuedAsDownloads()
    {
        ManagerHarness h;
        FixtureServer files;
        QVERIFY2(files.start(u"fileserver.py"_s), qPrintable(files.errorString()));
        QVERIFY(h.boot());
        QList<ThirdPartyComponent> components;
        {
            const auto restore = onlyAria2(h.env);
            components = OpenSource::load();
        }
        QStringList expected;
        for (ThirdPartyComponent& component : components) {
            const QString name = component.sourceURL.section(u'/', -1);
            component.sourceURL = files.url(u"/gen/sources/"_s + name + u"?size=3000"_s).toString();
            if (component.exactVersion)
                expected << component.sourceURL;
        }
        QCOMPARE(expected.size(), 3);

        int shown = 0;
        QVERIFY(h.run(OpenSource::downloadAllSources(components, *h.manager, [&shown] { ++shown; })));
        QCOMPARE(shown, 1);
        QStringList queued;
        for (const DownloadTask& task : h.manager->tasks())
            queued << task.source;
        queued.sort();
        expected.sort();
        QCOMPARE(queued, expected);
        QVERIFY(h.until([&] {
            return std::all_of(h.manager->tasks().cbegin(), h.manager->tasks().cend(),
                               [](const DownloadTask& task) { return task.status == DownloadStatus::completed; });
        }));
        for (const DownloadTask& task : h.manager->tasks())
            QVERIFY2(task.filePath && task.filePath->startsWith(h.folder(FileCategory::archives) + u'/'),
                     qPrintable(task.filePath.value_or(task.title)));

        for (ThirdPartyComponent& component : components)
            component.exactVersion = false;
        QVERIFY(h.run(OpenSource::downloadAllSources(components, *h.manager, [&shown] { ++shown; })));
        QCOMPARE(shown, 1);
        QCOMPARE(h.manager->tasks().size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestOpenSource)
#include "tst_opensource.moc"
