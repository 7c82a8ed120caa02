#include "app/DemoSandbox.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

DemoSandbox::DemoSandbox()
    : m_folder(QDir::tempPath() + u"/vexlo-demo-XXXXXX"_s)
{
    // Vexlo finds its folders through these, and so does Qt for its caches.
    for (const auto& [variable, folder] : {std::pair {"XDG_CONFIG_HOME", u"config"_s},
                                           std::pair {"XDG_DATA_HOME", u"data"_s},
                                           std::pair {"XDG_CACHE_HOME", u"cache"_s}}) {
        const QString path = m_folder.filePath(folder);
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    }
}
