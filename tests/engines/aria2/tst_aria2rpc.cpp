#include "engines/aria2/Aria2Rpc.h"

#include "AwaitTask.h"
#include "FakeRpcServer.h"
#include "support/TestEnvironment.h"
#include "support/VirtualClock.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace std::chrono_literals;

static const QString secret = QStringLiteral("5EC2E7000000000000000000000000AB");
static const QString token = QStringLiteral("token:") + secret;
static const QString gidA = QStringLiteral("2089b05ecca3d829");
static const QString gidB = QStringLiteral("d7a1c4e9f0b23356");

static QJsonArray json(const char* text)
{
    return QJsonDocument::fromJson(text).array();
}

class TestAria2Rpc : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answers_data();
    void answers();
    void requestsOnTheWire_data();
    void requestsOnTheWire();
    void addUriResult_data();
    void addUriResult();
    void addTorrentSendsTheFile();
    void addMetalinkResult_data();
    void addMetalinkResult();
    void statusesInOneRequest();
    void statusQueriesTakeOnlyTheirShape_data();
    void statusQueriesTakeOnlyTheirShape();
    void removeDropsTheResultLater();
    void nothingWithoutAnEndpoint();
    void unreachableEndpoint();
    void answersMatchedByIdOnOneConnection();
    void droppedConnectionFailsTheCallsInFlight();
    void destroyedClientEndsItsCalls();
    void unansweredCallGivesUp();
    void endedDownloadsAreAnnounced();

private:
    TestEnvironment m_environment;
    VirtualClock m_clock;
    std::unique_ptr<FakeRpcServer> m_server;
    std::unique_ptr<Aria2Rpc> m_rpc;
};

void TestAria2Rpc::init()
{
    m_server = std::make_unique<FakeRpcServer>();
    m_rpc = std::make_unique<Aria2Rpc>(m_clock, secret, m_server->port());
}

void TestAria2Rpc::cleanup()
{
    m_rpc.reset();
    m_server.reset();
}

void TestAria2Rpc::answers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<Aria2EngineError::Kind>("kind");
    QTest::addColumn<QString>("description");

    using Kind = Aria2EngineError::Kind;
    QTest::newRow("result") << QByteArray(R"({"jsonrpc":"2.0","id":"1","result":"2089b05ecca3d829"})") << true
                            << Kind::rpc << "";
    QTest::newRow("no result member") << QByteArray(R"({"jsonrpc":"2.0","id":"1"})") << true << Kind::rpc << "";
    QTest::newRow("error object with its message")
        << QByteArray(R"({"jsonrpc":"2.0","id":"1","error":{"code":1,"message":"GID 2089b05ecca3d829 is not found"}})")
        << false << Kind::rpc << "GID 2089b05ecca3d829 is not found";
    QTest::newRow("error object without a message")
        << QByteArray(R"({"error":{"code":1}})") << false << Kind::rpc << "RPC error";
    QTest::newRow("error message not a string")
        << QByteArray(R"({"error":{"code":1,"message":["x"]}})") << false << Kind::rpc << "RPC error";
    QTest::newRow("error member that is not an object is ignored")
        << QByteArray(R"({"error":"late","result":"OK"})") << true << Kind::rpc << "";
    // Neither can be an answer to any one call: every call waiting fails.
    QTest::newRow("not an object") << QByteArray(R"(["OK"])") << false << Kind::rpc << "Invalid RPC response";
    QTest::newRow("junk") << QByteArray("<html>busy</html>") << false << Kind::malformed << "";
    QTest::newRow("empty body") << QByteArray() << false << Kind::malformed << "";
    QTest::newRow("secret in aria2's message is concealed")
        << QByteArray(R"({"error":{"code":1,"message":"Unauthorized token:)" + secret.toLatin1() + R"("}})")
        << false << Kind::rpc << "Unauthorized token:********";
}

