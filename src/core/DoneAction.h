#pragma once

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>

class DoneCountdown;
class Notifier;
class PowerControl;
class Prompter;

// What Vexlo does once everything has finished: nothing, sleep, shut down or
// quit. The action is announced with a 30-second countdown that a person can
// cancel or cut short, in the question on screen, from a notification or with
// `vexlo cancel-when-done`; when nobody answers, it runs.
class DoneAction
{
    Q_DECLARE_TR_FUNCTIONS(DoneAction)

public:
    struct Option
    {
        QString value;
        QString label;
    };
    // The four actions in the order the settings offer them.
    static QList<Option> options();

    static constexpr std::chrono::seconds countdown {30};

    // Whether `action` is one that runs, with its countdown.
    static bool acts(const QString& action);

    struct Effects
    {
        Prompter& prompter;
        Notifier& notifier;
        // Armed before the run; calling it off cancels the action.
        DoneCountdown& countdown;
        // None where the system offers no sleep or shut-down; quitting still works.
        PowerControl* power;
        // Writes the task list at once; runs before any action.
        std::function<void()> saveList;
        // The program's own quitting path.
        std::function<void()> quit;
    };

    static QCoro::Task<> run(QString action, Effects effects);
};
