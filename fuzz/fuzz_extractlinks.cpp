// Feeds arbitrary text to link extraction, which every intake channel (paste,
// clipboard, command line, D-Bus, the capture server) runs on text it does not
// control, and then classifies and titles each link found, as intake does.
//
// The first byte picks how the rest becomes text: as UTF-8, which is what most
// channels hand over, or as raw UTF-16, which reaches lone surrogates and other
// code units that valid UTF-8 cannot express.
#include "intake/LinkClassifier.h"

#include <QSet>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    QString text;
    if (data[0] & 1) {
        // Copied rather than pointed at: the bytes after the first are not aligned for char16_t.
        text.resize(length / 2);
        std::memcpy(text.data(), bytes, size_t(length / 2) * sizeof(QChar));
    } else {
        text = QString::fromUtf8(bytes, length);
    }

    const QStringList links = LinkClassifier::extractLinks(text);
    QSet<QString> seen;
    for (const QString& link : links) {
        if (link.isEmpty() || seen.contains(link)) {
            std::fprintf(stderr, "extractLinks: an empty or repeated link\n");
            std::abort();
        }
        seen.insert(link);
        if (const std::optional<DownloadKind> kind = LinkClassifier::kind(link))
            (void)LinkClassifier::provisionalTitle(link, *kind);
    }
    return 0;
}
