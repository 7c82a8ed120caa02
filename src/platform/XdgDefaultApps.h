#pragma once

#include "platform/DefaultApps.h"

// The desktop's default applications through xdg-mime, which writes the user's
// mimeapps.list the way the running desktop reads it.
class XdgDefaultApps final : public DefaultApps
{
public:
    // `desktopEntry` names the application ("com.ombrel.vexlo.desktop").
    explicit XdgDefaultApps(QString desktopEntry = QStringLiteral("com.ombrel.vexlo.desktop"));

    QCoro::Task<std::optional<QString>> makeDefaultForScheme(QString scheme) override;
    QCoro::Task<std::optional<QString>> makeDefaultForType(QString mimeType) override;

private:
    QCoro::Task<std::optional<QString>> makeDefault(QString mimeType);

    QString m_desktopEntry;
};
