#include "engines/components/ComponentManager.h"

#include "ComponentFixtures.h"
#include "core/AppSettings.h"
#include "engines/components/FileDownloader.h"
#include "engines/tools/BinaryManager.h"
#include "support/FakeDesktop.h"
#include "support/FakeLoginItem.h"
#include "support/FixtureServer.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QCoro/QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace ComponentFixtures;
using State = ComponentState;
using BinaryManager::Tool;

char* toString(const ComponentState& state)
{
    const QString text = QString::number(int(state.kind)) + u" progress="_s + QString::number(state.progress)
        + u" version="_s + state.version + u" message="_s + state.message;
    return qstrdup(text.toUtf8().constData());
}

namespace {

const QByteArray kPrevious = "#!/bin/sh\necho 2020.01.01\n";
const QString kMismatch = u"Checksum mismatch \u2013 the downloaded file may be corrupted"_s;
const QString kRefused
    = u"Video components are not installed. Install them with \u201Cvexlo components install\u201D, then retry with "
        "\u201Cvexlo retry all-failed\u201D."_s;

// Holds its question open until the test answers, like a person who has not clicked yet.
class HeldPrompter final : public Prompter
{
public:
    int asked = 0;
    std::optional<int> answer;

    QCoro::Task<int> ask(Alert) override
    {
        ++asked;
        while (!answer)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        co_return *answer;
    }
    QCoro::Task<std::optional<QString>> askText(TextQuestion) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> askSaveLocation(SaveQuestion) override { co_return std::nullopt; }
    void inform(QString, QString) override { }
};

// Everything a manager needs, in construction order.
struct Harness
{
    explicit Harness(const QString& store)
        : settings(store, clock, login)
        , manager(settings, prompter)
    { }

    VirtualClock clock;
    FakeLoginItem login;
    AppSettings settings;
    ScriptedPrompter prompter;
    ComponentManager manager;
};

bool finish(QCoro::Task<> task, int timeoutMs = 20000)
{
    auto done = std::make_shared<bool>(false);
    [](QCoro::Task<> task, std::shared_ptr<bool> done) -> QCoro::Task<> {
        co_await std::move(task);
        *done = true;
    }(std::move(task), done);
    return QTest::qWaitFor([&] { return *done; }, timeoutMs);
}

QList<State::Kind> kindsInOrder(const QList<State>& states)
{
    QList<State::Kind> kinds;
    for (const State& state : states) {
        if (kinds.isEmpty() || kinds.last() != state.kind)
            kinds << state.kind;
    }
    return kinds;
}

} // namespace

class TestComponentManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void installs_data();
    void installs();
    void failuresLeaveThePreviousExecutable_data();
    void failuresLeaveThePreviousExecutable();
    void cancelMidDownloadLeavesNothing();
    void remoteList_data();
    void remoteList();
    void remoteListLinkFromSettingsOrEnvironment();
    void requestVideoToolsAsks_data();
    void requestVideoToolsAsks();
    void earlierFailureIsReportedInsteadOfAsking();
    void oneQuestionAtATime();
    void destroyedMidInstallLeavesNothing();
    void refreshAndRemove();

private:
    QString served() const { return m_environment.root() + u"/served"_s; }
    QString systemBin() const { return m_environment.root() + u"/system-bin"_s; }
    QString temporary() const { return m_environment.root() + u"/tmp"_s; }
    QString storePath() const { return m_environment.configHome() + u"/Vexlo/Vexlo.conf"_s; }
    QString tools() const { return BinaryManager::toolsFolder(); }
    QString link(const QString& path) const { return m_server.url(path).toString(); }
    int getsOf(const QString& path) const;

    ComponentSpec ytDlp(const QString& path, const QString& sumsPath = u"/SHA2-256SUMS"_s,
        const QString& sumsName = u"yt-dlp_test"_s) const;
    ComponentSpec ffmpeg(const QString& path) const;

    TestEnvironment m_environment;
    FixtureServer m_server;
    QByteArray m_originalPath;
    QByteArray m_ytDlp = fakeYtDlp("2025.06.30");
    QByteArray m_bigYtDlp = fakeYtDlp("2025.07.01") + "exit 0\n" + QByteArray(400'000, '#');
    QByteArray m_ffmpeg = fakeFfmpeg("6.1.1");
};