void TestAria2Rpc::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, succeeds);
    QFETCH(Aria2EngineError::Kind, kind);
    QFETCH(QString, description);

    m_server->answer = [&](const FakeRpcServer::Request&) { return FakeRpcServer::json(body); };
    const auto outcome = awaitTask(m_rpc->unpause(gidA));
    QVERIFY(outcome);
    QCOMPARE(outcome->hasValue(), succeeds);
    if (succeeds)
        return;
    QCOMPARE(outcome->error().kind(), kind);
    if (kind == Aria2EngineError::Kind::malformed) {
        // The JSON reader's own words, passed on.
        QJsonParseError expected;
        QJsonDocument::fromJson(body, &expected);
        description = expected.errorString();
    }
    QCOMPARE(outcome->error().description(), description);
}

void TestAria2Rpc::requestsOnTheWire_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");

    const QString keys
        = QJsonDocument(QJsonArray::fromStringList(Aria2Status::statusKeys())).toJson(QJsonDocument::Compact);
    QTest::newRow("addUri")
        << "addUri"
        << "aria2.addUri"
        << json(
               R"(["TOKEN", ["http://a/x.iso", "http://b/x.iso"], {"gid":"2089b05ecca3d829","header":["A: 1","B: 2"]}])");
    QTest::newRow("unpause") << "unpause"
                             << "aria2.unpause" << json(R"(["TOKEN", "2089b05ecca3d829"])");
    // Errors of these are ignored, so a wrong name would never show anywhere else.
    QTest::newRow("pause is forced") << "pause"
                                     << "aria2.forcePause" << json(R"(["TOKEN", "2089b05ecca3d829"])");
    QTest::newRow("changeGlobal")
        << "changeGlobal"
        << "aria2.changeGlobalOption"
        << json(R"(["TOKEN", {"max-concurrent-downloads":"2","max-overall-download-limit":"300K"}])");
    QTest::newRow("status asks only for the status keys")
        << "status"
        << "aria2.tellStatus" << json(QByteArray(R"(["TOKEN", "2089b05ecca3d829", )" + keys.toLatin1() + "]"));
}

void TestAria2Rpc::requestsOnTheWire()
{
    QFETCH(QString, operation);
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    params[0] = token;

    if (operation == u"addUri") {
        QJsonObject options {{"gid", gidA}, {"header", QJsonArray {"A: 1", "B: 2"}}};
        QVERIFY(awaitTask(m_rpc->addUri({"http://a/x.iso", "http://b/x.iso"}, options)));
    } else if (operation == u"unpause") {
        QVERIFY(awaitTask(m_rpc->unpause(gidA)));
    } else if (operation == u"pause") {
        QVERIFY(awaitDone(m_rpc->pause(gidA)));
    } else if (operation == u"changeGlobal") {
        QVERIFY(awaitDone(
            m_rpc->changeGlobal({{"max-concurrent-downloads", "2"}, {"max-overall-download-limit", "300K"}})));
    } else if (operation == u"status") {
        QVERIFY(awaitTask(m_rpc->status(gidA)));
    }

    QCOMPARE(m_server->requests().size(), 1);
    const FakeRpcServer::Request& request = m_server->requests().first();
    QCOMPARE(request.json.value("jsonrpc").toString(), QStringLiteral("2.0"));
    QCOMPARE(request.json.value("method").toString(), method);
    QCOMPARE(request.json.value("params").toArray(), params);
    QVERIFY2(!request.json.value("id").toString().isEmpty(), request.body.constData());
}

void TestAria2Rpc::addUriResult_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    QTest::newRow("GID") << QByteArray(R"({"result":"2089b05ecca3d829"})") << "2089b05ecca3d829";
    QTest::newRow("number") << QByteArray(R"({"result":42})") << "addUri: invalid response";
    QTest::newRow("nothing") << QByteArray(R"({"id":"1"})") << "addUri: invalid response";
    QTest::newRow("aria2's error") << QByteArray(R"({"error":{"code":1,"message":"No URI to download."}})")
                                   << "No URI to download.";
}

