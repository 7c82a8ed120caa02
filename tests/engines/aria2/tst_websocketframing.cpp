#include "engines/aria2/WebSocketFraming.h"
#include "engines/aria2/WebSocketUpgrade.h"
#include "WebSocketTestFrames.h"

#include <QCryptographicHash>
#include <QTest>

using Opcode = WebSocketFraming::Opcode;
using namespace WebSocketTestFrames;

Q_DECLARE_METATYPE(Opcode)

class TestWebSocketFraming : public QObject
{
    Q_OBJECT

private slots:
    void clientFrames_data();
    void clientFrames();
    void serverStreams_data();
    void serverStreams();
    void upgrade_data();
    void upgrade();
};

namespace {

QByteArray finalText(const QByteArray& payload)
{
    return serverFrame(0x81, payload);
}

// What the stream yields, a frame a line ("text:...", "ping:...") or "error", fed
// `chunk` bytes at a time.
QStringList yields(const QByteArray& stream, qsizetype chunk)
{
    WebSocketFraming framing;
    QStringList seen;
    for (qsizetype at = 0; at < stream.size(); at += chunk) {
        framing.append(QByteArrayView(stream).sliced(at, std::min(chunk, stream.size() - at)));
        while (true) {
            const auto frame = framing.next();
            if (!frame)
                return seen << QStringLiteral("error");
            if (!*frame)
                break;
            const char* kind = (*frame)->opcode == Opcode::text ? "text"
                : (*frame)->opcode == Opcode::binary            ? "binary"
                : (*frame)->opcode == Opcode::ping              ? "ping"
                : (*frame)->opcode == Opcode::pong              ? "pong"
                : (*frame)->opcode == Opcode::close             ? "close"
                                                                : "other";
            seen << QString::fromLatin1(kind) + u':' + QString::fromUtf8((*frame)->payload.left(40))
                    + (((*frame)->payload.size() > 40) ? QStringLiteral("…%1").arg((*frame)->payload.size()) : QString());
        }
    }
    return seen;
}

} // namespace

void TestWebSocketFraming::clientFrames_data()
{
    QTest::addColumn<Opcode>("opcode");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("headerSize");

    QTest::newRow("empty pong") << Opcode::pong << 0 << 6;
    QTest::newRow("largest 7-bit length") << Opcode::text << 125 << 6;
    QTest::newRow("smallest 16-bit length") << Opcode::text << 126 << 8;
    QTest::newRow("largest 16-bit length") << Opcode::text << 65535 << 8;
    QTest::newRow("64-bit length") << Opcode::text << 65536 << 14;
    QTest::newRow("odd size past whole words") << Opcode::close << 13 << 6;
}

