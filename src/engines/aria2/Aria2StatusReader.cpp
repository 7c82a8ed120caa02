#include "engines/aria2/Aria2StatusReader.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// As deep as Qt's own parser goes, so that both refuse the same texts; it also bounds
// the recursion a hostile answer could cause.
constexpr int maximumDepth = 1024;

bool isWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigit(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Refusals are rare, so their wording comes from Qt's parser: the same words the user
// sees for any other answer that is not JSON.
Aria2EngineError malformed(QByteArrayView text)
{
    QJsonParseError parseError;
    QJsonDocument::fromJson(text.toByteArray(), &parseError);
    return Aria2EngineError::malformed(parseError.errorString());
}

} // namespace

bool Aria2StatusReader::Text::operator==(QLatin1StringView name) const
{
    return m_decoded ? *m_decoded == name : m_utf8 == QByteArrayView(name.data(), name.size());
}

bool Aria2StatusReader::Text::operator==(const QString& text) const
{
    return m_decoded ? *m_decoded == text : QAnyStringView::equal(text, QUtf8StringView(m_utf8));
}

QString Aria2StatusReader::Text::toString() const
{
    return m_decoded ? *m_decoded : QString::fromUtf8(m_utf8);
}

std::optional<qint64> Aria2StatusReader::Text::decimal() const
{
    return m_decoded ? Aria2Status::decimal(*m_decoded) : Aria2Status::decimal(m_utf8);
}

Aria2StatusReader::Aria2StatusReader(QByteArrayView text)
    : m_at(text.data())
    , m_end(text.data() + text.size())
{ }

inline char Aria2StatusReader::peek()
{
    while (m_at != m_end && isWhitespace(*m_at))
        ++m_at;
    return m_at == m_end ? '\0' : *m_at;
}

inline bool Aria2StatusReader::consume(char c)
{
    if (peek() != c)
        return false;
    ++m_at;
    return true;
}

inline bool Aria2StatusReader::atEnd()
{
    return peek() == '\0' && m_at == m_end;
}

