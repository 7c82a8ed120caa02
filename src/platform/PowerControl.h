#pragma once

#include <QString>

#include <optional>

// Putting the computer to sleep or shutting it down.
class PowerControl
{
public:
    virtual ~PowerControl() = default;

    // Why the request could not be made, if it could not.
    virtual std::optional<QString> suspend() = 0;
    virtual std::optional<QString> powerOff() = 0;
};
