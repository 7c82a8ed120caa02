#include "engines/checksum/Checksum.h"

#include "core/DownloadTask.h"

#include <QCryptographicHash>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& content)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Bytes that differ in every position of a chunk, so a chunk read twice, skipped or
// cut short changes the digest.
QByteArray patterned(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 251) & 0xff);
    return bytes;
}

QString hex(const QByteArray& content, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(content, algorithm).toHex());
}

template<class T> QCoro::Task<> storeResult(QCoro::Task<T> task, std::optional<T>& into)
{
    into.emplace(co_await std::move(task));
}

// QCoro::waitFor wants a default-constructible result, which Expected is not.
template<class T> T awaitResult(QCoro::Task<T> task)
{
    std::optional<T> result;
    QCoro::waitFor(storeResult(std::move(task), result));
    return std::move(*result);
}

const QString abcSha256 = u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s;

} // namespace

class TestChecksum : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void hashPicksTheAlgorithmByLength_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("hexLength");
        QTest::addColumn<QString>("expected");
        // Published test vectors.
        QTest::newRow("32: MD5") << "abc"_ba << 32 << u"900150983cd24fb0d6963f7d28e17f72"_s;
        QTest::newRow("40: SHA-1") << "abc"_ba << 40 << u"a9993e364706816aba3e25717850c26c9cd0d89d"_s;
        QTest::newRow("64: SHA-256") << "abc"_ba << 64 << abcSha256;
        QTest::newRow("128: SHA-512") << "abc"_ba << 128
                                      << u"ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                                         "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"_s;
        QTest::newRow("none: SHA-256") << "abc"_ba << 0 << abcSha256;
        QTest::newRow("50: SHA-256") << "abc"_ba << 50 << abcSha256;
        QTest::newRow("empty file") << QByteArray() << 64
                                    << u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s;
        const QByteArray large = patterned(3 * Checksum::chunkSize + 7);
        QTest::newRow("three chunks and 7 bytes, MD5") << large << 32 << hex(large, QCryptographicHash::Md5);
        QTest::newRow("three chunks and 7 bytes, SHA-512") << large << 128 << hex(large, QCryptographicHash::Sha512);
        const QByteArray exact = patterned(Checksum::chunkSize);
        QTest::newRow("exactly one chunk") << exact << 64 << hex(exact, QCryptographicHash::Sha256);
    }

    void hashPicksTheAlgorithmByLength()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, hexLength);
        QFETCH(QString, expected);
        const QString path = writeFile(m_folder, QString::fromLatin1(QTest::currentDataTag()), content);

        const Checksum::HashResult direct = Checksum::hashFile(path, hexLength);
        QVERIFY(direct);
        QCOMPARE(direct.value(), expected);

        const Checksum::HashResult awaited = awaitResult(Checksum::hash(path, hexLength));
        QVERIFY(awaited);
        QCOMPARE(awaited.value(), expected);
    }

    void hashLeavesTheMainThreadFreeAndResumesOnIt()
    {
        const QByteArray content = patterned(3 * Checksum::chunkSize + 7);
        const QString path = writeFile(m_folder, u"large.bin"_s, content);
        QThread* resumedOn = nullptr;
        auto run = [&]() -> QCoro::Task<Checksum::HashResult> {
            auto result = co_await Checksum::hash(path, 64);
            resumedOn = QThread::currentThread();
            co_return result;
        };
        QCoro::Task<Checksum::HashResult> task = run();
        // Done inline, it would already be finished before the event loop ever ran.
        QVERIFY(!task.isReady());
        const Checksum::HashResult result = awaitResult(std::move(task));
        QCOMPARE(resumedOn, QThread::currentThread());
        QVERIFY(result);
        QCOMPARE(result.value(), hex(content, QCryptographicHash::Sha256));
    }

    void hashFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Checksum::HashError::Kind>("expected");
        QTest::newRow("missing") << u"no-such-file"_s << Checksum::HashError::Kind::missing;
        QTest::newRow("a folder") << u"folder"_s << Checksum::HashError::Kind::unreadable;
        QTest::newRow("no permission") << u"locked"_s << Checksum::HashError::Kind::unreadable;
    }

    void hashFailures()
    {
        QFETCH(QString, name);
        QFETCH(Checksum::HashError::Kind, expected);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"folder"_s));
        const QString locked = writeFile(folder, u"locked"_s, "secret"_ba);
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
        if (name == u"locked" && QFile(locked).open(QIODevice::ReadOnly))
            QSKIP("this user reads files without permission (root)");

        const Checksum::HashResult result = awaitResult(Checksum::hash(folder.filePath(name), 64));
        QVERIFY(!result);
        QCOMPARE(result.error().kind(), expected);
        QCOMPARE(result.error().description(), u"Could not read the file"_s);
    }

    void verifiableFile()
    {
        const QString file = writeFile(m_folder, u"done.zip"_s, "x"_ba);
        DownloadTask task;
        QCOMPARE(Checksum::verifiableFile(task), std::nullopt);
        task.filePath = u""_s;
        QCOMPARE(Checksum::verifiableFile(task), std::nullopt);
        task.filePath = m_folder.filePath(u"gone.zip"_s);
        QCOMPARE(Checksum::verifiableFile(task), std::nullopt);
        task.filePath = m_folder.path();
        QCOMPARE(Checksum::verifiableFile(task), std::nullopt);
        task.filePath = file;
        QCOMPARE(Checksum::verifiableFile(task), std::optional<QString>(file));
    }

    void prefill_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("expected");
        const QString sha256 = u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s;
        QTest::newRow("64 digits and a line feed") << sha256 + u"\n"_s << sha256;
        QTest::newRow("white space around") << u" \t"_s + sha256 + u"\r\n"_s << sha256;
        QTest::newRow("upper case kept") << sha256.toUpper() << sha256.toUpper();
        QTest::newRow("32 digits") << sha256.left(32) << sha256.left(32);
        QTest::newRow("40 digits") << sha256.left(40) << sha256.left(40);
        QTest::newRow("128 digits") << sha256 + sha256 << sha256 + sha256;
        QTest::newRow("64 characters, one not hexadecimal") << sha256.left(63) + u"g"_s << QString();
        QTest::newRow("a link") << u"https://example.com/file.zip"_s << QString();
        QTest::newRow("63 digits") << sha256.left(63) << QString();
        QTest::newRow("50 digits") << sha256.left(50) << QString();
        QTest::newRow("spaces between groups") << sha256.left(32) + u" "_s + sha256.mid(32) << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void prefill()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        QCOMPARE(Checksum::prefill(clipboard), expected);
        QCOMPARE(Checksum::question(clipboard).prefill, expected);
    }

    void question()
    {
        const Checksum::Question question = Checksum::question({});
        QCOMPARE(question.message, u"Verify Checksum"_s);
        QCOMPARE(question.informativeText,
            u"Paste the checksum published for this file (MD5, SHA-1, SHA-256 or SHA-512). "
            "Leave it empty to just show the SHA-256."_s);
        QCOMPARE(question.buttons, (QStringList {u"Verify"_s, u"Cancel"_s}));
        // The placeholder is the start of the SHA-256 of an empty file.
        const QString empty = writeFile(m_folder, u"empty"_s, {});
        QCOMPARE(question.placeholder, Checksum::hashFile(empty, 64).value().left(32) + u"\u2026"_s);
    }

    void normalizedExpected_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fileName");
        // None: the text holds no checksum.
        QTest::addColumn<std::optional<QString>>("expected");
        const QString digest = abcSha256;
        const QString other = QString(64, u'0');
        QTest::newRow("upper case, spaces between groups")
            << u"BA7816BF 8F01CFEA\t4141"_s << QString() << std::optional(u"ba7816bf8f01cfea4141"_s);
        QTest::newRow("colons and dashes") << u"ba:78-16"_s << QString() << std::optional(u"ba7816"_s);
        QTest::newRow("full-width digits and letters")
            << u"\uff22\uff41\uff17\uff18"_s << QString() << std::optional(u"ba78"_s);
        QTest::newRow("nothing typed") << u"  "_s << QString() << std::optional(QString());
        QTest::newRow("wrapped over two lines")
            << u"BA7816BF8F01CFEA414140DE5DAE2223\nB00361A396177A9CB410FF61F20015AD"_s << QString()
            << std::optional(digest);
        QTest::newRow("algo:digits") << u"sha256:"_s + digest << QString() << std::optional(digest);
        QTest::newRow("ALGO: DIGITS in capitals")
            << u"SHA-256: "_s + digest.toUpper() << QString() << std::optional(digest);
        QTest::newRow("a line of sha256sum") << digest + u"  abc.txt"_s << u"abc.txt"_s << std::optional(digest);
        QTest::newRow("a binary-mode line naming another file")
            << digest + u" *other.iso"_s << u"abc.txt"_s << std::optional(digest);
        QTest::newRow("the tagged form")
            << u"SHA256 (abc.txt) = "_s + digest << u"abc.txt"_s << std::optional(digest);
        QTest::newRow("a list: the line naming the file")
            << other + u"  other.iso\n"_s + digest + u"  ./abc.txt\n"_s << u"abc.txt"_s << std::optional(digest);
        QTest::newRow("a list that does not name the file")
            << other + u"  other.iso\n"_s + digest + u"  more.iso\n"_s << u"abc.txt"_s
            << std::optional<QString>();
        QTest::newRow("a link") << u"https://example.com/abc.txt"_s << QString() << std::optional<QString>();
        QTest::newRow("prose") << u"see the release page"_s << QString() << std::optional<QString>();
        QTest::newRow("an algorithm without digits") << u"sha256:"_s << QString() << std::optional<QString>();
        QTest::newRow("separators only") << u"- : -"_s << QString() << std::optional<QString>();
    }

    void normalizedExpected()
    {
        QFETCH(QString, typed);
        QFETCH(QString, fileName);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(Checksum::normalizedExpected(typed, fileName), expected);
    }

    void check_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Checksum::Report::Outcome>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("informativeText");
        QTest::addColumn<QString>("digest");

        const QString md5 = u"900150983cd24fb0d6963f7d28e17f72"_s;
        const QString sha1 = u"a9993e364706816aba3e25717850c26c9cd0d89d"_s;
        const QString named = u"abc.txt\n\n"_s;
        QTest::newRow("nothing typed shows the SHA-256")
            << QString() << Checksum::Report::Outcome::digestOnly << u"SHA-256"_s << named + abcSha256 << abcSha256;
        QTest::newRow("upper case with spaces matches")
            << u" BA7816BF 8F01CFEA 414140DE 5DAE2223 B00361A3 96177A9C B410FF61 F20015AD\n"_s
            << Checksum::Report::Outcome::matches << u"Checksum matches \u2713"_s << named + abcSha256 << abcSha256;
        QTest::newRow("MD5 with colons matches")
            << u"90:01:50:98:3c:d2:4f:b0:d6:96:3f:7d:28:e1:7f:72"_s << Checksum::Report::Outcome::matches
            << u"Checksum matches \u2713"_s << named + md5 << md5;
        QTest::newRow("SHA-1 matches") << u"A9993E364706816ABA3E25717850C26C9CD0D89D"_s
                                       << Checksum::Report::Outcome::matches << u"Checksum matches \u2713"_s
                                       << named + sha1 << sha1;
        const QString fifty = abcSha256.left(50);
        QTest::newRow("50 digits are compared with the SHA-256")
            << fifty << Checksum::Report::Outcome::mismatch << u"Checksum does NOT match"_s
            << named + u"Expected: "_s + fifty + u"\nActual: "_s + abcSha256
                + u"\n\nThe file may be corrupted or altered. Download it again from a source you trust."_s
            << abcSha256;
        const QString wrongMd5 = u"00000000000000000000000000000000"_s;
        QTest::newRow("wrong MD5") << wrongMd5 << Checksum::Report::Outcome::mismatch << u"Checksum does NOT match"_s
                                   << named + u"Expected: "_s + wrongMd5 + u"\nActual: "_s + md5
                + u"\n\nThe file may be corrupted or altered. Download it again from a source you trust."_s
                                   << md5;
    }

    void check()
    {
        QFETCH(QString, typed);
        QFETCH(Checksum::Report::Outcome, outcome);
        QFETCH(QString, message);
        QFETCH(QString, informativeText);
        QFETCH(QString, digest);
        const QString path = writeFile(m_folder, u"abc.txt"_s, "abc"_ba);

        const Checksum::Report report = QCoro::waitFor(Checksum::check(path, typed));
        QCOMPARE(report.outcome, outcome);
        QCOMPARE(report.message, message);
        QCOMPARE(report.informativeText, informativeText);
        QCOMPARE(report.buttons, (QStringList {u"OK"_s, u"Copy"_s}));
        QCOMPARE(report.buttons.at(Checksum::Report::copyButton), u"Copy"_s);
        // "Copy" hands over the computed digest, whatever was expected.
        QCOMPARE(report.digest, digest);
    }

    // Once every non-digit was dropped, "sha256:DIGITS" kept the "a" of "sha" and a
    // sha256sum line the letters of its name: a true checksum reported as a mismatch.
    void checkReadsPublishedForms_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Checksum::Report::Outcome>("outcome");
        QTest::newRow("sha256:DIGITS") << u"sha256:"_s + abcSha256 << Checksum::Report::Outcome::matches;
        QTest::newRow("sha256sum line") << abcSha256 + u"  abc.txt\n"_s << Checksum::Report::Outcome::matches;
        QTest::newRow("tagged MD5")
            << u"MD5 (abc.txt) = 900150983cd24fb0d6963f7d28e17f72"_s << Checksum::Report::Outcome::matches;
        QTest::newRow("a line for another digest")
            << QString(64, u'1') + u"  abc.txt"_s << Checksum::Report::Outcome::mismatch;
        QTest::newRow("text without a checksum")
            << u"not a checksum at all"_s << Checksum::Report::Outcome::notAChecksum;
    }

    void checkReadsPublishedForms()
    {
        QFETCH(QString, typed);
        QFETCH(Checksum::Report::Outcome, outcome);
        const QString path = writeFile(m_folder, u"abc.txt"_s, "abc"_ba);
        const Checksum::Report report = QCoro::waitFor(Checksum::check(path, typed));
        QCOMPARE(report.outcome, outcome);
        if (outcome == Checksum::Report::Outcome::notAChecksum) {
            QCOMPARE(report.message, u"Not a checksum"_s);
            QCOMPARE(report.buttons, QStringList {u"OK"_s});
            QCOMPARE(report.digest, QString());
        }
    }

    void checkOfAFileGoneMeanwhile()
    {
        const Checksum::Report report = QCoro::waitFor(Checksum::check(m_folder.filePath(u"gone.iso"_s), {}));
        QCOMPARE(report.outcome, Checksum::Report::Outcome::unreadable);
        QCOMPARE(report.message, u"Could not read the file"_s);
        QCOMPARE(report.informativeText, QString());
        QCOMPARE(report.buttons, QStringList {u"OK"_s});
        QCOMPARE(report.digest, QString());
    }
};

QTEST_GUILESS_MAIN(TestChecksum)
#include "tst_checksum.moc"
