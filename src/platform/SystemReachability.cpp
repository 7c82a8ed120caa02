#include "platform/SystemReachability.h"

#include <QDBusConnection>
#include <QNetworkInformation>

void SystemReachability::start()
{
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        QNetworkInformation* information = QNetworkInformation::instance();
        auto report = [this](QNetworkInformation::Reachability reachability) {
            // Unknown counts as online: better to try and fail than to wait for nothing.
            emit reported(reachability != QNetworkInformation::Reachability::Disconnected);
        };
        connect(information, &QNetworkInformation::reachabilityChanged, this, report);
        report(information->reachability());
    }
    QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.login1"),
                                         QStringLiteral("/org/freedesktop/login1"),
                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                         QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

void SystemReachability::prepareForSleep(bool sleeping)
{
    if (!sleeping)
        emit woke();
}
