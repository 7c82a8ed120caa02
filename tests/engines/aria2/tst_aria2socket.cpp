/*
 * Checks how Aria2Socket copes with a loopback WebSocket server that misbehaves once per data row.
 * The request must either yield the expected JSON text or fail with the expected error kind.
 * ScriptedServer answers every handshake and every client text frame, but only its first
 * connection, and that connection's first text frame, follow the row's script. A second request
 * must then get the normal answer, and the connection count shows whether the socket reconnected.
 */
#include "AwaitTask.h"
#include "engines/aria2/Aria2Socket.h"
#include "WebSocketTestFrames.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

Q_DECLARE_METATYPE(Aria2EngineError::Kind)

class TestAria2Socket : public QObject
{
    Q_OBJECT

private slots:
    void talksToServersThatBehaveOddly_data();
    void talksToServersThatBehaveOddly();
};

namespace {

using namespace WebSocketTestFrames;

// One connection's side of a server written by hand: it answers the upgrade as the
// script says, then answers the client's first text frame with the script's bytes.
// Everything after that, on any connection, is served correctly.
class ScriptedServer final : public QObject
{
public:
    struct Script
    {
        QByteArray upgradeStatus = "HTTP/1.1 101 Switching Protocols";
        bool rightProof = true;
        QByteArray answer;
        bool closeAfterAnswer = false;
    };

    explicit ScriptedServer(Script script)
        : m_script(std::move(script))
    {
        // With the port left at its default of 0, the system picks a free port, which port() hands
        // to the client.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // The post-increment makes only the first accepted connection scripted, so a
                // client that reconnects is served correctly.
                const bool scripted = m_connections++ == 0;
                // Shared pointers keep this connection's state alive across readyRead calls,
                // because the lambda captures them by value.
                auto buffer = std::make_shared<QByteArray>();
                auto upgraded = std::make_shared<bool>(false);
                auto answered = std::make_shared<int>(0);
                connect(socket, &QTcpSocket::readyRead, socket, [=, this] {
                    *buffer += socket->readAll();
                    if (!*upgraded) {
                        // Nothing is answered until the blank line that ends the request headers
                        // arrives; partial headers just accumulate.
                        const qsizetype end = buffer->indexOf("\r\n\r\n");
                        if (end < 0)
                            return;
                        upgrade(*socket, buffer->first(end), scripted);
                        // Removing the headers and their four-byte terminator leaves only frame
                        // bytes, which may already hold a whole frame.
                        buffer->remove(0, end + 4);
                        *upgraded = true;
                    }
                    while (const auto frame = takeClientFrame(*buffer)) {
                        // The low four bits are the WebSocket opcode: pong payloads are recorded
                        // for the ping row, and only text frames get an answer.
                        if ((frame->first & 0x0f) == 0xA)
                            m_pongs << frame->payload;
                        if ((frame->first & 0x0f) != 0x1)
                            continue;
                        // Every request starts with {"id":" which is seven characters, so the id
                        // runs from index 7 to the next quote; for the second request that gives
                        // 8.
                        const QByteArray id = frame->payload.mid(7, frame->payload.indexOf('"', 7) - 7);
                        // Only the first text frame on the scripted connection gets the script's
                        // bytes; every other one gets a well-formed answer that echoes its id with
                        // result again.
                        const bool scriptedAnswer = scripted && (*answered)++ == 0;
                        socket->write(scriptedAnswer
                                ? m_script.answer
                                : serverFrame(0x81, R"({"id":")" + id + R"(","result":"again"})"));
                        if (scriptedAnswer && m_script.closeAfterAnswer)
                            socket->disconnectFromHost();
                    }
                });
            }
        });
    }

    int port() const { return m_server.serverPort(); }
    int connections() const { return m_connections; }
    const QList<QByteArray>& pongs() const { return m_pongs; }

private:
    void upgrade(QTcpSocket& socket, const QByteArray& request, bool scripted)
    {
        // 19 is the length of the header name with its colon and space, so keyAt lands on the
        // key's first character.
        const qsizetype keyAt = request.indexOf("Sec-WebSocket-Key: ") + 19;
        const QByteArray key = request.mid(keyAt, request.indexOf("\r\n", keyAt) - keyAt);
        // The derived value is SHA-1 of the key plus the handshake's fixed GUID, Base64-encoded; a
        // scripted wrong proof swaps in a constant that ignores the key.
        const QByteArray proof = scripted && !m_script.rightProof
            ? QByteArray("s3pPLMBiTxaQ9kYGzzhZRbK+xOo=")
            : QCryptographicHash::hash(QByteArray(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"), QCryptographicHash::Sha1)
                  .toBase64();
        const QByteArray status = scripted ? m_script.upgradeStatus : QByteArray("HTTP/1.1 101 Switching Protocols");
        socket.write(status + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " + proof
            + "\r\n\r\n");
    }

    Script m_script;
    QTcpServer m_server;
    // The test reads this to tell whether the client opened a second connection.
    int m_connections = 0;
    QList<QByteArray> m_pongs;
};

} // namespace

