#pragma once

#include "intake/ClipboardWatcher.h"
#include "intake/HotkeyManager.h"
#include "intake/IslandAnnouncer.h"
#include "intake/NotifierAnnouncer.h"
#include "platform/desktop/QtClipboard.h"
#include "platform/desktop/X11HotkeyGrabber.h"

#include <QObject>

class AppSettings;
class Clock;
class IntakeTarget;
class Notifier;

// The intake channels that only a desktop session has: links copied in other
// programs and the global shortcut. Needs a QGuiApplication; the headless
// program never builds one.
class DesktopIntake final : public QObject
{
    Q_OBJECT

public:
    DesktopIntake(const AppSettings& settings, IntakeTarget& target, Notifier& notifier, Clock& clock,
        QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopIntake)

    // Once the download manager takes links: both channels follow their settings
    // from now on.
    void start();

    ClipboardWatcher& clipboardWatcher() { return m_clipboardWatcher; }
    HotkeyManager& hotkey() { return m_hotkey; }
    // Where both channels announce what they took: the drop zone's island once it is
    // given one (showIn), desktop notifications otherwise.
    IslandAnnouncer& announcer() { return m_announcer; }

private:
    const AppSettings& m_settings;
    QtClipboard m_clipboard;
    X11HotkeyGrabber m_grabber;
    NotifierAnnouncer m_notifications;
    IslandAnnouncer m_announcer;
    ClipboardWatcher m_clipboardWatcher;
    HotkeyManager m_hotkey;
};
