#include "core/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace AtomicFile {

bool write(const QString& path, const QByteArray& content, QString* error)
{
    QSaveFile file(path);
    // QSaveFile would otherwise write in place when the folder is not writable.
    file.setDirectWriteFallback(false);
    const auto failed = [&] {
        if (error)
            *error = file.errorString();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    if (file.write(content) != content.size()) {
        const bool result = failed();
        file.cancelWriting();
        return result;
    }
    // commit() syncs the temporary file before renaming it.
    if (!file.commit())
        return failed();
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

} // namespace AtomicFile