void TestAria2Rpc::addUriResult()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);

    m_server->answer = [&](const FakeRpcServer::Request&) { return FakeRpcServer::json(body); };
    const auto gid = awaitTask(m_rpc->addUri({"http://a/x"}, {}));
    QVERIFY(gid);
    QCOMPARE(gid->hasValue() ? gid->value() : gid->error().description(), expected);
}

void TestAria2Rpc::addTorrentSendsTheFile()
{
    // Bytes a text conversion would damage.
    const QByteArray contents
        = QByteArray("d8:announce") + QByteArray("\x00\xff\xfe\n\r", 5) + QByteArray(3000, '\x80') + "e";
    const QString torrent = m_environment.root() + QStringLiteral("/x.torrent");
    QFile file(torrent);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    m_server->answer
        = [](const FakeRpcServer::Request&) { return FakeRpcServer::json(R"({"result":"2089b05ecca3d829"})"); };

    const auto gid = awaitTask(m_rpc->addTorrent(torrent, {{"dir", "/dl"}}));
    QVERIFY(gid && gid->hasValue());
    QCOMPARE(gid->value(), gidA);
    const QJsonArray params = m_server->requests().first().json.value("params").toArray();
    QCOMPARE(m_server->requests().first().json.value("method").toString(), QStringLiteral("aria2.addTorrent"));
    QCOMPARE(params.size(), 4);
    QCOMPARE(params[0].toString(), token);
    QVERIFY(!params[1].toString().contains(u'\n'));
    QCOMPARE(QByteArray::fromBase64(params[1].toString().toLatin1()), contents);
    QCOMPARE(params[2].toArray(), QJsonArray());
    QCOMPARE(params[3].toObject(), (QJsonObject {{"dir", "/dl"}}));

    m_server->answer
        = [](const FakeRpcServer::Request&) { return FakeRpcServer::json(R"({"result":["2089b05ecca3d829"]})"); };
    const auto list = awaitTask(m_rpc->addTorrent(torrent, {}));
    QVERIFY(list && !list->hasValue());
    QCOMPARE(list->error().description(), QStringLiteral("addTorrent: invalid response"));

    // An unreadable file fails before anything is sent.
    const auto missing = awaitTask(m_rpc->addTorrent(m_environment.root() + QStringLiteral("/gone.torrent"), {}));
    QVERIFY(missing && !missing->hasValue());
    QCOMPARE(missing->error().kind(), Aria2EngineError::Kind::file);
    QCOMPARE(m_server->requests().size(), 2);
}

void TestAria2Rpc::addMetalinkResult_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one GID per file") << QByteArray(R"({"result":["2089b05ecca3d829","d7a1c4e9f0b23356"]})")
                                      << QStringList {gidA, gidB};
    QTest::newRow("a string, not a list") << QByteArray(R"({"result":"2089b05ecca3d829"})") << QStringList();
    QTest::newRow("a list with a number") << QByteArray(R"({"result":["2089b05ecca3d829",5]})") << QStringList();
    QTest::newRow("aria2's error") << QByteArray(R"({"error":{"code":1,"message":"bad metalink"}})") << QStringList();
    QTest::newRow("junk") << QByteArray("}{") << QStringList();
}

void TestAria2Rpc::addMetalinkResult()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, expected);

    const QString metalink = m_environment.root() + QStringLiteral("/x.meta4");
    QFile file(metalink);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<metalink/>");
    file.close();
    m_server->answer = [&](const FakeRpcServer::Request&) { return FakeRpcServer::json(body); };

    QCOMPARE(awaitTask(m_rpc->addMetalink(metalink, {{"dir", "/dl"}})), expected);
    const QJsonArray params = m_server->requests().first().json.value("params").toArray();
    QCOMPARE(params.size(), 3);
    QCOMPARE(QByteArray::fromBase64(params[1].toString().toLatin1()), QByteArray("<metalink/>"));
    QCOMPARE(params[2].toObject(), (QJsonObject {{"dir", "/dl"}}));

    QCOMPARE(awaitTask(m_rpc->addMetalink(m_environment.root() + QStringLiteral("/gone.meta4"), {})), QStringList());
    QCOMPARE(m_server->requests().size(), 1);
}