ComponentSpec TestComponentManager::ytDlp(const QString& path, const QString& sumsPath, const QString& sumsName) const
{
    ComponentSpec spec;
    spec.id = u"yt-dlp"_s;
    spec.name = u"yt-dlp"_s;
    spec.purpose = u"Fetches video and audio from supported sites"_s;
    spec.approxSizeMB = 37;
    spec.urls = {{ComponentSpec::processorKey(), link(path)}};
    spec.executable = u"yt-dlp"_s;
    if (!sumsPath.isEmpty()) {
        spec.sha256SumsURL = link(sumsPath);
        spec.sha256SumsName = sumsName;
    }
    spec.license = u"Unlicense"_s;
    spec.homepage = u"https://github.com/yt-dlp/yt-dlp"_s;
    return spec;
}

ComponentSpec TestComponentManager::ffmpeg(const QString& path) const
{
    ComponentSpec spec;
    spec.id = u"ffmpeg"_s;
    spec.name = u"FFmpeg"_s;
    spec.purpose = u"Merges video and audio"_s;
    spec.approxSizeMB = 66;
    spec.urls = {{u"universal"_s, link(path)}};
    spec.isZip = true;
    spec.executable = u"ffmpeg"_s;
    spec.sha256SumsURL = link(u"/checksums.sha256"_s);
    spec.sha256SumsName = QFileInfo(path).fileName();
    spec.license = u"GPL-3.0-or-later"_s;
    spec.homepage = u"https://ffmpeg.org"_s;
    return spec;
}

int TestComponentManager::getsOf(const QString& path) const
{
    int count = 0;
    for (const QJsonValue& request : m_server.requestLog()) {
        const QJsonObject entry = request.toObject();
        if (entry.value(u"method"_s) == u"GET"_s && entry.value(u"path"_s).toString() == path)
            ++count;
    }
    return count;
}

void TestComponentManager::initTestCase()
{
    // Only the test's own folder is searched, so Debian's yt-dlp and ffmpeg stay out of
    // it; bsdtar is all the installer needs from the system.
    m_originalPath = qgetenv("PATH");
    QVERIFY(QDir().mkpath(systemBin()));
    QVERIFY(QFile::link(u"/usr/bin/bsdtar"_s, systemBin() + u"/bsdtar"_s));
    qputenv("PATH", QFile::encodeName(systemBin()));
    // Downloads land here, so leftovers show.
    QVERIFY(QDir().mkpath(temporary()));
    qputenv("TMPDIR", QFile::encodeName(temporary()));

    QVERIFY(writeFile(served() + u"/yt-dlp_test"_s, m_ytDlp));
    QVERIFY(writeFile(served() + u"/big/yt-dlp_big"_s, m_bigYtDlp));
    QVERIFY(makeArchive(served() + u"/ffmpeg-linux64.tar.gz"_s, u"tar.gz"_s,
        {{u"ffmpeg-linux64/bin/ffprobe"_s, "probe", {}}, {u"ffmpeg-linux64/bin/ffmpeg"_s, m_ffmpeg, {}}}));
    QVERIFY(makeArchive(served() + u"/ffmpeg-nothing.tar.gz"_s, u"tar.gz"_s, {{u"pkg/bin/ffprobe"_s, "probe", {}}}));
    QVERIFY(makeArchive(served() + u"/ffmpeg-evil.tar.gz"_s, u"tar.gz"_s,
        {{u"pkg/bin/ffmpeg"_s, m_ffmpeg, {}}, {u"../escaped"_s, "x", {}}}));
    QVERIFY(writeFile(served() + u"/SHA2-256SUMS"_s,
        "0000000000000000000000000000000000000000000000000000000000000000  yt-dlp\n"
            + sha256Hex(m_ytDlp).toUpper().toLatin1() + "  *yt-dlp_test\n" + sha256Hex(m_bigYtDlp).toLatin1()
            + "  yt-dlp_big\n"));
    QVERIFY(writeFile(served() + u"/wrong/SHA2-256SUMS"_s, sha256Hex(m_ytDlp + "\n").toLatin1() + "  yt-dlp_test\n"));
    QByteArray sums;
    for (const QString& name : {u"ffmpeg-linux64.tar.gz"_s, u"ffmpeg-nothing.tar.gz"_s, u"ffmpeg-evil.tar.gz"_s})
        sums += sha256Hex(readFile(served() + u'/' + name)).toLatin1() + "  " + name.toLatin1() + "\n";
    QVERIFY(writeFile(served() + u"/checksums.sha256"_s, sums));

    QVERIFY2(m_server.start(u"fileserver.py"_s, {u"--root"_s, served()}), qPrintable(m_server.errorString()));
}

