#pragma once

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QString>

#include <optional>

// The other end of SingleInstance: sends one request to the running Vexlo and
// waits for its answer.
namespace InstanceClient {

// None when no instance answers before the deadline.
std::optional<QJsonObject> send(const QJsonObject& request, QDeadlineTimer deadline = QDeadlineTimer(30000));

// Starts a headless Vexlo in the background and waits until it answers.
bool launchHeadless(const QString& program);

} // namespace InstanceClient
