#include "ui/FmtObject.h"

#include "ui/Fmt.h"

QString FmtObject::bytes(double count) const
{
    return Fmt::bytes(qint64(count));
}

QString FmtObject::speed(double bytesPerSecond) const
{
    return Fmt::speed(qint64(bytesPerSecond));
}

QString FmtObject::eta(const QVariant& seconds) const
{
    if (!seconds.isValid() || seconds.isNull())
        return Fmt::eta(std::nullopt);
    return Fmt::eta(qint64(seconds.toDouble()));
}
