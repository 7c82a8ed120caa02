#pragma once

#include <QString>
#include <QUrl>

// Where the QML module's files are: one folder per feature under qml/, e.g.
// "Main/MainWindow.qml", "Dialogs/PromptDialog.qml".
namespace QmlFiles {

inline QUrl url(const QString& relativePath)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Vexlo/qml/") + relativePath);
}

} // namespace QmlFiles
