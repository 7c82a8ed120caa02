#include "intake/LocalServer.h"

#include "core/AppSettings.h"
#include "support/FakeLoginItem.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <vector>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

// A client on its own socket, driven from the test's event loop, which is also
// the server's: everything waits by spinning that loop, never by blocking on a socket.
class Client
{
public:
    explicit Client(quint16 port, const QHostAddress& address = QHostAddress::LocalHost)
    {
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_received += m_socket.readAll(); });
        QObject::connect(&m_socket, &QTcpSocket::connected, [this] { m_everConnected = true; });
        m_socket.connectToHost(address, port);
    }

    bool waitConnected()
    {
        return QTest::qWaitFor([this] { return isConnected(); }, 5000);
    }
    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    bool waitClosed()
    {
        return QTest::qWaitFor([this] { return isClosed(); }, 10000);
    }
    bool isClosed() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }
    QAbstractSocket::SocketError error() const { return m_socket.error(); }
    bool everConnected() const { return m_everConnected; }

    void send(const QByteArray& bytes)
    {
        if (!isConnected())
            waitConnected();
        m_socket.write(bytes);
        m_socket.flush();
    }

    QByteArray received()
    {
        m_received += m_socket.readAll();
        return m_received;
    }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
    bool m_everConnected = false;
};

// One response taken apart.
struct Reply
{
    QByteArray raw;
    QByteArray statusLine;
    QList<QByteArray> headerLines;
    QByteArray body;

    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

Reply split(const QByteArray& raw)
{
    Reply reply;
    reply.raw = raw;
    const qsizetype end = raw.indexOf("\r\n\r\n");
    if (end < 0)
        return reply;
    QList<QByteArray> lines = raw.first(end).split('\n');
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    reply.statusLine = lines.takeFirst();
    reply.headerLines = lines;
    reply.body = raw.sliced(end + 4);
    return reply;
}

QByteArray post(const QByteArray& path, const QByteArray& body, const QByteArray& extraHeaders = {})
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1:$PORT\r\nContent-Type: application/json\r\n" + extraHeaders
        + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray get(const QByteArray& path, const QByteArray& extraHeaders = {})
{
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:$PORT\r\n" + extraHeaders + "\r\n";
}

QByteArray options(const QByteArray& path, const QByteArray& extraHeaders = {})
{
    return "OPTIONS " + path + " HTTP/1.1\r\nHost: 127.0.0.1:$PORT\r\n" + extraHeaders + "\r\n";
}

QList<QByteArray> plainHeaders(const Reply& reply)
{
    return {"Content-Type: application/json", "Content-Length: " + QByteArray::number(reply.body.size()),
        "Connection: close"};
}

QList<QByteArray> corsHeaders(const Reply& reply, const QByteArray& origin)
{
    return {"Content-Type: application/json", "Content-Length: " + QByteArray::number(reply.body.size()),
        "Access-Control-Allow-Origin: " + origin, "Access-Control-Allow-Methods: GET, POST, OPTIONS",
        "Access-Control-Allow-Headers: Content-Type", "Connection: close"};
}

QJsonObject object(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

const QByteArray forbiddenBody = "{\"ok\":false,\"error\":\"forbidden\"}";

} // namespace

class TestLocalServer : public QObject
{
    Q_OBJECT

    TestEnvironment m_environment;
    VirtualClock m_clock;
    FakeLoginItem m_loginItem;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<LocalServer> m_server;
    QList<AddRequest> m_offered;
    // How long the stand-in download manager takes to decide, in virtual time.
    Clock::Duration m_addDelay = 0ms;

    // Takes every link except those containing "refuse".
    QCoro::Task<bool> fakeAdd(AddRequest request)
    {
        m_offered << request;
        if (m_addDelay > 0ms)
            co_await m_clock.sleep(m_addDelay);
        co_return !request.url.contains(u"refuse"_s);
    }

    void useHandler()
    {
        m_server->setOnAdd([this](AddRequest request) { return fakeAdd(std::move(request)); });
    }

    QStringList offeredUrls() const
    {
        QStringList urls;
        for (const AddRequest& request : m_offered)
            urls << request.url;
        return urls;
    }

