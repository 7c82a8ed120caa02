#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include <functional>

class CaptureClient;

// Answers the browser extension's native messages:
//   {"type": "ping"}                      → {"ok": whether Vexlo's capture server answers,
//                                            "port": the port it listens on, from its settings}
//   {"type": "open"}                      → shows Vexlo's main window; {"ok": true}
//   {"type": "add", "payload": {...}}     → one AddRequest; {"ok": true} or, handed over
//                                           through vexlo://add, {"ok": true, "via": "scheme"}
//   {"type": "addMany", "items": [...]}   → {"ok": whether the server took the list}
// Anything that is not an object with a string `type` gets {"ok": false,
// "error": "bad-message"}; an unknown type gets {"ok": false}.
class NativeMessageHandler
{
public:
    // Starts opening a vexlo: URL without waiting for it; false when that failed.
    using Opener = std::function<bool(const QString& url)>;

    NativeMessageHandler(CaptureClient& client, Opener opener);

    QJsonObject handle(const QJsonValue& message);

private:
    QJsonObject add(const QJsonValue& payload);
    QJsonObject addMany(const QJsonValue& items);

    CaptureClient& m_client;
    Opener m_open;
};
