#include "ui/Fmt.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cmath>
#include <cstdlib>

namespace Fmt {

QString bytes(qint64 count)
{
    const QLocale locale;
    if (std::llabs(count) < 1000) {
        return count == 1 || count == -1 ? QCoreApplication::translate("Fmt", "%1 byte").arg(locale.toString(count))
                                         : QCoreApplication::translate("Fmt", "%1 bytes").arg(locale.toString(count));
    }
    struct Unit
    {
        const char* name;
        int decimals;
    };
    static constexpr std::array<Unit, 6> units {{{"KB", 0}, {"MB", 1}, {"GB", 2}, {"TB", 2}, {"PB", 2}, {"EB", 2}}};
    double value = double(count);
    for (std::size_t i = 0; i < units.size(); ++i) {
        value /= 1000.0;
        const double scale = std::pow(10.0, units[i].decimals);
        const double rounded = std::round(value * scale) / scale;
        // 999,999 bytes rounds up to 1,000 KB, which reads better as 1 MB.
        if (std::fabs(rounded) < 1000.0 || i + 1 == units.size()) {
            QString number = locale.toString(rounded, 'f', units[i].decimals);
            if (units[i].decimals > 0 && rounded == std::trunc(rounded))
                number = locale.toString(qint64(rounded));
            else if (units[i].decimals > 1 && number.endsWith(u'0'))
                number.chop(1);
            return number + u' ' + QLatin1StringView(units[i].name);
        }
    }
    return {};
}

QString speed(qint64 bytesPerSecond)
{
    return bytes(bytesPerSecond) + QStringLiteral("/s");
}

QString eta(std::optional<qint64> seconds)
{
    if (!seconds || *seconds < 1 || *seconds > 359999)
        return {};
    const qint64 s = *seconds;
    if (s < 3600)
        return QString::asprintf("%d:%02d", int(s / 60), int(s % 60));
    return QString::asprintf("%d:%02d:%02d", int(s / 3600), int(s / 60 % 60), int(s % 60));
}

} // namespace Fmt