    quint16 port() const { return quint16(m_server->port()); }

    QByteArray withPort(QByteArray request) const { return request.replace("$PORT", QByteArray::number(port())); }

    // Sends one request and waits for the server to close the connection.
    Reply exchange(const QByteArray& request)
    {
        Client client(port());
        client.send(withPort(request));
        if (!client.waitClosed())
            return {};
        return split(client.received());
    }

private slots:
    void init()
    {
        m_settings
            = std::make_unique<AppSettings>(m_environment.configHome() + u"/Vexlo/Vexlo.conf"_s, m_clock, m_loginItem);
        m_settings->setCaptureFromBrowser(true);
        m_server = std::make_unique<LocalServer>(*m_settings, m_clock);
        QVERIFY(m_server->start(0));
        QVERIFY(m_server->isRunning());
        m_offered.clear();
        m_addDelay = 0ms;
        QCoreApplication::setApplicationVersion(QString());
    }

    void cleanup()
    {
        m_server.reset();
        m_settings.reset();
    }

    void wireProtocol_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("capture");
        QTest::addColumn<bool>("handler");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("offered");

        const QByteArray pingOn = "{\"ok\":true,\"app\":\"Vexlo\",\"version\":\"1.0\",\"capture\":true}";
        const QByteArray ok = "{\"ok\":true}";
        const QByteArray rejected = "{\"ok\":false,\"error\":\"rejected\"}";
        const QByteArray notOk = "{\"ok\":false}";
        const QByteArray three = "[{\"url\":\"https://a.example/1.zip\"},{\"url\":\"https://a.example/refuse.zip\"},"
                                 "{\"url\":\"https://a.example/3.zip\",\"filename\":\"x.zip\"}]";
        const QStringList threeUrls {
            u"https://a.example/1.zip"_s, u"https://a.example/refuse.zip"_s, u"https://a.example/3.zip"_s};
        const QByteArray one = "{\"url\":\"https://a.example/f.iso\",\"referrer\":\"https://a.example/\"}";
        const QStringList oneUrl {u"https://a.example/f.iso"_s};

        QTest::newRow("ping") << get("/ping") << true << true << QByteArray("200 OK") << pingOn << QStringList();
        QTest::newRow("ping, query dropped")
            << get("/ping?from=ext&x=%20") << true << true << QByteArray("200 OK") << pingOn << QStringList();
        QTest::newRow("ping, capture off")
            << get("/ping") << false << true << QByteArray("200 OK")
            << QByteArray("{\"ok\":true,\"app\":\"Vexlo\",\"version\":\"1.0\",\"capture\":false}") << QStringList();
        QTest::newRow("preflight, any path") << options("/no/such/path") << true << true << QByteArray("204 No Content")
                                             << QByteArray("{}") << QStringList();

        QTest::newRow("add, taken") << post("/add", one) << true << true << QByteArray("200 OK") << ok << oneUrl;
        QTest::newRow("add, refused by the manager")
            << post("/add", "{\"url\":\"https://a.example/refuse\"}") << true << true
            << QByteArray("422 Unprocessable Entity") << rejected << QStringList {u"https://a.example/refuse"_s};
        QTest::newRow("add, no handler") << post("/add", one) << true << false << QByteArray("422 Unprocessable Entity")
                                         << rejected << QStringList();
        QTest::newRow("add, no url") << post("/add", "{\"referrer\":\"https://a.example/\"}") << true << true
                                     << QByteArray("422 Unprocessable Entity") << rejected << QStringList();
        QTest::newRow("add, url not a string") << post("/add", "{\"url\":5}") << true << true
                                               << QByteArray("422 Unprocessable Entity") << rejected << QStringList();
        QTest::newRow("add, not JSON") << post("/add", "url=https://a.example/") << true << true
                                       << QByteArray("422 Unprocessable Entity") << rejected << QStringList();
        QTest::newRow("add, an array") << post("/add", three) << true << true << QByteArray("422 Unprocessable Entity")
                                       << rejected << QStringList();
        QTest::newRow("add, capture off")
            << post("/add", one) << false << true << QByteArray("409 Conflict")
            << QByteArray("{\"ok\":false,\"error\":\"capture-disabled\"}") << QStringList();

