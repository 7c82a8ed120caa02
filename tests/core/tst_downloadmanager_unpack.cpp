// Unpacking finished archives: which ones, where to, what happens to a broken or a
// hostile one, and the archive going to the trash afterwards.
#include "ManagerExtras.h"
#include "ManagerHarness.h"

#include <QProcess>
#include <QtTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

// Archives are made with Python's own modules, so that entries can hold what no
// well-behaved archiver would write.
bool python(const QString& script, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(u"/usr/bin/python3"_s, QStringList {u"-c"_s, script} + arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

const char* const makeArchives =
    "import gzip, io, sys, tarfile, zipfile\n"
    "served, outside = sys.argv[1], sys.argv[2]\n"
    "with zipfile.ZipFile(served + '/good.zip', 'w') as z:\n"
    "    z.writestr('a.txt', 'alpha')\n"
    "    z.writestr('sub/b.txt', 'beta')\n"
    "def add(t, name, data):\n"
    "    info = tarfile.TarInfo(name)\n"
    "    info.size = len(data)\n"
    "    t.addfile(info, io.BytesIO(data))\n"
    "with tarfile.open(served + '/src.tar.gz', 'w:gz') as t:\n"
    "    add(t, 'main.c', b'int main(){}')\n"
    "    add(t, 'include/x.h', b'#pragma once')\n"
    "with open(served + '/data.gz', 'wb') as f:\n"
    "    f.write(gzip.compress(b'just one file'))\n"
    "with open(served + '/archive.part1.rar', 'wb') as f:\n"
    "    f.write(b'Rar!\\x1a\\x07\\x00' + bytes(64))\n"
    "with zipfile.ZipFile(served + '/zeros.zip', 'w', zipfile.ZIP_DEFLATED) as z:\n"
    "    z.writestr('zeros.bin', bytes(100 * 1024 * 1024))\n"
    "plain = io.BytesIO()\n"
    "with tarfile.open(fileobj=plain, mode='w') as t:\n"
    "    add(t, 'zeros.bin', bytes(32 * 1024 * 1024))\n"
    "    add(t, 'more.bin', bytes(range(256)) * 4096)\n"
    "packed = gzip.compress(plain.getvalue())\n"
    "with open(served + '/truncated.tar.gz', 'wb') as f:\n"
    "    f.write(packed[:len(packed) - 600])\n"
    "with open(served + '/broken.zip', 'wb') as f:\n"
    "    f.write(b'PK\\x03\\x04' + b'\\xff' * 200)\n"
    "with tarfile.open(served + '/hostile.tar', 'w') as t:\n"
    "    add(t, 'ok.txt', b'fine')\n"
    "    add(t, '../climbed.txt', b'x')\n"
    "    add(t, outside + '/absolute.txt', b'x')\n"
    "    link = tarfile.TarInfo('door')\n"
    "    link.type = tarfile.SYMTYPE\n"
    "    link.linkname = outside\n"
    "    t.addfile(link)\n"
    "    add(t, 'door/through.txt', b'x')\n"
    "with zipfile.ZipFile(served + '/hostile.zip', 'w') as z:\n"
    "    z.writestr('ok.txt', 'fine')\n"
    "    z.writestr('../climbed.txt', 'x')\n"
    "    z.writestr(outside + '/absolute.txt', 'x')\n"
    "    link = zipfile.ZipInfo('door')\n"
    "    link.create_system = 3\n"
    "    link.external_attr = 0o120777 << 16\n"
    "    z.writestr(link, outside)\n"
    "    z.writestr('door/through.txt', 'x')\n";

} // namespace

class TestDownloadManagerUnpack : public QObject
{
    Q_OBJECT

    QTemporaryDir m_served;
    QTemporaryDir m_outside;
    FixtureServer m_server;
    std::unique_ptr<ManagerHarness> m_h;

    // Downloads a served archive and waits until it is filed away.
    std::optional<DownloadTask> download(const QString& name)
    {
        const AddOutcome outcome = m_h->add(m_server.url(u'/' + name).toString());
        if (outcome.kind != AddOutcome::Kind::created || !m_h->reaches(outcome.task->id, DownloadStatus::completed))
            return std::nullopt;
        return m_h->task(outcome.task->id);
    }

    QString archives() const { return m_h->base() + u"/Archives"_s; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_served.isValid() && m_outside.isValid());
        QVERIFY(python(QString::fromLatin1(makeArchives), {m_served.path(), m_outside.path()}));
        // Something outside that a careless clean-up through a link would delete.
        QVERIFY(ManagerHarness::write(m_outside.filePath(u"keep.txt"_s), "keep"));
        QVERIFY2(m_server.start(u"fileserver.py"_s, {u"--root"_s, m_served.path()}), qPrintable(m_server.errorString()));
    }

    void init()
    {
        m_h = std::make_unique<ManagerHarness>();
        m_h->settings.setAutoExtract(true);
    }

    void cleanup()
    {
        m_h.reset();
        QCOMPARE(ManagerHarness::filesBelow(m_outside.path()), QStringList {u"keep.txt"_s});
        QCOMPARE(ManagerHarness::read(m_outside.filePath(u"keep.txt"_s)), QByteArray("keep"));
    }

    void archiveUnpacksBesideItself_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<bool>("folderTaken");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("zip") << u"good.zip"_s << false << u"good"_s << QStringList {u"a.txt"_s, u"sub/b.txt"_s};
        QTest::newRow("tar.gz") << u"src.tar.gz"_s << false << u"src"_s << QStringList {u"include/x.h"_s, u"main.c"_s};
        QTest::newRow("zip, folder name taken") << u"good.zip"_s << true << u"good (1)"_s << QStringList {u"a.txt"_s, u"sub/b.txt"_s};
    }

    void archiveUnpacksBesideItself()
    {
        QFETCH(QString, archive);
        QFETCH(bool, folderTaken);
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        QVERIFY(m_h->boot());
        if (folderTaken)
            QVERIFY(ManagerHarness::write(archives() + u"/good/keep.txt"_s, "mine"));

        const auto done = download(archive);
        QVERIFY(done);
        QCOMPARE(done->filePath, std::optional(archives() + u'/' + archive));
        const QString unpacked = archives() + u'/' + folder;
        QVERIFY(m_h->until([&] { return m_h->log().contains(u"extracted "_s + archive); }));
        QCOMPARE(ManagerHarness::filesBelow(unpacked), files);
        // Without trashing, the task still points at the archive, which stays.
        QCOMPARE(m_h->task(done->id)->filePath, done->filePath);
        QVERIFY(QFile::exists(*done->filePath));
        if (folderTaken)
            QCOMPARE(ManagerHarness::filesBelow(archives() + u"/good"_s), QStringList {u"keep.txt"_s});
    }

    void notEveryArchiveIsUnpacked_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<bool>("autoExtract");
        QTest::newRow("first volume of a rar set") << u"archive.part1.rar"_s << true;
        QTest::newRow("lone gzip file") << u"data.gz"_s << true;
        QTest::newRow("unpacking switched off") << u"good.zip"_s << false;
    }

    void notEveryArchiveIsUnpacked()
    {
        QFETCH(QString, archive);
        QFETCH(bool, autoExtract);
        m_h->settings.setAutoExtract(autoExtract);
        QVERIFY(m_h->boot());
        const auto done = download(archive);
        QVERIFY(done);
        m_h->pass(3s);
        ManagerHarness::settle(300);
        const QString placed = QFileInfo(*done->filePath).fileName();
        QCOMPARE(ManagerHarness::filesBelow(QFileInfo(*done->filePath).absolutePath()), QStringList {placed});
        QVERIFY(!m_h->log().contains(u"extract"_s));
    }

    void hostileArchiveWritesNothingOutside_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::newRow("tar") << u"hostile.tar"_s;
        QTest::newRow("zip") << u"hostile.zip"_s;
    }

    void hostileArchiveWritesNothingOutside()
    {
        QFETCH(QString, archive);
        QVERIFY(m_h->boot());
        const auto done = download(archive);
        QVERIFY(done);
        QVERIFY(m_h->until([&] { return m_h->log().contains(u"extract"_s); }));

        QCOMPARE(ManagerHarness::filesBelow(m_outside.path()), QStringList {u"keep.txt"_s});
        QVERIFY(!QFile::exists(m_h->base() + u"/climbed.txt"_s));
        QVERIFY(!QFile::exists(archives() + u"/climbed.txt"_s));
        // Whatever was unpacked lies inside the folder, and no link in it leads out.
        const QString folder = archives() + u'/' + QFileInfo(archive).completeBaseName();
        const QString root = QFileInfo(folder).canonicalFilePath();
        QDirIterator it(m_h->base(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            if (entry.isSymLink())
                QVERIFY2(QFileInfo(entry.symLinkTarget()).canonicalFilePath().startsWith(root), qPrintable(entry.filePath()));
        }
        QCOMPARE(ManagerHarness::read(*done->filePath), ManagerHarness::read(m_served.filePath(archive)));
    }

    void unlistableArchiveIsNotUnpacked_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::newRow("not an archive past its signature") << u"broken.zip"_s;
        // 32 MiB of zeros, then an entry cut short: unpacking would write the zeros first.
        QTest::newRow("tar.gz cut short") << u"truncated.tar.gz"_s;
    }

    // What cannot be listed cannot be measured against the free space: it is left
    // packed, and the user is told.
    void unlistableArchiveIsNotUnpacked()
    {
        QFETCH(QString, archive);
        QVERIFY(m_h->boot());
        const auto done = download(archive);
        QVERIFY(done);
        const QString logged = u"extract skipped "_s + archive + u": the archive cannot be listed"_s;
        QVERIFY(m_h->until([&] { return m_h->log().contains(logged); }));
        QCOMPARE(ManagerHarness::filesBelow(archives()), QStringList {archive});
        QCOMPARE(m_h->task(done->id)->filePath, done->filePath);
        QCOMPARE(m_h->task(done->id)->status, DownloadStatus::completed);
        QVERIFY(!m_h->log().contains(u"extract failed"_s));
        const Notifier::Notification note = m_h->notifier.posted.last();
        QCOMPARE(note.title, u"Not unpacked"_s);
        QCOMPARE(note.body, archive + u": the archive cannot be read"_s);
    }

    // The listing fits, but the disk fills up meanwhile (another program, or entries
    // bigger than the archive said): unpacking stops and leaves nothing behind.
    void unpackingStopsWhenTheDiskFills()
    {
        FakeDiskSpace disk;
        const QString folder = archives() + u"/zeros"_s;
        disk.answer = [folder](const QString&) -> std::optional<qint64> {
            return QFileInfo::exists(folder) ? DownloadManager::diskMargin - 1 : qint64(1) << 40;
        };
        QVERIFY(bootWith(*m_h, ManagerExtras {nullptr, &disk}));
        const auto done = download(u"zeros.zip"_s);
        QVERIFY(done);
        const QString logged = u"extract stopped zeros.zip: the disk is nearly full"_s;
        QVERIFY(m_h->until([&] { return m_h->log().contains(logged); }));
        QCOMPARE(ManagerHarness::filesBelow(archives()), QStringList {u"zeros.zip"_s});
        QVERIFY(!QFileInfo::exists(folder));
        const Notifier::Notification note = m_h->notifier.posted.last();
        QCOMPARE(note.title, u"Not unpacked"_s);
        QCOMPARE(note.body, u"zeros.zip: the disk is nearly full"_s);
    }

    void unpackingNeedsRoomOnTheDisk_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<qint64>("spare");
        QTest::addColumn<QString>("logged");

        QTest::newRow("100 MiB unpacked, 50 MiB spare")
            << u"zeros.zip"_s << qint64(50) * 1024 * 1024 << u"extract skipped zeros.zip: needs 104857600 bytes"_s;
        QTest::newRow("a few bytes, 1 MiB spare") << u"good.zip"_s << qint64(1024 * 1024) << u"extracted good.zip"_s;
    }

    // Spare: free space beyond the margin every download leaves on the disk.
    void unpackingNeedsRoomOnTheDisk()
    {
        QFETCH(QString, archive);
        QFETCH(qint64, spare);
        QFETCH(QString, logged);
        FakeDiskSpace disk;
        disk.bytes = DownloadManager::diskMargin + spare;
        QVERIFY(bootWith(*m_h, ManagerExtras {nullptr, &disk}));
        const auto done = download(archive);
        QVERIFY(done);
        QVERIFY(m_h->until([&] { return m_h->log().contains(logged); }));
        QVERIFY(disk.askedFor().contains(archives()));
        const QString folder = archives() + u'/' + QFileInfo(archive).completeBaseName();
        const bool unpacked = logged.startsWith(u"extracted"_s);
        QCOMPARE(QFileInfo::exists(folder), unpacked);
        QVERIFY(QFile::exists(*done->filePath));
        if (!unpacked) {
            const Notifier::Notification note = m_h->notifier.posted.last();
            QCOMPARE(note.title, u"Not unpacked"_s);
            QCOMPARE(note.body, archive + u": needs 104.9 MB of free space"_s);
        }
    }

    void trashedArchiveLeavesTheTaskPointingAtTheFolder()
    {
        m_h->settings.setTrashArchiveAfterExtract(true);
        QVERIFY(m_h->boot());
        const auto done = download(u"good.zip"_s);
        QVERIFY(done);
        const QString folder = archives() + u"/good"_s;
        QVERIFY(m_h->until([&] { return m_h->task(done->id)->filePath == std::optional(folder); }));
        QCOMPARE(ManagerHarness::filesBelow(folder), (QStringList {u"a.txt"_s, u"sub/b.txt"_s}));
        QVERIFY(!QFile::exists(archives() + u"/good.zip"_s));
        QCOMPARE(ManagerHarness::filesBelow(m_h->trash()), QStringList {u"good.zip"_s});
    }
};

QTEST_GUILESS_MAIN(TestDownloadManagerUnpack)
#include "tst_downloadmanager_unpack.moc"