void TestComponentManager::init()
{
    QDir(tools()).removeRecursively();
    QDir(temporary()).removeRecursively();
    QVERIFY(QDir().mkpath(temporary()));
    QFile::remove(systemBin() + u"/yt-dlp"_s);
    QFile::remove(storePath());
    qunsetenv("VexloComponentsURL");
    QVERIFY(m_server.post(u"/_reset"_s));
}

void TestComponentManager::cleanupTestCase()
{
    qputenv("PATH", m_originalPath);
    qunsetenv("TMPDIR");
}

void TestComponentManager::installs_data()
{
    QTest::addColumn<ComponentSpec>("spec");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("version");

    QTest::newRow("yt-dlp checked against the release's list")
        << ytDlp(u"/yt-dlp_test"_s) << u"/yt-dlp_test"_s << m_ytDlp << u"2025.06.30"_s;
    QTest::newRow("ffmpeg unpacked from its archive, checked against the publisher's list")
        << ffmpeg(u"/ffmpeg-linux64.tar.gz"_s) << u"/ffmpeg-linux64.tar.gz"_s << m_ffmpeg << u"6.1.1"_s;
    ComponentSpec withDigest = ffmpeg(u"/ffmpeg-linux64.tar.gz"_s);
    withDigest.sha256SumsURL.reset();
    withDigest.sha256 = QMap<QString, QString> {
        {u"universal"_s, sha256Hex(readFile(served() + u"/ffmpeg-linux64.tar.gz"_s)).toUpper()}};
    QTest::newRow("ffmpeg with its digest in the list")
        << withDigest << u"/ffmpeg-linux64.tar.gz"_s << m_ffmpeg << u"6.1.1"_s;
}

void TestComponentManager::installs()
{
    QFETCH(ComponentSpec, spec);
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(QString, version);

    Harness harness(storePath());
    ComponentManager& manager = harness.manager;
    manager.setSpecs({spec});
    manager.refresh();
    QCOMPARE(manager.state(spec.id), State::notInstalled());
    QCOMPARE(manager.missing().size(), 1);

    QList<State> seen;
    connect(&manager, &ComponentManager::stateChanged, this, [&](const QString& id) { seen << manager.state(id); });
    QSignalSpy finished(&manager, &ComponentManager::installFinished);
    manager.install(spec.id);
    QVERIFY(manager.anyBusy());
    QVERIFY(manager.overallProgress());
    // A second click while the first is under way starts nothing.
    manager.install(spec.id);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);

    QCOMPARE(manager.state(spec.id), State::installed(version));
    QCOMPARE(seen.first(), State::downloading(0));
    QCOMPARE(kindsInOrder(seen),
        (QList<State::Kind> {State::Kind::downloading, State::Kind::verifying, State::Kind::installed}));
    QVERIFY(!manager.anyBusy());
    QVERIFY(!manager.overallProgress());
    QVERIFY(manager.missing().isEmpty());

    const QString dest = tools() + u'/' + spec.executable;
    QCOMPARE(readFile(dest), content);
    QCOMPARE(modeOf(dest), 0755);
    const Tool tool = spec.executable == u"ffmpeg" ? Tool::ffmpeg : Tool::ytdlp;
    QCOMPARE(BinaryManager::path(tool).value_or(QString()), dest);
    QCOMPARE(contents(tools()), QStringList {spec.executable});
    QCOMPARE(contents(temporary()), QStringList());
    QCOMPARE(getsOf(path), 1);
    QCOMPARE(finished.first().first().toString(), spec.id);
}

