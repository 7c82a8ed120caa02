#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// Desktop notifications.
class Notifier
{
public:
    // A button on a notification.
    struct Action
    {
        QString label;
        std::function<void()> invoked;
    };

    struct Notification
    {
        QString id;
        QString title;
        QString body;
        // Shown in the file manager when the notification is clicked; may be empty.
        QString path;
        QList<Action> actions = {};
        // How long it stays up when it stands for something that ends; the desktop's own
        // time when none.
        std::optional<std::chrono::milliseconds> expiry = {};
    };

    virtual ~Notifier() = default;

    virtual void post(const Notification& notification) = 0;
};
