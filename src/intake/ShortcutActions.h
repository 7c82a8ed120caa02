#pragma once

#include "core/Clock.h"

#include <QCoro/QCoroTask>
#include <QObject>

class IntakeTarget;

// The three actions that desktop automation can run: download the links in a
// text, pause everything, resume everything. An action that needs the engine
// first waits for it, but never for more than about 15 seconds: after that the
// download manager takes the links as it does before the engine runs.
class ShortcutActions final : public QObject
{
    Q_OBJECT

public:
    static constexpr Clock::Duration readyPollInterval = std::chrono::milliseconds(200);
    static constexpr int readyPollLimit = 75;

    ShortcutActions(IntakeTarget& target, Clock& clock, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ShortcutActions)

    // Every link in `links` as an automatic request; how many ended with a task.
    QCoro::Task<int> downloadLinks(QString links);
    // At once, without waiting for the engine.
    void pauseAll();
    QCoro::Task<> resumeAll();

    QCoro::Task<> waitUntilReady();

private:
    IntakeTarget& m_target;
    Clock& m_clock;
};