void TestComponentManager::failuresLeaveThePreviousExecutable_data()
{
    QTest::addColumn<ComponentSpec>("spec");
    // A trailing "*" compares the beginning only.
    QTest::addColumn<QString>("error");

    QTest::newRow("digest mismatch") << ytDlp(u"/yt-dlp_test"_s, u"/wrong/SHA2-256SUMS"_s) << kMismatch;
    QTest::newRow("name missing from the checksum list")
        << ytDlp(u"/yt-dlp_test"_s, u"/SHA2-256SUMS"_s, u"yt-dlp_linux"_s) << u"No checksum found for yt-dlp_linux"_s;
    QTest::newRow("checksum list missing")
        << ytDlp(u"/yt-dlp_test"_s, u"/nowhere/SHA2-256SUMS"_s) << u"Could not download the checksum list"_s;
    QTest::newRow("HTTP error on the download")
        << ytDlp(u"/yt-dlp_test?status=500"_s) << u"Server returned error 500"_s;
    QTest::newRow("not found") << ytDlp(u"/no-such-file"_s) << u"Server returned error 404"_s;
    QTest::newRow("connection dropped mid-way")
        << ytDlp(u"/big/yt-dlp_big?drop=10000"_s, u"/SHA2-256SUMS"_s, u"yt-dlp_big"_s) << u"Connection closed"_s;
    QTest::newRow("no digest anywhere") << ytDlp(u"/yt-dlp_test"_s, QString())
                                        << u"yt-dlp has no integrity information"_s;
    ComponentSpec otherProcessor = ytDlp(u"/yt-dlp_test"_s);
    otherProcessor.urls = {{u"sparc64"_s, link(u"/yt-dlp_test"_s)}};
    QTest::newRow("no build for this processor")
        << otherProcessor << u"No build available for "_s + ComponentSpec::processorKey();
    ComponentSpec insecure = ytDlp(u"/yt-dlp_test"_s);
    insecure.urls = {{u"universal"_s, u"http://downloads.example.invalid/yt-dlp"_s}};
    QTest::newRow("plain HTTP off the loopback") << insecure << FileDownloader::insecureLinkText();
    QTest::newRow("archive without the executable")
        << ffmpeg(u"/ffmpeg-nothing.tar.gz"_s) << u"ffmpeg not found in the archive"_s;
    QTest::newRow("archive with a .. entry") << ffmpeg(u"/ffmpeg-evil.tar.gz"_s) << u"Unzip failed: *"_s;
}

void TestComponentManager::failuresLeaveThePreviousExecutable()
{
    QFETCH(ComponentSpec, spec);
    QFETCH(QString, error);

    const QString dest = tools() + u'/' + spec.executable;
    QVERIFY(writeFile(dest, kPrevious, 0755));
    Harness harness(storePath());
    ComponentManager& manager = harness.manager;
    manager.setSpecs({spec});
    manager.refresh();
    QCOMPARE(manager.state(spec.id).kind, State::Kind::installed);

    QSignalSpy finished(&manager, &ComponentManager::installFinished);
    manager.install(spec.id);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);

    const State state = manager.state(spec.id);
    QCOMPARE(state.kind, State::Kind::failed);
    if (error.endsWith(u'*'))
        QVERIFY2(state.message.startsWith(error.chopped(1)), qPrintable(state.message));
    else
        QCOMPARE(state.message, error);
    QCOMPARE(readFile(dest), kPrevious);
    QCOMPARE(modeOf(dest), 0755);
    QCOMPARE(contents(tools()), QStringList {spec.executable});
    QCOMPARE(contents(QFileInfo(tools()).absolutePath()).filter(u"escaped"_s), QStringList());
    QCOMPARE(contents(temporary()), QStringList());
    // The failure stays visible through a refresh.
    QFile::remove(dest);
    manager.refresh();
    QCOMPARE(manager.state(spec.id).kind, State::Kind::failed);
}

