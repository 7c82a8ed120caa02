#include "platform/desktop/Compositing.h"

#include "platform/desktop/X11Compositing.h"

#include <QGuiApplication>

Compositing::Compositing(bool active, QObject* parent)
    : QObject(parent)
    , m_active(active)
{
}

Compositing::~Compositing() = default;

std::unique_ptr<Compositing> Compositing::ofThisDesktop()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1StringView("xcb"))
        return std::make_unique<X11Compositing>();
    return std::make_unique<Compositing>(platform.startsWith(QLatin1StringView("wayland")));
}

void Compositing::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged(active);
}
