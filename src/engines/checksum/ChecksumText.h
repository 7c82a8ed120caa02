#pragma once

#include <QString>

#include <optional>

// The forms in which checksums are published, read from text that is already folded
// to lower case and trimmed.
namespace ChecksumText {

struct Entry
{
    QString digits;
    // The file the line is for, when it names one.
    std::optional<QString> name;
};

// Only hexadecimal digits, in groups split by white space, colons or dashes: the
// digits joined. None when anything else is there, or no digit at all.
std::optional<QString> groupedDigits(const QString& text);

// One published line: "algo:digits", "digits  name" (or "digits *name", as checksum
// tools write it) or "algo (name) = digits", besides grouped digits alone.
std::optional<Entry> line(const QString& text);

} // namespace ChecksumText
