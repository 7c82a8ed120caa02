#pragma once

#include "engines/aria2/Aria2LaunchConfig.h"

#include <QString>
#include <QStringList>

// aria2c's complete command line. aria2c starts without downloads and without a
// session: the download manager hands it the unfinished work again.
namespace Aria2LaunchArguments {

// What one launch adds to the configuration.
struct Launch
{
    int rpcPort = 0;
    QString secret;
    // aria2c quits by itself when this process dies.
    qint64 ownerProcessId = 0;
    QString dhtFilePath;
};

QStringList build(const Aria2LaunchConfig& config, const Launch& launch);

// The shortest text that reads back as the same number, always with a fractional part.
QString decimalText(double value);

} // namespace Aria2LaunchArguments
