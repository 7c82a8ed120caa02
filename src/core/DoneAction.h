#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>

class PowerControl;
class Prompter;

// What Vexlo does once everything has finished: nothing, sleep, shut down or
// quit. The action is announced with a 30-second countdown that a person can
// cancel or cut short; when nobody answers, it runs.
class DoneAction
{
public:
    struct Option
    {
        QString value;
        QString label;
    };
    // The four actions in the order the settings offer them.
    static QList<Option> options();

    static constexpr std::chrono::seconds countdown {30};

    struct Effects
    {
        Prompter& prompter;
        // None where the system offers no sleep or shut-down; quitting still works.
        PowerControl* power;
        // Writes the task list at once; runs before any action.
        std::function<void()> saveList;
        // The program's own quitting path.
        std::function<void()> quit;
    };

    static QCoro::Task<> run(QString action, Effects effects);
};
