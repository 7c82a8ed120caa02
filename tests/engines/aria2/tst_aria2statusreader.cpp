/*
 * Checks Aria2StatusReader::read, which reads a system.multicall answer of tellStatus results
 * straight from its bytes, against a reference path through QJsonDocument and Aria2Status::parse.
 * In every row both must agree on success or failure, on the error kind and exact description, and
 * on each status keyed by gid. The reader must therefore refuse exactly the text Qt refuses, in
 * Qt's wording. statusesBody then checks the shape of the multicall request that Aria2Rpc builds.
 */
#include "StatusText.h"
#include "engines/aria2/Aria2Rpc.h"
#include "engines/aria2/Aria2StatusReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

Q_DECLARE_METATYPE(Aria2EngineError::Kind)

class TestAria2StatusReader : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void statusesBody_data();
    void statusesBody();
};

namespace {

using Statuses = Aria2StatusReader::Statuses;

// The same answer read through a document tree and Aria2Status::parse, the way every
// other answer of aria2 is read: what the reader must agree with.
Expected<Statuses, Aria2EngineError> throughTree(const QByteArray& text)
{
    // Any parse error is reported as malformed with Qt's own message, which the reader's
    // description must reproduce.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Unexpected(Aria2EngineError::malformed(parseError.errorString()));
    // Valid JSON that is not an object, such as a top-level list, is an rpc error rather than
    // malformed.
    if (!document.isObject())
        return Unexpected(Aria2EngineError::rpc(QStringLiteral("Invalid RPC response")));
    const QJsonObject answer = document.object();
    const QJsonValue error = answer.value(QLatin1StringView("error"));
    // Only an error object ends the read, with its message as the description, or RPC error when
    // no string message is present; an error member of any other type is ignored and the result
    // still read.
    if (error.isObject()) {
        const QJsonValue message = error.toObject().value(QLatin1StringView("message"));
        return Unexpected(Aria2EngineError::rpc(message.isString() ? message.toString() : QStringLiteral("RPC error")));
    }
    Statuses found;
    // A missing or non-array result reads as an empty array here, so such answers succeed with no
    // statuses.
    for (const QJsonValue& element : answer.value(QLatin1StringView("result")).toArray()) {
        const QJsonArray single = element.toArray();
        // Each multicall element should be a list holding one call's result, and only its first
        // entry is read, only if it is an object; an element that is not a list, like the error
        // object for an unknown gid, yields nothing.
        if (single.isEmpty() || !single.first().isObject())
            continue;
        // Statuses are keyed by gid, so a repeated gid counts once.
        if (const auto status = Aria2Status::parse(single.first().toObject()))
            found.insert(status->gid, *status);
    }
    return found;
}

// aria2's answer to a multicall whose result holds `elements`.
QByteArray answerOf(const QByteArray& elements)
{
    return R"({"id":"7","jsonrpc":"2.0","result":[)" + elements + "]}";
}

// A tellStatus answer as aria2 1.36 writes it for an HTTP download under way.
const QByteArray httpStatus = R"([{"bittorrent":null,"completedLength":"1048576","connections":"3",
    "dir":"/home/user/Downloads","downloadSpeed":"524288","errorCode":"0","errorMessage":"",
    "files":[{"completedLength":"1048576","index":"1","length":"10485760",
    "path":"/home/user/Downloads/linux-6.1.tar.xz","selected":"true",
    "uris":[{"status":"used","uri":"https://cdn.example.org/pub/linux-6.1.tar.xz"},
            {"status":"waiting","uri":"https://mirror.example.net/linux-6.1.tar.xz"}]}],
    "gid":"2089b05ecca3d829","numSeeders":"0","status":"active","totalLength":"10485760","uploadSpeed":"0"}])";

const QByteArray torrentStatus = R"([{"bittorrent":{"announceList":[["udp://tracker.example.org:1337/announce"],
    ["http://t.example.net/announce"]],"comment":"\"Debian\" CD","creationDate":1700000000,"mode":"multi",
    "info":{"name":"debian-12.2.0-amd64-netinst \u00e9\ud83d\udcbf"}},"completedLength":"0","connections":"0",
    "dir":"/srv/torrents","downloadSpeed":"0","files":[{"index":"1","length":"658505728",
    "path":"/srv/torrents/debian\\iso\/netinst \ud83d\udcbf.iso","selected":"true","uris":[]},
    {"index":"2","length":"12","path":"","selected":"false","uris":[]}],"followedBy":[],
    "gid":"d2e0c9bbe5a1f3a4","numSeeders":"12","status":"paused","totalLength":"658505729","uploadSpeed":"17"}])";

