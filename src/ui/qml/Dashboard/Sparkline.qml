import QtQuick
import QtQuick.Shapes
import Vexlo

// The last minute of a speed: a faint area under a thin line.
Shape {
    id: chart

    property list<real> values
    property color tint
    // The bottom corners of the card the chart lies in.
    property real cornerRadius: 0

    // Smooth edges for the thin line.
    layer.enabled: true
    layer.samples: 4
    Accessible.ignored: true

    ShapePath {
        strokeWidth: -1
        fillColor: Theme.alpha(chart.tint, 0.14)
        PathPolyline {
            path: SparklineGeometry.area(chart.values, chart.width, chart.height, chart.cornerRadius)
        }
    }
    ShapePath {
        strokeWidth: 1.5
        strokeColor: chart.tint
        fillColor: "transparent"
        joinStyle: ShapePath.RoundJoin
        capStyle: ShapePath.FlatCap
        PathPolyline {
            path: SparklineGeometry.line(chart.values, chart.width, chart.height)
        }
    }
}
