#include "engines/checksum/ChecksumText.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace ChecksumText {

namespace {

bool isHexDigit(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'f');
}

bool isSeparator(QChar character)
{
    return character.isSpace() || character == u':' || character == u'-';
}

// The names tools print before a digest: md5, sha1, sha-256, sha512/256, ...
const QString algorithmName = u"(?:md5|sha-?\\d+(?:/\\d+)?)"_s;

} // namespace

std::optional<QString> groupedDigits(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar character : text) {
        if (isHexDigit(character))
            digits.append(character);
        else if (!isSeparator(character))
            return std::nullopt;
    }
    if (digits.isEmpty())
        return std::nullopt;
    return digits;
}

std::optional<Entry> line(const QString& text)
{
    const QString trimmed = text.trimmed();
    static const QRegularExpression tagged(u"\\A"_s + algorithmName + u"\\s*\\((.*)\\)\\s*=\\s*([0-9a-f]+)\\z"_s);
    if (const auto match = tagged.match(trimmed); match.hasMatch())
        return Entry {match.captured(2), match.captured(1)};
    static const QRegularExpression prefixed(u"\\A"_s + algorithmName + u"\\s*[:=]\\s*(.+)\\z"_s);
    if (const auto match = prefixed.match(trimmed); match.hasMatch()) {
        if (const auto digits = groupedDigits(match.captured(1)))
            return Entry {*digits, std::nullopt};
        return std::nullopt;
    }
    // A whole digest and then a name: grouped digits never open with a group this long.
    static const QRegularExpression listed(
        u"\\A([0-9a-f]{32}|[0-9a-f]{40}|[0-9a-f]{64}|[0-9a-f]{128})\\s+\\*?(\\S.*)\\z"_s);
    if (const auto match = listed.match(trimmed); match.hasMatch())
        return Entry {match.captured(1), match.captured(2)};
    if (const auto digits = groupedDigits(trimmed))
        return Entry {*digits, std::nullopt};
    return std::nullopt;
}

} // namespace ChecksumText
