#pragma once

#include <QObject>

#include <memory>

// Whether a compositing manager draws the desktop. Only then do a window's
// transparent pixels show what lies behind it; without one they show black, so a
// window with rounded or see-through parts takes a plain square form instead.
// This one is fixed; the desktop's own follows the compositor as it comes and goes.
class Compositing : public QObject
{
    Q_OBJECT

public:
    explicit Compositing(bool active = false, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Compositing)
    ~Compositing() override;

    // The desktop this program draws on: X11 asks the X server and follows it; a
    // Wayland compositor always composites; anything else (offscreen) does not.
    static std::unique_ptr<Compositing> ofThisDesktop();

    bool isActive() const { return m_active; }

signals:
    void activeChanged(bool active);

protected:
    void setActive(bool active);

private:
    bool m_active;
};
