#pragma once

#include <QQuickImageProvider>

// "image://symbol/NAME?color=#RRGGBB": the icon of a symbol from the icon table,
// drawn in one colour so that it reads on any background (white on a task's tile,
// the palette's text colour elsewhere).
class SymbolIconProvider final : public QQuickImageProvider
{
public:
    SymbolIconProvider();

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Breeze answers for the names the user's theme lacks.
    static void useFallbackTheme();
};
