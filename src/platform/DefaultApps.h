#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// Which application the desktop opens a kind of link or file with.
class DefaultApps
{
public:
    virtual ~DefaultApps() = default;

    // Vexlo becomes the handler of links of `scheme` ("magnet"); the reason when it
    // could not.
    virtual QCoro::Task<std::optional<QString>> makeDefaultForScheme(QString scheme) = 0;
    // Vexlo becomes the application of files of `mimeType`; the reason when it could not.
    virtual QCoro::Task<std::optional<QString>> makeDefaultForType(QString mimeType) = 0;
};
