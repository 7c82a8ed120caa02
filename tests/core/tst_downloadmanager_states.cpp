// The task state machine against real aria2c: pausing and resuming, a new link for a
// running download, removing and clearing, failures and retries in virtual time, and
// quitting in the middle of downloads.
#include "ServedManagerTest.h"

#include <QtTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

class TestDownloadManagerStates : public ServedManagerTest
{
    Q_OBJECT

public:
    TestDownloadManagerStates()
        : ServedManagerTest(u"s"_s)
    {
    }

private:
    bool hasBytes(const QUuid& id, qint64 bytes)
    {
        return m_h->until([&] { return m_h->task(id) && m_h->task(id)->completedBytes >= bytes; });
    }

    // aria2's own word for a job, asked without letting virtual time move.
    QString aria2Status(const QString& gid)
    {
        const auto status = m_h->result(m_h->manager->aria2().status(gid), 5s, 0ms);
        return status && *status ? (*status)->status : QString();
    }

    // A new aria2 job for a partial file first asks without a Range to learn the size,
    // drops that connection, and then asks for what is missing. None of the ranged
    // requests may start below `from`; the result lists what went wrong.
    static QString resumedAbove(const QStringList& ranges, qint64 from)
    {
        QStringList wrong;
        int probes = 0;
        for (const QString& range : ranges) {
            if (range.isEmpty())
                ++probes;
            else if (rangeStart(range) < from)
                wrong << range;
        }
        if (probes > 1 || probes == ranges.size())
            wrong << QString::number(probes) + u" requests without a Range"_s;
        return wrong.isEmpty() ? QString() : ranges.join(u", "_s);
    }

private slots:
    // aria2's news of a finished job completes the task at once: virtual time, and with
    // it the once-a-second poll, stands still meanwhile.
    void completionComesWithoutAPoll()
    {
        QVERIFY(m_h->boot());
        const QUuid id = added(link(genPath(u"news.bin"_s) + u"?size=65536"_s));
        const QDateTime before = m_h->clock.now();
        QVERIFY(m_h->until([&] { return m_h->task(id)->status == DownloadStatus::completed; }, 0ms));
        QCOMPARE(m_h->clock.now(), before);
        QVERIFY(m_h->task(id)->filePath);
    }

    void pauseThenResumeContinuesWhereItStopped()
    {
        QVERIFY(m_h->boot());
        const qint64 size = 1024 * 1024;
        const QString path = genPath(u"big.bin"_s);
        const QUuid id = added(link(path + u"?size=1048576&rate=300000"_s));
        QVERIFY(!id.isNull());
        QVERIFY(hasBytes(id, 200 * 1024));

        m_h->manager->pause(id);
        DownloadTask paused = *m_h->task(id);
        QCOMPARE(paused.status, DownloadStatus::paused);
        QVERIFY(paused.userPaused);
        QCOMPARE(paused.downloadSpeed, 0);
        QVERIFY(!paused.etaSeconds);
        QVERIFY(!m_h->sleepInhibitor.held);
        // A paused task stays paused: the poll does not take it back to downloading.
        m_h->pass(3s);
        ManagerHarness::settle(200);
        QCOMPARE(m_h->task(id)->status, DownloadStatus::paused);
        QCOMPARE(aria2Status(*paused.gid), u"paused"_s);
        const int requestsBeforeResume = int(rangesRequested(m_server, path).size());

        m_h->manager->resume(id);
        QVERIFY(!m_h->task(id)->userPaused);
        QVERIFY(m_h->sleepInhibitor.held);
        QVERIFY(m_h->reaches(id, DownloadStatus::completed));
        // The same aria2 job went on.
        QCOMPARE(m_h->task(id)->gid, paused.gid);

        const QStringList ranges = rangesRequested(m_server, path);
        QVERIFY2(ranges.size() > requestsBeforeResume, qPrintable(ranges.join(u", "_s)));
        for (const QString& range : ranges.mid(requestsBeforeResume))
            QVERIFY2(rangeStart(range) >= 200 * 1024, qPrintable(range));
        QVERIFY(ManagerHarness::read(*m_h->task(id)->filePath) == content(path, size));
    }

