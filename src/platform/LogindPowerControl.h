#pragma once

#include "platform/PowerControl.h"

// Sleep and shut-down requests to logind, which applies the system's own policy
// (and asks for authorisation where that policy says so).
class LogindPowerControl final : public PowerControl
{
public:
    std::optional<QString> suspend() override;
    std::optional<QString> powerOff() override;
};
