#include "engines/support/Log.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>
#include <QtConcurrent>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestLog : public QObject
{
    Q_OBJECT

    TestEnvironment m_environment;

    QString current() const { return m_environment.supportFolder() + u"/vexlo.log"_s; }
    QString old() const { return m_environment.supportFolder() + u"/vexlo.old.log"_s; }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void write(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private slots:
    void init()
    {
        Log::flush();
        QFile::remove(current());
        QFile::remove(old());
    }

    void linesCarryAnIsoTimeStamp()
    {
        Log::write(u"launch 1.0 \u00e9"_s);
        Log::flush();
        const QString text = QString::fromUtf8(read(current()));
        static const QRegularExpression line(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ launch 1\\.0 \u00e9\\n$"_s);
        QVERIFY2(line.match(text).hasMatch(), qPrintable(text));
    }

    // A message cannot write a line of its own, nor hide what it holds.
    void controlCharactersAreEscaped_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");
        QTest::newRow("forged line") << u"add http https://a.example/x\n2026-01-01T00:00:00Z done http evil"_s
                                     << u"add http https://a.example/x\\n2026-01-01T00:00:00Z done http evil"_s;
        QTest::newRow("carriage return and tab") << u"a\rb\tc"_s << u"a\\rb\\tc"_s;
        QTest::newRow("terminal escape") << QString(QChar(0x1b) + u"[2Jx"_s) << u"\\u001b[2Jx"_s;
        QTest::newRow("delete and C1") << QString(u"a"_s + QChar(0x7f) + u"b"_s + QChar(0x85) + u"c"_s) << u"a\\u007fb\\u0085c"_s;
        QTest::newRow("line separator") << u"a\u2028b"_s << u"a\\u2028b"_s;
        QTest::newRow("printable text unchanged") << u"\u00e9 \u6f22 C:\\x"_s << u"\u00e9 \u6f22 C:\\x"_s;
    }

    void controlCharactersAreEscaped()
    {
        QFETCH(QString, message);
        QFETCH(QString, logged);
        Log::write(message);
        Log::flush();
        const QStringList lines = QString::fromUtf8(read(current())).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().section(u' ', 1), logged);
    }

    void linesFromManyThreadsStayWholeAndOrderedPerThread()
    {
        QList<QFuture<void>> writers;
        for (int t = 0; t < 4; ++t) {
            writers << QtConcurrent::run([t] {
                for (int i = 0; i < 200; ++i)
                    Log::write(u"thread %1 line %2"_s.arg(t).arg(i));
            });
        }
        for (auto& writer : writers)
            writer.waitForFinished();
        Log::flush();
        const QList<QByteArray> lines = read(current()).split('\n');
        QCOMPARE(lines.size(), 801);
        QList<int> next(4, 0);
        for (const QByteArray& line : lines.first(800)) {
            const QList<QByteArray> words = line.split(' ');
            QCOMPARE(words.size(), 5);
            const int thread = words.at(2).toInt();
            QCOMPARE(words.at(4).toInt(), next[thread]++);
        }
    }

    void rotation_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rotates");
        QTest::newRow("exactly the limit appends") << Log::rotationSize << false;
        QTest::newRow("one byte over starts afresh") << Log::rotationSize + 1 << true;
    }

    void rotation()
    {
        QFETCH(qint64, size);
        QFETCH(bool, rotates);
        const QByteArray existing(size, 'x');
        write(current(), existing);
        write(old(), "an earlier generation\n");
        Log::write(u"next"_s);
        Log::flush();
        const QByteArray now = read(current());
        if (rotates) {
            QCOMPARE(read(old()), existing);
            QVERIFY(now.endsWith(" next\n"));
            QCOMPARE(now.count('\n'), 1);
        } else {
            QCOMPARE(read(old()), QByteArray("an earlier generation\n"));
            QVERIFY(now.startsWith(existing));
            QVERIFY(now.endsWith(" next\n"));
        }
    }

    void redact_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("https with everything")
            << u"https://user:secret@example.com:8443/files/a.zip?token=abc#part"_s
            << u"https://example.com:8443/files/a.zip"_s;
        QTest::newRow("plain link") << u"http://example.com/a.iso"_s << u"http://example.com/a.iso"_s;
        QTest::newRow("ftp with password") << u"ftp://me:pw@ftp.example.com/pub/x.tar"_s
                                           << u"ftp://ftp.example.com/pub/x.tar"_s;
        QTest::newRow("magnet") << u"magnet:?xt=urn:btih:abc&dn=secret"_s << u"magnet:(\u2026)"_s;
        QTest::newRow("magnet in capitals") << u"MAGNET:?xt=urn:btih:abc"_s << u"magnet:(\u2026)"_s;
        QTest::newRow("local path") << u"/home/ann/private/report.torrent"_s << u"report.torrent"_s;
        QTest::newRow("file URL has no host") << u"file:///home/ann/a.torrent"_s << u"a.torrent"_s;
        QTest::newRow("bare word") << u"hello"_s << u"hello"_s;
    }

    void redact()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(Log::redact(input), expected);
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
