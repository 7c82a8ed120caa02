#pragma once

#include <QJsonObject>
#include <QStringList>

#include <optional>

// How `vexlo ARGS…` reads its arguments: a command for the running instance
// (add, list, pause-all, resume-all, quit), links and files to open, or nothing
// but options, which starts the application itself.
namespace CommandLine {

// The request for the running instance, or none when the arguments start Vexlo.
// Local files become absolute file URLs, since the instance has another folder.
std::optional<QJsonObject> request(const QStringList& arguments, const QString& workingFolder);

// Whether the request may start a headless Vexlo when none is running.
bool startsInstance(const QJsonObject& request);

QString usage();

} // namespace CommandLine
