#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

// Fmt for QML: sizes, speeds and time left exactly as the rest of Vexlo writes them.
class FmtObject final : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Fmt)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString bytes(double count) const;
    Q_INVOKABLE QString speed(double bytesPerSecond) const;
    // Empty for an absent (undefined or null) value.
    Q_INVOKABLE QString eta(const QVariant& seconds) const;
};
