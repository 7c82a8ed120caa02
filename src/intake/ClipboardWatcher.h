#pragma once

#include "core/Clock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QStringList>

class Announcer;
class AppSettings;
class ClipboardSource;
class IntakeTarget;

// Notices links the user copies in other programs. While enabled it looks at the
// clipboard 0.8 s after it changes (the desktop says when, so nothing runs while the
// clipboard stays as it is), picks the links whose file category or video site the
// user asked for, and either starts them at once with a short announcement or keeps
// them in pendingLinks for the menu-bar panel to confirm. A link is taken or offered
// at most once per run.
class ClipboardWatcher final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList pendingLinks READ pendingLinks WRITE setPendingLinks NOTIFY pendingLinksChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)

public:
    // How long after a change the clipboard is looked at.
    static constexpr Clock::Duration lookDelay = std::chrono::milliseconds(800);
    // Longer texts are not examined at all, whatever links they hold.
    static constexpr qsizetype maxTextLength = 19'999;

    ClipboardWatcher(ClipboardSource& clipboard, const AppSettings& settings, IntakeTarget& target,
        Announcer& announcer, Clock& clock, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ClipboardWatcher)
    ~ClipboardWatcher() override;

    // Called with `watchClipboard` at start-up and at each change of it. Enabling
    // ignores whatever was copied while the watcher was off.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    QStringList pendingLinks() const { return m_pendingLinks; }
    // The panel's dismissal sets the empty list; dismissed links stay seen.
    void setPendingLinks(const QStringList& links);
    // The user confirmed the panel's prompt: every pending link becomes a download,
    // in order, and the list empties.
    QCoro::Task<> acceptPending();

    // Every link taken or offered during this run.
    const QSet<QString>& seen() const { return m_seen; }

    // The links of `text` this watcher would take with these settings, in order,
    // ignoring `seen`.
    static QStringList candidates(const QString& text, const QStringList& categories, bool websites);

    // One look at the clipboard, as it is run after a change.
    QCoro::Task<> check();

signals:
    void pendingLinksChanged();
    void enabledChanged();
    // Links wait for the user: the menu-bar panel should open unless it is already visible.
    void confirmationRequested();

private:
    void clipboardChanged();

    ClipboardSource& m_clipboard;
    const AppSettings& m_settings;
    IntakeTarget& m_target;
    Announcer& m_announcer;
    Clock& m_clock;

    QStringList m_pendingLinks;
    QSet<QString> m_seen;
    quint64 m_lastChange = 0;
    bool m_enabled = false;
    ScheduledWork m_timer;
};
