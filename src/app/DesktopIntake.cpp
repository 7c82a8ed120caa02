#include "app/DesktopIntake.h"

#include "core/AppSettings.h"

DesktopIntake::DesktopIntake(
    const AppSettings& settings, IntakeTarget& target, Notifier& notifier, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_notifications(notifier)
    , m_announcer(m_notifications)
    , m_clipboardWatcher(m_clipboard, settings, target, m_announcer, clock)
    , m_hotkey(m_grabber, m_clipboard, target, m_announcer, notifier)
{
}

void DesktopIntake::start()
{
    connect(&m_settings, &AppSettings::watchClipboardChanged, this,
        [this] { m_clipboardWatcher.setEnabled(m_settings.watchClipboard()); });
    connect(&m_settings, &AppSettings::hotkeyEnabledChanged, this,
        [this] { m_hotkey.setEnabled(m_settings.hotkeyEnabled()); });
    m_clipboardWatcher.setEnabled(m_settings.watchClipboard());
    m_hotkey.setEnabled(m_settings.hotkeyEnabled());
}
