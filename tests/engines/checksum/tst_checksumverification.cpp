#include "core/DownloadTask.h"
#include "engines/checksum/ChecksumVerification.h"
#include "support/FakeDesktop.h"

#include <QCryptographicHash>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestChecksumVerification : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    DownloadTask m_task;
    QString m_sha256;

    void run(ScriptedPrompter& prompter, FakeClipboard& clipboard)
    {
        auto flow = Checksum::verify(m_task, prompter, clipboard);
        QTRY_VERIFY(flow.isReady());
    }

private slots:
    void initTestCase()
    {
        const QByteArray content = "a finished download\n";
        QFile file(m_folder.filePath(u"file.iso"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        m_sha256 = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
        m_task.id = QUuid::createUuid();
        m_task.title = u"file.iso"_s;
        m_task.status = DownloadStatus::completed;
        m_task.filePath = file.fileName();
    }

    void clipboardChecksumIsOfferedAndMatches()
    {
        ScriptedPrompter prompter;
        FakeClipboard clipboard;
        clipboard.content = u"  "_s + m_sha256.toUpper() + u"\n"_s;
        prompter.textAnswers.enqueue(m_sha256.toUpper());
        run(prompter, clipboard);
        QCOMPARE(prompter.askedText.size(), 1);
        QCOMPARE(prompter.askedText.first().prefill, m_sha256.toUpper());
        QCOMPARE(prompter.asked.size(), 1);
        QVERIFY2(prompter.asked.first().message.contains(u"match"_s, Qt::CaseInsensitive),
                 qPrintable(prompter.asked.first().message));
        // Dismissed with OK: the clipboard keeps what it had.
        QCOMPARE(clipboard.content.trimmed(), m_sha256.toUpper());
    }

    void mismatchCanCopyTheComputedDigest()
    {
        ScriptedPrompter prompter;
        FakeClipboard clipboard;
        clipboard.content = u"not a checksum"_s;
        prompter.textAnswers.enqueue(QString(64, u'0'));
        prompter.answers.enqueue(1);
        run(prompter, clipboard);
        QCOMPARE(prompter.askedText.first().prefill, QString());
        QCOMPARE(prompter.asked.first().buttons.size(), 2);
        QCOMPARE(clipboard.content, m_sha256);
    }

    void cancelledOrUnfinishedAsksNothingMore()
    {
        ScriptedPrompter prompter;
        FakeClipboard clipboard;
        run(prompter, clipboard);
        QCOMPARE(prompter.askedText.size(), 1);
        QVERIFY(prompter.asked.isEmpty());

        DownloadTask unfinished = m_task;
        unfinished.filePath = m_folder.filePath(u"gone.iso"_s);
        ScriptedPrompter untouched;
        auto flow = Checksum::verify(unfinished, untouched, clipboard);
        QTRY_VERIFY(flow.isReady());
        QVERIFY(untouched.askedText.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestChecksumVerification)
#include "tst_checksumverification.moc"
