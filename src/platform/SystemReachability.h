#pragma once

#include "platform/Reachability.h"

// Reachability from Qt's network information backend (NetworkManager on most
// desktops) and wake-ups from logind's PrepareForSleep(false). Without a backend
// the network counts as reachable; without a system bus no wake-up is reported.
class SystemReachability final : public Reachability
{
    Q_OBJECT

public:
    using Reachability::Reachability;

    void start() override;

private slots:
    void prepareForSleep(bool sleeping);
};