const QByteArray failedStatus = R"([{"gid":"0000000000000003","status":"error","errorCode":"3",
    "errorMessage":"Resource not found\nHTTP 404\ttab","totalLength":"0","completedLength":"0",
    "followedBy":["aaaaaaaaaaaaaaaa","bbbbbbbbbbbbbbbb"]}])";

// Used as a multicall element in place of a result list.
const QByteArray unknownGid = R"({"code":1,"message":"GID 00000000000000ff is not found"})";

} // namespace

void TestAria2StatusReader::read_data()
{
    QTest::addColumn<QByteArray>("text");
    // How many statuses it holds, or -1 when it is refused with `refusal`.
    QTest::addColumn<int>("statuses");
    QTest::addColumn<Aria2EngineError::Kind>("refusal");
    // notRunning only fills the column for rows that succeed, where the refusal is never compared.
    constexpr auto none = Aria2EngineError::Kind::notRunning;
    constexpr auto malformed = Aria2EngineError::Kind::malformed;
    constexpr auto rpc = Aria2EngineError::Kind::rpc;

    // Four elements give three statuses, because the unknown gid's error object is not a list and
    // is skipped.
    QTest::newRow("http, torrent, failed and unknown")
        << answerOf(httpStatus + ',' + torrentStatus + ',' + unknownGid + ',' + failedStatus) << 3 << none;
    // Whitespace appears everywhere, including CRLF and tabs, and the empty second element holds
    // no status.
    QTest::newRow("pretty printed") << QByteArray("\r\n { \"id\" : \"7\" ,\n\t\"result\" : [ [ { \"gid\" : \"1\" ,"
                                                  " \"status\" : \"active\" } ] , [ ] ] } \n")
                                    << 1 << none;
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + answerOf(httpStatus) << 1 << none;
    QTest::newRow("no result") << QByteArray(R"({"id":"7","jsonrpc":"2.0"})") << 0 << none;
    QTest::newRow("result not a list") << QByteArray(R"({"id":"7","result":{"gid":"1"}})") << 0 << none;
    QTest::newRow("empty result") << answerOf("") << 0 << none;
    // Only the last element yields a status. Empty lists, strings, numbers, literals and unwrapped
    // objects hold none, [null,...] has a non-object first entry, and parse refuses the entries
    // without a string gid. In [{"gid":"6"},{"gid":"7"}] only gid 6 is read.
    QTest::newRow("elements that hold no status")
        << answerOf(R"([],["2089b05ecca3d829"],[null,{"gid":"1"}],{"gid":"2"},"3",4,true,null,[{"status":"active"}],
                   [{"gid":5}],[{"gid":"6"},{"gid":"7"}])")
        << 1 << none;
    QTest::newRow("lists not all of one kind")
        << answerOf(R"([{"gid":"1","files":[{"path":"/a"},"b",{"path":"/c"}],"followedBy":["aaaaaaaaaaaaaaaa",2]}])")
        << 1 << none;
    QTest::newRow("the same gid twice") << answerOf(R"([{"gid":"1","status":"active"}],[{"gid":"1","status":"paused"}])")
                                        << 1 << none;
    // A repeated member keeps its last value: gids 2, 3 and 8 are read, while the last object ends
    // with a null gid and is dropped, giving three statuses.
    QTest::newRow("members twice: the last counts")
        << answerOf(R"([{"gid":"1","gid":"2","status":"active","status":4,"totalLength":"9","totalLength":"12",
                   "bittorrent":{"info":{"name":"a"}},"bittorrent":{"info":{"name":"b"},"info":3},
                   "files":[{"path":"/a","path":"/b"}],"files":"none","followedBy":[1],"followedBy":["x"]}],
                   [{"gid":"3","errorCode":"1","errorCode":null,"dir":null,"dir":"/d"}],[{"gid":7,"gid":"8"}],
                   [{"gid":"9","gid":null}])")
        << 3 << none;
    // Numbers at and past the qint64 limits, as JSON numbers, with an exponent, in hexadecimal or
    // as an escaped digit, must give the same fields as parse, without refusing either status.
    QTest::newRow("numbers in every shape")
        << answerOf(R"([{"gid":"1","totalLength":"9223372036854775807","completedLength":"-9223372036854775808",
                   "downloadSpeed":"+5","uploadSpeed":12,"connections":"2147483648","numSeeders":"-2147483648"}],
                   [{"gid":"2","totalLength":"9223372036854775808","completedLength":"1e3","downloadSpeed":"",
                   "uploadSpeed":"0x10","connections":"\u0033","numSeeders":null}])")
        << 2 << none;
    // Escapes in keys and values, a surrogate pair, a lone low surrogate and the \x sequence must
    // all read as the tree path reads them; the row's count shows Qt still takes one status.
    QTest::newRow("escapes in names and paths")
        << answerOf(R"([{"gid":"\u0031","st\u0061tus":"active","dir":"C:\\dl\/x","errorMessage":"\"quoted\" \b\f\n\r\t \x \u00E9\uD83D\uDE00 \uDE00",
                   "bittorrent":{"info":{"name":"\ud83c\udfb5 m\u00fasica"}},"files":[{"path":"\/dl\/\u4e2d.mp3"}]}])")
        << 1 << none;
    // aria2 writes what is not ASCII as it is, in UTF-8, also between escapes.
    QTest::newRow("UTF-8 as it stands and beside escapes")
        << answerOf(R"([{"gid":"1","status":"active","dir":"/home/jos\u00e9/Загрузки",
                   "errorMessage":"ошибка 😀","bittorrent":{"info":{"name":"música 🎵"}},
                   "files":[{"path":"\/dl\/中文 ✓\/\ud83d\ude00 é.mp3"},{"path":"/dl/中文 ✓/b.mp3"}]}],
                   [{"gid":"2","status":"active","dir":"/home/josé/Загрузки"}])")
        << 2 << none;
    // Forms Qt accepts beyond strict JSON, such as 1. and .5 and a raw tab inside a string, must
    // not make the reader refuse the answer.
    QTest::newRow("text as Qt's parser takes it")
        << answerOf(R"([{"gid":"1","index":1.,"ratio":.5,"at":-0,"big":1E+5,"small":2e-3,"raw":"a	b","x":[true,false,null]}])")
        << 1 << none;
    // The answer object, result list, element list and status object add four levels, so 1020
    // brackets reach 1024, which still parses; the row with 1021 is refused.
    QTest::newRow("nested as deep as Qt goes")
        << answerOf("[{\"gid\":\"1\",\"deep\":" + QByteArray(1020, '[') + QByteArray(1020, ']') + "}]") << 1 << none;

    QTest::newRow("aria2's error") << QByteArray(R"({"id":"7","error":{"code":1,"message":"Unauthorized"}})") << -1 << rpc;
    QTest::newRow("error without a message") << QByteArray(R"({"id":"7","error":{"code":1}})") << -1 << rpc;
    QTest::newRow("error that is not an object")
        << QByteArray(R"({"id":"7","error":"later","result":[[{"gid":"1"}]]})") << 1 << none;
    QTest::newRow("a list, not an answer") << QByteArray(R"([[{"gid":"1"}]])") << -1 << rpc;

    const QByteArray whole = answerOf(httpStatus + ',' + torrentStatus);
    // Cutting one answer anywhere from its first byte to one short of its end must always be
    // malformed, whatever token the cut lands in.
    for (const qsizetype kept : {qsizetype(1), qsizetype(30), qsizetype(150), qsizetype(600), whole.size() - 40,
             whole.size() - 12, whole.size() - 1})
        QTest::addRow("cut after %lld bytes", qlonglong(kept)) << whole.first(kept) << -1 << malformed;
    QTest::newRow("empty") << QByteArray() << -1 << malformed;
    QTest::newRow("only whitespace") << QByteArray(" \n") << -1 << malformed;
    // Unlike a top-level list, a top-level string is refused by Qt's parser itself, so it is
    // malformed.
    QTest::newRow("a string, not an answer") << QByteArray(R"("result")") << -1 << malformed;
    QTest::newRow("garbage after the answer") << answerOf(httpStatus) + "]" << -1 << malformed;
    // Form feed is not JSON whitespace, so it counts as trailing garbage.
    QTest::newRow("form feed after the answer") << answerOf(httpStatus) + "\f" << -1 << malformed;
    QTest::newRow("comma before the end") << answerOf(httpStatus + ',') << -1 << malformed;
    QTest::newRow("member without a value") << answerOf(R"([{"gid":"1","status":}])") << -1 << malformed;
    QTest::newRow("key not a string") << answerOf(R"([{gid:"1"}])") << -1 << malformed;
    QTest::newRow("short escape") << answerOf(R"([{"gid":"1","dir":"\u12"}])") << -1 << malformed;
    QTest::newRow("escape that is not hex") << answerOf(R"([{"gid":"1","dir":"\u12g4"}])") << -1 << malformed;
    QTest::newRow("leading zero") << answerOf(R"([{"gid":"1","index":01}])") << -1 << malformed;
    QTest::newRow("exponent without digits") << answerOf(R"([{"gid":"1","index":1e}])") << -1 << malformed;
    QTest::newRow("minus alone") << answerOf(R"([{"gid":"1","index":-}])") << -1 << malformed;
    QTest::newRow("misspelt literal") << answerOf(R"([{"gid":"1","bittorrent":nul}])") << -1 << malformed;
    // The reader must also validate members it does not use, such as uris inside files.
    QTest::newRow("malformed inside a skipped member")
        << answerOf(R"([{"gid":"1","files":[{"uris":[{"uri":"http://x"]}]}])") << -1 << malformed;
    // Text after the statuses must be checked too, so reading cannot stop once the result list
    // ends.
    QTest::newRow("malformed after the statuses") << answerOf(httpStatus) + R"(,"x":})" << -1 << malformed;
    QTest::newRow("nested deeper than Qt goes")
        << answerOf("[{\"gid\":\"1\",\"deep\":" + QByteArray(1021, '[') + QByteArray(1021, ']') + "}]") << -1
        << malformed;
}

