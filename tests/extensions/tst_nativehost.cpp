// vexlo-native-host run as the browser runs it: a child process that reads framed
// messages on standard input and answers on standard output, posting to a fake
// capture server and opening vexlo: URLs through a recording stand-in.

#include "extensions/FakeCaptureServer.h"
#include "extensions/OpenerRecorder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// JSON written with single quotes, which reads better inside C++ strings.
QByteArray j(const char* text)
{
    return QByteArray(text).replace('\'', '"');
}

QJsonDocument parsed(const QByteArray& json)
{
    return QJsonDocument::fromJson(json);
}

QByteArray frame(const QByteArray& body, quint32 length)
{
    QByteArray bytes(sizeof length, Qt::Uninitialized);
    std::memcpy(bytes.data(), &length, sizeof length);
    return bytes + body;
}

QByteArray frame(const QByteArray& body)
{
    return frame(body, quint32(body.size()));
}

// A port on which nothing listens.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

class NativeHost
{
public:
    NativeHost(quint16 port, const QString& opener, std::optional<int> timeoutMs = std::nullopt)
    {
        QSettings settings(m_config.filePath(u"Vexlo/Vexlo.conf"_s), QSettings::IniFormat);
        settings.setValue(u"localServerPort"_s, port);
        settings.sync();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, m_config.path());
        environment.insert(u"VEXLO_URL_OPENER"_s, opener);
        if (timeoutMs)
            environment.insert(u"VEXLO_NATIVE_HOST_TIMEOUT_MS"_s, QString::number(*timeoutMs));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Chromium's arguments: the calling extension's origin.
        m_process.start(QStringLiteral(VEXLO_BIN_DIR "/vexlo-native-host"), {u"chrome-extension://test/"_s});
        if (!m_process.waitForStarted())
            qFatal("vexlo-native-host did not start");
    }

    ~NativeHost()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    void write(const QByteArray& bytes) { m_process.write(bytes); }
    void send(const QByteArray& json) { write(frame(json)); }
    void close() { m_process.closeWriteChannel(); }

    // The next reply, waiting while the test's own event loop keeps serving the
    // fake capture server.
    std::optional<QJsonObject> reply(int timeoutMs = 10000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            m_output += m_process.readAllStandardOutput();
            quint32 length = 0;
            if (m_output.size() >= qsizetype(sizeof length)) {
                std::memcpy(&length, m_output.constData(), sizeof length);
                if (m_output.size() >= qsizetype(sizeof length + length)) {
                    const QByteArray body = m_output.mid(sizeof length, length);
                    m_output.remove(0, sizeof length + length);
                    return QJsonDocument::fromJson(body).object();
                }
            }
            if (m_process.state() == QProcess::NotRunning && m_process.bytesAvailable() == 0)
                break;
            QTest::qWait(5);
        }
        return std::nullopt;
    }

    // Whether the host ended within the time; its output so far stays readable.
    bool ended(int timeoutMs = 10000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (m_process.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(5);
        m_output += m_process.readAllStandardOutput();
        return m_process.state() == QProcess::NotRunning;
    }

    int exitCode() const { return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1; }
    QByteArray unreadOutput() const { return m_output; }

private:
    QTemporaryDir m_config;
    QProcess m_process;
    QByteArray m_output;
};

enum class Server { answers, absent, stalls };

} // namespace

Q_DECLARE_METATYPE(Server)

class TestNativeHost : public QObject
{
    Q_OBJECT

private slots:
    void replies_data();
    void replies();
    void answersEveryMessageUntilTheBrowserCloses();
    void addFallbackThatCannotOpenLeavesTheDownloadToTheBrowser();
    void acceptsAFrameOfExactlyOneMebibyte();
    void malformedFrameEndsHostWithoutAdding_data();
    void malformedFrameEndsHostWithoutAdding();
};