void TestComponentManager::cancelMidDownloadLeavesNothing()
{
    // 400 kB at 50 kB/s: eight seconds unless cancelled.
    const ComponentSpec slow = ytDlp(u"/big/yt-dlp_big?rate=50000"_s, u"/SHA2-256SUMS"_s, u"yt-dlp_big"_s);
    const ComponentSpec fast = ytDlp(u"/big/yt-dlp_big"_s, u"/SHA2-256SUMS"_s, u"yt-dlp_big"_s);
    Harness harness(storePath());
    ComponentManager& manager = harness.manager;
    manager.setSpecs({slow});
    manager.refresh();

    QList<double> fractions;
    connect(&manager, &ComponentManager::stateChanged, this, [&](const QString& id) {
        if (manager.state(id).kind == State::Kind::downloading)
            fractions << manager.state(id).progress;
    });
    QSignalSpy finished(&manager, &ComponentManager::installFinished);
    manager.install(slow.id);
    QTRY_VERIFY_WITH_TIMEOUT(!fractions.isEmpty() && fractions.last() > 0.05, 10000);
    QVERIFY(fractions.last() < 1);
    QVERIFY(std::is_sorted(fractions.cbegin(), fractions.cend()));
    const double overall = manager.overallProgress().value_or(-1);
    QCOMPARE(overall, manager.state(slow.id).progress);

    manager.cancel(slow.id);
    QCOMPARE(manager.state(slow.id), State::notInstalled());
    QVERIFY(!manager.anyBusy());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(manager.state(slow.id), State::notInstalled());
    QCOMPARE(contents(tools()), QStringList());
    QCOMPARE(contents(temporary()), QStringList());

    // Cancelled and at once started again: the first attempt, winding down, must not
    // disturb the second, which stays busy, reports progress and can be cancelled.
    finished.clear();
    manager.install(slow.id);
    QTRY_VERIFY_WITH_TIMEOUT(manager.state(slow.id).progress > 0, 10000);
    manager.cancel(slow.id);
    manager.install(slow.id);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(manager.state(slow.id).kind, State::Kind::downloading);
    QTRY_VERIFY_WITH_TIMEOUT(manager.state(slow.id).progress > 0, 10000);
    manager.cancel(slow.id);
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(contents(tools()), QStringList());

    // And after all that, an installation runs to its end.
    manager.setSpecs({fast});
    manager.install(fast.id);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 3, 20000);
    QTRY_COMPARE(manager.state(fast.id), State::installed(u"2025.07.01"_s));
    QCOMPARE(readFile(tools() + u"/yt-dlp"_s), m_bigYtDlp);
    QCOMPARE(contents(tools()), QStringList {u"yt-dlp"_s});
    QCOMPARE(contents(temporary()), QStringList());
}

void TestComponentManager::remoteList_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("replaces");

    QJsonObject mirror = ytDlp(u"/yt-dlp_test"_s).toJson();
    mirror.insert(u"name"_s, u"yt-dlp (mirror)"_s);
    const QByteArray one = QJsonDocument(mirror).toJson(QJsonDocument::Compact);
    QJsonObject hostile = mirror;
    hostile.insert(u"executable"_s, u"../../../.bashrc"_s);

    QTest::newRow("usable list") << "[" + one + "]" << QString() << true;
    QTest::newRow("empty list") << QByteArray("[]") << QString() << false;
    QTest::newRow("not JSON") << QByteArray("<html>hello</html>") << QString() << false;
    QTest::newRow("an object") << one << QString() << false;
    QTest::newRow("executable leading out of the tools folder")
        << "[" + QJsonDocument(hostile).toJson(QJsonDocument::Compact) + "]" << QString() << false;
    QTest::newRow("duplicate ids") << "[" + one + "," + one + "]" << QString() << false;
    QTest::newRow("larger than any list") << "[" + one + QByteArray(2 * 1024 * 1024, ' ') + "]" << QString() << false;
    QTest::newRow("server error") << "[" + one + "]" << u"?status=500"_s << false;
}

void TestComponentManager::remoteList()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, query);
    QFETCH(bool, replaces);

    const QString name = u"/lists/"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + u".json"_s;
    QVERIFY(writeFile(served() + name, body));
    QVERIFY(writeFile(tools() + u"/yt-dlp"_s, kPrevious, 0755));
    qputenv("VexloComponentsURL", link(name + query).toUtf8());

    Harness harness(storePath());
    ComponentManager& manager = harness.manager;
    QSignalSpy specsChanged(&manager, &ComponentManager::specsChanged);
    QVERIFY(finish(manager.bootstrap()));
    QCOMPARE(getsOf(name + query), 1);

    if (replaces) {
        QCOMPARE(manager.specs().size(), 1);
        QCOMPARE(manager.specs().first().name, u"yt-dlp (mirror)"_s);
        QCOMPARE(specsChanged.size(), 1);
    } else {
        QCOMPARE(manager.specs(), ComponentSpec::builtIn());
        QCOMPARE(specsChanged.size(), 0);
    }
    // Reading a list never touches what is installed.
    QCOMPARE(manager.state(u"yt-dlp"_s).kind, State::Kind::installed);
    QCOMPARE(readFile(tools() + u"/yt-dlp"_s), kPrevious);
    QCOMPARE(contents(tools()), QStringList {u"yt-dlp"_s});
}

