#pragma once

#include "platform/SleepInhibitor.h"

#include <QDBusUnixFileDescriptor>

// Holds a logind "idle:sleep" inhibitor lock: the lock lasts as long as its file
// descriptor stays open. Without a system bus nothing is held.
class LogindSleepInhibitor final : public SleepInhibitor
{
public:
    void hold(const QString& reason) override;
    void release() override;
    bool isHeld() const override { return m_held; }

private:
    QDBusUnixFileDescriptor m_lock;
    bool m_held = false;
};
