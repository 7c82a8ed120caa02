#include "engines/aria2/Aria2StatusReader.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// As deep as Qt's own parser goes, so that both refuse the same texts; it also bounds
// the recursion a hostile answer could cause.
constexpr int maximumDepth = 1024;

bool isWhitespace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int hexDigit(char16_t c)
{
    if (isDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Refusals are rare, so their wording comes from Qt's parser: the same words the user
// sees for any other answer that is not JSON.
Aria2EngineError malformed(QStringView text)
{
    QJsonParseError parseError;
    QJsonDocument::fromJson(text.toUtf8(), &parseError);
    return Aria2EngineError::malformed(parseError.errorString());
}

} // namespace

Aria2StatusReader::Aria2StatusReader(QStringView text)
    : m_at(text.utf16())
    , m_end(text.utf16() + text.size())
{ }

inline char16_t Aria2StatusReader::peek()
{
    while (m_at != m_end && isWhitespace(*m_at))
        ++m_at;
    return m_at == m_end ? u'\0' : *m_at;
}

inline bool Aria2StatusReader::consume(char16_t c)
{
    if (peek() != c)
        return false;
    ++m_at;
    return true;
}

inline bool Aria2StatusReader::atEnd()
{
    return peek() == u'\0' && m_at == m_end;
}

Expected<Aria2StatusReader::Statuses, Aria2EngineError> Aria2StatusReader::read(QStringView text, qsizetype expected)
{
    Aria2StatusReader reader(text);
    // Qt's parser passes over a byte order mark; so does this one.
    if (reader.m_at != reader.m_end && *reader.m_at == u'\uFEFF')
        ++reader.m_at;
    // Like Qt's parser, nothing but an object or an array stands as a whole answer.
    const char16_t first = reader.peek();
    if (first != u'{' && first != u'[')
        return Unexpected(malformed(text));
    const bool isObject = first == u'{';
    std::optional<Aria2EngineError> error;
    Statuses statuses;
    statuses.reserve(expected);
    const bool wellFormed = (isObject ? reader.answer(error, statuses) : reader.skipValue()) && reader.atEnd();
    if (!wellFormed)
        return Unexpected(malformed(text));
    if (!isObject)
        return Unexpected(Aria2EngineError::rpc(QCoreApplication::translate("Aria2Engine", "Invalid RPC response")));
    if (error)
        return Unexpected(*error);
    return statuses;
}

bool Aria2StatusReader::answer(std::optional<Aria2EngineError>& error, Statuses& statuses)
{
    return object([&](QStringView key) {
        if (key == "result"_L1) {
            statuses.clear();
            return peek() == u'[' ? result(statuses) : skipValue();
        }
        if (key == "error"_L1) {
            if (peek() != u'{') {
                error.reset();
                return skipValue();
            }
            std::optional<QString> message;
            if (!errorMessage(message))
                return false;
            error = Aria2EngineError::rpc(message.value_or(QCoreApplication::translate("Aria2Engine", "RPC error")));
            return true;
        }
        return skipValue();
    });
}

bool Aria2StatusReader::errorMessage(std::optional<QString>& message)
{
    return object([&](QStringView key) { return key == "message"_L1 ? optionalString(message) : skipValue(); });
}

bool Aria2StatusReader::result(Statuses& statuses)
{
    return array([&] {
        std::optional<Aria2Status> status;
        if (!element(status))
            return false;
        if (status) {
            QString gid = status->gid;
            statuses.emplace(std::move(gid), std::move(*status));
        }
        return true;
    });
}

// [status] for a download aria2 knows; an error object, or anything else, for one it does not.
bool Aria2StatusReader::element(std::optional<Aria2Status>& found)
{
    if (peek() != u'[')
        return skipValue();
    bool first = true;
    return array([&] {
        if (!std::exchange(first, false) || peek() != u'{')
            return skipValue();
        Aria2Status read;
        bool hasGid = false;
        if (!status(read, hasGid))
            return false;
        if (hasGid)
            found = std::move(read);
        return true;
    });
}

bool Aria2StatusReader::status(Aria2Status& status, bool& hasGid)
{
    // A member that comes twice counts as its last occurrence, as in a QJsonObject: each
    // one sets its field whole.
    return object([&](QStringView key) {
        if (key == "gid"_L1) {
            std::optional<QString> gid;
            if (!optionalString(gid))
                return false;
            hasGid = gid.has_value();
            status.gid = gid.value_or(QString());
            return true;
        }
        if (key == "status"_L1) {
            std::optional<QString> word;
            if (!optionalString(word, &m_recent.status))
                return false;
            status.status = word.value_or(QString());
            return true;
        }
        if (key == "totalLength"_L1)
            return number(status.totalLength);
        if (key == "completedLength"_L1)
            return number(status.completedLength);
        if (key == "downloadSpeed"_L1)
            return number(status.downloadSpeed);
        if (key == "uploadSpeed"_L1)
            return number(status.uploadSpeed);
        if (key == "connections"_L1)
            return smallNumber(status.connections);
        if (key == "numSeeders"_L1)
            return smallNumber(status.numSeeders);
        if (key == "errorCode"_L1)
            return optionalString(status.errorCode, &m_recent.errorCode);
        if (key == "errorMessage"_L1)
            return optionalString(status.errorMessage, &m_recent.errorMessage);
        if (key == "followedBy"_L1)
            return stringList(status.followedBy);
        if (key == "bittorrent"_L1)
            return bittorrent(status);
        if (key == "files"_L1)
            return files(status.filePaths);
        if (key == "dir"_L1)
            return optionalString(status.dir, &m_recent.dir);
        return skipValue();
    });
}

bool Aria2StatusReader::bittorrent(Aria2Status& status)
{
    status.torrentName.reset();
    status.isBitTorrent = peek() == u'{';
    if (!status.isBitTorrent)
        return skipValue();
    return object([&](QStringView key) { return key == "info"_L1 ? info(status.torrentName) : skipValue(); });
}

bool Aria2StatusReader::info(std::optional<QString>& name)
{
    name.reset();
    if (peek() != u'{')
        return skipValue();
    return object([&](QStringView key) { return key == "name"_L1 ? optionalString(name) : skipValue(); });
}

// Empty unless every entry is an object; entries without a path name no file yet.
bool Aria2StatusReader::files(QStringList& paths)
{
    paths.clear();
    if (peek() != u'[')
        return skipValue();
    bool allObjects = true;
    const bool wellFormed = array([&] {
        if (peek() != u'{') {
            allObjects = false;
            return skipValue();
        }
        std::optional<QString> path;
        if (!object([&](QStringView key) { return key == "path"_L1 ? optionalString(path) : skipValue(); }))
            return false;
        if (allObjects && path && !path->isEmpty())
            paths << *path;
        return true;
    });
    if (!allObjects)
        paths.clear();
    return wellFormed;
}

// Empty unless every element is a string.
bool Aria2StatusReader::stringList(QStringList& strings)
{
    strings.clear();
    if (peek() != u'[')
        return skipValue();
    bool allStrings = true;
    const bool wellFormed = array([&] {
        if (peek() != u'"') {
            allStrings = false;
            return skipValue();
        }
        QStringView text;
        if (!string(text, m_valueScratch))
            return false;
        if (allStrings)
            strings << text.toString();
        return true;
    });
    if (!allStrings)
        strings.clear();
    return wellFormed;
}

bool Aria2StatusReader::optionalString(std::optional<QString>& value, QString* recent)
{
    value.reset();
    if (peek() != u'"')
        return skipValue();
    QStringView text;
    if (!string(text, m_valueScratch))
        return false;
    if (!recent) {
        value = text.toString();
        return true;
    }
    if (*recent != text)
        *recent = text.toString();
    value = *recent;
    return true;
}

// aria2 writes numbers as decimal strings; anything else reads as zero.
bool Aria2StatusReader::number(qint64& value)
{
    value = 0;
    if (peek() != u'"')
        return skipValue();
    QStringView text;
    if (!string(text, m_valueScratch))
        return false;
    value = Aria2Status::decimal(text).value_or(0);
    return true;
}

bool Aria2StatusReader::smallNumber(int& value)
{
    qint64 wide = 0;
    if (!number(wide))
        return false;
    const bool fits = wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
    value = fits ? int(wide) : 0;
    return true;
}

bool Aria2StatusReader::skipValue()
{
    switch (peek()) {
    case u'{':
        return object([this](QStringView) { return skipValue(); });
    case u'[':
        return array([this] { return skipValue(); });
    case u'"':
        return skipString();
    case u't':
        return literal("true"_L1);
    case u'f':
        return literal("false"_L1);
    case u'n':
        return literal("null"_L1);
    default:
        return skipNumber();
    }
}

template<class Member> bool Aria2StatusReader::object(Member member)
{
    if (!consume(u'{') || ++m_depth > maximumDepth)
        return false;
    if (!consume(u'}')) {
        do {
            QStringView key;
            if (peek() != u'"' || !string(key, m_keyScratch) || !consume(u':'))
                return false;
            // The key's scratch is free again once the member is being read: a nested
            // object reads its own keys into it.
            if (!member(key))
                return false;
        } while (consume(u','));
        if (!consume(u'}'))
            return false;
    }
    --m_depth;
    return true;
}

template<class Element> bool Aria2StatusReader::array(Element element)
{
    if (!consume(u'[') || ++m_depth > maximumDepth)
        return false;
    if (!consume(u']')) {
        do {
            if (!element())
                return false;
        } while (consume(u','));
        if (!consume(u']'))
            return false;
    }
    --m_depth;
    return true;
}

bool Aria2StatusReader::string(QStringView& value, QString& scratch)
{
    if (!consume(u'"'))
        return false;
    const char16_t* run = m_at;
    while (m_at != m_end && *m_at != u'"' && *m_at != u'\\')
        ++m_at;
    if (m_at == m_end)
        return false;
    if (*m_at == u'"') {
        value = QStringView(run, m_at++);
        return true;
    }
    // aria2 escapes every slash, so paths and links come this way: the text between
    // escapes goes over in runs.
    scratch.truncate(0);
    while (m_at != m_end) {
        if (*m_at != u'"' && *m_at != u'\\') {
            ++m_at;
            continue;
        }
        scratch.append(QStringView(run, m_at));
        if (*m_at++ == u'"') {
            value = scratch;
            return true;
        }
        const auto unit = escape();
        if (!unit)
            return false;
        scratch.append(QChar(*unit));
        run = m_at;
    }
    return false;
}

bool Aria2StatusReader::skipString()
{
    if (!consume(u'"'))
        return false;
    while (m_at != m_end) {
        const char16_t c = *m_at++;
        if (c == u'"')
            return true;
        // Only \u asks anything of what follows; every other escape is one character.
        if (c == u'\\' && (m_at == m_end || (*m_at++ == u'u' && !hexUnit())))
            return false;
    }
    return false;
}

// The unit an escape stands for, the backslash behind the cursor.
std::optional<char16_t> Aria2StatusReader::escape()
{
    if (m_at == m_end)
        return std::nullopt;
    switch (const char16_t c = *m_at++) {
    case u'b':
        return u'\b';
    case u'f':
        return u'\f';
    case u'n':
        return u'\n';
    case u'r':
        return u'\r';
    case u't':
        return u'\t';
    case u'u':
        return hexUnit();
    default:
        // Qt's parser reads an unknown escape as the character itself.
        return c;
    }
}

// The four hex digits of a \u escape: one UTF-16 unit each, so that a pair of escapes
// makes a character beyond the BMP.
std::optional<char16_t> Aria2StatusReader::hexUnit()
{
    if (m_end - m_at < 4)
        return std::nullopt;
    char16_t unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(*m_at++);
        if (digit < 0)
            return std::nullopt;
        unit = char16_t(unit * 16 + digit);
    }
    return unit;
}

// The numbers Qt's parser takes: an optional minus, digits with an optional fraction
// (either part may be empty, not both) and an optional exponent with digits.
bool Aria2StatusReader::skipNumber()
{
    const auto digits = [this] {
        const char16_t* const start = m_at;
        while (m_at != m_end && isDigit(*m_at))
            ++m_at;
        return m_at - start;
    };
    if (m_at != m_end && *m_at == u'-')
        ++m_at;
    qsizetype mantissa = 0;
    if (m_at != m_end && *m_at == u'0') {
        ++m_at;
        mantissa = 1;
    } else {
        mantissa = digits();
    }
    if (m_at != m_end && *m_at == u'.') {
        ++m_at;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (m_at != m_end && (*m_at == u'e' || *m_at == u'E')) {
        ++m_at;
        if (m_at != m_end && (*m_at == u'+' || *m_at == u'-'))
            ++m_at;
        if (digits() == 0)
            return false;
    }
    return true;
}

bool Aria2StatusReader::literal(QLatin1StringView word)
{
    if (m_end - m_at < word.size() || QStringView(m_at, word.size()) != word)
        return false;
    m_at += word.size();
    return true;
}
