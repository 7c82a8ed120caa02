#pragma once

#include <QCoro/QCoroTask>
#include <QKeyCombination>
#include <QObject>

class Announcer;
class Clipboard;
class HotkeyGrabber;
class IntakeTarget;
class Notifier;

// The system-wide shortcut Ctrl+Alt+D: whatever links are on the clipboard become
// downloads. Registered exactly while the `hotkeyEnabled` setting is on and the
// desktop allows global shortcuts at all.
class HotkeyManager final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)
    Q_PROPERTY(bool registered READ isRegistered NOTIFY registeredChanged)

public:
    static constexpr QKeyCombination keys {Qt::ControlModifier | Qt::AltModifier, Qt::Key_D};
    // How the shortcut is written in texts shown to the user.
    static QString keysText();

    HotkeyManager(HotkeyGrabber& grabber, Clipboard& clipboard, IntakeTarget& target, Announcer& announcer,
        Notifier& notifier, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(HotkeyManager)
    ~HotkeyManager() override;

    // Called with `hotkeyEnabled` at start-up and at each change of it. A failed
    // registration is not reported: the shortcut then does nothing.
    void setEnabled(bool enabled);
    bool isAvailable() const;
    // Why isAvailable() is false; empty while it is true.
    QString unavailableReason() const;
    bool isRegistered() const;

    // What a press of the shortcut does; how many downloads it added.
    QCoro::Task<int> fire();

signals:
    void registeredChanged();
    // Nothing on the clipboard could be added: the add window should open (or come
    // to the front) without prefill.
    void addWindowRequested();

private:
    HotkeyGrabber& m_grabber;
    Clipboard& m_clipboard;
    IntakeTarget& m_target;
    Announcer& m_announcer;
    Notifier& m_notifier;
};