void TestAria2Rpc::statusesInOneRequest()
{
    QCOMPARE(awaitTask(m_rpc->statuses({}))->size(), 0);
    QCOMPARE(m_server->requests().size(), 0);

    // aria2 answers a GID it does not know with an error object in that GID's place.
    m_server->answer = [](const FakeRpcServer::Request&) {
        return FakeRpcServer::json(R"({"result":[
            [{"gid":"2089b05ecca3d829","status":"active","totalLength":"100","completedLength":"40"}],
            {"code":1,"message":"GID d7a1c4e9f0b23356 is not found"},
            [],
            [5],
            [{"status":"active"}]
        ]})");
    };
    const auto found
        = awaitTask(m_rpc->statuses({gidA, gidB, "aaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbb", "cccccccccccccccc"}));
    QVERIFY(found);
    QCOMPARE(found->keys(), QList<QString> {gidA});
    QCOMPARE(found->value(gidA).status, QStringLiteral("active"));
    QCOMPARE(found->value(gidA).completedLength, 40);

    QCOMPARE(m_server->requests().size(), 1);
    const QJsonObject request = m_server->requests().first().json;
    QCOMPARE(request.value("method").toString(), QStringLiteral("system.multicall"));
    const QJsonArray outer = request.value("params").toArray();
    // The multicall itself carries no token; each call inside does.
    QCOMPARE(outer.size(), 1);
    const QJsonArray calls = outer.first().toArray();
    QCOMPARE(calls.size(), 5);
    const QJsonArray keys = QJsonArray::fromStringList(Aria2Status::statusKeys());
    for (int i = 0; i < calls.size(); ++i) {
        const QJsonObject call = calls[i].toObject();
        QCOMPARE(call.value("methodName").toString(), QStringLiteral("aria2.tellStatus"));
        const QJsonArray params = call.value("params").toArray();
        QCOMPARE(params.size(), 3);
        QCOMPARE(params[0].toString(), token);
        QCOMPARE(params[2].toArray(), keys);
    }
    QCOMPARE(calls[0].toObject().value("params").toArray()[1].toString(), gidA);
    QCOMPARE(calls[1].toObject().value("params").toArray()[1].toString(), gidB);
}

void TestAria2Rpc::statusQueriesTakeOnlyTheirShape_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("fromMulticall");
    QTest::addColumn<bool>("fromTellStatus");

    // tellStatus answers one object; a multicall answers a list of one-element lists.
    QTest::newRow("one object") << QByteArray(R"({"result":{"gid":"2089b05ecca3d829"}})") << 0 << true;
    QTest::newRow("list of lists") << QByteArray(R"({"result":[[{"gid":"2089b05ecca3d829"}]]})") << 1 << false;
    QTest::newRow("error") << QByteArray(R"({"error":{"code":1,"message":"Unauthorized"}})") << 0 << false;
    QTest::newRow("junk") << QByteArray("not json") << 0 << false;
}

void TestAria2Rpc::statusQueriesTakeOnlyTheirShape()
{
    QFETCH(QByteArray, body);
    QFETCH(int, fromMulticall);
    QFETCH(bool, fromTellStatus);

    m_server->answer = [&](const FakeRpcServer::Request&) { return FakeRpcServer::json(body); };
    const auto found = awaitTask(m_rpc->statuses({gidA}));
    QVERIFY(found);
    QCOMPARE(found->size(), fromMulticall);
    const auto single = awaitTask(m_rpc->status(gidA));
    QVERIFY(single);
    QCOMPARE(single->has_value(), fromTellStatus);
}

