#include "ui/UiModule.h"

#include "ui/SymbolIconProvider.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

// The module is linked in statically; this pulls its types in.
Q_IMPORT_QML_PLUGIN(VexloPlugin)

namespace UiModule {

void prepare(QQmlEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    SymbolIconProvider::useFallbackTheme();
    engine.addImageProvider(QStringLiteral("symbol"), new SymbolIconProvider);
}

} // namespace UiModule