    void resumeOfARunningTaskChangesNothing()
    {
        QVERIFY(m_h->boot());
        const QString path = genPath(u"run.bin"_s);
        const QUuid id = added(link(path + u"?size=600000&rate=200000"_s));
        QVERIFY(m_h->reaches(id, DownloadStatus::downloading));
        const QString gid = *m_h->task(id)->gid;
        m_h->manager->resume(id);
        m_h->pass(2s);
        QCOMPARE(m_h->task(id)->gid, std::optional(gid));
        QCOMPARE(rangesRequested(m_server, path).size(), 1);
    }

    void newLinkContinuesFromTheBytesOnDisk()
    {
        QVERIFY(m_h->boot());
        const qint64 size = 1024 * 1024;
        const QByteArray bytes = FixtureServer::generatedContent(u"mirror"_s, size);
        QVERIFY(ManagerHarness::write(m_served.filePath(u"one/file.bin"_s), bytes));
        QVERIFY(ManagerHarness::write(m_served.filePath(u"two/file.bin"_s), bytes));

        const QUuid id = added(link(u"/one/file.bin?rate=300000"_s));
        QVERIFY(hasBytes(id, 200 * 1024));
        const QString oldGid = *m_h->task(id)->gid;

        const QString newLink = link(u"/two/file.bin?rate=600000"_s);
        QVERIFY(m_h->manager->updateLink(id, u" "_s + newLink + u"\n"_s));
        const DownloadTask updated = *m_h->task(id);
        QCOMPARE(updated.source, newLink);
        QVERIFY(!updated.gid);
        QCOMPARE(updated.retryCount, 0);
        QVERIFY(m_h->log().contains(u"update link file.bin -> "_s + m_server.url(u"/two/file.bin"_s).toString()));

        QVERIFY(m_h->reaches(id, DownloadStatus::completed));
        QVERIFY(m_h->task(id)->gid != std::optional(oldGid));
        const QString wrong = resumedAbove(rangesRequested(m_server, u"/two/"_s), 200 * 1024);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const DownloadTask done = *m_h->task(id);
        QCOMPARE(QFileInfo(*done.filePath).fileName(), u"file.bin"_s);
        QVERIFY(ManagerHarness::read(*done.filePath) == bytes);
        QCOMPARE(ManagerHarness::filesBelow(m_h->paths.incomplete()), QStringList());
    }

