#include "ui/SymbolIconProvider.h"

#include "ui/IconTable.h"

#include <QIcon>
#include <QPainter>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

SymbolIconProvider::SymbolIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
}

void SymbolIconProvider::useFallbackTheme()
{
    QIcon::setFallbackThemeName(IconTable::fallbackTheme.toString());
    // With no desktop theme at all, Qt looks only in hicolor, which has no symbols.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == u"hicolor"_s)
        QIcon::setThemeName(IconTable::fallbackTheme.toString());
}

QPixmap SymbolIconProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString symbol = id.section(u'?', 0, 0);
    const QColor color(QUrlQuery(id.section(u'?', 1)).queryItemValue(u"color"_s, QUrl::FullyDecoded));
    const QSize wanted = requestedSize.isValid() ? requestedSize : QSize(16, 16);
    if (size)
        *size = wanted;
    const QString name = IconTable::freedesktopName(symbol);
    if (name.isEmpty())
        qWarning("Vexlo: no icon for the symbol %s", qPrintable(symbol));
    const QIcon icon = QIcon::fromTheme(name);
    QPixmap pixmap = icon.pixmap(wanted);
    if (pixmap.isNull()) {
        pixmap = QPixmap(wanted);
        pixmap.fill(Qt::transparent);
        return pixmap;
    }
    if (color.isValid()) {
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), color);
    }
    return pixmap;
}
