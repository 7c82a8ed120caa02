#pragma once

#include <QString>

// Desktop notifications.
class Notifier
{
public:
    struct Notification
    {
        QString id;
        QString title;
        QString body;
        // Shown in the file manager when the notification is clicked; may be empty.
        QString path;
    };

    virtual ~Notifier() = default;

    virtual void post(const Notification& notification) = 0;
};