void TestAria2Rpc::removeDropsTheResultLater()
{
    // The first call fails: the result is dropped all the same.
    m_server->answer = [](const FakeRpcServer::Request& request) {
        if (request.json.value("method").toString() == u"aria2.forceRemove")
            return FakeRpcServer::json(
                R"({"error":{"code":1,"message":"Active Download not found for GID#2089b05ecca3d829"}})");
        return FakeRpcServer::json(R"({"result":"OK"})");
    };
    bool done = false;
    [](QCoro::Task<> task, bool& done) -> QCoro::Task<> {
        co_await std::move(task);
        done = true;
    }(m_rpc->remove(gidA), done);

    QTRY_COMPARE(m_clock.queued(), std::size_t(1));
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().json.value("method").toString(), QStringLiteral("aria2.forceRemove"));
    m_clock.advance(299ms);
    QCOMPARE(m_clock.queued(), std::size_t(1));
    m_clock.advance(1ms);
    QTRY_VERIFY(done);
    QCOMPARE(m_server->requests().size(), 2);
    const QJsonObject second = m_server->requests().last().json;
    QCOMPARE(second.value("method").toString(), QStringLiteral("aria2.removeDownloadResult"));
    QCOMPARE(second.value("params").toArray(), (QJsonArray {token, gidA}));
}

void TestAria2Rpc::nothingWithoutAnEndpoint()
{
    Aria2Rpc idle(m_clock, secret);
    const auto unpaused = awaitTask(idle.unpause(gidA));
    QVERIFY(unpaused && !unpaused->hasValue());
    QCOMPARE(unpaused->error().kind(), Aria2EngineError::Kind::notRunning);
    QCOMPARE(unpaused->error().description(), QStringLiteral("aria2 is not running"));
    const auto added = awaitTask(idle.addUri({"http://a/x"}, {}));
    QVERIFY(added && !added->hasValue());
    QCOMPARE(added->error().description(), QStringLiteral("aria2 is not running"));
    QVERIFY(awaitTask(idle.statuses({gidA}))->isEmpty());
    QVERIFY(!awaitTask(idle.status(gidA))->has_value());
    QVERIFY(awaitDone(idle.pause(gidA)));
    QCOMPARE(m_server->requests().size(), 0);
}

void TestAria2Rpc::unreachableEndpoint()
{
    // A port nobody listens on any more.
    int closedPort = 0;
    {
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost));
        closedPort = gone.serverPort();
    }
    Aria2Rpc rpc(m_clock, secret, closedPort);
    const auto outcome = awaitTask(rpc.unpause(gidA));
    QVERIFY(outcome && !outcome->hasValue());
    QCOMPARE(outcome->error().kind(), Aria2EngineError::Kind::transport);
    QVERIFY(!outcome->error().description().isEmpty());
    QVERIFY(awaitTask(rpc.statuses({gidA}))->isEmpty());
}

void TestAria2Rpc::answersMatchedByIdOnOneConnection()
{
    // Every call waits; the answers then come in the reverse order.
    m_server->answer = [](const FakeRpcServer::Request&) { return FakeRpcServer::none(); };
    const QString gids[] = {gidA, gidB, QStringLiteral("aaaaaaaaaaaaaaaa")};
    std::optional<Expected<QString, Aria2EngineError>> added[3];
    for (int i = 0; i < 3; ++i) {
        [](QCoro::Task<Expected<QString, Aria2EngineError>> task, auto& result) -> QCoro::Task<> {
            result = co_await std::move(task);
        }(m_rpc->addUri({"http://a/" + gids[i]}, {}), added[i]);
    }
    QTRY_COMPARE(m_server->requests().size(), 3);
    for (int i = 2; i >= 0; --i) {
        const FakeRpcServer::Request& request = m_server->requests()[i];
        const QString uri = request.json.value("params").toArray()[1].toArray()[0].toString();
        FakeRpcServer::respond(request, R"({"result":")" + uri.mid(9).toLatin1() + R"("})");
    }
    for (int i = 0; i < 3; ++i) {
        QTRY_VERIFY(added[i].has_value());
        QVERIFY(added[i]->hasValue());
        QCOMPARE(added[i]->value(), gids[i]);
    }
    QCOMPARE(m_server->connections(), 1);
}

