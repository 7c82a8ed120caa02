// Download hours, limited-speed hours and smart speed as the download manager applies
// them: the aria2 options it sends (to a stand-in aria2c that reports chosen speeds, and
// to the real one, read back through its own interface) and the tasks it holds and
// starts again as virtual time crosses the edges of the download hours.
#include "ManagerExtras.h"

#include <QtTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

// Stands in for aria2c. Every job is reported active at the speed written in
// FOLDER/speed (bytes per second), so the measured total is exactly what a test
// chooses; every aria2.changeGlobalOption is written to FOLDER/options.log, one JSON
// object a line. Ends with its parent, should a test die.
const char* const fakeAria2Source = R"PY(#!/usr/bin/python3
import base64, hashlib, json, os, struct, sys, threading, time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

FOLDER = "@FOLDER@"
arguments = dict(a[2:].split("=", 1) for a in sys.argv[1:] if a.startswith("--") and "=" in a)
PORT = int(arguments["rpc-listen-port"])
TOKEN = "token:" + arguments["rpc-secret"]
jobs = {}
lock = threading.Lock()

def speed():
    try:
        with open(os.path.join(FOLDER, "speed")) as f:
            return f.read().strip() or "0"
    except OSError:
        return "0"

def status(gid):
    state = jobs[gid]
    return {"gid": gid, "status": state, "totalLength": "1073741824", "completedLength": "1048576",
            "downloadSpeed": speed() if state == "active" else "0", "uploadSpeed": "0",
            "connections": "1", "numSeeders": "0", "files": []}

def perform(method, params):
    if not params or params[0] != TOKEN:
        raise ValueError("Unauthorized")
    params = params[1:]
    with lock:
        if method == "aria2.getVersion":
            return {"version": "1.36.0", "enabledFeatures": []}
        if method == "aria2.addUri":
            jobs[params[1]["gid"]] = "active"
            return params[1]["gid"]
        if method in ("aria2.pause", "aria2.forcePause"):
            jobs[params[0]] = "paused"
            return params[0]
        if method == "aria2.unpause":
            jobs[params[0]] = "active"
            return params[0]
        if method in ("aria2.remove", "aria2.forceRemove"):
            jobs[params[0]] = "removed"
            return params[0]
        if method == "aria2.removeDownloadResult":
            jobs.pop(params[0], None)
            return "OK"
        if method == "aria2.tellStatus":
            return status(params[0])
        if method == "aria2.changeGlobalOption":
            with open(os.path.join(FOLDER, "options.log"), "a") as log:
                log.write(json.dumps(params[0], sort_keys=True) + "\n")
        return "OK"

def answer(request):
    method, params = request["method"], request.get("params", [])
    try:
        if method == "system.multicall":
            result = []
            for call in params[0]:
                try:
                    result.append([perform(call["methodName"], call["params"])])
                except Exception as e:
                    result.append({"code": 1, "message": str(e)})
        else:
            result = perform(method, params)
        return {"jsonrpc": "2.0", "id": request.get("id"), "result": result}
    except Exception as e:
        return {"jsonrpc": "2.0", "id": request.get("id"), "error": {"code": 1, "message": str(e)}}

# aria2's JSON-RPC over WebSocket: the handshake, then one text frame per call.
class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        key = self.headers["Sec-WebSocket-Key"] + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"
        self.send_response(101)
        self.send_header("Upgrade", "websocket")
        self.send_header("Connection", "Upgrade")
        self.send_header("Sec-WebSocket-Accept", base64.b64encode(hashlib.sha1(key.encode()).digest()).decode())
        self.end_headers()
        while True:
            message = self.read_message()
            if message is None:
                return
            self.send_text(json.dumps(answer(json.loads(message))).encode())

    def read_message(self):
        while True:
            head = self.rfile.read(2)
            if len(head) < 2:
                return None
            length = head[1] & 0x7F
            if length == 126:
                length = struct.unpack(">H", self.rfile.read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self.rfile.read(8))[0]
            mask = self.rfile.read(4) if head[1] & 0x80 else bytes(4)
            payload = bytes(b ^ mask[i % 4] for i, b in enumerate(self.rfile.read(length)))
            opcode = head[0] & 0x0F
            if opcode == 8:
                return None
            if opcode == 1:
                return payload.decode()

    def send_text(self, data):
        n = len(data)
        size = bytes([n]) if n < 126 else bytes([126]) + struct.pack(">H", n) if n < 65536 else bytes([127]) + struct.pack(">Q", n)
        self.wfile.write(bytes([0x81]) + size + data)
        self.wfile.flush()

parent = os.getppid()
def watch_parent():
    while os.getppid() == parent:
        time.sleep(0.5)
    os._exit(0)
