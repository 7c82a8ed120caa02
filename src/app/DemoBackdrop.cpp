#include "app/DemoBackdrop.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

DemoBackdrop::DemoBackdrop(QImage image)
    : m_image(std::move(image))
{
    setFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus
             | Qt::NoDropShadowWindowHint);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

std::unique_ptr<DemoBackdrop> DemoBackdrop::fromFile(const QString& path)
{
    QImage image(path);
    if (image.isNull())
        return nullptr;
    return std::make_unique<DemoBackdrop>(std::move(image));
}

void DemoBackdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), size()), Qt::black);
    const QSize filled = m_image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRect target(QPoint((width() - filled.width()) / 2, (height() - filled.height()) / 2), filled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
}
