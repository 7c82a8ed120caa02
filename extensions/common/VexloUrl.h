#pragma once

#include <QList>
#include <QString>

#include <utility>

// The vexlo: URLs through which the helpers hand links to the application when
// they cannot (or need not) reach its capture server.
namespace VexloUrl {

using QueryItems = QList<std::pair<QString, QString>>;

// vexlo://add?name=value&... in the given order. Values keep only the unreserved
// characters and ":/?@" literal, so a link's own "&", "=", "#", "+" and "%" come
// back unchanged when the application splits and decodes the query.
QString add(const QueryItems& items);

// vexlo://add?url= followed by the link with every character but the ASCII
// letters and digits percent-encoded.
QString addEncodingAll(const QString& link);

// Shows the main window.
QString open();

} // namespace VexloUrl