        QTest::newRow("add-many, two of three taken")
            << post("/add-many", three) << true << true << QByteArray("200 OK")
            << QByteArray("{\"ok\":true,\"added\":2}") << threeUrls;
        QTest::newRow("add-many, capture off still adds")
            << post("/add-many", "[" + one + "]") << false << true << QByteArray("200 OK")
            << QByteArray("{\"ok\":true,\"added\":1}") << oneUrl;
        QTest::newRow("add-many, empty array") << post("/add-many", "[]") << true << true << QByteArray("200 OK")
                                               << QByteArray("{\"ok\":true,\"added\":0}") << QStringList();
        QTest::newRow("add-many, no handler") << post("/add-many", three) << true << false << QByteArray("200 OK")
                                              << QByteArray("{\"ok\":true,\"added\":0}") << QStringList();
        QTest::newRow("add-many, an object")
            << post("/add-many", one) << true << true << QByteArray("400 Bad Request") << notOk << QStringList();
        QTest::newRow("add-many, one element without url offers none")
            << post("/add-many", "[" + one + ",{\"filename\":\"a\"}]") << true << true << QByteArray("400 Bad Request")
            << notOk << QStringList();
        QTest::newRow("add-many, not JSON")
            << post("/add-many", "[{") << true << true << QByteArray("400 Bad Request") << notOk << QStringList();

        const QByteArray notFound = "404 Not Found";
        QTest::newRow("GET /add") << get("/add") << true << true << notFound << notOk << QStringList();
        QTest::newRow("POST /ping") << post("/ping", "{}") << true << true << notFound << notOk << QStringList();
        QTest::newRow("trailing slash") << get("/ping/") << true << true << notFound << notOk << QStringList();
        QTest::newRow("path in capitals") << get("/PING") << true << true << notFound << notOk << QStringList();
        QTest::newRow("method in lower case")
            << QByteArray("get /ping HTTP/1.1\r\n\r\n") << true << true << notFound << notOk << QStringList();
        QTest::newRow("PUT /add") << QByteArray("PUT /add HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}") << true << true
                                  << notFound << notOk << QStringList();
        QTest::newRow("add-many in capitals")
            << post("/Add-Many", three) << true << true << notFound << notOk << QStringList();

        // A body that cannot be framed is refused, not read as empty: otherwise
        // its bytes would stand where the next request's should be.
        const QByteArray unframed = "POST /add HTTP/1.1\r\nContent-Length: %1\r\n\r\n" + one;
        QTest::newRow("Content-Length not a number") << QByteArray(unframed).replace("%1", "abc") << true << true
                                                     << QByteArray("400 Bad Request") << notOk << QStringList();
        QTest::newRow("Content-Length negative") << QByteArray(unframed).replace("%1", "-5") << true << true
                                                 << QByteArray("400 Bad Request") << notOk << QStringList();
    }

    void wireProtocol()
    {
        QFETCH(QByteArray, request);
        QFETCH(bool, capture);
        QFETCH(bool, handler);
        QFETCH(QByteArray, body);
        m_settings->setCaptureFromBrowser(capture);
        if (handler)
            useHandler();

        const Reply reply = exchange(request);
        QVERIFY2(!reply.statusLine.isEmpty(), reply.raw.constData());
        QFETCH(QByteArray, status);
        QCOMPARE(reply.statusLine, "HTTP/1.1 " + status);
        // No Origin: no access-control headers; always the close announcement.
        QCOMPARE(reply.headerLines, plainHeaders(reply));
        QCOMPARE(reply.json(), object(body));
        QCOMPARE(reply.body.size(), QJsonDocument(reply.json()).toJson(QJsonDocument::Compact).size());
        QTEST(offeredUrls(), "offered");
        QTRY_COMPARE(m_server->connectionCount(), 0);
    }

