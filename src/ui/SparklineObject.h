#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

// Sparkline for QML: the line and the area of a chart, for a PathPolyline's path.
class SparklineObject final : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SparklineGeometry)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QVariant line(const QList<double>& values, double width, double height) const;
    Q_INVOKABLE QVariant area(const QList<double>& values, double width, double height, double cornerRadius = 0) const;
};
