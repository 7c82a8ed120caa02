#pragma once

#include <QObject>

class Prompter;

// Software updates. A Linux build gets its new versions from the package manager
// and carries no update framework of its own: updates stay off, and asking for a
// check says so instead of pretending to look.
class UpdaterController final : public QObject
{
    Q_OBJECT

public:
    explicit UpdaterController(Prompter& prompter, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(UpdaterController)

    // "Check for Updates…" in the tray menu and the settings.
    void checkForUpdates();

private:
    Prompter& m_prompter;
};