void TestAria2StatusReader::read()
{
    QFETCH(QByteArray, text);
    QFETCH(int, statuses);
    QFETCH(Aria2EngineError::Kind, refusal);

    const auto expected = throughTree(text);
    const auto actual = Aria2StatusReader::read(text);
    // The row's own figures first, so that a change of the tree's reading is noticed too.
    QCOMPARE(expected ? int(expected->size()) : -1, statuses);
    QCOMPARE(actual.hasValue(), expected.hasValue());
    if (!expected) {
        QCOMPARE(expected.error().kind(), refusal);
        QCOMPARE(actual.error().kind(), expected.error().kind());
        // Descriptions must match word for word, so the reader has to produce Qt's parse error
        // wording.
        QCOMPARE(actual.error().description(), expected.error().description());
        return;
    }
    QCOMPARE(actual->size(), expected->size());
    // Each status is compared whole, so every field the reader fills must equal what parse gives.
    for (auto it = expected->cbegin(); it != expected->cend(); ++it) {
        QVERIFY2(actual->contains(it.key()), qPrintable(it.key()));
        QCOMPARE(actual->value(it.key()), it.value());
    }
}

void TestAria2StatusReader::statusesBody_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QStringList>("gids");

    QTest::newRow("one") << QStringLiteral("token:5ecret") << QStringList {QStringLiteral("2089b05ecca3d829")};
    QTest::newRow("several") << QStringLiteral("token:5ecret")
                             << QStringList {QStringLiteral("2089b05ecca3d829"), QStringLiteral("d2e0c9bbe5a1f3a4"),
                                    QStringLiteral("0000000000000003")};
    // Quotes, backslashes, a newline, a control character and non-ASCII text must be escaped so
    // the body still parses and gives back the same strings.
    QTest::newRow("text that needs escaping")
        << QStringLiteral("token:a\"b\\c\nd\x01") << QStringList {QStringLiteral("g\"1\\"), QStringLiteral("é😀\t")};
}