threading.Thread(target=watch_parent, daemon=True).start()
ThreadingHTTPServer(("127.0.0.1", PORT), Handler).serve_forever()
)PY";

// Stands in for yt-dlp: one video downloading at 8 MiB/s until it is stopped.
const char* const busyVideoSource = "#!/bin/sh\n"
                                    "printf 'VEXLOTITLE|\"Clip\"\\n'\n"
                                    "printf 'VEXLO|1048576|104857600|NA|8388608|12\\n'\n"
                                    "exec sleep 60\n";

QDateTime localTime(int hour, int minute, int second)
{
    return QDateTime(QDate(2025, 3, 7), QTime(hour, minute, second), Qt::LocalTime);
}

QJsonObject options(const QString& download, const QString& upload, const QString& optimize)
{
    return QJsonObject {
        {u"max-overall-download-limit"_s, download},
        {u"max-overall-upload-limit"_s, upload},
        {u"optimize-concurrent-downloads"_s, optimize},
    };
}

} // namespace

class TestSchedule : public QObject
{
    Q_OBJECT

    QTemporaryDir m_served;
    FixtureServer m_server;
    std::unique_ptr<ManagerHarness> m_h;
    int m_case = 0;

    QString slowLink(const QString& name)
    {
        // Long enough never to finish within a test.
        return m_server.url(u"/gen/h"_s + QString::number(++m_case) + u'/' + name + u"?size=8000000&rate=100000"_s)
            .toString();
    }

    QUuid added(const QString& url, bool startPaused = false, bool video = false)
    {
        AddRequest request;
        request.url = url;
        if (startPaused)
            request.startPaused = true;
        if (video)
            request.forceVideo = true;
        const AddOutcome outcome = m_h->add(request);
        return outcome.kind == AddOutcome::Kind::created ? outcome.task->id : QUuid();
    }

