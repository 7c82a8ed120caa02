#include "intake/NativeHostRegistration.h"

#include "core/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("NativeHostRegistration", text);
}

QJsonObject manifestTemplate(bool firefox)
{
    QFile file(firefox ? u":/NativeMessaging/com.ombrel.vexlo.firefox.json.in"_s
                       : u":/NativeMessaging/com.ombrel.vexlo.chromium.json.in"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

NativeHostRegistration::NativeHostRegistration(QString hostProgram)
    : m_hostProgram(std::move(hostProgram))
{
}

QString NativeHostRegistration::defaultHostProgram()
{
    const QFileInfo beside(QCoreApplication::applicationDirPath() + u"/vexlo-native-host"_s);
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(u"vexlo-native-host"_s);
}

QString NativeHostRegistration::userManifest(const ExtensionState::Browser& browser)
{
    return browser.manifestFolders.value(0) + u'/' + ExtensionState::manifestName;
}

bool NativeHostRegistration::isInstalled(const ExtensionState::Browser& browser)
{
    return !browser.manifestFolders.isEmpty() && QFileInfo::exists(userManifest(browser));
}

Expected<void, QString> NativeHostRegistration::install(const ExtensionState::Browser& browser) const
{
    const QFileInfo host(m_hostProgram);
    if (m_hostProgram.isEmpty() || !host.isFile() || !host.isExecutable())
        return Unexpected(tr("vexlo-native-host is not installed, so %1 cannot reach Vexlo.").arg(browser.name));
    QJsonObject manifest = manifestTemplate(browser.firefox);
    if (manifest.isEmpty() || browser.manifestFolders.isEmpty())
        return Unexpected(tr("This build of Vexlo lacks the manifest for %1.").arg(browser.name));
    // Browsers start the host by this path: it must be absolute.
    manifest.insert(u"path"_s, host.absoluteFilePath());
    QString error;
    if (!QDir().mkpath(browser.manifestFolders.first())
        || !AtomicFile::write(userManifest(browser), QJsonDocument(manifest).toJson(), &error))
        return Unexpected(tr("Could not register Vexlo with %1: %2").arg(browser.name, error));
    return {};
}

Expected<void, QString> NativeHostRegistration::remove(const ExtensionState::Browser& browser)
{
    QFile manifest(userManifest(browser));
    if (manifest.exists() && !manifest.remove())
        return Unexpected(tr("Could not remove Vexlo from %1: %2").arg(browser.name, manifest.errorString()));
    return {};
}
