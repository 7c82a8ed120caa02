#include "core/SafeFileName.h"

namespace {

constexpr qsizetype maxNameBytes = 255;
// aria2 keeps its progress beside the file as "<name>.aria2", written through
// "<name>.aria2__temp"; a name that leaves no room for those is downloaded without
// ever saving progress, and has no room for a " (1)" variant either.
constexpr qsizetype controlFileBytes = 12;

QString truncatedToBytes(const QString& name, qsizetype maxBytes)
{
    if (name.toUtf8().size() <= maxBytes)
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    // An extension longer than a few words is no extension worth keeping.
    const QString extension = dot > 0 && name.size() - dot <= 16 ? name.mid(dot) : QString();
    QString base = name.left(name.size() - extension.size());
    const qsizetype budget = maxBytes - extension.toUtf8().size();
    while (!base.isEmpty() && base.toUtf8().size() > budget) {
        base.chop(1);
        // Never cut a surrogate pair in half.
        if (!base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1);
    }
    return base + extension;
}

bool isBidiControl(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x061c || u == 0x200e || u == 0x200f || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069);
}

} // namespace

namespace SafeFileName {

QString forEngine(const QString& suggested, const QString& suffix)
{
    static const QString replaced = QStringLiteral("/:\\?%*|\"<>");
    QString name;
    name.reserve(suggested.size());
    for (const QChar c : suggested) {
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7f || isBidiControl(c);
        name += control || replaced.contains(c) ? u'_' : c;
    }
    if (name.isEmpty() || name == u"." || name == u"..")
        name = QStringLiteral("_");
    return truncatedToBytes(name, maxNameBytes - controlFileBytes - suffix.toUtf8().size()) + suffix;
}

QString withoutBidiControls(const QString& name)
{
    QString cleaned = name;
    for (QChar& c : cleaned) {
        if (isBidiControl(c))
            c = u'_';
    }
    return cleaned;
}

} // namespace SafeFileName
