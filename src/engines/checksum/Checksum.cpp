#include "engines/checksum/Checksum.h"

#include "core/DownloadTask.h"
#include "engines/checksum/ChecksumText.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace Checksum {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Checksum", text);
}

QCryptographicHash::Algorithm cryptographicAlgorithm(Algorithm algorithm)
{
    switch (algorithm) {
    case Algorithm::md5:
        return QCryptographicHash::Md5;
    case Algorithm::sha1:
        return QCryptographicHash::Sha1;
    case Algorithm::sha256:
        return QCryptographicHash::Sha256;
    case Algorithm::sha512:
        return QCryptographicHash::Sha512;
    }
    return QCryptographicHash::Sha256;
}

bool isAsciiHexDigit(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'f') || (code >= u'A' && code <= u'F');
}

} // namespace

Algorithm algorithm(qsizetype hexLength)
{
    switch (hexLength) {
    case 32:
        return Algorithm::md5;
    case 40:
        return Algorithm::sha1;
    case 128:
        return Algorithm::sha512;
    default:
        return Algorithm::sha256;
    }
}

QString HashError::description() const
{
    return QCoreApplication::translate("Checksum", "Could not read the file");
}

HashResult hashFile(const QString& path, qsizetype hexLength)
{
    QFile file(path);
    if (!file.exists())
        return Unexpected(HashError(HashError::Kind::missing));
    if (!file.open(QIODevice::ReadOnly))
        return Unexpected(HashError(HashError::Kind::unreadable));
    QCryptographicHash digest(cryptographicAlgorithm(algorithm(hexLength)));
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(buffer.data(), chunkSize);
        if (read < 0)
            return Unexpected(HashError(HashError::Kind::unreadable));
        if (read == 0)
            break;
        digest.addData(QByteArrayView(buffer.constData(), read));
    }
    return QString::fromLatin1(digest.result().toHex());
}

QCoro::Task<HashResult> hash(QString path, qsizetype hexLength)
{
    QFuture<HashResult> future
        = QtConcurrent::run(QThreadPool::globalInstance(), [path, hexLength] { return hashFile(path, hexLength); });
    // The future's watcher lives on the awaiting thread, so the coroutine resumes there.
    // The future is named on purpose: GCC 12 destroys the result of a temporary future
    // awaited in place twice.
    HashResult result = co_await future;
    co_return result;
}

std::optional<QString> verifiableFile(const DownloadTask& task)
{
    if (!task.filePath || task.filePath->isEmpty())
        return std::nullopt;
    const QFileInfo info(*task.filePath);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    return *task.filePath;
}

QString prefill(const QString& clipboardText)
{
    const QString text = clipboardText.trimmed();
    const qsizetype length = text.size();
    if (length != 32 && length != 40 && length != 64 && length != 128)
        return {};
    if (!std::all_of(text.cbegin(), text.cend(), isAsciiHexDigit))
        return {};
    return text;
}

std::optional<QString> normalizedExpected(const QString& typed, const QString& fileName)
{
    // Full-width digits and letters, as some input methods type them, fold to ASCII.
    const QString folded = typed.normalized(QString::NormalizationForm_KC).toLower().trimmed();
    if (folded.isEmpty())
        return QString();
    // A digest wrapped over several lines is still one digest.
    if (const auto digits = ChecksumText::groupedDigits(folded))
        return digits;
    const QStringList lines = folded.split(u'\n', Qt::SkipEmptyParts);
    std::optional<QString> only;
    int published = 0;
    for (const QString& line : lines) {
        const auto entry = ChecksumText::line(line);
        if (!entry)
            continue;
        if (!fileName.isEmpty() && entry->name && QFileInfo(*entry->name).fileName() == fileName.toLower())
            return entry->digits;
        only = entry->digits;
        ++published;
    }
    // In a list that does not name the file, no line is the right one.
    if (published == 1 && lines.size() == 1)
        return only;
    return std::nullopt;
}

qsizetype hexLength(const QString& normalizedExpected)
{
    return normalizedExpected.isEmpty() ? 64 : normalizedExpected.size();
}

Question question(const QString& clipboardText)
{
    return Question {
        tr("Verify Checksum"),
        tr("Paste the checksum published for this file (MD5, SHA-1, SHA-256 or SHA-512). "
           "Leave it empty to just show the SHA-256."),
        // The start of the SHA-256 of nothing: shows what a checksum looks like.
        QStringLiteral("e3b0c44298fc1c149afbf4c8996fb924\u2026"),
        prefill(clipboardText),
        {tr("Verify"), tr("Cancel")},
    };
}

Report report(const QString& fileName, const QString& expected, const QString& actual)
{
    Report result;
    if (actual.isEmpty()) {
        result.outcome = Report::Outcome::unreadable;
        result.message = tr("Could not read the file");
        result.buttons = QStringList {tr("OK")};
        return result;
    }
    result.digest = actual;
    result.buttons = QStringList {tr("OK"), tr("Copy")};
    const QString named = fileName + QStringLiteral("\n\n");
    if (expected.isEmpty()) {
        result.outcome = Report::Outcome::digestOnly;
        // The algorithm's name is the same in every language.
        result.message = QStringLiteral("SHA-256");
        result.informativeText = named + actual;
    } else if (expected == actual) {
        result.outcome = Report::Outcome::matches;
        result.message = tr("Checksum matches \u2713");
        result.informativeText = named + actual;
    } else {
        result.outcome = Report::Outcome::mismatch;
        result.message = tr("Checksum does NOT match");
        result.informativeText = named + tr("Expected:") + u' ' + expected + u'\n' + tr("Actual:") + u' ' + actual
            + QStringLiteral("\n\n")
            + tr("The file may be corrupted or altered. Download it again from a source you trust.");
    }
    return result;
}

Report notAChecksum()
{
    Report result;
    result.outcome = Report::Outcome::notAChecksum;
    result.message = tr("Not a checksum");
    result.informativeText = tr("Paste the checksum published for this file: its digits, \u201Csha256:DIGITS\u201D, "
                                "a line of sha256sum (“DIGITS  NAME”) or \u201CSHA256 (NAME) = DIGITS\u201D.");
    result.buttons = QStringList {tr("OK")};
    return result;
}

QCoro::Task<Report> check(QString path, QString typed)
{
    const QString fileName = QFileInfo(path).fileName();
    const auto expected = normalizedExpected(typed, fileName);
    if (!expected)
        co_return notAChecksum();
    const HashResult digest = co_await hash(path, hexLength(*expected));
    co_return report(fileName, *expected, digest ? digest.value() : QString());
}

} // namespace Checksum