    // Switching capture off answers /add differently from the next request on,
    // while the server keeps running and /add-many keeps adding.
    void captureSwitchTakesEffectAtOnce()
    {
        useHandler();
        QCoreApplication::setApplicationVersion(u"2.4.1"_s);
        const QByteArray link = "{\"url\":\"https://a.example/v.mkv\"}";

        QCOMPARE(exchange(get("/ping")).json(),
            object("{\"ok\":true,\"app\":\"Vexlo\",\"version\":\"2.4.1\",\"capture\":true}"));
        m_settings->setCaptureFromBrowser(false);
        QCOMPARE(exchange(get("/ping")).json().value(u"capture"_s), QJsonValue(false));
        QCOMPARE(exchange(post("/add", link)).statusLine, "HTTP/1.1 409 Conflict");
        QCOMPARE(exchange(post("/add-many", "[" + link + "]")).json().value(u"added"_s), QJsonValue(1));
        m_settings->setCaptureFromBrowser(true);
        QCOMPARE(exchange(post("/add", link)).statusLine, "HTTP/1.1 200 OK");
        QCOMPARE(m_offered.size(), 2);
        QVERIFY(m_server->isRunning());
    }

    void preflightFromAnExtension()
    {
        const Reply reply = exchange(options("/add",
            "Origin: chrome-extension://abcdefghijklmnopabcdefghijklmnop\r\n"
            "Access-Control-Request-Method: POST\r\n"
            "Access-Control-Request-Headers: content-type\r\n"));
        QCOMPARE(reply.raw,
            QByteArray("HTTP/1.1 204 No Content\r\n"
                       "Content-Type: application/json\r\n"
                       "Content-Length: 2\r\n"
                       "Access-Control-Allow-Origin: chrome-extension://abcdefghijklmnopabcdefghijklmnop\r\n"
                       "Access-Control-Allow-Methods: GET, POST, OPTIONS\r\n"
                       "Access-Control-Allow-Headers: Content-Type\r\n"
                       "Connection: close\r\n"
                       "\r\n"
                       "{}"));
    }

    void origins_data()
    {
        QTest::addColumn<QByteArray>("origin");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QByteArray>("echoed");

        QTest::newRow("Chromium extension") << QByteArray("chrome-extension://abcdefghijklmnop") << true
                                            << QByteArray("chrome-extension://abcdefghijklmnop");
        QTest::newRow("Safari extension")
            << QByteArray("safari-web-extension://1A2B-3C") << true << QByteArray("safari-web-extension://1A2B-3C");
        QTest::newRow("Firefox extension")
            << QByteArray("moz-extension://0b8e6f2a-1d2c") << true << QByteArray("moz-extension://0b8e6f2a-1d2c");
        QTest::newRow("bare extension scheme")
            << QByteArray("extension://edge-id") << true << QByteArray("extension://edge-id");
        QTest::newRow("echoed trimmed") << QByteArray(" \tmoz-extension://x  ") << true
                                        << QByteArray("moz-extension://x");
        QTest::newRow("empty counts as absent") << QByteArray("") << true << QByteArray();

        QTest::newRow("web page") << QByteArray("https://example.com") << false << QByteArray();
        QTest::newRow("page served from loopback") << QByteArray("http://127.0.0.1:8080") << false << QByteArray();
        QTest::newRow("opaque origin") << QByteArray("null") << false << QByteArray();
        QTest::newRow("prefix in capitals") << QByteArray("Chrome-Extension://abc") << false << QByteArray();
        QTest::newRow("prefix not at the start")
            << QByteArray("https://evil.example/chrome-extension://abc") << false << QByteArray();
        QTest::newRow("one slash short") << QByteArray("chrome-extension:/abc") << false << QByteArray();
        QTest::newRow("look-alike scheme") << QByteArray("xmoz-extension://abc") << false << QByteArray();
    }

