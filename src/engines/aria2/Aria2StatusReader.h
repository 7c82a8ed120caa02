#pragma once

#include "core/Expected.h"
#include "engines/aria2/Aria2EngineError.h"
#include "engines/aria2/Aria2Status.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringDecoder>

// Reads aria2's answer to a system.multicall of tellStatus in one pass over its UTF-8 text,
// building each Aria2Status as it goes and only skipping over what Aria2Status does not
// hold. The answer of a poll of thousands of downloads runs to megabytes; a document
// tree of it costs many times what the statuses themselves do.
//
// It gives what Aria2Status::parse gives for every element of the result that is
// [status]; anything else in the result is left out, like a GID aria2 does not know.
// Text that is not JSON is refused as a whole, as is an answer that is not an object or
// that carries aria2's error.
class Aria2StatusReader
{
public:
    using Statuses = QHash<QString, Aria2Status>;

    // `expected`: how many statuses the answer likely holds, to make room for them at once.
    static Expected<Statuses, Aria2EngineError> read(QByteArrayView text, qsizetype expected = 0);

private:
    // A string's contents: the answer's own bytes when the string has no escapes,
    // otherwise its decoded text, held in a scratch string until the next string read
    // into that scratch.
    class Text
    {
    public:
        Text() = default;
        explicit Text(QByteArrayView utf8)
            : m_utf8(utf8)
        { }
        explicit Text(const QString& decoded)
            : m_decoded(&decoded)
        { }
        // Against one of aria2's member names, which are ASCII.
        bool operator==(QLatin1StringView name) const;
        bool operator==(const QString& text) const;
        QString toString() const;
        std::optional<qint64> decimal() const;

    private:
        QByteArrayView m_utf8;
        const QString* m_decoded = nullptr;
    };

    explicit Aria2StatusReader(QByteArrayView text);

    // Each of these reads one JSON value at the cursor and returns false when the text
    // is not JSON there.
    bool answer(std::optional<Aria2EngineError>& error, Statuses& statuses);
    bool result(Statuses& statuses);
    bool element(std::optional<Aria2Status>& found);
    bool status(Aria2Status& status, bool& hasGid);
    bool bittorrent(Aria2Status& status);
    bool info(std::optional<QString>& name);
    bool files(QStringList& paths);
    bool stringList(QStringList& strings);
    bool errorMessage(std::optional<QString>& message);
    // With `recent`, a value equal to the last one read into it shares that one's text.
    bool optionalString(std::optional<QString>& value, QString* recent = nullptr);
    bool number(qint64& value);
    bool smallNumber(int& value);
    bool skipValue();

    // Objects and arrays, member by member: `member(key)` and `element()` read one value.
    template<class Member> bool object(Member member);
    template<class Element> bool array(Element element);

    // A string's contents: a view of the text itself unless it has escapes, in which case
    // it is decoded into `scratch`.
    bool string(Text& value, QString& scratch);
    bool skipString();
    const char* closingQuote(const char* from) const;
    std::optional<char16_t> escape();
    std::optional<char16_t> hexUnit();
    bool skipNumber();
    bool literal(QLatin1StringView word);

    char peek();
    bool consume(char c);
    bool atEnd();

    const char* m_at;
    const char* m_end;
    QStringDecoder m_decoder {QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    int m_depth = 0;
    QString m_keyScratch;
    QString m_valueScratch;
    // The last of each value that many downloads have alike (their state, their folder,
    // aria2's "0" and "" for no error): one string for all of them, not one each.
    struct
    {
        QString status;
        QString errorCode;
        QString errorMessage;
        QString dir;
    } m_recent;
};
