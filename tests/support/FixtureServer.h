#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

// One loopback fixture from tests/fixtures (fileserver.py, videosite.py, ftpserver.py,
// "torrentkit.py tracker", "torrentkit.py seed"), run as a child process for the
// lifetime of this object.
//
// The scripts stop by themselves when their stdin reaches EOF, so even a test that
// crashes leaves nothing listening; the destructor closes stdin first for the same
// reason and only escalates to SIGTERM and SIGKILL when the child does not go.
class FixtureServer
{
public:
    FixtureServer() = default;
    ~FixtureServer();
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    // Starts `/usr/bin/python3 <fixtures dir>/<script> <arguments...>` and waits for its
    // "PORT n" line. On failure errorString() says why; the child's stderr has already
    // been forwarded to ours by then.
    bool start(const QString& script, const QStringList& arguments = {}, int timeoutMs = 20000);
    void stop();

    bool isRunning() const;
    QString errorString() const { return m_error; }
    quint16 port() const { return m_port; }

    // `pathAndQuery` is appended verbatim, e.g. "/gen/a.bin?size=1000".
    QUrl url(const QString& pathAndQuery = {}, const QString& scheme = QStringLiteral("http")) const;

    // The control endpoints of fileserver.py and videosite.py (and /_log of the tracker).
    // Empty array / false when the server does not answer within the timeout.
    QJsonArray requestLog(int timeoutMs = 5000) const;
    bool post(const QString& path, int timeoutMs = 5000) const;

    static QString fixturesDir();

    // Runs a one-shot fixture command (e.g. "torrentkit.py make ...") to completion and
    // returns its stdout; false with *error set if it fails or times out.
    static bool run(const QString& script, const QStringList& arguments, QByteArray* output, QString* error = nullptr,
        int timeoutMs = 60000);

    // The bytes fileserver.py serves at /gen/<name>?size=<size>, to compare downloads with.
    static QByteArray generatedContent(const QString& name, qint64 size);

private:
    QProcess m_process;
    QString m_error;
    quint16 m_port = 0;
};
