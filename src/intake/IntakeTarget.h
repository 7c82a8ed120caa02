#pragma once

#include "core/AddOutcome.h"
#include "core/AddRequest.h"

#include <QCoro/QCoroTask>
#include <QString>

// What the clipboard, the global shortcut and the automation actions need of the
// download manager. The program hands them a ManagerIntakeTarget; tests hand them
// a recorder that can refuse links.
class IntakeTarget
{
public:
    virtual ~IntakeTarget() = default;

    virtual QCoro::Task<AddOutcome> add(AddRequest request) = 0;
    // Every link in `text`, as a person's request; how many ended with a task.
    virtual QCoro::Task<int> addMany(QString text) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    // The engine answered, or it failed and will not answer: either way, waiting
    // longer gains nothing.
    virtual bool engineSettled() const = 0;
};
