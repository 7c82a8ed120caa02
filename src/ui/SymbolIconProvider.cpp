#include "ui/SymbolIconProvider.h"

#include "ui/IconTable.h"

#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QPainter>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

SymbolIconProvider::SymbolIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
}

void SymbolIconProvider::useFallbackTheme()
{
    // Some platform plugins (offscreen, minimal) name no icon folders at all: the
    // freedesktop ones are where themes live on every Linux desktop.
    QStringList paths = QIcon::themeSearchPaths();
    QStringList folders {QDir::homePath() + u"/.icons"_s};
    folders << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, u"icons"_s,
                                         QStandardPaths::LocateDirectory);
    for (const QString& folder : std::as_const(folders)) {
        if (!paths.contains(folder))
            paths << folder;
    }
    QIcon::setThemeSearchPaths(paths);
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
