#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

// One request as the capture server reads it: the request line, the headers and
// exactly the body that Content-Length announces. The server reads one request
// per connection, so nothing here knows about chunked bodies or pipelining.
struct HTTPRequest
{
    // First word of the request line, case kept.
    QString method;
    // Second word of the request line, without its query.
    QString path;
    // Names lower-cased, values trimmed of spaces and tabs; a later duplicate wins
    // (for the headers that may not repeat, see malformedHeaders).
    QHash<QString, QString> headers;
    QByteArray body;
    // Content-Length was neither empty nor a plain decimal number (a sign, letters,
    // a fraction). Such a body cannot be framed, so the request ends with its
    // header block and must be refused rather than read as an empty body.
    bool invalidContentLength = false;
    // A header name held white space (as in "Origin : x"), or Origin, Host or
    // Content-Length came more than once. Which of two values counts is anybody's
    // guess, so such a request must be refused whole.
    bool malformedHeaders = false;

    QString header(const QString& lowerCaseName) const { return headers.value(lowerCaseName); }

    // The request at the start of `buffer`, or none while it is not complete.
    // `requiredSize`, when given, says how far the buffer is from a request:
    // the request's size in bytes when one is returned; 0 while the header block
    // is unfinished; the size the buffer must reach when only body bytes are
    // missing; -1 when the header block is complete but its request line is not
    // a request line, so no amount of further bytes will make one.
    static std::optional<HTTPRequest> parse(QByteArrayView buffer, qint64* requiredSize = nullptr);
};