void TestAria2StatusReader::statusesBody()
{
    QFETCH(QString, token);
    QFETCH(QStringList, gids);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(Aria2Rpc::statusesBody(QStringLiteral("41"), token, gids), &parseError);
    QCOMPARE(parseError.error, QJsonParseError::NoError);
    const QJsonObject request = document.object();
    QCOMPARE(request.value("jsonrpc").toString(), QStringLiteral("2.0"));
    QCOMPARE(request.value("id").toString(), QStringLiteral("41"));
    QCOMPARE(request.value("method").toString(), QStringLiteral("system.multicall"));
    const QJsonArray params = request.value("params").toArray();
    // params holds exactly one element, the list of calls.
    QCOMPARE(params.size(), 1);
    const QJsonArray calls = params.first().toArray();
    QCOMPARE(calls.size(), gids.size());
    for (qsizetype i = 0; i < gids.size(); ++i) {
        const QJsonObject call = calls.at(i).toObject();
        QCOMPARE(call.value("methodName").toString(), QStringLiteral("aria2.tellStatus"));
        // Each call's params are the token, the gid and the statusKeys list, in that order, with
        // one call per gid in the order given.
        const QJsonArray expected {token, gids.at(i), QJsonArray::fromStringList(Aria2Status::statusKeys())};
        QCOMPARE(call.value("params").toArray(), expected);
    }
}

QTEST_GUILESS_MAIN(TestAria2StatusReader)
#include "tst_aria2statusreader.moc"
