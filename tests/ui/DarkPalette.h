#pragma once

#include <QGuiApplication>
#include <QPalette>
#include <QQuickWindow>
#include <QTest>

// A dark desktop's palette (Breeze Dark's colours), for pictures of the views in it.
inline QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    // Set for every group above; a disabled control's text is dimmed, as Breeze Dark's is.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(0x6e, 0x72, 0x76));
    return dark;
}

// Saves a picture of the window as `folder/name`, and one in the dark palette with
// "-dark" before the ".png"; false when either could not be written.
inline bool saveLightAndDark(QQuickWindow* window, const QString& folder, const QString& name)
{
    QTest::qWait(300);
    const bool light = window->grabWindow().save(folder + u'/' + name);
    QGuiApplication::setPalette(darkPalette());
    QTest::qWait(300);
    QString darkName = name;
    darkName.replace(QStringLiteral(".png"), QStringLiteral("-dark.png"));
    const bool dark = window->grabWindow().save(folder + u'/' + darkName);
    QGuiApplication::setPalette(QPalette());
    return light && dark;
}
