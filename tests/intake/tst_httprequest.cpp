#include "intake/HTTPRequest.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using Headers = QHash<QString, QString>;

class TestHTTPRequest : public QObject
{
    Q_OBJECT

private slots:
    void completeRequests_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("no body, no headers")
            << QByteArray("GET /ping HTTP/1.1\r\n\r\n") << u"GET"_s << u"/ping"_s << Headers() << QByteArray();
        QTest::newRow("query dropped, method case kept")
            << QByteArray("get /ping?x=1?y HTTP/1.1\r\nHost: localhost\r\n\r\n") << u"get"_s << u"/ping"_s
            << Headers {{u"host"_s, u"localhost"_s}} << QByteArray();
        QTest::newRow("extra spaces in the request line, no version")
            << QByteArray("POST   /add\r\n\r\n") << u"POST"_s << u"/add"_s << Headers() << QByteArray();
        QTest::newRow("names lower-cased, values trimmed, later duplicate wins, colon in value")
            << QByteArray("GET / HTTP/1.1\r\nX-Thing: \t one \t\r\nOrigin: moz-extension://a:b \r\nx-thing: two\r\n"
                          "no colon here\r\n\r\n")
            << u"GET"_s << u"/"_s << Headers {{u"x-thing"_s, u"two"_s}, {u"origin"_s, u"moz-extension://a:b"_s}}
            << QByteArray();
        QTest::newRow("name not trimmed") << QByteArray("GET / HTTP/1.1\r\nOrigin : x\r\n\r\n") << u"GET"_s << u"/"_s
                                          << Headers {{u"origin "_s, u"x"_s}} << QByteArray();
        QTest::newRow("body is exactly Content-Length bytes, the rest ignored")
            << QByteArray("POST /add HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello, and more") << u"POST"_s << u"/add"_s
            << Headers {{u"content-length"_s, u"5"_s}} << QByteArray("hello");
        QTest::newRow("body without Content-Length is empty") << QByteArray("POST /add HTTP/1.1\r\n\r\n{\"url\":\"x\"}")
                                                              << u"POST"_s << u"/add"_s << Headers() << QByteArray();
        QTest::newRow("empty Content-Length counts as none")
            << QByteArray("POST /add HTTP/1.1\r\nContent-Length:\r\n\r\nabc") << u"POST"_s << u"/add"_s
            << Headers {{u"content-length"_s, QString()}} << QByteArray();
        QTest::newRow("body holds a blank line and binary bytes")
            << QByteArray("POST /x HTTP/1.1\r\nContent-Length: 6\r\n\r\n\r\n\r\n\0\xff", 45) << u"POST"_s << u"/x"_s
            << Headers {{u"content-length"_s, u"6"_s}} << QByteArray("\r\n\r\n\0\xff", 6);
        QTest::newRow("invalid UTF-8 in a header is replaced, not fatal")
            << QByteArray("GET /ping HTTP/1.1\r\nX-Name: a\xff\xfe"
                          "b\r\n\r\n")
            << u"GET"_s << u"/ping"_s << Headers {{u"x-name"_s, u"a\uFFFD\uFFFDb"_s}} << QByteArray();
    }

    void completeRequests()
    {
        QFETCH(QByteArray, buffer);
        qint64 required = -2;
        const std::optional<HTTPRequest> request = HTTPRequest::parse(buffer, &required);
        QVERIFY(request);
        QTEST(request->method, "method");
        QTEST(request->path, "path");
        QTEST(request->headers, "headers");
        QTEST(request->body, "body");
        QVERIFY(!request->invalidContentLength);
        QCOMPARE(required, buffer.indexOf("\r\n\r\n") + 4 + request->body.size());
    }

    // While a request is incomplete the parser says how far it is from one, so
    // that a reader knows whether to wait for more or give up.
    void incompleteRequests_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<qint64>("required");

        QTest::newRow("empty") << QByteArray() << qint64(0);
        QTest::newRow("header block unfinished") << QByteArray("GET /ping HTTP/1.1\r\nHost: x\r\n") << qint64(0);
        QTest::newRow("lone LF line ends do not end the block") << QByteArray("GET /ping HTTP/1.1\n\n") << qint64(0);
        QTest::newRow("body short by one byte")
            << QByteArray("POST /add HTTP/1.1\r\nContent-Length: 4\r\n\r\nabc") << qint64(41 + 4);
        QTest::newRow("body not begun") << QByteArray("POST /add HTTP/1.1\r\nContent-Length: 10\r\n\r\n")
                                        << qint64(42 + 10);
        QTest::newRow("request line of one word") << QByteArray("GET\r\nHost: x\r\n\r\n") << qint64(-1);
        QTest::newRow("empty request line") << QByteArray("\r\n\r\n") << qint64(-1);
        QTest::newRow("request line of spaces") << QByteArray("   \r\n\r\n") << qint64(-1);
    }

    void incompleteRequests()
    {
        QFETCH(QByteArray, buffer);
        qint64 required = -2;
        QVERIFY(!HTTPRequest::parse(buffer, &required));
        QTEST(required, "required");
        QVERIFY(!HTTPRequest::parse(buffer));
    }

    // A length that is not a plain decimal number cannot frame a body: the
    // request ends at its header block and says so, instead of passing for an
    // empty body while the "body" bytes are read as something else.
    void unusableContentLength_data()
    {
        QTest::addColumn<QByteArray>("length");
        QTest::newRow("letters") << QByteArray("abc");
        QTest::newRow("negative") << QByteArray("-5");
        QTest::newRow("plus sign") << QByteArray("+5");
        QTest::newRow("fraction") << QByteArray("1.5");
        QTest::newRow("two numbers") << QByteArray("5 5");
        QTest::newRow("hexadecimal") << QByteArray("0x10");
        QTest::newRow("digits then letters") << QByteArray("12abc");
    }

    void unusableContentLength()
    {
        QFETCH(QByteArray, length);
        const QByteArray buffer = "POST /add HTTP/1.1\r\nContent-Length: " + length + "\r\n\r\n{\"url\":\"x\"}";
        const std::optional<HTTPRequest> request = HTTPRequest::parse(buffer);
        QVERIFY(request);
        QVERIFY(request->invalidContentLength);
        QVERIFY(request->body.isEmpty());
        QCOMPARE(request->path, u"/add"_s);
    }

    // A length beyond 64 bits waits for more instead of wrapping round to a
    // small or negative number.
    void hugeContentLengthNeverCompletes()
    {
        const QByteArray buffer = "POST /add HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\nabc";
        qint64 required = 0;
        QVERIFY(!HTTPRequest::parse(buffer, &required));
        QCOMPARE(required, std::numeric_limits<qint64>::max());
    }
};

QTEST_GUILESS_MAIN(TestHTTPRequest)
#include "tst_httprequest.moc"