void TestAria2Rpc::droppedConnectionFailsTheCallsInFlight()
{
    // The second call waits; the third makes the server drop the connection.
    m_server->answer = [](const FakeRpcServer::Request& request) {
        if (request.json.value("method").toString() == u"aria2.forcePause")
            return FakeRpcServer::none();
        if (request.json.value("method").toString() == u"aria2.unpause")
            return FakeRpcServer::dropped();
        return FakeRpcServer::json(R"({"result":"OK"})");
    };
    QVERIFY(awaitTask(m_rpc->addUri({"http://a/x"}, {}))->hasValue());
    bool paused = false;
    [](QCoro::Task<> task, bool& done) -> QCoro::Task<> {
        co_await std::move(task);
        done = true;
    }(m_rpc->pause(gidA), paused);
    QTRY_COMPARE(m_server->requests().size(), 2);
    const auto unpaused = awaitTask(m_rpc->unpause(gidA));
    QVERIFY(unpaused && !unpaused->hasValue());
    QCOMPARE(unpaused->error().kind(), Aria2EngineError::Kind::transport);
    QTRY_VERIFY(paused);

    // The next call connects again.
    const auto again = awaitTask(m_rpc->addUri({"http://a/x"}, {}));
    QVERIFY(again && again->hasValue());
    QCOMPARE(m_server->connections(), 2);
}

void TestAria2Rpc::destroyedClientEndsItsCalls()
{
    m_server->answer = [](const FakeRpcServer::Request&) { return FakeRpcServer::none(); };
    std::optional<Expected<QString, Aria2EngineError>> added;
    [](QCoro::Task<Expected<QString, Aria2EngineError>> task, auto& result) -> QCoro::Task<> {
        result = co_await std::move(task);
    }(m_rpc->addUri({"http://a/x"}, {}), added);
    QTRY_COMPARE(m_server->requests().size(), 1);
    m_rpc.reset();
    QTRY_VERIFY(added.has_value());
    QCOMPARE(added->error().kind(), Aria2EngineError::Kind::transport);
}

void TestAria2Rpc::unansweredCallGivesUp()
{
    // aria2 hears the first call and never answers it; it answers the next at once.
    m_server->answer = [this](const FakeRpcServer::Request&) {
        return m_server->requests().size() == 1 ? FakeRpcServer::none() : FakeRpcServer::json(R"({"result":"OK"})");
    };
    m_rpc->setAnswerTimeout(300ms);
    const auto unanswered = awaitTask(m_rpc->unpause(gidA));
    QVERIFY(unanswered && !unanswered->hasValue());
    QCOMPARE(unanswered->error().kind(), Aria2EngineError::Kind::transport);
    QVERIFY(unanswered->error().description().contains(QStringLiteral("did not answer in time")));

    // The late answer belongs to nobody; the connection serves the next call.
    FakeRpcServer::respond(m_server->requests().first(), R"({"result":"late"})");
    const auto next = awaitTask(m_rpc->unpause(gidB));
    QVERIFY(next && next->hasValue());
    QCOMPARE(m_server->connections(), 1);
}

void TestAria2Rpc::endedDownloadsAreAnnounced()
{
    QSignalSpy ended(m_rpc.get(), &Aria2Rpc::downloadEnded);
    // News flows once a call has opened the connection.
    QVERIFY(awaitTask(m_rpc->unpause(gidA)));
    const QStringList methods {"aria2.onDownloadStart", "aria2.onDownloadPause", "aria2.onDownloadStop",
        "aria2.onDownloadComplete", "aria2.onDownloadError", "aria2.onBtDownloadComplete"};
    for (int i = 0; i < methods.size(); ++i)
        m_server->notify(methods[i], QString(16, QChar(u'a' + i)));
    QTRY_COMPARE(ended.size(), 4);
    QStringList gids;
    for (const QList<QVariant>& arguments : std::as_const(ended))
        gids << arguments.first().toString();
    QCOMPARE(gids, (QStringList {QString(16, u'c'), QString(16, u'd'), QString(16, u'e'), QString(16, u'f')}));
}

QTEST_GUILESS_MAIN(TestAria2Rpc)
#include "tst_aria2rpc.moc"
