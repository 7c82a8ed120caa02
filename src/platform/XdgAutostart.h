#pragma once

#include "platform/LoginItem.h"

// The login item as an XDG autostart entry in ~/.config/autostart.
class XdgAutostart final : public LoginItem
{
public:
    // `command` is the program the desktop session starts at login.
    explicit XdgAutostart(QString command);

    static QString entryPath();

    bool isEnabled() const override;
    std::optional<QString> setEnabled(bool enabled) override;

private:
    QString m_command;
};
