#pragma once

#include "core/Expected.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

struct DownloadTask;

// Checking a finished download against the checksum its source publishes. What
// needs no person lives here: which file can be checked, the question and its
// prefill, the expected value as typed, the hashing (off the main thread) and the
// result to show. Asking and showing are the caller's, through the Prompter.
namespace Checksum {

enum class Algorithm { md5, sha1, sha256, sha512 };

// By the number of hexadecimal digits of the expected value: 32 MD5, 40 SHA-1,
// 128 SHA-512, and SHA-256 for 64 and for every other number (none included), so an
// expected value of an unusual length is compared with the SHA-256 and cannot match.
Algorithm algorithm(qsizetype hexLength);

// Files are read in pieces of this size, so any size hashes in constant memory.
inline constexpr qint64 chunkSize = 1024 * 1024;

class HashError
{
public:
    enum class Kind {
        // Nothing at the path.
        missing,
        // Something is there but cannot be opened or read (no permission, a folder,
        // an I/O error part way).
        unreadable,
    };

    explicit HashError(Kind kind = Kind::unreadable)
        : m_kind(kind)
    { }

    Kind kind() const { return m_kind; }
    // "Could not read the file", the same for both kinds: to the person it is one failure.
    QString description() const;

    bool operator==(const HashError&) const = default;

private:
    Kind m_kind;
};

using HashResult = Expected<QString, HashError>;

// The lower-case hexadecimal digest of the file, with the algorithm that `hexLength`
// digits mean. Blocks while it reads: for background threads.
HashResult hashFile(const QString& path, qsizetype hexLength);

// The same on the shared thread pool; the awaiting coroutine resumes on its own
// (main) thread.
QCoro::Task<HashResult> hash(QString path, qsizetype hexLength);

// The file a task's checksum can be verified for: its filePath when a regular file
// (not a folder) exists there. None means nothing is asked or shown.
std::optional<QString> verifiableFile(const DownloadTask& task);

// A published checksum copied to the clipboard, ready for the question's field: the
// trimmed text when it is 32, 40, 64 or 128 hexadecimal digits; empty otherwise.
QString prefill(const QString& clipboardText);

// What the person typed, read as a published checksum and reduced to the digits that
// are compared, in lower case. Taken as they are published:
//   the digits alone, in any case, in groups split by spaces, colons or dashes;
//   "ALGO:DIGITS" (sha256:..., SHA-256: ...);
//   a line of a checksum tool, "DIGITS  NAME" or "DIGITS *NAME";
//   the tagged form "ALGO (NAME) = DIGITS".
// A list of such lines (a pasted SHA256SUMS) gives the digits of the line naming
// `fileName`. Empty when nothing was typed; none when the text holds no checksum,
// which is never a mismatch.
std::optional<QString> normalizedExpected(const QString& typed, const QString& fileName = {});

// The number of digits that picks the algorithm: 64 (SHA-256) when none were typed.
qsizetype hexLength(const QString& normalizedExpected);

// The question that asks for the published value.
struct Question
{
    QString message;
    QString informativeText;
    QString placeholder;
    QString prefill;
    // "Verify" (default) first, then "Cancel".
    QStringList buttons;
};

Question question(const QString& clipboardText);

struct Report
{
    enum class Outcome {
        // The file could not be read: a warning with "OK" only.
        unreadable,
        // Nothing was expected: the SHA-256 is shown.
        digestOnly,
        // What was typed holds no checksum: nothing was compared.
        notAChecksum,
        matches,
        // A critical alert.
        mismatch,
    };

    Outcome outcome = Outcome::unreadable;
    QString message;
    QString informativeText;
    // "OK" first; "Copy" second when there is a digest to copy.
    QStringList buttons;
    // What "Copy" puts on the clipboard: the computed digest.
    QString digest;

    static constexpr int copyButton = 1;
};

// `actual` empty means the file could not be read.
Report report(const QString& fileName, const QString& expected, const QString& actual);

// The answer to text that holds no checksum.
Report notAChecksum();

// Everything between the question and the result: normalises what was typed, hashes
// the file off the main thread and builds the result to show.
QCoro::Task<Report> check(QString path, QString typed);

} // namespace Checksum
