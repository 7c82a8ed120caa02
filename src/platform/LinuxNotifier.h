#pragma once

#include "platform/Notifier.h"

#include <QHash>
#include <QObject>

class FileManager;

// Notifications through org.freedesktop.Notifications. Clicking one shows its file; its
// buttons run their actions. Without a session bus or a notification daemon,
// notifications are dropped quietly.
class LinuxNotifier final : public QObject, public Notifier
{
    Q_OBJECT

public:
    explicit LinuxNotifier(FileManager& fileManager, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LinuxNotifier)

    void post(const Notification& notification) override;

private slots:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    FileManager& m_fileManager;
    // Notification number → the path it shows when clicked.
    QHash<uint, QString> m_paths;
    // Notification number → its buttons, by their position.
    QHash<uint, QList<Action>> m_actions;
};