void TestComponentManager::remoteListLinkFromSettingsOrEnvironment()
{
    const auto listNamed = [this](const QString& file, const QString& name) {
        QJsonObject spec = ytDlp(u"/yt-dlp_test"_s).toJson();
        spec.insert(u"name"_s, name);
        return writeFile(served() + file, "[" + QJsonDocument(spec).toJson(QJsonDocument::Compact) + "]");
    };
    QVERIFY(listNamed(u"/lists/settings.json"_s, u"from settings"_s));
    QVERIFY(listNamed(u"/lists/environment.json"_s, u"from environment"_s));
    {
        QSettings store(storePath(), QSettings::IniFormat);
        store.setValue(u"VexloComponentsURL"_s, link(u"/lists/settings.json"_s));
    }

    const auto nameAfterBootstrap = [this]() -> QString {
        Harness harness(storePath());
        if (!finish(harness.manager.bootstrap()))
            return u"(bootstrap did not finish)"_s;
        return harness.manager.specs().first().name;
    };
    QCOMPARE(nameAfterBootstrap(), u"from settings"_s);
    qputenv("VexloComponentsURL", link(u"/lists/environment.json"_s).toUtf8());
    QCOMPARE(nameAfterBootstrap(), u"from environment"_s);
    // Set but empty: no remote list at all, whatever the settings say.
    qputenv("VexloComponentsURL", QByteArray());
    QCOMPARE(nameAfterBootstrap(), u"yt-dlp"_s);
    QCOMPARE(getsOf(u"/lists/settings.json"_s), 1);
}

void TestComponentManager::requestVideoToolsAsks_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("installs");

    QTest::newRow("Download Now") << QList<int> {0} << true;
    QTest::newRow("Not Now") << QList<int> {1} << false;
    QTest::newRow("nobody to ask") << QList<int> {} << false;
}

void TestComponentManager::requestVideoToolsAsks()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, installs);

    Harness harness(storePath());
    ComponentManager& manager = harness.manager;
    manager.setSpecs({ytDlp(u"/yt-dlp_test"_s), ffmpeg(u"/ffmpeg-linux64.tar.gz"_s)});
    manager.refresh();
    for (int answer : answers)
        harness.prompter.answers.enqueue(answer);
    QSignalSpy unavailable(&manager, &ComponentManager::videoToolsUnavailable);
    QSignalSpy finished(&manager, &ComponentManager::installFinished);

    manager.requestVideoTools();

    QCOMPARE(harness.prompter.asked.size(), 1);
    const Prompter::Alert alert = harness.prompter.asked.first();
    QCOMPARE(alert.message, u"Video downloads need extra components"_s);
    QCOMPARE(alert.informativeText,
        u"Vexlo needs to download yt-dlp + FFmpeg (about 103 MB) to download videos. This happens only once. "
        "You can manage components with \u201Cvexlo components\u201D."_s);
    QCOMPARE(alert.buttons, (QStringList {u"Download Now"_s, u"Not Now"_s}));
    QCOMPARE(alert.defaultButton, 0);
    QVERIFY(!manager.prompting());

    if (installs) {
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 20000);
        QTRY_COMPARE(manager.state(u"yt-dlp"_s), State::installed(u"2025.06.30"_s));
        QTRY_COMPARE(manager.state(u"ffmpeg"_s), State::installed(u"6.1.1"_s));
        QCOMPARE(unavailable.size(), 0);
        // Nothing is missing any more: no question.
        manager.requestVideoTools();
        QCOMPARE(harness.prompter.asked.size(), 1);
    } else {
        QCOMPARE(unavailable.size(), 1);
        QCOMPARE(unavailable.first().first().toString(), kRefused);
        QCOMPARE(manager.state(u"yt-dlp"_s), State::notInstalled());
        QCOMPARE(manager.state(u"ffmpeg"_s), State::notInstalled());
        QCOMPARE(m_server.requestLog().size(), 0);
    }
}

