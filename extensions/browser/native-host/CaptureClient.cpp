#include "browser/native-host/CaptureClient.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint16 defaultPort = 51789;

bool bodySaysFailure(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue ok = document.object().value(u"ok"_s);
    return document.isObject() && ok.isBool() && !ok.toBool();
}

} // namespace

CaptureClient::CaptureClient(quint16 port, std::chrono::milliseconds timeout)
    : m_port(port)
    , m_timeout(timeout)
{
    // The server is on this machine: a proxy from the environment must not see it.
    m_network.setProxy(QNetworkProxy::NoProxy);
}

bool CaptureClient::send(const QString& path, const std::optional<QJsonValue>& body)
{
    QNetworkRequest request(QUrl(u"http://127.0.0.1:%1%2"_s.arg(m_port).arg(path)));
    QNetworkReply* reply = nullptr;
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
        const QByteArray json = body->isArray() ? QJsonDocument(body->toArray()).toJson(QJsonDocument::Compact)
                                                : QJsonDocument(body->toObject()).toJson(QJsonDocument::Compact);
        reply = m_network.post(request, json);
    } else {
        reply = m_network.get(request);
    }

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(m_timeout);
    loop.exec();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool answered = status.isValid() && reply->error() != QNetworkReply::OperationCanceledError;
    const int code = status.toInt();
    const bool ok = answered && code >= 200 && code <= 299 && !bodySaysFailure(reply->readAll());
    reply->deleteLater();
    return ok;
}

quint16 CaptureClient::configuredPort()
{
    const QString file
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Vexlo/Vexlo.conf"_s;
    const QSettings settings(file, QSettings::IniFormat);
    bool isNumber = false;
    const int port = settings.value(u"localServerPort"_s).toInt(&isNumber);
    return isNumber && port > 0 && port <= 65535 ? quint16(port) : defaultPort;
}
