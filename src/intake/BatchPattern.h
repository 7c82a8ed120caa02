#pragma once

#include <QString>
#include <QStringList>

// Numbered batch links: https://host/photo_[01-50].jpg stands for fifty links.
// Every limit below keeps a hostile or mistyped pattern from producing an
// unbounded list; a pattern beyond a limit stays as it was written.
namespace BatchPattern {

// A start and an end of one to six digits each, in square brackets.
inline constexpr int maxDigits = 6;
// One pattern expands to at most this many values ([1-500] does, [1-501] does not).
inline constexpr int maxValuesPerPattern = 500;
// A line that grows past this many strings stops expanding and keeps what it finished.
inline constexpr int maxStringsPerLine = 2000;
// All lines of one text together never create more characters than this (16 MiB of
// UTF-16), so a megabyte-long line holding a pattern cannot multiply into gigabytes.
// A string whose expansion would pass the budget stays as it was written.
inline constexpr qsizetype maxExpandedCharacters = 8 * 1024 * 1024;

// The lines of `text` with their patterns expanded, joined by a line feed. Lines
// without "://" are never expanded. Several patterns in one line give every
// combination, the first pattern varying slowest.
QString expand(const QString& text);

} // namespace BatchPattern