void TestWebSocketFraming::clientFrames()
{
    QFETCH(Opcode, opcode);
    QFETCH(int, size);
    QFETCH(int, headerSize);

    QByteArray payload(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        payload[i] = char('a' + i % 26);
    const QByteArray frame = WebSocketFraming::clientFrame(opcode, payload);

    QByteArray rest = frame;
    const auto taken = takeClientFrame(rest);
    QVERIFY(taken);
    QVERIFY(rest.isEmpty());
    QCOMPARE(taken->headerSize, headerSize);
    QCOMPARE(taken->first, quint8(0x80 | quint8(opcode)));
    QVERIFY2(taken->masked, "a client's frame is masked");
    QCOMPARE(taken->payload, payload);
    // A fresh key for every frame.
    if (size > 0)
        QVERIFY(WebSocketFraming::clientFrame(opcode, payload) != frame
            || WebSocketFraming::clientFrame(opcode, payload) != frame);
}

void TestWebSocketFraming::serverStreams_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("expected");

    const QByteArray big(70000, 'x');
    QTest::newRow("one answer") << finalText(R"({"id":"1"})") << QStringList {R"(text:{"id":"1"})"};
    QTest::newRow("16-bit and 64-bit lengths, back to back")
        << finalText(QByteArray(300, 'y')) + finalText(big)
        << QStringList {u"text:" + QString(40, u'y') + u"…300", u"text:" + QString(40, u'x') + u"…70000"};
    QTest::newRow("fragments with a ping between them")
        << serverFrame(0x01, "ab") + serverFrame(0x89, "p") + serverFrame(0x00, "cd") + serverFrame(0x80, "ef")
        << QStringList {"ping:p", "text:abcdef"};
    QTest::newRow("binary and close") << serverFrame(0x82, "bin") + serverFrame(0x88, "\x03\xe8")
                                      << QStringList {"binary:bin", "close:\x03\xef\xbf\xbd"};
    QTest::newRow("empty message") << finalText({}) << QStringList {"text:"};

    QTest::newRow("masked frame") << QByteArray("\x81\x82\x01\x02\x03\x04" "ab", 8) << QStringList {"error"};
    QTest::newRow("reserved bits") << serverFrame(0xC1, "a") << QStringList {"error"};
    QTest::newRow("unknown opcode") << serverFrame(0x83, "a") << QStringList {"error"};
    QTest::newRow("fragmented ping") << serverFrame(0x09, "a") << QStringList {"error"};
    QTest::newRow("ping over 125 bytes") << serverFrame(0x89, QByteArray(126, 'p')) << QStringList {"error"};
    QTest::newRow("continuation of nothing") << serverFrame(0x80, "a") << QStringList {"error"};
    QTest::newRow("new message inside a fragmented one")
        << serverFrame(0x01, "a") + serverFrame(0x81, "b") << QStringList {"error"};
    QTest::newRow("answer after a broken frame is never read")
        << serverFrame(0x83, "a") + finalText("x") << QStringList {"error"};
    // Refused as soon as its header is in: nothing waits for a terabyte to arrive.
    QTest::newRow("length beyond any answer")
        << QByteArray("\x81\x7f\x00\x00\x01\x00\x00\x00\x00\x00", 10) << QStringList {"error"};
    QTest::newRow("fragments adding up beyond any answer")
        << serverFrame(0x01, "a") + QByteArray("\x00\x7f\x00\x00\x00\x00\x10\x00\x00\x00", 10)
        << QStringList {"error"};
}

void TestWebSocketFraming::serverStreams()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, expected);

    QCOMPARE(yields(stream, stream.size() + 1), expected);
    // Frames split anywhere by the network read the same.
    QCOMPARE(yields(stream, 1), expected);
    QCOMPARE(yields(stream, 7), expected);
}

void TestWebSocketFraming::upgrade_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("rightProof");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("switching protocols") << QByteArray("HTTP/1.1 101 Switching Protocols") << true << true;
    QTest::newRow("wrong proof") << QByteArray("HTTP/1.1 101 Switching Protocols") << false << false;
    QTest::newRow("plain HTTP answer") << QByteArray("HTTP/1.1 200 OK") << true << false;
    QTest::newRow("refusal") << QByteArray("HTTP/1.1 400 Bad Request") << true << false;
}

void TestWebSocketFraming::upgrade()
{
    QFETCH(QByteArray, status);
    QFETCH(bool, rightProof);
    QFETCH(bool, accepted);

    WebSocketUpgrade upgrade(6800);
    const QByteArray request = upgrade.request();
    QVERIFY(request.startsWith("GET /jsonrpc HTTP/1.1\r\nHost: 127.0.0.1:6800\r\n"));
    QVERIFY(request.endsWith("\r\n\r\n"));
    const qsizetype keyAt = request.indexOf("Sec-WebSocket-Key: ") + 19;
    const QByteArray key = request.mid(keyAt, request.indexOf("\r\n", keyAt) - keyAt);
    QCOMPARE(QByteArray::fromBase64(key).size(), 16);
    QVERIFY2(WebSocketUpgrade(6800).request() != request, "every connection has a key of its own");

    const QByteArray proof = rightProof
        ? QCryptographicHash::hash(QByteArray(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"), QCryptographicHash::Sha1).toBase64()
        : QByteArray("s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
    const QByteArray answer = status + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nsec-websocket-accept:  "
        + proof + "\r\n\r\n" + finalText("first");

    // The answer comes in two reads, split inside its header.
    QCOMPARE(upgrade.read(answer.first(20)), WebSocketUpgrade::State::waiting);
    const auto state = upgrade.read(answer.sliced(20));
    QCOMPARE(state == WebSocketUpgrade::State::accepted, accepted);
    if (accepted)
        QCOMPARE(upgrade.takeFrames(), finalText("first"));
}

QTEST_GUILESS_MAIN(TestWebSocketFraming)
#include "tst_websocketframing.moc"