    // The stand-in aria2c and what it has been sent.
    void installFakeAria2()
    {
        const QString source = QString::fromUtf8(fakeAria2Source).replace(u"@FOLDER@"_s, m_h->env.root());
        QVERIFY(installTool(BinaryManager::Tool::aria2c, source.toUtf8()));
    }
    void setFakeSpeed(qint64 kib)
    {
        QVERIFY(ManagerHarness::write(m_h->env.root() + u"/speed"_s, QByteArray::number(kib * 1024)));
    }
    QList<QJsonObject> sentOptions() const
    {
        QList<QJsonObject> sent;
        const QByteArray log = ManagerHarness::read(m_h->env.root() + u"/options.log"_s);
        for (const QByteArray& line : log.split('\n')) {
            if (!line.isEmpty())
                sent << QJsonDocument::fromJson(line).object();
        }
        return sent;
    }
    static QString text(const QList<QJsonObject>& sent)
    {
        QStringList lines;
        for (const QJsonObject& object : sent)
            lines << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
        return lines.join(u'\n');
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_served.isValid());
        QVERIFY2(
            m_server.start(u"fileserver.py"_s, {u"--root"_s, m_served.path()}), qPrintable(m_server.errorString()));
    }

    void init()
    {
        m_h = std::make_unique<ManagerHarness>();
        m_h->settings.setAskVideoQuality(false);
    }

    void cleanup() { m_h.reset(); }

    void smartUploadCap_data()
    {
        QTest::addColumn<int>("plainKiB");
        QTest::addColumn<bool>("videoDownloading");
        QTest::addColumn<bool>("limitedHours");
        QTest::addColumn<QJsonObject>("expected");
        QTest::addColumn<int>("cap");

        QTest::newRow("1,600 KiB/s: a fifth, in steps of 50")
            << 1600 << false << false << options(u"0"_s, u"300K"_s, u"true"_s) << 300;
        QTest::newRow("100 KiB/s: raised to 100")
            << 100 << false << false << options(u"0"_s, u"100K"_s, u"true"_s) << 100;
        QTest::newRow("20,000 KiB/s: held to 2048")
            << 20000 << false << false << options(u"0"_s, u"2048K"_s, u"true"_s) << 2048;
        QTest::newRow("only a video downloading: no cap")
            << -1 << true << false << options(u"0"_s, u"0"_s, u"true"_s) << 0;
        QTest::newRow("limited hours with a last limit of 500: the limit, no smart speed")
            << 1600 << false << true << options(u"500K"_s, u"0"_s, u"false"_s) << 0;
    }

    void smartUploadCap()
    {
        QFETCH(int, plainKiB);
        QFETCH(bool, videoDownloading);
        QFETCH(bool, limitedHours);
        QFETCH(QJsonObject, expected);
        QFETCH(int, cap);

        installFakeAria2();
        setFakeSpeed(std::max(plainKiB, 0));
        if (videoDownloading)
            QVERIFY(installTool(BinaryManager::Tool::ytdlp, busyVideoSource));
        QVERIFY(m_h->settings.smartSpeed());
        if (limitedHours) {
            m_h->settings.setSpeedLimitKB(500);
            m_h->settings.setSpeedLimitKB(0);
            // 09:00 to 18:00; the clock reads 09:15.
            m_h->settings.setLimitScheduleEnabled(true);
        }
        QVERIFY(m_h->boot());
        QSignalSpy capChanges(m_h->manager.get(), &DownloadManager::smartUploadCapKBChanged);

        if (plainKiB >= 0) {
            const QUuid id = added(u"http://127.0.0.1:9/file.bin"_s);
            QVERIFY(m_h->until([&] { return m_h->task(id)->downloadSpeed == plainKiB * 1024LL; }));
        }
        if (videoDownloading) {
            const QUuid id = added(u"http://127.0.0.1:9/watch/clip"_s, false, true);
            QVERIFY(m_h->until([&] { return m_h->task(id)->downloadSpeed == 8 * 1024 * 1024; }));
            QCOMPARE(m_h->task(id)->status, DownloadStatus::downloading);
        }

        // The first application comes with the 20th poll.
        QVERIFY(m_h->until([&] { return !sentOptions().isEmpty(); }, 100ms, 30s));
        m_h->pass(5s);
        ManagerHarness::settle(100);
        QCOMPARE(text(sentOptions()), text({expected}));
        QCOMPARE(m_h->manager->smartUploadCapKB(), cap);
        QCOMPARE(capChanges.count(), cap == 0 ? 0 : 1);
    }

    void capFollowsTheMeasuredSpeedInStepsOf50()
    {
        installFakeAria2();
        setFakeSpeed(1600);
        QVERIFY(m_h->boot());
        QSignalSpy capChanges(m_h->manager.get(), &DownloadManager::smartUploadCapKBChanged);
        const QUuid id = added(u"http://127.0.0.1:9/file.bin"_s);
        QVERIFY(!id.isNull());
        QVERIFY(m_h->until([&] { return sentOptions().size() == 1; }, 100ms, 30s));
        QCOMPARE(m_h->manager->smartUploadCapKB(), 300);

        // 1,700 KiB/s still gives 300: nothing new is sent, however many checks pass.
        setFakeSpeed(1700);
        m_h->pass(45s);
        ManagerHarness::settle(100);
        QCOMPARE(sentOptions().size(), 1);
        QCOMPARE(capChanges.count(), 1);

        // 2,100 KiB/s gives 400: sent once, at the next check.
        setFakeSpeed(2100);
        QVERIFY(m_h->until([&] { return sentOptions().size() == 2; }, 100ms, 30s));
        m_h->pass(25s);
        ManagerHarness::settle(100);
        QCOMPARE(text(sentOptions().mid(1)), text({options(u"0"_s, u"400K"_s, u"true"_s)}));
        QCOMPARE(m_h->manager->smartUploadCapKB(), 400);
        QCOMPARE(capChanges.count(), 2);
    }

    void settingsReachAria2OncePerChange()
    {
        QVERIFY(Aria2Probe::install());
        QVERIFY(m_h->boot());
        Aria2Probe aria2(*m_h->manager);
        QCOMPARE(aria2.globalOption(u"max-concurrent-downloads"_s), u"5"_s);

        // A fixed limit reaches aria2 on the next turn, without waiting for a poll.
        m_h->settings.setSmartSpeed(false);
        m_h->settings.setSpeedLimitKB(300);
        QTRY_COMPARE(aria2.globalOption(u"max-overall-download-limit"_s), u"307200"_s);
        QCOMPARE(aria2.globalOption(u"max-overall-upload-limit"_s), u"0"_s);
        QCOMPARE(aria2.globalOption(u"optimize-concurrent-downloads"_s), u"false"_s);

        // Set behind the manager's back: any resend of the speed options would undo these.
        QVERIFY(
            aria2.changeGlobal({{u"max-overall-download-limit"_s, u"7K"_s}, {u"max-overall-upload-limit"_s, u"9K"_s}}));

        // 5 → 3 goes to aria2 at once; the speed configuration, applied again after it, has
        // not changed, and neither a setting that has nothing to do with it nor 20 polls
        // send it again.
        m_h->settings.setMaxConcurrent(3);
        QTRY_COMPARE(aria2.globalOption(u"max-concurrent-downloads"_s), u"3"_s);
        m_h->settings.setNotifyOnComplete(false);
        m_h->pass(21s);
        ManagerHarness::settle(200);
        QCOMPARE(aria2.globalOption(u"max-overall-download-limit"_s), u"7168"_s);
        QCOMPARE(aria2.globalOption(u"max-overall-upload-limit"_s), u"9216"_s);

        // A change sends all three again.
        m_h->settings.setSpeedLimitKB(500);
        QTRY_COMPARE(aria2.globalOption(u"max-overall-download-limit"_s), u"512000"_s);
        QCOMPARE(aria2.globalOption(u"max-overall-upload-limit"_s), u"0"_s);
        QCOMPARE(aria2.globalOption(u"optimize-concurrent-downloads"_s), u"false"_s);

        // Smart speed with nothing downloading: no limit, no cap, aria2 picks how many run.
        m_h->settings.setSmartSpeed(true);
        QTRY_COMPARE(aria2.globalOption(u"optimize-concurrent-downloads"_s), u"true"_s);
        QCOMPARE(aria2.globalOption(u"max-overall-download-limit"_s), u"0"_s);
        QCOMPARE(aria2.globalOption(u"max-overall-upload-limit"_s), u"0"_s);
    }

    void downloadHours()
    {
        // 23:00 to 07:00 (the stored defaults), switched on.
        m_h->settings.setScheduleEnabled(true);
        m_h->clock.setNow(localTime(6, 55, 0));
        QVERIFY(m_h->boot());
        const QUuid running = added(slowLink(u"running.bin"_s));
        const QString pausedLink = slowLink(u"paused.bin"_s);
        const QUuid paused = added(pausedLink, true);
        QVERIFY(!running.isNull() && !paused.isNull());
        QVERIFY(m_h->reaches(running, DownloadStatus::downloading));
        QVERIFY(m_h->sleepInhibitor.held);

        // Past 07:00 the running download is held at the next 20-poll check: 20 seconds at
        // most, and a little more for polls whose answers take a while on a busy machine.
        const qint64 lateness = 25000;
        m_h->clock.setNow(localTime(6, 59, 50));
        QVERIFY(m_h->until([&] { return m_h->status(running) == DownloadStatus::scheduled; }));
        const qint64 late = localTime(7, 0, 0).msecsTo(m_h->clock.now());
        QVERIFY2(late >= 0 && late <= lateness, qPrintable(m_h->clock.now().toString(Qt::ISODateWithMs)));
        const DownloadTask held = *m_h->task(running);
        QVERIFY(!held.userPaused);
        QVERIFY(held.gid);
        // aria2c pauses a running job once its connection has wound down.
        QTRY_COMPARE(aria2Status(*m_h, *held.gid), u"paused"_s);
        QVERIFY(!m_h->sleepInhibitor.held);
        QCOMPARE(m_h->status(paused), DownloadStatus::paused);

        // 12:00: a new download waits for the hours at once; the one the user resumes runs
        // on through later checks.
        m_h->clock.setNow(localTime(12, 0, 0));
        m_h->pass(1s);
        QCOMPARE(m_h->status(running), DownloadStatus::scheduled);
        const QUuid later = added(slowLink(u"later.bin"_s));
        QCOMPARE(m_h->status(later), DownloadStatus::scheduled);
        QVERIFY(!m_h->task(later)->gid);
        m_h->manager->resume(running);
        QCOMPARE(m_h->task(running)->ignoreSchedule, std::optional(true));
        QVERIFY(m_h->reaches(running, DownloadStatus::downloading));
        const qint64 bytesAtNoon = m_h->task(running)->completedBytes;
        m_h->pass(45s);
        QCOMPARE(m_h->status(running), DownloadStatus::downloading);
        QVERIFY(m_h->until([&] { return m_h->task(running)->completedBytes > bytesAtNoon; }));
        QCOMPARE(m_h->status(later), DownloadStatus::scheduled);
        QCOMPARE(m_h->status(paused), DownloadStatus::paused);

        // 23:00: the held download starts again at the next check; the user's pause stands.
        m_h->clock.setNow(localTime(22, 59, 50));
        QVERIFY(m_h->until([&] { return m_h->status(later) != DownloadStatus::scheduled; }));
        const qint64 lateStart = localTime(23, 0, 0).msecsTo(m_h->clock.now());
        QVERIFY2(lateStart >= 0 && lateStart <= lateness, qPrintable(m_h->clock.now().toString(Qt::ISODateWithMs)));
        QVERIFY(m_h->reaches(later, DownloadStatus::downloading));
        QVERIFY(m_h->sleepInhibitor.held);
        m_h->pass(25s);
        const DownloadTask stillPaused = *m_h->task(paused);
        QCOMPARE(stillPaused.status, DownloadStatus::paused);
        QVERIFY(stillPaused.userPaused);
        QVERIFY(!stillPaused.gid);
        QCOMPARE(rangesRequested(m_server, QUrl(pausedLink).path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