void TestNativeHost::replies_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<Server>("server");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("request"); // method and path the server saw, if any
    QTest::addColumn<QByteArray>("requestBody");
    QTest::addColumn<QStringList>("opened");

    const QByteArray ok = j("{'ok':true}");
    const QByteArray notOk = j("{'ok':false}");
    const QByteArray badMessage = j("{'ok':false,'error':'bad-message'}");
    const QByteArray viaScheme = j("{'ok':true,'via':'scheme'}");
    const QByteArray add = j("{'type':'add','payload':{'url':'https://example.com/a.zip',"
                             "'referrer':'https://example.com/','filename':'a.zip','cookies':'k=v'}}");
    const QByteArray addPayload = j("{'url':'https://example.com/a.zip','referrer':'https://example.com/',"
                                    "'filename':'a.zip','cookies':'k=v'}");
    const QString addFallback
        = u"vexlo://add?url=https://example.com/a.zip&referrer=https://example.com/&filename=a.zip"_s;
    const QByteArray addMany = j("{'type':'addMany','items':[{'url':'https://example.com/x?a=1&b=2'},"
                                 "{'url':'https://example.com/y'},{'url':'https://example.com/z'}]}");
    const QByteArray manyItems = j("[{'url':'https://example.com/x?a=1&b=2'},{'url':'https://example.com/y'},"
                                   "{'url':'https://example.com/z'}]");
    const QString firstEncoded = u"vexlo://add?url=https%3A%2F%2Fexample%2Ecom%2Fx%3Fa%3D1%26b%3D2"_s;

    QTest::newRow("ping, Vexlo running") << j("{'type':'ping'}") << Server::answers << 200
                                         << j("{'ok':true,'app':'Vexlo','version':'1.0','capture':true}") << ok
                                         << QByteArray("GET /ping") << QByteArray() << QStringList();
    QTest::newRow("ping, Vexlo closed") << j("{'type':'ping'}") << Server::absent << 0 << QByteArray() << notOk
                                        << QByteArray() << QByteArray() << QStringList();
    QTest::newRow("ping, server silent past the deadline")
        << j("{'type':'ping'}") << Server::stalls << 0 << QByteArray() << notOk << QByteArray("GET /ping")
        << QByteArray() << QStringList();
    QTest::newRow("open shows the main window") << j("{'type':'open'}") << Server::answers << 200 << ok << ok
                                                << QByteArray() << QByteArray() << QStringList {u"vexlo://open"_s};

    QTest::newRow("add accepted") << add << Server::answers << 200 << ok << ok << QByteArray("POST /add") << addPayload
                                  << QStringList();
    QTest::newRow("add, 200 with no body counts as accepted") << add << Server::answers << 200 << QByteArray() << ok
                                                              << QByteArray("POST /add") << addPayload << QStringList();
    QTest::newRow("add, 200 saying ok false falls back")
        << add << Server::answers << 200 << notOk << viaScheme << QByteArray("POST /add") << addPayload
        << QStringList {addFallback};
    QTest::newRow("add, capture switched off falls back")
        << add << Server::answers << 409 << j("{'ok':false,'error':'capture-disabled'}") << viaScheme
        << QByteArray("POST /add") << addPayload << QStringList {addFallback};
    QTest::newRow("add, refused falls back")
        << add << Server::answers << 422 << j("{'ok':false,'error':'rejected'}") << viaScheme << QByteArray("POST /add")
        << addPayload << QStringList {addFallback};
    QTest::newRow("add, Vexlo closed falls back") << add << Server::absent << 0 << QByteArray() << viaScheme
                                                  << QByteArray() << QByteArray() << QStringList {addFallback};
    QTest::newRow("add, server silent falls back")
        << add << Server::stalls << 0 << QByteArray() << viaScheme << QByteArray("POST /add") << addPayload
        << QStringList {addFallback};
    QTest::newRow("add fallback: video flag, empty file name left out, query characters encoded")
        << j("{'type':'add','payload':{'url':'https://v.example/watch?v=1&t=2#x','forceVideo':true,'filename':''}}")
        << Server::absent << 0 << QByteArray() << viaScheme << QByteArray() << QByteArray()
        << QStringList {u"vexlo://add?url=https://v.example/watch?v%3D1%26t%3D2%23x&video=1"_s};
    QTest::newRow("add fallback: forceVideo must be the Boolean true")
        << j("{'type':'add','payload':{'url':'https://v.example/a','forceVideo':'yes','referrer':5}}") << Server::absent
        << 0 << QByteArray() << viaScheme << QByteArray() << QByteArray()
        << QStringList {u"vexlo://add?url=https://v.example/a"_s};
    QTest::newRow("add without a string url") << j("{'type':'add','payload':{'url':7}}") << Server::answers << 200 << ok
                                              << notOk << QByteArray() << QByteArray() << QStringList();
    QTest::newRow("add without a payload") << j("{'type':'add'}") << Server::answers << 200 << ok << notOk
                                           << QByteArray() << QByteArray() << QStringList();

    QTest::newRow("addMany accepted") << addMany << Server::answers << 200 << j("{'ok':true,'added':3}") << ok
                                      << QByteArray("POST /add-many") << manyItems << QStringList();
    QTest::newRow("addMany, Vexlo closed: first link only, every character encoded")
        << addMany << Server::absent << 0 << QByteArray() << notOk << QByteArray() << QByteArray()
        << QStringList {firstEncoded};
    QTest::newRow("addMany, server refuses: first link only")
        << addMany << Server::answers << 400 << notOk << notOk << QByteArray("POST /add-many") << manyItems
        << QStringList {firstEncoded};
    QTest::newRow("addMany with items that are not all objects posts an empty list")
        << j("{'type':'addMany','items':[{'url':'https://example.com/y'},'https://example.com/z']}") << Server::answers
        << 200 << j("{'ok':true,'added':0}") << ok << QByteArray("POST /add-many") << QByteArray("[]") << QStringList();
    QTest::newRow("addMany without items, Vexlo closed: nothing to open")
        << j("{'type':'addMany'}") << Server::absent << 0 << QByteArray() << notOk << QByteArray() << QByteArray()
        << QStringList();

    QTest::newRow("type is a number") << j("{'type':1}") << Server::answers << 200 << ok << badMessage << QByteArray()
                                      << QByteArray() << QStringList();
    QTest::newRow("no type") << j("{'payload':{'url':'https://example.com/'}}") << Server::answers << 200 << ok
                             << badMessage << QByteArray() << QByteArray() << QStringList();
    QTest::newRow("message is an array") << j("[{'type':'ping'}]") << Server::answers << 200 << ok << badMessage
                                         << QByteArray() << QByteArray() << QStringList();
    QTest::newRow("message is not JSON") << QByteArray("type=ping") << Server::answers << 200 << ok << badMessage
                                         << QByteArray() << QByteArray() << QStringList();
    QTest::newRow("unknown type") << j("{'type':'foo'}") << Server::answers << 200 << ok << notOk << QByteArray()
                                  << QByteArray() << QStringList();
}

