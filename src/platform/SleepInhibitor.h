#pragma once

#include <QString>

// Keeps the computer from idle sleep while held.
class SleepInhibitor
{
public:
    virtual ~SleepInhibitor() = default;

    virtual void hold(const QString& reason) = 0;
    virtual void release() = 0;
    virtual bool isHeld() const = 0;
};
