// The download manager against real aria2c and the loopback file server: links
// becoming tasks, finished files being filed away, duplicates, and names from
// outside that try to escape the download folder.
#include "ServedManagerTest.h"

#include "core/DayActivity.h"

#include <QtTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 smallSize = 64 * 1024;

// What was below `folder` before, mapped to content, so a test can show nothing changed.
QMap<QString, QByteArray> snapshot(const QString& folder, const QStringList& skip = {})
{
    QMap<QString, QByteArray> files;
    for (const QString& relative : ManagerHarness::filesBelow(folder)) {
        const bool skipped = std::any_of(skip.begin(), skip.end(), [&](const QString& prefix) {
            return relative.startsWith(prefix);
        });
        if (!skipped)
            files.insert(relative, ManagerHarness::read(folder + u'/' + relative));
    }
    return files;
}

} // namespace

class TestDownloadManagerIntake : public ServedManagerTest
{
    Q_OBJECT

public:
    TestDownloadManagerIntake()
        : ServedManagerTest(u"c"_s)
    {
    }

private:

    // Adds the link and waits until its task is completed; the finished task.
    std::optional<DownloadTask> download(const AddRequest& request)
    {
        const AddOutcome outcome = m_h->add(request);
        if (outcome.kind != AddOutcome::Kind::created || !outcome.task)
            return std::nullopt;
        if (!m_h->reaches(outcome.task->id, DownloadStatus::completed))
            return std::nullopt;
        return m_h->task(outcome.task->id);
    }
    std::optional<DownloadTask> download(const QString& url)
    {
        AddRequest request;
        request.url = url;
        return download(request);
    }