    void newLinkIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("newLink");
        QTest::newRow("magnet link") << u"http"_s << u"magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567"_s;
        QTest::newRow("video page") << u"http"_s << u"https://www.youtube.com/watch?v=abc"_s;
        QTest::newRow("not a link") << u"http"_s << u"hello there"_s;
        QTest::newRow("completed task") << u"completed"_s << u"http://127.0.0.1:9/other.bin"_s;
        QTest::newRow("torrent task") << u"torrent"_s << u"http://127.0.0.1:9/other.bin"_s;
    }

    void newLinkIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, newLink);
        QVERIFY(m_h->boot());
        QUuid id;
        if (kind == u"http"_s) {
            id = added(link(genPath(u"x.bin"_s)), true);
        } else if (kind == u"completed"_s) {
            id = added(link(genPath(u"x.bin"_s) + u"?size=1000"_s));
            QVERIFY(m_h->reaches(id, DownloadStatus::completed));
        } else {
            const QString torrent = m_h->env.home() + u"/t.torrent"_s;
            QVERIFY(ManagerHarness::write(torrent, "d4:infod4:name1:xee"));
            id = added(torrent, true);
        }
        QVERIFY(!id.isNull());
        const DownloadTask before = *m_h->task(id);
        QVERIFY(!m_h->manager->updateLink(id, newLink));
        m_h->pass(1s);
        QCOMPARE(*m_h->task(id), before);
        QVERIFY(!m_h->manager->updateLink(QUuid::createUuid(), link(u"/gen/any.bin"_s)));
    }

    void removeTask_data()
    {
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("deleteFiles");
        QTest::newRow("finished, files kept") << true << false;
        QTest::newRow("finished, files to the trash") << true << true;
        QTest::newRow("unfinished, files kept") << false << false;
        QTest::newRow("unfinished, files to the trash") << false << true;
    }

    void removeTask()
    {
        QFETCH(bool, finished);
        QFETCH(bool, deleteFiles);
        QVERIFY(m_h->boot());
        const QString path = genPath(u"notes.pdf"_s);
        const QUuid id = added(link(path + (finished ? u"?size=50000"_s : u"?size=2000000&rate=200000"_s)));
        if (finished) {
            QVERIFY(m_h->reaches(id, DownloadStatus::completed));
        } else {
            QVERIFY(hasBytes(id, 100 * 1024));
            m_h->manager->pause(id);
            // aria2 writes its control file when the job pauses.
            const QString folder = m_h->paths.incomplete() + u'/' + id.toString(QUuid::WithoutBraces);
            QVERIFY(m_h->until([&] { return QFile::exists(folder + u"/notes.pdf.aria2"_s); }));
        }
        const QString downloads = m_h->base();
        const QStringList filesBefore = ManagerHarness::filesBelow(downloads);
        QVERIFY(!filesBefore.isEmpty());
        const std::optional<QString> gid = m_h->task(id)->gid;

        m_h->manager->remove(id, deleteFiles);
        QVERIFY(!m_h->task(id));
        QVERIFY(m_h->manager->tasks().isEmpty());
        m_h->pass(2s);
        ManagerHarness::settle(100);
        // aria2 forgets the job either way.
        QCOMPARE(aria2Status(*gid), QString());

        if (deleteFiles) {
            QCOMPARE(ManagerHarness::filesBelow(downloads), QStringList());
            QStringList names;
            for (const QString& file : filesBefore)
                names << QFileInfo(file).fileName();
            names.sort();
            QCOMPARE(ManagerHarness::filesBelow(m_h->trash()), names);
        } else {
            QCOMPARE(ManagerHarness::filesBelow(downloads), filesBefore);
            QCOMPARE(ManagerHarness::filesBelow(m_h->trash()), QStringList());
        }
    }

    void removingATorrentTaskDeletesItsPrivateCopy()
    {
        QVERIFY(m_h->boot());
        const QString mine = m_h->env.home() + u"/mine.torrent"_s;
        QVERIFY(ManagerHarness::write(mine, "d4:infod4:name1:xee"));
        const QUuid id = added(mine, true);
        QVERIFY(!id.isNull());
        const QString copy = m_h->task(id)->source;
        QVERIFY(copy != mine);
        QVERIFY(QFile::exists(copy));
        m_h->manager->remove(id, false);
        QVERIFY(m_h->until([&] { return !QFile::exists(copy); }));
        // The file the user added is theirs.
        QVERIFY(QFile::exists(mine));
    }

    void clearCompletedKeepsEverythingElse()
    {
        QVERIFY(m_h->boot());
        const QUuid done = added(link(genPath(u"a.pdf"_s) + u"?size=1000"_s));
        QVERIFY(m_h->reaches(done, DownloadStatus::completed));
        const QUuid failed = added(link(genPath(u"b.pdf"_s) + u"?status=404"_s));
        QVERIFY(m_h->reaches(failed, DownloadStatus::failed));
        const QUuid paused = added(link(genPath(u"c.pdf"_s)), true);
        const QUuid doneToo = added(link(genPath(u"d.pdf"_s) + u"?size=1000"_s));
        QVERIFY(m_h->reaches(doneToo, DownloadStatus::completed));
        const QString file = *m_h->task(done)->filePath;

        m_h->manager->clearCompleted();
        QList<QUuid> left;
        for (const DownloadTask& task : m_h->manager->tasks())
            left << task.id;
        QCOMPARE(left, (QList<QUuid> {paused, failed}));
        QVERIFY(QFile::exists(file));
    }

    void missingFileFailsAtOnce()
    {
        m_h->settings.setMaxRetries(3);
        QVERIFY(m_h->boot());
        const QString path = genPath(u"missing.pdf"_s);
        const QUuid id = added(link(path + u"?status=404"_s));
        QVERIFY(m_h->reaches(id, DownloadStatus::failed));
        const DownloadTask failed = *m_h->task(id);
        QCOMPARE(failed.retryCount, 0);
        QCOMPARE(failed.errorMessage, std::optional(u"Resource not found"_s));
        QCOMPARE(failed.downloadSpeed, 0);
        QVERIFY(m_h->log().contains(u"failed missing.pdf: Resource not found"_s));
        m_h->pass(20s);
        QCOMPARE(rangesRequested(m_server, path).size(), 1);
        QVERIFY(!m_h->sleepInhibitor.held);
    }

    // Each failed attempt waits five seconds longer than the one before, measured in
    // virtual time from the poll that saw the error, and the last one gives up.
    void connectionErrorsAreRetriedWithGrowingWaits()
    {
        FixtureServer down;
        QVERIFY2(down.start(u"fileserver.py"_s), qPrintable(down.errorString()));
        QVERIFY(down.post(u"/_offline"_s));
        m_h->settings.setMaxRetries(3);
        QVERIFY(m_h->boot());
        const QUuid id = added(down.url(u"/gen/r/flaky.pdf?size=1000"_s).toString());
        QVERIFY(!id.isNull());

        for (int attempt = 1; attempt <= 3; ++attempt) {
            QVERIFY2(m_h->until([&] { return m_h->task(id)->retryCount == attempt; }), qPrintable(QString::number(attempt)));
            const DownloadTask waiting = *m_h->task(id);
            QCOMPARE(waiting.status, DownloadStatus::queued);
            QCOMPARE(waiting.downloadSpeed, 0);
            const auto requests = rangesRequested(down, u"/gen/r/"_s).size();
            const auto wait = std::chrono::milliseconds(5000 * attempt);

            m_h->pass(wait - 100ms);
            ManagerHarness::settle(300);
            QCOMPARE(m_h->task(id)->retryCount, attempt);
            QVERIFY(!m_h->task(id)->gid);
            QCOMPARE(rangesRequested(down, u"/gen/r/"_s).size(), requests);

            // Due now: the new job comes without any more virtual time passing. aria2 gives
            // it up within a tenth of a second and says so at once, so the job may already be
            // gone and counted as the next failure when the test looks.
            m_h->pass(100ms);
            QVERIFY2(m_h->until([&] { return m_h->task(id)->gid.has_value() || m_h->task(id)->retryCount > attempt; },
                         0ms, 5s),
                qPrintable(QString::number(attempt)));
        }
        QVERIFY(m_h->reaches(id, DownloadStatus::failed));
        const DownloadTask failed = *m_h->task(id);
        QCOMPARE(failed.retryCount, 3);
        QVERIFY(failed.errorMessage && !failed.errorMessage->isEmpty());
        QVERIFY(m_h->log().contains(u"failed flaky.pdf: "_s + *failed.errorMessage));
    }

    // aria2 gives up on a 503 with its code for an overloaded server: worth another try.
    void unavailableServerIsRetried_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("endsAs");
        QTest::newRow("unavailable once") << u"?size=40000&fail503=1"_s << int(DownloadStatus::completed);
        QTest::newRow("unavailable for good") << u"?size=40000&status=503"_s << int(DownloadStatus::failed);
    }

    void unavailableServerIsRetried()
    {
        QFETCH(QString, query);
        QFETCH(int, endsAs);
        const auto ends = DownloadStatus(endsAs);
        m_h->settings.setMaxRetries(1);
        QVERIFY(m_h->boot());
        const QString path = genPath(u"busy.pdf"_s);
        const QUuid id = added(link(path + query));
        QVERIFY(m_h->until([&] { return m_h->task(id)->retryCount == 1; }));
        QCOMPARE(m_h->task(id)->status, DownloadStatus::queued);
        QVERIFY2(m_h->reaches(id, ends), qPrintable(rawValue(m_h->task(id)->status) + u" "_s + m_h->task(id)->errorMessage.value_or(QString()) + u" "_s + QString::number(m_h->task(id)->retryCount)));
        QCOMPARE(rangesRequested(m_server, path).size(), 2);
        if (ends == DownloadStatus::completed) {
            QVERIFY(ManagerHarness::read(*m_h->task(id)->filePath) == content(path, 40000));
        } else {
            QCOMPARE(m_h->task(id)->retryCount, 1);
            QVERIFY(m_h->task(id)->errorMessage->contains(u"503"_s));
        }
    }

    // A download that fails for good says so on the desktop, with the reason it failed.
    void failureIsAnnounced_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not found") << u"status=404"_s << u"not found"_s;
        QTest::newRow("forbidden") << u"status=403"_s << u"403"_s;
        QTest::newRow("connection refused") << u"http://127.0.0.1:9/refused.pdf"_s << u"refused"_s;
    }

    void failureIsAnnounced()
    {
        QFETCH(QString, link);
        QFETCH(QString, reason);
        m_h->settings.setMaxRetries(1);
        QVERIFY(m_h->boot());
        const QString url = link.startsWith(u"http"_s) ? link : this->link(genPath(u"failing.pdf"_s) + u'?' + link);
        const QUuid id = added(url);
        QVERIFY(m_h->reaches(id, DownloadStatus::failed));
        const DownloadTask failed = *m_h->task(id);
        QCOMPARE(m_h->notifier.posted.size(), 1);
        const Notifier::Notification posted = m_h->notifier.posted.first();
        QCOMPARE(posted.title, u"Download failed"_s);
        QCOMPARE(posted.body, failed.title + u": "_s + *failed.errorMessage);
        QVERIFY2(posted.body.contains(reason, Qt::CaseInsensitive), qPrintable(posted.body));
    }

    // Offline, even an error that is no network problem may be the network's fault: the
    // task waits for the network instead of failing, and is not re-added while offline.
    void errorWhileOfflineWaitsForTheNetwork()
    {
        m_h->settings.setMaxRetries(3);
        QVERIFY(m_h->boot());
        m_h->reachability.report(false);
        m_h->pass(3s);
        QVERIFY(!m_h->network.isOnline());

        const QString path = genPath(u"offline.pdf"_s);
        const QUuid id = added(link(path + u"?status=404"_s));
        QVERIFY(m_h->reaches(id, DownloadStatus::waitingNetwork));
        QCOMPARE(m_h->task(id)->retryCount, 1);
        m_h->pass(30s);
        ManagerHarness::settle(200);
        QCOMPARE(m_h->task(id)->status, DownloadStatus::waitingNetwork);
        QCOMPARE(rangesRequested(m_server, path).size(), 1);
    }

    // Two downloads over two connections each, one under a name as long as a browser
    // may suggest: after quitting and starting again both go on from their bytes.
    void quitInTheMiddleResumesBothDownloadsAfterRestart()
    {
        m_h->settings.setConnectionsPerServer(2);
        QVERIFY(m_h->boot());
        const qint64 size = 3 * 1024 * 1024;
        const QString first = genPath(u"first.bin"_s);
        const QString second = genPath(u"second.bin"_s);
        const QUuid a = added(link(first + u"?size=3145728&rate=300000"_s));
        AddRequest request;
        request.url = link(second + u"?size=3145728&rate=300000"_s);
        request.filename = QString(250, u'q') + u".bin"_s;
        const QUuid b = m_h->add(request).task->id;
        QVERIFY(hasBytes(a, 700 * 1024));
        QVERIFY(hasBytes(b, 700 * 1024));

        const qint64 bytesA = m_h->task(a)->completedBytes;
        const qint64 bytesB = m_h->task(b)->completedBytes;
        m_h->quit();
        const int firstBefore = int(rangesRequested(m_server, first).size());
        const int secondBefore = int(rangesRequested(m_server, second).size());
        QVERIFY(m_h->boot());
        // From its first report on, each new job counts the bytes of the last run.
        qint64 lowestA = size;
        qint64 lowestB = size;
        QVERIFY(m_h->until([&] {
            const DownloadTask ta = *m_h->task(a);
            const DownloadTask tb = *m_h->task(b);
            if (ta.totalBytes > 0 && ta.status != DownloadStatus::completed)
                lowestA = std::min(lowestA, ta.completedBytes);
            if (tb.totalBytes > 0 && tb.status != DownloadStatus::completed)
                lowestB = std::min(lowestB, tb.completedBytes);
            return ta.status == DownloadStatus::completed && tb.status == DownloadStatus::completed;
        }, 100ms, 60s));
        QVERIFY2(lowestA >= bytesA, qPrintable(QString::number(lowestA) + u" < "_s + QString::number(bytesA)));
        QVERIFY2(lowestB >= bytesB, qPrintable(QString::number(lowestB) + u" < "_s + QString::number(bytesB)));

        for (const QStringList& ranges : {rangesRequested(m_server, first).mid(firstBefore),
                                          rangesRequested(m_server, second).mid(secondBefore)}) {
            const QString wrong = resumedAbove(ranges, 1);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        QVERIFY(ManagerHarness::read(*m_h->task(a)->filePath) == content(first, size));
        QVERIFY(ManagerHarness::read(*m_h->task(b)->filePath) == content(second, size));
        QCOMPARE(QFileInfo(*m_h->task(b)->filePath).fileName(), QString(239, u'q') + u".bin"_s);
    }
};

QTEST_GUILESS_MAIN(TestDownloadManagerStates)
#include "tst_downloadmanager_states.moc"
