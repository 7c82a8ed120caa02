#include "ui/SparklineObject.h"

#include "ui/Sparkline.h"

QVariant SparklineObject::line(const QList<double>& values, double width, double height) const
{
    return QVariant::fromValue(Sparkline::line(values, width, height));
}

QVariant SparklineObject::area(const QList<double>& values, double width, double height, double cornerRadius) const
{
    return QVariant::fromValue(Sparkline::area(values, width, height, cornerRadius));
}
