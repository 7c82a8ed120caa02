#include "ui/Sparkline.h"

#include <QPainterPath>

#include <algorithm>

namespace Sparkline {

QPolygonF points(const QList<double>& values, double width, double height)
{
    const double largest = values.isEmpty() ? 0.0 : *std::max_element(values.cbegin(), values.cend());
    const double divisor = largest > 1 ? largest : 1.0;
    const double step = values.size() < 2 ? width : width / double(values.size() - 1);
    const double zero = 0.62 * height;
    QPolygonF shape;
    for (qsizetype i = 0; i < values.size(); ++i)
        shape << QPointF(step * double(i), zero - (zero - 4) * (values[i] / divisor));
    return shape;
}

QPolygonF line(const QList<double>& values, double width, double height)
{
    return values.size() < 2 ? QPolygonF() : points(values, width, height);
}

QPolygonF area(const QList<double>& values, double width, double height, double cornerRadius)
{
    if (values.isEmpty())
        return {};
    QPolygonF shape {QPointF(0, height)};
    shape << points(values, width, height) << QPointF(width, height) << QPointF(0, height);
    if (cornerRadius <= 0)
        return shape;
    QPainterPath outline;
    outline.addPolygon(shape);
    // Reaching above the frame by the radius leaves the top corners square.
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0, -cornerRadius, width, height + cornerRadius), cornerRadius, cornerRadius);
    return outline.intersected(frame).toFillPolygon();
}

} // namespace Sparkline