    // Whatever the method and path, a web page's origin gets 403 and reaches no
    // handler; an extension's origin is echoed in the three access-control headers.
    // Only an answered ping is reported, with the headers it came with.
    void origins()
    {
        QFETCH(QByteArray, origin);
        QFETCH(bool, allowed);
        QFETCH(QByteArray, echoed);
        useHandler();
        QSignalSpy pings(m_server.get(), &LocalServer::pinged);
        const QByteArray header = "Origin: " + origin + "\r\n";

        const QList<QByteArray> requests {
            post("/add", "{\"url\":\"https://a.example/o.zip\"}", header),
            post("/add-many", "[{\"url\":\"https://a.example/p.zip\"}]", header),
            options("/add", header),
            get("/ping", header),
            get("/nothing-here", header),
        };
        for (const QByteArray& request : requests) {
            const Reply reply = exchange(request);
            if (allowed) {
                QVERIFY2(!reply.statusLine.contains("403"), request.constData());
                QCOMPARE(reply.headerLines, echoed.isEmpty() ? plainHeaders(reply) : corsHeaders(reply, echoed));
            } else {
                QCOMPARE(reply.statusLine, "HTTP/1.1 403 Forbidden");
                QCOMPARE(reply.headerLines, plainHeaders(reply));
                QCOMPARE(reply.json(), object(forbiddenBody));
            }
        }
        QCOMPARE(m_offered.size(), allowed ? 2 : 0);
        QCOMPARE(pings.size(), allowed ? 1 : 0);
        if (allowed) {
            using Headers = QHash<QString, QString>;
            QCOMPARE(pings.first().first().value<Headers>().value(u"origin"_s), QString::fromUtf8(origin).trimmed());
        }
    }

    void malformedHeaders_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<bool>("malformed");

