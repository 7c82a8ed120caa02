#pragma once

#include <QObject>

// What the system says about the network and about sleep.
class Reachability : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Reachability() override;

    // Begins observing; reports come as signals on the main thread.
    virtual void start() = 0;

signals:
    // A raw report: whether the current network path is usable.
    void reported(bool online);
    // The computer woke from sleep.
    void woke();
};
