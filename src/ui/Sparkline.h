#pragma once

#include <QList>
#include <QPolygonF>

// The last minute of a speed as a small chart: the line through the samples and
// the area under it, in a frame of `width` by `height` with y growing downwards.
// The largest sample reaches 4 from the top and 0 lies at 62 % of the height, so
// the card's text above stays readable.
namespace Sparkline {

// One point per sample, spread evenly across the width.
QPolygonF points(const QList<double>& values, double width, double height);
// Nothing without samples; a single sample has no line.
QPolygonF line(const QList<double>& values, double width, double height);
// The closed outline under the line, down to the bottom corners; nothing without samples.
// A `cornerRadius` rounds the bottom corners off, as those of the card it lies in.
QPolygonF area(const QList<double>& values, double width, double height, double cornerRadius = 0);

} // namespace Sparkline
