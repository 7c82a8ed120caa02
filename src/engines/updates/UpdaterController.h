#pragma once

#include <QDateTime>
#include <QObject>

class Prompter;

// Software updates. A Linux build gets its new versions from the package manager
// and carries no update framework of its own: updates stay off, and asking for a
// check says so instead of pretending to look. Nothing here downloads code.
class UpdaterController final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isConfigured READ isConfigured CONSTANT)
    Q_PROPERTY(bool automaticallyChecks READ automaticallyChecks WRITE setAutomaticallyChecks NOTIFY
                   automaticallyChecksChanged)
    Q_PROPERTY(bool automaticallyDownloads READ automaticallyDownloads WRITE setAutomaticallyDownloads NOTIFY
                   automaticallyDownloadsChanged)
    Q_PROPERTY(QDateTime lastCheck READ lastCheck CONSTANT)
    Q_PROPERTY(QString unavailableMessage READ unavailableMessage CONSTANT)
    Q_PROPERTY(QString unavailableDetail READ unavailableDetail CONSTANT)

public:
    explicit UpdaterController(Prompter& prompter, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(UpdaterController)

    // Whether this build can update itself; decided once, at creation.
    bool isConfigured() const { return false; }

    // With no updater to hand them to, the two choices only live for this run.
    bool automaticallyChecks() const { return m_automaticallyChecks; }
    void setAutomaticallyChecks(bool value);
    bool automaticallyDownloads() const { return m_automaticallyDownloads; }
    void setAutomaticallyDownloads(bool value);

    // When updates were last looked for; never, in a build without an updater.
    QDateTime lastCheck() const { return {}; }

    // What the About pane and the check say while updates are off.
    static QString unavailableMessage();
    static QString unavailableDetail();

    // "Check for Updates…" in the tray menu and the settings.
    Q_INVOKABLE void checkForUpdates();

signals:
    void automaticallyChecksChanged();
    void automaticallyDownloadsChanged();

private:
    Prompter& m_prompter;
    bool m_automaticallyChecks = false;
    bool m_automaticallyDownloads = false;
};
