#pragma once

#include <QString>

#include <optional>

// Starting Vexlo when the user logs in.
class LoginItem
{
public:
    virtual ~LoginItem() = default;

    virtual bool isEnabled() const = 0;
    // The reason when the change could not be made.
    virtual std::optional<QString> setEnabled(bool enabled) = 0;
};