    int getsFor(const QString& path) const { return int(rangesRequested(m_server, path).size()); }

private slots:
    void finishedDownloadIsFiledByCategory_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("subfolder");
        QTest::newRow("sorting on") << true << u"/Documents"_s;
        QTest::newRow("sorting off") << false << QString();
    }

    void finishedDownloadIsFiledByCategory()
    {
        QFETCH(bool, sorted);
        QFETCH(QString, subfolder);
        m_h->settings.setAutoSortByCategory(sorted);
        QVERIFY(m_h->boot());
        const qint64 size = 300 * 1024;
        const QString path = genPath(u"report.pdf"_s);

        const AddOutcome outcome = m_h->add(link(path + u"?size=307200&rate=400000"_s));
        QCOMPARE(outcome.kind, AddOutcome::Kind::created);
        const QUuid id = outcome.task->id;
        QCOMPARE(outcome.task->category, FileCategory::documents);
        QVERIFY(m_h->reaches(id, DownloadStatus::downloading));
        QVERIFY(m_h->sleepInhibitor.held);
        QVERIFY(m_h->reaches(id, DownloadStatus::completed));

        const DownloadTask done = *m_h->task(id);
        const QString expected = m_h->base() + subfolder + u"/report.pdf"_s;
        QCOMPARE(done.filePath, std::optional(expected));
        QCOMPARE(done.title, u"report.pdf"_s);
        QCOMPARE(done.category, FileCategory::documents);
        QCOMPARE(done.totalBytes, size);
        QCOMPARE(done.completedBytes, size);
        QVERIFY(done.completedAt.has_value());
        QVERIFY(ManagerHarness::read(expected) == content(path, size));
        // Nothing of it is left where aria2 wrote it, control file included.
        QCOMPARE(ManagerHarness::filesBelow(m_h->paths.incomplete()), QStringList());
        QVERIFY(!m_h->sleepInhibitor.held);
        QCOMPARE(m_h->sleepInhibitor.reasons, QStringList {u"Vexlo is downloading"_s});

        QCOMPARE(m_h->notifier.posted.size(), 1);
        const Notifier::Notification& note = m_h->notifier.posted.first();
        QCOMPARE(note.title, u"Download complete"_s);
        QCOMPARE(note.body, u"report.pdf"_s);
        QCOMPARE(note.path, expected);
        QCOMPARE(note.id, id.toString(QUuid::WithoutBraces).toUpper());

        const QString day = DayActivity::dayKey(done.completedAt->toLocalTime().date());
        QCOMPARE(m_h->manager->activity().value(day), (DayActivity {size, 1}));
        QVERIFY(m_h->log().contains(u"done http report.pdf 307200B"_s));
    }

    void secondFileOfTheSameNameGetsAFreeName()
    {
        QVERIFY(m_h->boot());
        const QString first = genPath(u"report.pdf"_s);
        const QString second = genPath(u"report.pdf"_s);
        const auto a = download(link(first + u"?size=65536"_s));
        QVERIFY(a);
        const auto b = download(link(second + u"?size=65536"_s));
        QVERIFY(b);
        const QString documents = m_h->base() + u"/Documents/"_s;
        QCOMPARE(a->filePath, std::optional(documents + u"report.pdf"_s));
        QCOMPARE(b->filePath, std::optional(documents + u"report (1).pdf"_s));
        QCOMPARE(b->title, u"report (1).pdf"_s);
        // Each file holds its own download: the second never overwrote the first.
        QVERIFY(ManagerHarness::read(*a->filePath) == content(first, smallSize));
        QVERIFY(ManagerHarness::read(*b->filePath) == content(second, smallSize));
    }

    void serverNameFromContentDispositionNamesTheTask()
    {
        QVERIFY(m_h->boot());
        const QString path = genPath(u"download"_s);
        const auto added = m_h->add(link(path + u"?size=65536&rate=100000&cd=Quarterly%20Report.pdf"_s));
        QCOMPARE(added.kind, AddOutcome::Kind::created);
        QCOMPARE(added.task->category, FileCategory::others);
        const QUuid id = added.task->id;
        // The name is known while the download still runs, not only once it is filed away.
        QVERIFY(m_h->until([&] { return m_h->task(id)->suggestedFilename == u"Quarterly Report.pdf"_s; }));
        QCOMPARE(m_h->task(id)->title, u"Quarterly Report.pdf"_s);
        QCOMPARE(m_h->task(id)->category, FileCategory::documents);
        QVERIFY(m_h->reaches(id, DownloadStatus::completed));
        const DownloadTask done = *m_h->task(id);
        QCOMPARE(done.filePath, std::optional(m_h->base() + u"/Documents/Quarterly Report.pdf"_s));
        QVERIFY(ManagerHarness::read(*done.filePath) == content(path, smallSize));
    }

    void downloadedTorrentFileBecomesATorrentTask()
    {
        QVERIFY(m_h->boot());
        QVERIFY(ManagerHarness::write(m_served.filePath(u"payload.bin"_s), QByteArray(40000, 'p')));
        QString error;
        QVERIFY2(FixtureServer::run(u"torrentkit.py"_s,
                                    {u"make"_s, u"--file"_s, m_served.filePath(u"payload.bin"_s), u"--tracker"_s,
                                     u"http://127.0.0.1:9/announce"_s, u"--out"_s, m_served.filePath(u"linux.torrent"_s)},
                                    nullptr, &error),
                 qPrintable(error));
        const QByteArray torrent = ManagerHarness::read(m_served.filePath(u"linux.torrent"_s));
        QVERIFY(!torrent.isEmpty());

        const auto done = download(link(u"/linux.torrent"_s));
        QVERIFY(done);
        QCOMPARE(done->kind, DownloadKind::http);
        QCOMPARE(done->filePath, std::optional(m_h->base() + u"/Torrents/linux.torrent"_s));
        QCOMPARE(done->category, FileCategory::torrents);
        QVERIFY(m_h->until([&] { return m_h->manager->tasks().size() == 2; }));
        const DownloadTask added = m_h->manager->tasks().first();
        QCOMPARE(added.kind, DownloadKind::torrent);
        QCOMPARE(added.category, FileCategory::torrents);
        // The torrent task works on a private copy of the file that was downloaded.
        QVERIFY(added.source.startsWith(m_h->env.supportFolder() + u"/torrents/"_s));
        QVERIFY(ManagerHarness::read(added.source) == torrent);
        QCOMPARE(m_h->task(done->id)->status, DownloadStatus::completed);
    }

    void completionReportedTwiceCountsOnce()
    {
        QVERIFY(m_h->boot());
        const QString path = genPath(u"twice.pdf"_s);
        const auto added = m_h->add(link(path + u"?size=65536&rate=200000"_s));
        QCOMPARE(added.kind, AddOutcome::Kind::created);
        const QUuid id = added.task->id;
        QVERIFY(m_h->until([&] { return m_h->task(id)->gid.has_value(); }));
        const QString gid = *m_h->task(id)->gid;

        // With the clock standing still no poll runs; aria2's own news of the end may
        // arrive meanwhile, and so the completion is reported up to three times.
        bool finished = false;
        for (int i = 0; i < 200 && !finished; ++i) {
            const auto status = m_h->result(m_h->manager->aria2().status(gid), 5s, 0ms);
            finished = status && *status && (*status)->status == u"complete"_s;
            if (!finished)
                ManagerHarness::settle(25);
        }
        QVERIFY(finished);

        // Two polls in flight at once both see the job complete.
        QCoro::Task<> first = m_h->manager->poll();
        QCoro::Task<> second = m_h->manager->poll();
        QVERIFY(m_h->run(std::move(first), 10s, 0ms));
        QVERIFY(m_h->run(std::move(second), 10s, 0ms));

        QCOMPARE(m_h->task(id)->status, DownloadStatus::completed);
        const QString day = DayActivity::dayKey(m_h->task(id)->completedAt->toLocalTime().date());
        QCOMPARE(m_h->manager->activity().value(day), (DayActivity {smallSize, 1}));
        QCOMPARE(m_h->notifier.posted.size(), 1);
        QCOMPARE(m_h->log().count(u"done http twice.pdf"_s), 1);
        QCOMPARE(ManagerHarness::filesBelow(m_h->base() + u"/Documents"_s), QStringList {u"twice.pdf"_s});
    }

    void runningDuplicateIsTheExistingTask()
    {
        QVERIFY(m_h->boot());
        const QString url = link(genPath(u"slow.bin"_s) + u"?size=400000&rate=100000"_s);
        const AddOutcome first = m_h->add(url);
        QCOMPARE(first.kind, AddOutcome::Kind::created);
        QVERIFY(m_h->reaches(first.task->id, DownloadStatus::downloading));
        // Surrounding white space does not make it another link.
        const AddOutcome again = m_h->add(u"  "_s + url + u"\n"_s);
        QCOMPARE(again.kind, AddOutcome::Kind::existing);
        QCOMPARE(again.task->id, first.task->id);
        QCOMPARE(m_h->manager->tasks().size(), 1);
    }

    void finishedDuplicate_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fileGone");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("revealed");

        constexpr int already = int(AddOutcome::Kind::alreadyDownloaded);
        constexpr int created = int(AddOutcome::Kind::created);
        QTest::newRow("automatic: ignored silently") << true << false << -1 << false << already << false << false;
        QTest::newRow("interactive: show in folder") << false << true << 0 << false << already << true << true;
        QTest::newRow("interactive: download again") << false << true << 1 << false << created << true << false;
        QTest::newRow("interactive: cancel") << false << true << 2 << false << already << true << false;
        QTest::newRow("neither: downloaded again") << false << false << -1 << false << created << false << false;
        QTest::newRow("interactive, file deleted") << false << true << 0 << true << created << false << false;
    }

    void finishedDuplicate()
    {
        QFETCH(bool, automatic);
        QFETCH(bool, interactive);
        QFETCH(int, answer);
        QFETCH(bool, fileGone);
        QFETCH(int, expected);
        QFETCH(bool, asked);
        QFETCH(bool, revealed);

        QVERIFY(m_h->boot());
        const QString path = genPath(u"manual.pdf"_s);
        const QString url = link(path + u"?size=65536"_s);
        const auto first = download(url);
        QVERIFY(first);
        if (fileGone)
            QVERIFY(QFile::remove(*first->filePath));

        if (answer >= 0)
            m_h->prompter.answers.enqueue(answer);
        AddRequest request;
        request.url = url;
        request.automatic = automatic;
        request.interactive = interactive;
        const AddOutcome outcome = m_h->add(request);

        QCOMPARE(int(outcome.kind), expected);
        QCOMPARE(m_h->prompter.asked.size(), asked ? 1 : 0);
        if (asked) {
            const Prompter::Alert& alert = m_h->prompter.asked.first();
            QCOMPARE(alert.message, u"You already downloaded this"_s);
            QCOMPARE(alert.informativeText, u"manual.pdf"_s);
            QCOMPARE(alert.buttons, (QStringList {u"Show in Folder"_s, u"Download Again"_s, u"Cancel"_s}));
        }
        QCOMPARE(m_h->fileManager.revealed, revealed ? QStringList {*first->filePath} : QStringList());
        if (expected == int(AddOutcome::Kind::created)) {
            QCOMPARE(m_h->manager->tasks().size(), 2);
            QVERIFY(outcome.task->id != first->id);
            QVERIFY(m_h->reaches(outcome.task->id, DownloadStatus::completed));
        } else {
            QCOMPARE(outcome.task->id, first->id);
            QCOMPARE(m_h->manager->tasks().size(), 1);
            // Nothing was fetched again.
            m_h->pass(2s);
            QCOMPARE(getsFor(path), 1);
        }
    }

    void failedDownloadIsNoDuplicate()
    {
        QVERIFY(m_h->boot());
        const QString url = link(genPath(u"gone.pdf"_s) + u"?status=404"_s);
        const AddOutcome first = m_h->add(url);
        QVERIFY(m_h->reaches(first.task->id, DownloadStatus::failed));
        const AddOutcome again = m_h->add(url);
        QCOMPARE(again.kind, AddOutcome::Kind::created);
        QVERIFY(again.task->id != first.task->id);
        QCOMPARE(m_h->manager->tasks().size(), 2);
    }

    void startPausedWaitsForTheUserEvenAfterARestart()
    {
        QVERIFY(m_h->boot());
        const QString path = genPath(u"later.pdf"_s);
        AddRequest request;
        request.url = link(path + u"?size=65536"_s);
        request.startPaused = true;
        const AddOutcome outcome = m_h->add(request);
        QCOMPARE(outcome.kind, AddOutcome::Kind::created);
        const QUuid id = outcome.task->id;
        m_h->pass(3s);
        QCOMPARE(m_h->task(id)->status, DownloadStatus::paused);
        QVERIFY(m_h->task(id)->userPaused);
        QVERIFY(!m_h->task(id)->gid);

        m_h->quit();
        QVERIFY(m_h->boot());
        m_h->pass(3s);
        const auto restored = m_h->task(id);
        QVERIFY(restored);
        QCOMPARE(restored->status, DownloadStatus::paused);
        QVERIFY(restored->userPaused);
        QCOMPARE(getsFor(path), 0);
        QVERIFY(!m_h->sleepInhibitor.held);
    }

    // Names a browser suggests: whatever they hold, the file lands inside the download
    // folder under a plain name, and a file already there keeps its content.
    void suggestedNameStaysInsideTheDownloadFolder_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QString>("landsAs");

        QTest::newRow("parent folder") << u".."_s << u"Others/_"_s;
        QTest::newRow("absolute path") << u"@ROOT@/outside/victim.txt"_s << u"Documents/@FLAT@_outside_victim.txt"_s;
        QTest::newRow("climbing path") << u"a/../../b"_s << u"Others/a_.._.._b"_s;
        QTest::newRow("backslash path") << u"..\\..\\evil.txt"_s << u"Documents/.._.._evil.txt"_s;
        QTest::newRow("control characters") << u"bad\u0001name\nx\u007f.txt"_s << u"Documents/bad_name_x_.txt"_s;
        QTest::newRow("300-byte name") << QString(296, u'n') + u".pdf"_s << u"Documents/"_s + QString(239, u'n') + u".pdf"_s;
    }

    void suggestedNameStaysInsideTheDownloadFolder()
    {
        QFETCH(QString, filename);
        QFETCH(QString, landsAs);
        const QString root = m_h->env.root();
        QString flat = root;
        flat.replace(u'/', u'_');
        filename.replace(u"@ROOT@"_s, root);
        landsAs.replace(u"@FLAT@"_s, flat);

        QVERIFY(m_h->boot());
        // A file where a naive join of folder and name would point, and one where the
        // safe name lands: neither may be touched.
        const QString victim = root + u"/outside/victim.txt"_s;
        QVERIFY(ManagerHarness::write(victim, "keep me"));
        const QString occupied = m_h->base() + u'/' + landsAs;
        QVERIFY(ManagerHarness::write(occupied, "mine"));
        const auto before = snapshot(root, {u"data/"_s, u"home/Downloads/"_s});

        const QString path = genPath(u"payload.bin"_s);
        AddRequest request;
        request.url = link(path + u"?size=65536"_s);
        request.filename = filename;
        const auto done = download(request);
        QVERIFY(done);

        QCOMPARE(ManagerHarness::read(occupied), QByteArray("mine"));
        QCOMPARE(snapshot(root, {u"data/"_s, u"home/Downloads/"_s}), before);
        QVERIFY(done->filePath);
        const QFileInfo placed(*done->filePath);
        // Beside the file that was there first, under a free variant of the same name.
        QCOMPARE(placed.absolutePath(), QFileInfo(occupied).absolutePath());
        QVERIFY(placed.fileName() != QFileInfo(occupied).fileName());
        QVERIFY(placed.fileName().toUtf8().size() <= 255);
        QVERIFY(ManagerHarness::read(*done->filePath) == content(path, smallSize));
        QCOMPARE(done->title, placed.fileName());
        QCOMPARE(ManagerHarness::filesBelow(m_h->paths.incomplete()), QStringList());
    }

    // The same kinds of names, sent by the server.
    void serverNameStaysInsideTheDownloadFolder_data()
    {
        QTest::addColumn<QString>("disposition");
        QTest::newRow("climbing path") << u"../../evil.txt"_s;
        QTest::newRow("absolute path") << u"@ROOT@/evil.txt"_s;
        QTest::newRow("parent folder") << u".."_s;
        QTest::newRow("backslash path") << u"..\\..\\evil.txt"_s;
    }

    void serverNameStaysInsideTheDownloadFolder()
    {
        QFETCH(QString, disposition);
        QVERIFY(m_h->boot());
        const QString root = m_h->env.root();
        disposition.replace(u"@ROOT@"_s, root);
        for (const QString& folder : QStringList {m_h->base(), m_h->base() + u"/Documents"_s, m_h->base() + u"/Others"_s, root})
            QVERIFY(ManagerHarness::write(folder + u"/evil.txt"_s, "mine"));
        const auto before = snapshot(root, {u"data/"_s, u"home/Downloads/"_s});
        const auto downloadsBefore = snapshot(m_h->base());

        const QString path = genPath(u"attachment"_s);
        const QString query = u"?size=65536&cd="_s + QString::fromLatin1(QUrl::toPercentEncoding(disposition));
        const auto done = download(link(path + query));
        QVERIFY(done);

        QCOMPARE(snapshot(root, {u"data/"_s, u"home/Downloads/"_s}), before);
        QVERIFY(done->filePath);
        QVERIFY(QFileInfo(*done->filePath).absoluteFilePath().startsWith(m_h->base() + u'/'));
        QVERIFY(ManagerHarness::read(*done->filePath) == content(path, smallSize));
        // Exactly one file more in the download folder; every earlier one unchanged.
        auto after = snapshot(m_h->base());
        const QString added = QDir(m_h->base()).relativeFilePath(*done->filePath);
        QVERIFY(!downloadsBefore.contains(added));
        QVERIFY(after.remove(added) == 1);
        QCOMPARE(after, downloadsBefore);
    }

    // aria2 cannot create a file under a server's name longer than a file name may be:
    // the download goes on at once under the name cut to size, its extension kept.
    void overlongServerNameIsCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cut");
        QTest::newRow("300 ASCII bytes") << QString(296, u'n') + u".txt"_s << QString(239, u'n') + u".txt"_s;
        // 270 bytes in UTF-8, though only 94 characters.
        QTest::newRow("90 CJK characters") << QString(90, QChar(0x6f22)) + u".txt"_s << QString(79, QChar(0x6f22)) + u".txt"_s;
    }

    void overlongServerNameIsCut()
    {
        QFETCH(QString, name);
        QFETCH(QString, cut);
        QVERIFY(m_h->boot());
        const QString path = genPath(u"attachment"_s);
        const QString query = u"?size=65536&cd="_s + QString::fromLatin1(QUrl::toPercentEncoding(name));
        const QUuid id = m_h->add(link(path + query)).task->id;
        QVERIFY(m_h->reaches(id, DownloadStatus::completed));
        const DownloadTask done = *m_h->task(id);
        QCOMPARE(done.filePath, std::optional(m_h->base() + u"/Documents/"_s + cut));
        QCOMPARE(done.retryCount, 0);
        QVERIFY(ManagerHarness::read(*done.filePath) == content(path, smallSize));
    }

    // A right-to-left override makes "invoice\u202Efdp.exe" show as "invoiceexe.pdf":
    // such characters never reach a file name, whoever named the file.
    void bidiControlsAreReplacedInNames_data()
    {
        QTest::addColumn<bool>("fromServer");
        QTest::newRow("named by the server") << true;
        QTest::newRow("named by the caller") << false;
    }

    void bidiControlsAreReplacedInNames()
    {
        QFETCH(bool, fromServer);
        QVERIFY(m_h->boot());
        const QString name = u"invoice\u202Efdp.exe"_s;
        const QString path = genPath(fromServer ? name : u"payload.bin"_s);
        AddRequest request;
        request.url = link(QString::fromLatin1(QUrl::toPercentEncoding(path, "/")) + u"?size=65536"_s);
        if (!fromServer)
            request.filename = name;
        const auto done = download(request);
        QVERIFY(done);
        QVERIFY(done->filePath);
        QCOMPARE(QFileInfo(*done->filePath).fileName(), u"invoice_fdp.exe"_s);
        QCOMPARE(done->title, u"invoice_fdp.exe"_s);
        QVERIFY(ManagerHarness::read(*done->filePath) == content(path, smallSize));
    }

    // A finished file that cannot be moved into its category folder stays where it was
    // downloaded, and the log says why.
    void failedMoveIsLoggedWithItsReason()
    {
        QVERIFY(m_h->boot());
        const QString documents = m_h->base() + u"/Documents"_s;
        QVERIFY(QDir(documents).removeRecursively());
        QVERIFY(ManagerHarness::write(documents, "a file where the folder belongs"));
        const QString path = genPath(u"memo.pdf"_s);
        const auto done = download(link(path + u"?size=65536"_s));
        QVERIFY(done);
        QVERIFY(done->filePath && done->filePath->startsWith(m_h->paths.incomplete() + u'/'));
        QVERIFY(ManagerHarness::read(*done->filePath) == content(path, smallSize));
        static const QRegularExpression line(u" move failed memo\\.pdf -> memo\\.pdf: \\S"_s);
        const QString log = m_h->log();
        QVERIFY2(line.match(log).hasMatch(), qPrintable(log));
    }

    // A redirect aria2 will not follow is no passing fault: the task fails at once, with
    // aria2's reason, and is not tried again.
    void redirectToALocalFileFailsAtOnce()
    {
        QVERIFY(m_h->boot());
        const QString path = genPath(u"moved.bin"_s);
        const QUuid id = added(link(path + u"?redirect=file:///etc/passwd"_s));
        QVERIFY(m_h->reaches(id, DownloadStatus::failed));
        const DownloadTask failed = *m_h->task(id);
        QVERIFY2(failed.errorMessage && failed.errorMessage->contains(u"file:///etc/passwd"_s),
                 qPrintable(failed.errorMessage.value_or(u"(none)"_s)));
        QCOMPARE(failed.retryCount, 0);
        // aria2's own quick tries aside, nobody asks again.
        const int asked = getsFor(path);
        m_h->pass(30s);
        QCOMPARE(m_h->status(id), DownloadStatus::failed);
        QCOMPARE(getsFor(path), asked);
    }

    // Cookies, user agent and referrer travel as request headers: a line break in one
    // would let the sender add headers of its own. Such a request adds nothing.
    void headerValuesWithLineBreaksAreRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("cookies, CR LF") << u"cookies"_s << u"a=1\r\nX-Cookie-Inj: 1"_s;
        QTest::newRow("cookies, LF") << u"cookies"_s << u"a=1\nX-Cookie-Inj: 1"_s;
        QTest::newRow("user agent, CR") << u"userAgent"_s << u"Agent\rX-UA-Inj: 1"_s;
        QTest::newRow("referrer, LF") << u"referrer"_s << u"https://a.example/\nX-Ref-Inj: 1"_s;
    }

    void headerValuesWithLineBreaksAreRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QVERIFY(m_h->boot());
        const QString path = genPath(u"injected.bin"_s);
        AddRequest request;
        request.url = link(path + u"?size=1000"_s);
        if (field == u"cookies"_s)
            request.cookies = value;
        else if (field == u"userAgent"_s)
            request.userAgent = value;
        else
            request.referrer = value;
        const AddOutcome outcome = m_h->add(request);
        QCOMPARE(outcome.kind, AddOutcome::Kind::refused);
        QCOMPARE(outcome.reason, u"Cookies, referrer and user agent cannot hold line breaks"_s);
        QVERIFY(m_h->manager->tasks().isEmpty());
        m_h->pass(2s);
        QCOMPARE(getsFor(path), 0);
    }

    // Servers that all call their file "download", and a caller that gives two links the
    // same name, all at once: each task downloads into a file of its own, and each
    // finished file holds its own server's bytes.
    void sameNameDownloadsKeepTheirOwnBytes()
    {
        QVERIFY(m_h->boot());
        const qint64 size = 300000;
        const QString query = u"?size=300000&rate=600000"_s;
        QList<QPair<QUuid, QString>> started;
        for (int i = 0; i < 6; ++i) {
            const QString path = genPath(u"download"_s);
            started.append({added(link(path + query)), path});
            m_h->settle(50);
        }
        for (int i = 0; i < 2; ++i) {
            const QString path = genPath(u"file"_s + QString::number(i));
            AddRequest request;
            request.url = link(path + query);
            request.filename = u"same.bin"_s;
            started.append({m_h->add(request).task->id, path});
        }
        QSet<QString> placed;
        for (const auto& [id, path] : std::as_const(started)) {
            QVERIFY(!id.isNull());
            QVERIFY(m_h->reaches(id, DownloadStatus::completed));
            const DownloadTask done = *m_h->task(id);
            QVERIFY(done.filePath);
            QVERIFY2(ManagerHarness::read(*done.filePath) == content(path, size), qPrintable(*done.filePath));
            placed.insert(*done.filePath);
        }
        QCOMPARE(placed.size(), started.size());
        // Nothing left behind in .Incomplete, not even the tasks' own folders.
        QCOMPARE(QDir(m_h->paths.incomplete()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(TestDownloadManagerIntake)
#include "tst_downloadmanager_intake.moc"