void TestComponentManager::earlierFailureIsReportedInsteadOfAsking()
{
    Harness harness(storePath());
    ComponentManager& manager = harness.manager;
    manager.setSpecs({ytDlp(u"/yt-dlp_test"_s, u"/wrong/SHA2-256SUMS"_s), ffmpeg(u"/ffmpeg-linux64.tar.gz"_s)});
    manager.refresh();
    QSignalSpy finished(&manager, &ComponentManager::installFinished);
    manager.install(u"yt-dlp"_s);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QCOMPARE(manager.state(u"yt-dlp"_s), State::failed(kMismatch));

    QSignalSpy unavailable(&manager, &ComponentManager::videoToolsUnavailable);
    harness.prompter.answers.enqueue(1);
    manager.requestVideoTools();
    QCOMPARE(harness.prompter.asked.size(), 0);
    QCOMPARE(unavailable.size(), 1);
    QCOMPARE(unavailable.first().first().toString(), u"Could not download yt-dlp: "_s + kMismatch);
    QCOMPARE(manager.state(u"yt-dlp"_s), State::notInstalled());

    // Reported once; the next video asks again.
    manager.requestVideoTools();
    QCOMPARE(harness.prompter.asked.size(), 1);
    QCOMPARE(unavailable.size(), 2);
    QCOMPARE(unavailable.last().first().toString(), kRefused);
}

void TestComponentManager::oneQuestionAtATime()
{
    VirtualClock clock;
    FakeLoginItem login;
    AppSettings settings(storePath(), clock, login);
    HeldPrompter prompter;
    ComponentManager manager(settings, prompter);
    manager.setSpecs({ytDlp(u"/yt-dlp_test"_s)});
    manager.refresh();
    QSignalSpy unavailable(&manager, &ComponentManager::videoToolsUnavailable);

    manager.requestVideoTools();
    manager.requestVideoTools();
    QCOMPARE(prompter.asked, 1);
    QVERIFY(manager.prompting());
    QTest::qWait(20);
    manager.requestVideoTools();
    QCOMPARE(prompter.asked, 1);

    prompter.answer = 1;
    QTRY_VERIFY(!manager.prompting());
    QCOMPARE(unavailable.size(), 1);
    manager.requestVideoTools();
    QCOMPARE(prompter.asked, 2);
}

void TestComponentManager::destroyedMidInstallLeavesNothing()
{
    {
        Harness harness(storePath());
        harness.manager.setSpecs({ytDlp(u"/big/yt-dlp_big?rate=50000"_s, u"/SHA2-256SUMS"_s, u"yt-dlp_big"_s)});
        harness.manager.install(u"yt-dlp"_s);
        QTRY_VERIFY_WITH_TIMEOUT(harness.manager.state(u"yt-dlp"_s).progress > 0, 10000);
    }
    // The transfer winds down by itself and takes its temporary file with it.
    QTRY_COMPARE(contents(temporary()), QStringList());
    QTest::qWait(50);
    QCOMPARE(contents(tools()), QStringList());
}

void TestComponentManager::refreshAndRemove()
{
    Harness harness(storePath());
    ComponentManager& manager = harness.manager;
    manager.setSpecs({ytDlp(u"/yt-dlp_test"_s)});
    manager.refresh();
    QCOMPARE(manager.state(u"yt-dlp"_s), State::notInstalled());

    // A copy that appeared meanwhile is found, and its version read in the background.
    QVERIFY(writeFile(tools() + u"/yt-dlp"_s, fakeYtDlp("2025.06.30"), 0755));
    manager.refresh();
    // The version may already be known by the time refresh returns on a quiet machine.
    QTRY_COMPARE(manager.state(u"yt-dlp"_s), State::installed(u"2025.06.30"_s));

    // Removing the tools-folder copy uncovers the system's.
    QVERIFY(writeFile(systemBin() + u"/yt-dlp"_s, fakeYtDlp("2023.03.04"), 0755));
    manager.remove(u"yt-dlp"_s);
    QVERIFY(!QFile::exists(tools() + u"/yt-dlp"_s));
    QVERIFY(QFile::exists(systemBin() + u"/yt-dlp"_s));
    QTRY_COMPARE(manager.state(u"yt-dlp"_s), State::installed(u"2023.03.04"_s));

    QVERIFY(QFile::remove(systemBin() + u"/yt-dlp"_s));
    manager.refresh();
    QCOMPARE(manager.state(u"yt-dlp"_s), State::notInstalled());
    // Cancelling with nothing under way changes nothing.
    manager.cancel(u"yt-dlp"_s);
    QCOMPARE(manager.state(u"yt-dlp"_s), State::notInstalled());
}

QTEST_GUILESS_MAIN(TestComponentManager)
#include "tst_componentmanager.moc"