void TestAria2Socket::talksToServersThatBehaveOddly_data()
{
    QTest::addColumn<QByteArray>("upgradeStatus");
    QTest::addColumn<bool>("rightProof");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("closeAfterAnswer");
    // Empty when the request must fail.
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<Aria2EngineError::Kind>("failure");

    const QByteArray switching = "HTTP/1.1 101 Switching Protocols";
    using Kind = Aria2EngineError::Kind;
    // The answer follows a ping and is split into a non-final text frame and a final continuation,
    // so the client must pong hi and join both payloads.
    QTest::newRow("answer in fragments behind a ping")
        << switching << true
        << serverFrame(0x89, "hi") + serverFrame(0x01, R"({"id":"7",)") + serverFrame(0x80, R"("result":"OK"})")
        << false << QByteArray(R"({"id":"7","result":"OK"})") << Kind::rpc;
    QTest::newRow("upgrade without the proof of the key")
        << switching << false << serverFrame(0x81, R"({"id":"7","result":"OK"})") << false << QByteArray()
        << Kind::malformed;
    QTest::newRow("plain HTTP server") << QByteArray("HTTP/1.1 200 OK") << true << QByteArray() << false
                                       << QByteArray() << Kind::malformed;
    // The header sets the mask bit, which frames sent by a server must not carry.
    QTest::newRow("masked frame") << switching << true << QByteArray("\x81\x82\x01\x02\x03\x04" "ab", 8) << false
                                  << QByteArray() << Kind::malformed;
    QTest::newRow("close frame") << switching << true << serverFrame(0x88, "\x03\xe8") << false << QByteArray()
                                 << Kind::transport;
    // The header announces a longer payload than the bytes that follow, and the server then
    // disconnects mid-frame.
    QTest::newRow("connection lost within the answer")
        << switching << true << QByteArray("\x81\x7e\x01\x00{\"id\":\"7\"", 11) << true << QByteArray()
        << Kind::transport;
    QTest::newRow("not JSON") << switching << true << serverFrame(0x81, "<html>") << false << QByteArray()
                              << Kind::malformed;
}

void TestAria2Socket::talksToServersThatBehaveOddly()
{
    QFETCH(QByteArray, upgradeStatus);
    QFETCH(bool, rightProof);
    QFETCH(QByteArray, answer);
    QFETCH(bool, closeAfterAnswer);
    QFETCH(QByteArray, expected);
    QFETCH(Aria2EngineError::Kind, failure);

    // Braced initialisation fills Script in declaration order, so these arguments must keep that
    // order.
    ScriptedServer server({upgradeStatus, rightProof, answer, closeAfterAnswer});
    Aria2Socket socket;
    socket.setPort(server.port());
    // Long enough never to be what ends a request here: every row ends on its own.
    socket.setAnswerTimeout(std::chrono::seconds(20));

    // An empty result means the task neither succeeded nor failed within the ten seconds given
    // here.
    const auto first = awaitTask(socket.request(QStringLiteral("7"), R"({"id":"7","method":"aria2.getVersion"})"),
        nullptr, {}, std::chrono::seconds(10));
    QVERIFY2(first, "the request neither succeeded nor failed");
    if (expected.isEmpty()) {
        QVERIFY2(!*first, "a request to a server that broke the protocol succeeded");
        QCOMPARE(first->error().kind(), failure);
        QVERIFY(!first->error().description().isEmpty());
        // A protocol failure must drop the connection, which is why the second request needs a new
        // one.
        QVERIFY(!socket.isConnected());
    } else {
        QVERIFY2(*first, *first ? "" : qPrintable(first->error().description()));
        QCOMPARE(**first, expected);
        QCOMPARE(server.pongs(), QList<QByteArray> {"hi"});
    }

    // Whatever happened, the next request gets through, on a new connection if the
    // first one was given up.
    const auto second = awaitTask(socket.request(QStringLiteral("8"), R"({"id":"8","method":"aria2.getVersion"})"),
        nullptr, {}, std::chrono::seconds(10));
    QVERIFY(second && *second);
    QCOMPARE(**second, QByteArray(R"({"id":"8","result":"again"})"));
    // A failure must cost exactly one reconnect, and a success must reuse the first connection.
    QCOMPARE(server.connections(), expected.isEmpty() ? 2 : 1);
}

QTEST_GUILESS_MAIN(TestAria2Socket)
#include "tst_aria2socket.moc"
