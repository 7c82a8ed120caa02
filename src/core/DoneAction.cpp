#include "core/DoneAction.h"

#include "core/DoneCountdown.h"
#include "engines/support/Log.h"
#include "platform/Notifier.h"
#include "platform/PowerControl.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Announcement
{
    QString button;
    QString informativeText;
};

std::optional<Announcement> announcement(const QString& action)
{
    if (action == u"sleep"_s)
        return Announcement {DoneAction::tr("Sleep Now"), DoneAction::tr("Your computer will go to sleep in 30 seconds.")};
    if (action == u"shutdown"_s)
        return Announcement {DoneAction::tr("Shut Down Now"), DoneAction::tr("Your computer will shut down in 30 seconds.")};
    if (action == u"quit"_s)
        return Announcement {DoneAction::tr("Quit Now"), DoneAction::tr("Vexlo will quit in 30 seconds.")};
    return std::nullopt;
}

} // namespace

QList<DoneAction::Option> DoneAction::options()
{
    return {
        {u"none"_s, tr("Do nothing")},
        {u"sleep"_s, tr("Put the computer to sleep")},
        {u"shutdown"_s, tr("Shut down the computer")},
        {u"quit"_s, tr("Quit Vexlo")},
    };
}

bool DoneAction::acts(const QString& action)
{
    return announcement(action).has_value();
}

QCoro::Task<> DoneAction::run(QString action, Effects effects)
{
    const auto announced = announcement(action);
    if (!announced)
        co_return;
    if (effects.countdown.isArmed()) {
        // Seen even when the question is not: a person away from the screen, or a
        // program without windows, can still call the action off.
        QPointer calling(&effects.countdown);
        effects.notifier.post(Notifier::Notification {
            u"when-done"_s,
            tr("All downloads are finished"),
            announced->informativeText,
            QString(),
            {Notifier::Action {tr("Cancel"),
                               [calling] {
                                   if (calling)
                                       calling->cancel(u"from the notification"_s);
                               }}},
            std::chrono::milliseconds(countdown),
        });
    }
    Prompter::Alert alert;
    alert.message = tr("All downloads are finished");
    alert.informativeText = announced->informativeText;
    alert.buttons = QStringList {tr("Cancel"), announced->button};
    // Return cancels; silence acts.
    alert.defaultButton = 0;
    alert.cancelButton = 0;
    alert.timeout = countdown;
    alert.timeoutButton = 1;
    const DoneCountdown::Answer answer = co_await effects.countdown.run(effects.prompter, alert);
    if (answer.button != 1) {
        const QString by = answer.cancelledBy.isEmpty() ? QString() : u' ' + answer.cancelledBy;
        Log::write(u"when-done "_s + action + u": cancelled"_s + by);
        co_return;
    }
    Log::write(u"when-done "_s + action);
    effects.saveList();
    const QString unavailable = tr("this system offers no power control");
    if (action == u"sleep"_s) {
        const auto error = effects.power ? effects.power->suspend() : std::optional(unavailable);
        if (error)
            Log::write(u"sleep failed: "_s + *error);
    } else if (action == u"shutdown"_s) {
        const auto error = effects.power ? effects.power->powerOff() : std::optional(unavailable);
        if (error)
            Log::write(u"shutdown failed: "_s + *error);
    } else {
        effects.quit();
    }
}