void TestNativeHost::replies()
{
    QFETCH(QByteArray, message);
    QFETCH(Server, server);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, requestBody);
    QFETCH(QStringList, opened);

    std::unique_ptr<FakeCaptureServer> capture;
    quint16 port = closedPort();
    if (server != Server::absent) {
        capture = std::make_unique<FakeCaptureServer>();
        capture->answer(status, body);
        if (server == Server::stalls)
            capture->stall();
        port = capture->port();
    }
    OpenerRecorder opener;
    // A silent server would otherwise hold each row for the full three seconds.
    NativeHost host(port, opener.program(), server == Server::stalls ? std::optional(300) : std::nullopt);

    host.send(message);
    auto answer = host.reply();
    QVERIFY2(answer, "no reply");
    // A ping's reply tells the extension the port of Vexlo's settings, whether or not
    // Vexlo answers there: the extension's own option may be out of date.
    if (parsed(message).object().value(u"type"_s) == u"ping"_s)
        QCOMPARE(answer->take(u"port"_s).toInt(), int(port));
    QCOMPARE(QJsonDocument(*answer), parsed(reply));

    host.close();
    QVERIFY(host.ended());
    QCOMPARE(host.exitCode(), 0);

    const QList<FakeCaptureServer::Request> seen = capture ? capture->requests() : QList<FakeCaptureServer::Request>();
    if (request.isEmpty()) {
        QVERIFY(seen.isEmpty());
    } else {
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].method + ' ' + seen[0].path, request);
        // The server tells requests from web pages by their Origin; the host sends none.
        QVERIFY(!seen[0].headers.contains("origin"));
        if (seen[0].method == "POST") {
            QCOMPARE(seen[0].headers.value("content-type"), QByteArray("application/json"));
            QCOMPARE(parsed(seen[0].body), parsed(requestBody));
        } else {
            QVERIFY(seen[0].body.isEmpty());
        }
    }

    // The opener runs detached; give a stray one a moment to show up.
    QTRY_COMPARE(opener.opened(), opened);
    QTest::qWait(100);
    QCOMPARE(opener.opened(), opened);
}