Expected<Aria2StatusReader::Statuses, Aria2EngineError> Aria2StatusReader::read(QByteArrayView text, qsizetype expected)
{
    Aria2StatusReader reader(text);
    // Qt's parser passes over a byte order mark; so does this one.
    if (text.startsWith("\xEF\xBB\xBF"))
        reader.m_at += 3;
    // Like Qt's parser, nothing but an object or an array stands as a whole answer.
    const char first = reader.peek();
    if (first != '{' && first != '[')
        return Unexpected(malformed(text));
    const bool isObject = first == '{';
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
    return object([&](const Text& key) {
        if (key == "result"_L1) {
            statuses.clear();
            return peek() == '[' ? result(statuses) : skipValue();
        }
        if (key == "error"_L1) {
            if (peek() != '{') {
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
    return object([&](const Text& key) { return key == "message"_L1 ? optionalString(message) : skipValue(); });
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
    if (peek() != '[')
        return skipValue();
    bool first = true;
    return array([&] {
        if (!std::exchange(first, false) || peek() != '{')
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
    return object([&](const Text& key) {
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
    status.isBitTorrent = peek() == '{';
    if (!status.isBitTorrent)
        return skipValue();
    return object([&](const Text& key) { return key == "info"_L1 ? info(status.torrentName) : skipValue(); });
}

bool Aria2StatusReader::info(std::optional<QString>& name)
{
    name.reset();
    if (peek() != '{')
        return skipValue();
    return object([&](const Text& key) { return key == "name"_L1 ? optionalString(name) : skipValue(); });
}

// Empty unless every entry is an object; entries without a path name no file yet.
bool Aria2StatusReader::files(QStringList& paths)
{
    paths.clear();
    if (peek() != '[')
        return skipValue();
    bool allObjects = true;
    const bool wellFormed = array([&] {
        if (peek() != '{') {
            allObjects = false;
            return skipValue();
        }
        std::optional<QString> path;
        if (!object([&](const Text& key) { return key == "path"_L1 ? optionalString(path) : skipValue(); }))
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
    if (peek() != '[')
        return skipValue();
    bool allStrings = true;
    const bool wellFormed = array([&] {
        if (peek() != '"') {
            allStrings = false;
            return skipValue();
        }
        Text text;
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
    if (peek() != '"')
        return skipValue();
    Text text;
    if (!string(text, m_valueScratch))
        return false;
    if (!recent) {
        value = text.toString();
        return true;
    }
    if (!(text == *recent))
        *recent = text.toString();
    value = *recent;
    return true;
}

// aria2 writes numbers as decimal strings; anything else reads as zero.
bool Aria2StatusReader::number(qint64& value)
{
    value = 0;
    if (peek() != '"')
        return skipValue();
    Text text;
    if (!string(text, m_valueScratch))
        return false;
    value = text.decimal().value_or(0);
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
    case '{':
        return object([this](const Text&) { return skipValue(); });
    case '[':
        return array([this] { return skipValue(); });
    case '"':
        return skipString();
    case 't':
        return literal("true"_L1);
    case 'f':
        return literal("false"_L1);
    case 'n':
        return literal("null"_L1);
    default:
        return skipNumber();
    }
}

template<class Member> bool Aria2StatusReader::object(Member member)
{
    if (!consume('{') || ++m_depth > maximumDepth)
        return false;
    if (!consume('}')) {
        do {
            Text key;
            if (peek() != '"' || !string(key, m_keyScratch) || !consume(':'))
                return false;
            // The key's scratch is free again once the member is being read: a nested
            // object reads its own keys into it.
            if (!member(key))
                return false;
        } while (consume(','));
        if (!consume('}'))
            return false;
    }
    --m_depth;
    return true;
}

template<class Element> bool Aria2StatusReader::array(Element element)
{
    if (!consume('[') || ++m_depth > maximumDepth)
        return false;
    if (!consume(']')) {
        do {
            if (!element())
                return false;
        } while (consume(','));
        if (!consume(']'))
            return false;
    }
    --m_depth;
    return true;
}

bool Aria2StatusReader::string(Text& value, QString& scratch)
{
    if (!consume('"'))
        return false;
    const char* const start = m_at;
    while (m_at != m_end && *m_at != '"' && *m_at != '\\')
        ++m_at;
    if (m_at == m_end)
        return false;
    if (*m_at == '"') {
        value = Text(QByteArrayView(start, m_at++));
        return true;
    }
    // aria2 escapes every slash, so paths and links come this way. Decoded, the string
    // takes no more UTF-16 units than it has bytes: room for it is made at once, and the
    // text between escapes goes over in runs.
    const char* const end = closingQuote(start);
    if (!end)
        return false;
    scratch.resize(end - start);
    QChar* out = scratch.data();
    const char* run = start;
    while (m_at != end) {
        if (*m_at != '\\') {
            ++m_at;
            continue;
        }
        out = m_decoder.appendToBuffer(out, QByteArrayView(run, m_at++));
        const auto unit = escape();
        if (!unit)
            return false;
        *out++ = QChar(*unit);
        run = m_at;
    }
    out = m_decoder.appendToBuffer(out, QByteArrayView(run, end));
    scratch.truncate(out - scratch.constData());
    m_at = end + 1;
    value = Text(scratch);
    return true;
}

// The quote that ends the string whose text begins at `from`, or none when the string
// does not end, or has a \u escape without four hex digits.
const char* Aria2StatusReader::closingQuote(const char* from) const
{
    while (from != m_end) {
        const char c = *from++;
        if (c == '"')
            return from - 1;
        if (c != '\\')
            continue;
        if (from == m_end)
            return nullptr;
        // Only \u asks anything of what follows; every other escape is one character.
        if (*from++ == 'u') {
            if (m_end - from < 4)
                return nullptr;
            for (int i = 0; i < 4; ++i) {
                if (hexDigit(*from++) < 0)
                    return nullptr;
            }
        }
    }
    return nullptr;
}

bool Aria2StatusReader::skipString()
{
    if (!consume('"'))
        return false;
    const char* const end = closingQuote(m_at);
    if (!end)
        return false;
    m_at = end + 1;
    return true;
}

// The unit an escape stands for, the backslash behind the cursor.
std::optional<char16_t> Aria2StatusReader::escape()
{
    if (m_at == m_end)
        return std::nullopt;
    switch (const char c = *m_at++) {
    case 'b':
        return u'\b';
    case 'f':
        return u'\f';
    case 'n':
        return u'\n';
    case 'r':
        return u'\r';
    case 't':
        return u'\t';
    case 'u':
        return hexUnit();
    default:
        // Qt's parser reads an unknown escape as the byte itself.
        return char16_t(uchar(c));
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
        const char* const start = m_at;
        while (m_at != m_end && isDigit(*m_at))
            ++m_at;
        return m_at - start;
    };
    if (m_at != m_end && *m_at == '-')
        ++m_at;
    qsizetype mantissa = 0;
    if (m_at != m_end && *m_at == '0') {
        ++m_at;
        mantissa = 1;
    } else {
        mantissa = digits();
    }
    if (m_at != m_end && *m_at == '.') {
        ++m_at;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
        ++m_at;
        if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
            ++m_at;
        if (digits() == 0)
            return false;
    }
    return true;
}

bool Aria2StatusReader::literal(QLatin1StringView word)
{
    if (m_end - m_at < word.size() || QByteArrayView(m_at, word.size()) != QByteArrayView(word.data(), word.size()))
        return false;
    m_at += word.size();
    return true;
}
