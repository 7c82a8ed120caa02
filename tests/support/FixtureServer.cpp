#include "support/FixtureServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>

#include <memory>
#include <optional>
#include <random>

#ifndef VEXLO_FIXTURES_DIR
#error "VEXLO_FIXTURES_DIR must name the tests/fixtures folder"
#endif

namespace {

// The fixtures use the Debian interpreter and its packages (pyftpdlib), never whatever
// python3 comes first on PATH.
const QString kPython = QStringLiteral("/usr/bin/python3");

void prepare(QProcess& process, const QString& script, const QStringList& arguments)
{
    // Importing fileserver.py from the other scripts would otherwise leave
    // __pycache__ folders in the source tree.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // Forwarded straight to our stderr, so a fixture's complaints land in the test log even
    // when nobody reads them, and a chatty child can never block on a full pipe.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setProgram(kPython);
    process.setArguments(QStringList {QDir(FixtureServer::fixturesDir()).filePath(script)} + arguments);
}

// Sends one request to a fixture and waits for the answer without needing the caller's
// event loop to run. Returns the body, or nothing when the request failed.
std::optional<QByteArray> exchange(const QUrl& url, bool isPost, int timeoutMs)
{
    QNetworkAccessManager manager;
    // A proxy from the environment must never see loopback test traffic.
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    std::unique_ptr<QNetworkReply> reply(isPost ? manager.post(request, QByteArray()) : manager.get(request));
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (reply->error() != QNetworkReply::NoError) {
        qWarning("FixtureServer: %s %s failed: %s", isPost ? "POST" : "GET", qPrintable(url.toString()),
            qPrintable(reply->errorString()));
        return std::nullopt;
    }
    return reply->readAll();
}

} // namespace

FixtureServer::~FixtureServer()
{
    stop();
}

QString FixtureServer::fixturesDir()
{
    return QStringLiteral(VEXLO_FIXTURES_DIR);
}

bool FixtureServer::start(const QString& script, const QStringList& arguments, int timeoutMs)
{
    stop();
    m_error.clear();
    prepare(m_process, script, arguments);
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(script, m_process.errorString());
        return false;
    }

    // Fixtures that render media or hash-check a torrent take a while before they
    // announce themselves, hence the generous, but bounded, wait.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("PORT ")) {
                bool ok = false;
                const uint port = line.mid(5).toUInt(&ok);
                if (ok && port > 0 && port <= 65535) {
                    m_port = static_cast<quint16>(port);
                    return true;
                }
            }
        }
        if (m_process.state() != QProcess::Running) {
            m_error = QStringLiteral("%1 exited with code %2 before announcing its port")
                          .arg(script)
                          .arg(m_process.exitCode());
            return false;
        }
        m_process.waitForReadyRead(static_cast<int>(qMin<qint64>(deadline.remainingTime(), 200)));
    }
    m_error = QStringLiteral("%1 did not announce a port within %2 ms").arg(script).arg(timeoutMs);
    stop();
    return false;
}

void FixtureServer::stop()
{
    m_port = 0;
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    // EOF on stdin is the fixtures' own way out; it lets the seeder take its aria2c
    // down (about a second) instead of orphaning it.
    m_process.closeWriteChannel();
    if (m_process.waitForFinished(5000)) {
        return;
    }
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool FixtureServer::isRunning() const
{
    return m_process.state() == QProcess::Running && m_port != 0;
}

QUrl FixtureServer::url(const QString& pathAndQuery, const QString& scheme) const
{
    const QString path = pathAndQuery.isEmpty() || pathAndQuery.startsWith(u'/') ? pathAndQuery : u'/' + pathAndQuery;
    return QUrl(scheme + QStringLiteral("://127.0.0.1:") + QString::number(m_port) + path);
}

QJsonArray FixtureServer::requestLog(int timeoutMs) const
{
    const std::optional<QByteArray> body = exchange(url(QStringLiteral("/_log")), false, timeoutMs);
    return body ? QJsonDocument::fromJson(*body).array() : QJsonArray();
}

bool FixtureServer::post(const QString& path, int timeoutMs) const
{
    return exchange(url(path), true, timeoutMs).has_value();
}

bool FixtureServer::run(
    const QString& script, const QStringList& arguments, QByteArray* output, QString* error, int timeoutMs)
{
    QProcess process;
    prepare(process, script, arguments);
    process.start();
    process.closeWriteChannel();
    QString failure;
    if (!process.waitForFinished(timeoutMs)) {
        failure = process.error() == QProcess::Timedout
            ? QStringLiteral("%1 did not finish within %2 ms").arg(script).arg(timeoutMs)
            : QStringLiteral("cannot run %1: %2").arg(script, process.errorString());
        process.kill();
        process.waitForFinished(2000);
    } else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        failure = QStringLiteral("%1 failed with exit code %2").arg(script).arg(process.exitCode());
    }
    if (output) {
        *output = process.readAllStandardOutput();
    }
    if (error) {
        *error = failure;
    }
    return failure.isEmpty();
}

QByteArray FixtureServer::generatedContent(const QString& name, qint64 size)
{
    // Must stay in step with generated_chunks() in fileserver.py: std::mt19937 seeded
    // with the 32-bit FNV-1a of the UTF-8 name, each output written little-endian.
    quint32 seed = 0x811C9DC5u;
    for (const char c : name.toUtf8()) {
        seed = (seed ^ static_cast<quint8>(c)) * 0x01000193u;
    }
    std::mt19937 generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    for (qint64 i = 0; i < size; i += 4) {
        const auto word = static_cast<quint32>(generator());
        for (qint64 b = 0; b < 4 && i + b < size; ++b) {
            out[i + b] = static_cast<char>((word >> (8 * b)) & 0xFF);
        }
    }
    return bytes;
}