void TestNativeHost::answersEveryMessageUntilTheBrowserCloses()
{
    FakeCaptureServer capture;
    OpenerRecorder opener;
    NativeHost host(capture.port(), opener.program());

    // The browser may send the next message before reading the previous reply.
    host.send(j("{'type':'ping'}"));
    host.send(j("{'type':'bogus'}"));
    host.send(j("{'type':'add','payload':{'url':'https://example.com/1'}}"));
    QCOMPARE(QJsonDocument(host.reply().value_or(QJsonObject())),
        parsed(j("{'ok':true,'port':%1}").replace("%1", QByteArray::number(capture.port()))));
    QCOMPARE(QJsonDocument(host.reply().value_or(QJsonObject())), parsed(j("{'ok':false}")));
    QCOMPARE(QJsonDocument(host.reply().value_or(QJsonObject())), parsed(j("{'ok':true}")));

    capture.answer(409, j("{'ok':false,'error':'capture-disabled'}"));
    host.send(j("{'type':'add','payload':{'url':'https://example.com/2'}}"));
    QCOMPARE(QJsonDocument(host.reply().value_or(QJsonObject())), parsed(j("{'ok':true,'via':'scheme'}")));

    host.close();
    QVERIFY(host.ended());
    QCOMPARE(host.exitCode(), 0);
    QVERIFY(host.unreadOutput().isEmpty());
    QCOMPARE(capture.requests().size(), 3);
    QTRY_COMPARE(opener.opened(), QStringList {u"vexlo://add?url=https://example.com/2"_s});
}

// The extension cancels the browser's own download only on "ok": when the
// scheme cannot even be opened, the reply must not claim the link arrived.
void TestNativeHost::addFallbackThatCannotOpenLeavesTheDownloadToTheBrowser()
{
    NativeHost host(closedPort(), u"/nonexistent/opener"_s);
    host.send(j("{'type':'add','payload':{'url':'https://example.com/a.zip'}}"));
    QCOMPARE(QJsonDocument(host.reply().value_or(QJsonObject())), parsed(j("{'ok':false,'error':'open-failed'}")));
}

void TestNativeHost::acceptsAFrameOfExactlyOneMebibyte()
{
    FakeCaptureServer capture;
    OpenerRecorder opener;
    NativeHost host(capture.port(), opener.program());

    const QByteArray head = j("{'type':'add','payload':{'url':'https://example.com/big','filename':'");
    const QByteArray tail = j("'}}");
    const QByteArray message = head + QByteArray(1024 * 1024 - head.size() - tail.size(), 'n') + tail;
    QCOMPARE(message.size(), 1024 * 1024);

    host.send(message);
    const auto answer = host.reply();
    QVERIFY(answer);
    QCOMPARE(QJsonDocument(*answer), parsed(j("{'ok':true}")));
    QCOMPARE(capture.requests().size(), 1);
    QCOMPARE(QJsonDocument::fromJson(capture.requests()[0].body).object(),
        QJsonDocument::fromJson(message).object().value(u"payload"_s).toObject());
}

void TestNativeHost::malformedFrameEndsHostWithoutAdding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("keepOpen"); // whether the browser keeps the channel open afterwards

    const QByteArray add = j("{'type':'add','payload':{'url':'https://example.com/a.zip'}}");
    QTest::newRow("length one byte above 1 MiB, channel left open") << frame(add, 1024 * 1024 + 1) << true;
    QTest::newRow("length of 4 GiB") << frame(add, 0xFFFFFFFFu) << true;
    QTest::newRow("body cut short") << frame(add, quint32(add.size() + 10)) << false;
    QTest::newRow("length cut short") << frame(QByteArray(), 0).left(2) << false;
    QByteArray invalid = add;
    invalid.replace("a.zip", "a\xff.zip");
    QTest::newRow("invalid UTF-8 byte") << frame(invalid) << true;
    invalid = add;
    invalid.replace("a.zip", "a\xc0\xae.zip"); // an overlong "."
    QTest::newRow("overlong UTF-8 encoding") << frame(invalid) << true;
    invalid = add;
    invalid.replace("a.zip", "a\xed\xa0\x80.zip"); // a lone surrogate
    QTest::newRow("encoded surrogate") << frame(invalid) << true;
}

void TestNativeHost::malformedFrameEndsHostWithoutAdding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, keepOpen);

    FakeCaptureServer capture;
    OpenerRecorder opener;
    NativeHost host(capture.port(), opener.program());
    host.write(bytes);
    if (!keepOpen)
        host.close();

    QVERIFY2(host.ended(), "the host waited for more input");
    QVERIFY(host.exitCode() != 0);
    QVERIFY(host.unreadOutput().isEmpty());
    QVERIFY(capture.requests().isEmpty());
    QTest::qWait(100);
    QVERIFY(opener.opened().isEmpty());
}

QTEST_GUILESS_MAIN(TestNativeHost)
#include "tst_nativehost.moc"
