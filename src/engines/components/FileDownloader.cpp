#include "engines/components/FileDownloader.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUuid>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

// A transfer that makes no progress for this long is given up.
constexpr auto stallTimeout = 30s;

// Replies and their managers go on the next turn of the event loop: a reply must not be
// deleted while it is still emitting the signal that resumed its coroutine.
struct LaterDeleter
{
    void operator()(QObject* object) const { object->deleteLater(); }
};

bool isLoopback(const QUrl& url)
{
    const QString host = url.host();
    return host.compare(QLatin1StringView("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

int statusOf(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Takes a piece of the body; an error text stops the transfer.
using Sink = std::function<QString(const QByteArray&)>;

} // namespace

struct FileDownloader::State
{
    bool cancelled = false;
    QPointer<QNetworkReply> reply;
    Progress progress;
};

namespace {

// The one GET behind download() and fetch(): the HTTP status (0 when the answer was not
// HTTP), or what ended the transfer early. Only the body of a successful answer reaches
// `sink`. It uses nothing but `state`, so it completes safely even when its downloader
// is destroyed meanwhile.
QCoro::Task<Expected<int, ComponentError>> transfer(
    std::shared_ptr<FileDownloader::State> sharedState, QUrl url, qint64 byteLimit, Sink bodySink)
{
    // GCC 12 mishandles lambdas that capture a coroutine's parameters: the lambdas below
    // capture these copies instead.
    const std::shared_ptr<FileDownloader::State> state = sharedState;
    const qint64 maxBytes = byteLimit;
    const Sink sink = bodySink;
    if (state->cancelled)
        co_return Unexpected(ComponentError::cancelled());
    if (!FileDownloader::isSecure(url))
        co_return Unexpected(ComponentError::message(FileDownloader::insecureLinkText()));

    const std::unique_ptr<QNetworkAccessManager, LaterDeleter> network(new QNetworkAccessManager);
    // A desktop proxy must never see loopback traffic.
    if (isLoopback(url))
        network->setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setTransferTimeout(int(std::chrono::milliseconds(stallTimeout).count()));
    // Redirects are followed, but never from HTTPS down to plain HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const std::unique_ptr<QNetworkReply, LaterDeleter> reply(network->get(request));
    QNetworkReply* const raw = reply.get();
    state->reply = raw;

    auto failure = std::make_shared<QString>();
    auto received = std::make_shared<qint64>(0);
    // Stopping from inside a reply's own signal would resume the coroutine in the middle
    // of it; the abort waits for the next turn of the event loop instead.
    const auto stop = [raw, failure](const QString& why) {
        if (!failure->isEmpty())
            return;
        *failure = why;
        QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    const auto drain = [raw, failure, received, maxBytes, sink, stop] {
        if (!raw->isOpen())
            return;
        const QByteArray data = raw->readAll();
        if (data.isEmpty() || !failure->isEmpty() || !isSuccess(statusOf(raw)))
            return;
        *received += data.size();
        if (*received > maxBytes) {
            stop(FileDownloader::tr("The server sent more data than expected"));
            return;
        }
        if (const QString error = sink(data); !error.isEmpty())
            stop(error);
    };
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, maxBytes, stop] {
        const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
        if (isSuccess(statusOf(raw)) && length.isValid() && length.toLongLong() > maxBytes)
            stop(FileDownloader::tr("The server sent more data than expected"));
    });
    QObject::connect(raw, &QNetworkReply::readyRead, raw, drain);
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [raw, state](qint64 got, qint64 total) {
        if (total > 0 && state->progress && !state->cancelled && isSuccess(statusOf(raw)))
            state->progress(std::min(1.0, double(got) / double(total)));
    });

    co_await raw;
    drain();
    QObject::disconnect(raw, nullptr, nullptr, nullptr);
    state->reply = nullptr;

    if (state->cancelled)
        co_return Unexpected(ComponentError::cancelled());
    if (!failure->isEmpty())
        co_return Unexpected(ComponentError::message(*failure));
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !isSuccess(status.toInt()))
        co_return status.toInt();
    if (raw->error() == QNetworkReply::OperationCanceledError)
        co_return Unexpected(ComponentError::message(FileDownloader::tr("The server stopped responding")));
    if (raw->error() != QNetworkReply::NoError)
        co_return Unexpected(ComponentError::message(raw->errorString()));
    // A server that closes early is now and then reported as a finished reply: the length it
    // announced tells. (A compressed body's length is not that of the bytes read.)
    const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = raw->rawHeader("Content-Encoding").trimmed().toLower();
    if (length.isValid() && *received < length.toLongLong() && (encoding.isEmpty() || encoding == "identity"))
        co_return Unexpected(ComponentError::message(FileDownloader::tr("Connection closed")));
    co_return status.isValid() ? status.toInt() : 0;
}

} // namespace

FileDownloader::FileDownloader()
    : m_state(std::make_shared<State>())
{ }

FileDownloader::~FileDownloader()
{
    cancel();
}

void FileDownloader::cancel()
{
    m_state->cancelled = true;
    m_state->progress = {};
    // Queued, so that whoever cancels is never re-entered by the resuming caller.
    if (m_state->reply)
        QMetaObject::invokeMethod(m_state->reply.data(), &QNetworkReply::abort, Qt::QueuedConnection);
}

bool FileDownloader::isCancelled() const
{
    return m_state->cancelled;
}

bool FileDownloader::isSecure(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"https" || (scheme == u"http" && isLoopback(url));
}

QString FileDownloader::insecureLinkText()
{
    return tr("Components are only downloaded over secure (HTTPS) links");
}

QCoro::Task<Expected<QString, ComponentError>> FileDownloader::download(QUrl url, Progress progress, qint64 maxBytes)
{
    const std::shared_ptr<State> state = m_state;
    if (!state->cancelled)
        state->progress = std::move(progress);
    const QString target = QDir(QDir::tempPath())
                               .filePath(QStringLiteral("vexlo-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    auto file = std::make_shared<QFile>(target);
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        co_return Unexpected(ComponentError::message(file->errorString()));

    Sink toFile
        = [file](const QByteArray& data) { return file->write(data) == data.size() ? QString() : file->errorString(); };
    const auto outcome = co_await transfer(state, url, maxBytes, std::move(toFile));
    state->progress = {};
    const bool flushed = file->flush();
    const QString flushError = file->errorString();
    file->close();

    QString failure;
    if (!outcome)
        failure = outcome.error().description();
    else if (!isSuccess(*outcome))
        failure = FileDownloader::tr("Server returned error %1").arg(*outcome);
    else if (!flushed)
        failure = flushError;
    if (!outcome || !failure.isEmpty()) {
        QFile::remove(target);
        if (!outcome)
            co_return Unexpected(outcome.error());
        co_return Unexpected(ComponentError::message(failure));
    }
    co_return target;
}

QCoro::Task<Expected<FileDownloader::Response, ComponentError>> FileDownloader::fetch(QUrl url, qint64 maxBytes)
{
    const std::shared_ptr<State> state = m_state;
    state->progress = {};
    auto body = std::make_shared<QByteArray>();
    Sink toMemory = [body](const QByteArray& data) {
        body->append(data);
        return QString();
    };
    const auto outcome = co_await transfer(state, url, maxBytes, std::move(toMemory));
    if (!outcome)
        co_return Unexpected(outcome.error());
    co_return Response {*outcome, *body};
}
