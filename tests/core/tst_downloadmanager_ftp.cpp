// An FTP download through the download manager and real aria2c, against the loopback
// FTP server.
#include "ManagerHarness.h"

#include <QtTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

class TestDownloadManagerFtp : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManagerHarness> m_h;

private slots:
    void init()
    {
        m_h = std::make_unique<ManagerHarness>();
    }

    void cleanup()
    {
        m_h.reset();
    }

    void ftpFileIsDownloadedAndFiled()
    {
        QTemporaryDir root;
        const QByteArray bytes = FixtureServer::generatedContent(u"ftp"_s, 120000);
        QVERIFY(ManagerHarness::write(root.filePath(u"pub/manual.pdf"_s), bytes));
        FixtureServer ftp;
        QVERIFY2(ftp.start(u"ftpserver.py"_s, {u"--root"_s, root.path()}), qPrintable(ftp.errorString()));
        QVERIFY(m_h->boot());
        const AddOutcome outcome = m_h->add(ftp.url(u"/pub/manual.pdf"_s, u"ftp"_s).toString());
        QCOMPARE(outcome.kind, AddOutcome::Kind::created);
        const QUuid id = outcome.task->id;
        QCOMPARE(outcome.task->kind, DownloadKind::http);
        // Well inside aria2c's 60-second time-out: a job that kept its control connection for
        // another transfer would miss the server's closing reply and wait for all of it.
        QVERIFY2(m_h->reaches(id, DownloadStatus::completed, 30s),
                 qPrintable(rawValue(m_h->status(id)) + u" "_s + QString::number(m_h->task(id)->completedBytes)));
        QCOMPARE(m_h->task(id)->filePath, std::optional(m_h->base() + u"/Documents/manual.pdf"_s));
        QVERIFY(ManagerHarness::read(*m_h->task(id)->filePath) == bytes);
    }
};

QTEST_GUILESS_MAIN(TestDownloadManagerFtp)
#include "tst_downloadmanager_ftp.moc"