        const QByteArray page = "Origin: https://evil.example\r\n";
        const QByteArray extension = "Origin: chrome-extension://abc\r\n";
        const QByteArray host = "Host: 127.0.0.1:$PORT\r\n";
        // The requests come with a Host of their own.
        QTest::newRow("one extension Origin and one Host") << extension << false;
        QTest::newRow("a web Origin, then an extension's") << page + extension << true;
        QTest::newRow("an extension Origin twice") << extension + extension << true;
        QTest::newRow("Origin twice, told apart by case") << extension + "origin: chrome-extension://abc\r\n" << true;
        QTest::newRow("Host twice") << host << true;
        QTest::newRow("a space before the colon") << QByteArray("Origin : https://evil.example\r\n") << true;
        QTest::newRow("a tab before the colon") << QByteArray("Origin\t: https://evil.example\r\n") << true;
        QTest::newRow("a space in Host's name") << QByteArray("Host : 127.0.0.1:$PORT\r\n") << true;
        QTest::newRow("Content-Length twice") << QByteArray("Content-Length: 0\r\n") << true;
    }

    // Headers a reader could take either way are refused whole: 400, nothing added.
    void malformedHeaders()
    {
        QFETCH(QByteArray, headers);
        QFETCH(bool, malformed);
        useHandler();
        const QByteArray body = "{\"url\":\"https://a.example/m.zip\"}";
        const Reply reply = exchange(post("/add", body, headers));
        if (malformed) {
            QCOMPARE(reply.statusLine, "HTTP/1.1 400 Bad Request");
            QCOMPARE(reply.headerLines, plainHeaders(reply));
            QCOMPARE(reply.json(), object("{\"ok\":false}"));
            QVERIFY(m_offered.isEmpty());
        } else {
            QCOMPARE(reply.statusLine, "HTTP/1.1 200 OK");
            QCOMPARE(m_offered.size(), 1);
        }
    }

    void hostNames_data()
    {
        QTest::addColumn<QByteArray>("hostHeader");
        QTest::addColumn<bool>("allowed");

        QTest::newRow("no Host (a native client)") << QByteArray() << true;
        QTest::newRow("127.0.0.1") << QByteArray("Host: 127.0.0.1:$PORT\r\n") << true;
        QTest::newRow("localhost") << QByteArray("Host: localhost:$PORT\r\n") << true;
        QTest::newRow("localhost in capitals") << QByteArray("Host: LocalHost:$PORT\r\n") << true;
        QTest::newRow("IPv6 loopback") << QByteArray("Host: [::1]:$PORT\r\n") << true;

        QTest::newRow("rebound web name") << QByteArray("Host: attacker.example:$PORT\r\n") << false;
        QTest::newRow("loopback address as a subdomain") << QByteArray("Host: 127.0.0.1.nip.io:$PORT\r\n") << false;
        QTest::newRow("localhost with a trailing dot") << QByteArray("Host: localhost.:$PORT\r\n") << false;
        QTest::newRow("localhost as a subdomain") << QByteArray("Host: localhost.attacker.example:$PORT\r\n") << false;
        QTest::newRow("another port") << QByteArray("Host: 127.0.0.1:1\r\n") << false;
        QTest::newRow("port with a digit more") << QByteArray("Host: 127.0.0.1:$PORT0\r\n") << false;
        QTest::newRow("signed port") << QByteArray("Host: 127.0.0.1:+$PORT\r\n") << false;
        QTest::newRow("no port (means 80)") << QByteArray("Host: localhost\r\n") << false;
        QTest::newRow("IPv6 loopback without port") << QByteArray("Host: [::1]\r\n") << false;
        QTest::newRow("empty port") << QByteArray("Host: localhost:\r\n") << false;
        QTest::newRow("empty") << QByteArray("Host:\r\n") << false;
        QTest::newRow("other loopback address") << QByteArray("Host: 127.0.0.2:$PORT\r\n") << false;
    }

    // A page can point its own name at 127.0.0.1 and then talk to the server
    // as its own origin, with no Origin header on a GET. Its Host header still
    // carries that name, so it is refused before anything is read or added.
    void hostNames()
    {
        QFETCH(QByteArray, hostHeader);
        QFETCH(bool, allowed);
        useHandler();
        const QByteArray body = "{\"url\":\"https://a.example/h.zip\"}";
        const QList<QByteArray> requests {
            "GET /ping HTTP/1.1\r\n" + hostHeader + "\r\n",
            "POST /add HTTP/1.1\r\n" + hostHeader + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
                + body,
        };
        for (const QByteArray& request : requests) {
            const Reply reply = exchange(request);
            if (allowed) {
                QCOMPARE(reply.statusLine, "HTTP/1.1 200 OK");
            } else {
                QCOMPARE(reply.statusLine, "HTTP/1.1 403 Forbidden");
                QCOMPARE(reply.json(), object(forbiddenBody));
            }
        }
        QCOMPARE(m_offered.size(), allowed ? 1 : 0);
    }

    // The reader must find the end of the header block however it is cut up,
    // and wait for every byte the length announces before answering.
    void requestInManyPieces()
    {
        useHandler();
        const QByteArray body = "{\"url\":\"https://a.example/a%20b.zip\",\"referrer\":\"https://a.example/\","
                                "\"filename\":\"a b.zip\",\"startPaused\":true}";
        const QByteArray head = withPort(post("/add", body)).chopped(body.size());

        Client client(port());
        QVERIFY(client.waitConnected());
        for (const char byte : head) {
            client.send(QByteArray(1, byte));
            QCoreApplication::processEvents();
        }
        for (const QByteArray& piece : {body.first(1), body.sliced(1, 40), body.sliced(41).chopped(1)}) {
            QTest::qWait(5);
            client.send(piece);
        }
        QTest::qWait(20);
        QVERIFY(client.received().isEmpty());
        QVERIFY(client.isConnected());
        QVERIFY(m_offered.isEmpty());

        client.send(body.last(1));
        QVERIFY(client.waitClosed());
        const Reply reply = split(client.received());
        QCOMPARE(reply.statusLine, "HTTP/1.1 200 OK");
        QCOMPARE(m_offered.size(), 1);
        AddRequest expected;
        expected.url = u"https://a.example/a%20b.zip"_s;
        expected.referrer = u"https://a.example/"_s;
        expected.filename = u"a b.zip"_s;
        expected.startPaused = true;
        QVERIFY(m_offered.first() == expected);
    }

    // Adding may wait for a person's answer: the client waits with it, and the
    // time limit for sending the request does not cut it off meanwhile.
    void answersWhenTheHandlerCompletes()
    {
        useHandler();
        m_addDelay = LocalServer::requestTimeout * 3;
        Client client(port());
        client.send(
            withPort(post("/add-many", "[{\"url\":\"https://a.example/1\"},{\"url\":\"https://a.example/2\"}]")));
        QTRY_COMPARE(m_offered.size(), 1);

        m_clock.advance(m_addDelay - 1ms);
        QTest::qWait(20);
        QCOMPARE(m_offered.size(), 1);
        QVERIFY(client.received().isEmpty());
        QVERIFY(client.isConnected());

        m_clock.advance(1ms);
        QCOMPARE(m_offered.size(), 2);
        m_clock.advance(m_addDelay);
        QVERIFY(client.waitClosed());
        QCOMPARE(split(client.received()).json(), object("{\"ok\":true,\"added\":2}"));
    }

    // The server may go while a handler runs: the client is cut off, the rest
    // of a batch is not offered, and the handler's return touches nothing that is gone.
    void serverGoesAwayWhileAdding()
    {
        useHandler();
        m_addDelay = 5s;
        Client client(port());
        client.send(
            withPort(post("/add-many", "[{\"url\":\"https://a.example/1\"},{\"url\":\"https://a.example/2\"}]")));
        QTRY_COMPARE(m_offered.size(), 1);

        m_server.reset();
        QVERIFY(client.waitClosed());
        QVERIFY(client.received().isEmpty());
        m_clock.advance(1min);
        QCOMPARE(m_offered.size(), 1);
    }

    // A client that never finishes its request is cut off a fixed time after it
    // connected; trickling bytes in does not buy it more time.
    void unfinishedRequestTimesOut()
    {
        useHandler();
        Client client(port());
        client.send(withPort("POST /add HTTP/1.1\r\nHost: 127.0.0.1:$PORT\r\nContent-Length: 40\r\n\r\n{\"url\":"));
        QTRY_COMPARE(m_server->connectionCount(), 1);

        m_clock.advance(LocalServer::requestTimeout - 1s);
        client.send("\"https://a.example/");
        QTest::qWait(20);
        QVERIFY(client.isConnected());
        QCOMPARE(m_server->connectionCount(), 1);

        m_clock.advance(1s);
        QVERIFY(client.waitClosed());
        QVERIFY(client.received().isEmpty());
        QCOMPARE(m_server->connectionCount(), 0);
        QVERIFY(m_offered.isEmpty());
    }

    // With every place held by a client that never finishes its request, each
    // newcomer takes the place of the oldest of them; the server never holds more.
    void idleClientsGiveWayToNewOnes()
    {
        std::vector<std::unique_ptr<Client>> held;
        for (int i = 0; i < LocalServer::maxConnections; ++i) {
            held.push_back(std::make_unique<Client>(port()));
            held.back()->send("GET /ping HTTP/1.1\r\n");
        }
        QTRY_COMPARE(m_server->connectionCount(), LocalServer::maxConnections);

        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(exchange(get("/ping")).statusLine, "HTTP/1.1 200 OK");
            QVERIFY(held[i]->waitClosed());
            QVERIFY(held[i]->received().isEmpty());
            // Full again, with the newest client last in line to give way.
            held.push_back(std::make_unique<Client>(port()));
            held.back()->send("GET /ping HTTP/1.1\r\n");
            QTRY_COMPARE(m_server->connectionCount(), LocalServer::maxConnections);
        }
        for (std::size_t i = 3; i < held.size(); ++i)
            QVERIFY(held[i]->isConnected());
        held.back()->send("\r\n");
        QVERIFY(held.back()->waitClosed());
        QCOMPARE(split(held.back()->received()).statusLine, "HTTP/1.1 200 OK");
    }

    // Clients whose requests are being answered keep their places: a newcomer
    // past the limit is closed, and a freed place takes a new client again.
    void busyClientsKeepTheirPlaces()
    {
        useHandler();
        m_addDelay = 1h;
        std::vector<std::unique_ptr<Client>> busy;
        for (int i = 0; i < LocalServer::maxConnections; ++i) {
            busy.push_back(std::make_unique<Client>(port()));
            busy.back()->send(withPort(post("/add", "{\"url\":\"https://a.example/" + QByteArray::number(i) + "\"}")));
        }
        QTRY_COMPARE(m_offered.size(), LocalServer::maxConnections);

        Client extra(port());
        QVERIFY(extra.waitClosed());
        QVERIFY(extra.received().isEmpty());
        QCOMPARE(m_server->connectionCount(), LocalServer::maxConnections);
        for (const auto& client : busy)
            QVERIFY(client->isConnected());

        m_clock.advance(m_addDelay);
        for (const auto& client : busy)
            QVERIFY(client->waitClosed());
        QTRY_COMPARE(m_server->connectionCount(), 0);
        QCOMPARE(exchange(get("/ping")).statusLine, "HTTP/1.1 200 OK");
    }

    void cutOffWithoutAnswer_data()
    {
        QTest::addColumn<QByteArray>("request");
        const QByteArray overLimit(9 * 1024 * 1024, 'a');
        QTest::newRow("9 MiB body") << post(
            "/add", "{\"url\":\"https://a.example/\",\"filename\":\"" + overLimit + "\"}");
        QTest::newRow("header block past the limit") << "GET /ping HTTP/1.1\r\nX-Pad: " + overLimit;
        QTest::newRow("not a request line") << QByteArray("HELLO\r\n\r\n");
        QTest::newRow("only a blank line") << QByteArray("\r\n\r\n");
    }

    void cutOffWithoutAnswer()
    {
        QFETCH(QByteArray, request);
        useHandler();
        Client client(port());
        client.send(withPort(request));
        QVERIFY(client.waitClosed());
        QVERIFY(client.received().isEmpty());
        QTRY_COMPARE(m_server->connectionCount(), 0);
        QVERIFY(m_offered.isEmpty());
    }

    // Just under the limit, a body taken in many reads is still answered.
    void largeRequestUnderTheLimit()
    {
        useHandler();
        const QByteArray name(7 * 1024 * 1024, 'n');
        const Reply reply = exchange(post("/add", "{\"url\":\"https://a.example/\",\"filename\":\"" + name + "\"}"));
        QCOMPARE(reply.statusLine, "HTTP/1.1 200 OK");
        QCOMPARE(m_offered.size(), 1);
        QCOMPARE(m_offered.first().filename->size(), name.size());
    }

    void portsOutOfRangeAreRefused_data()
    {
        QTest::addColumn<int>("port");
        QTest::newRow("-1") << -1;
        QTest::newRow("65536") << 65536;
        QTest::newRow("most negative") << std::numeric_limits<int>::min();
        QTest::newRow("largest") << std::numeric_limits<int>::max();
    }

    // Not wrapped round onto some other port: refused, the server off, one log line.
    void portsOutOfRangeAreRefused()
    {
        QFETCH(int, port);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Vexlo: local server failed "_s));
        QVERIFY(!m_server->start(port));
        QVERIFY(!m_server->isRunning());
    }

    void portInUse()
    {
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        QSignalSpy changed(m_server.get(), &LocalServer::isRunningChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Vexlo: local server failed .+"_s));
        QVERIFY(!m_server->start(other.serverPort()));
        QVERIFY(!m_server->isRunning());
        QCOMPARE(changed.count(), 1);
    }

    // A second start replaces the listener; a client already connected is still answered.
    void secondStartReplacesTheListener()
    {
        const quint16 first = port();
        Client inFlight(first);
        inFlight.send("GET /ping HTTP/1.1\r\n");
        QTRY_COMPARE(m_server->connectionCount(), 1);

        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 second = probe.serverPort();
        probe.close();
        QVERIFY(m_server->start(second));
        QVERIFY(m_server->isRunning());
        QCOMPARE(m_server->port(), int(second));

        Client late(first);
        QVERIFY(late.waitClosed());
        QCOMPARE(late.error(), QAbstractSocket::ConnectionRefusedError);
        QCOMPARE(exchange(get("/ping")).statusLine, "HTTP/1.1 200 OK");

        inFlight.send("\r\n");
        QVERIFY(inFlight.waitClosed());
        QCOMPARE(split(inFlight.received()).statusLine, "HTTP/1.1 200 OK");

        // The same port again, as a restart with an unchanged setting does.
        QVERIFY(m_server->start(second));
        QCOMPARE(exchange(get("/ping")).statusLine, "HTTP/1.1 200 OK");
    }

    // Bound to 127.0.0.1 itself, not to every interface.
    void listensOnLoopbackOnly()
    {
        Client overIPv6(port(), QHostAddress::LocalHostIPv6);
        QVERIFY(overIPv6.waitClosed());
        QVERIFY(!overIPv6.everConnected());
        QCOMPARE(m_server->connectionCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLocalServer)
#include "tst_localserver.moc"
