#pragma once

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

// The other end of SingleInstance: sends one request to the running Vexlo and
// waits for its answer.
namespace InstanceClient {

// What the instance reports while it works on a long request (an installation).
using Progress = std::function<void(const QString& text)>;

// None when no instance answers before the deadline. Each progress report moves the
// deadline on by its original length: a request that keeps reporting is alive.
std::optional<QJsonObject> send(const QJsonObject& request, QDeadlineTimer deadline = QDeadlineTimer(30000),
    const Progress& progress = {});

// Starts Vexlo in the background, the desktop program when `desktop` (a display is
// there) and the headless one otherwise, and waits until it answers.
bool launch(const QString& program, bool desktop);

} // namespace InstanceClient
