import QtQuick
import QtQuick.Shapes

// A faint full circle and, over it, the arc from the top clockwise over `fraction`
// of it, with round ends.
Shape {
    id: ring

    property real fraction: 0
    property color color: "white"
    property real lineWidth: 3
    property real trackOpacity: 0.12

    readonly property real radius: (Math.min(width, height) - lineWidth) / 2

    antialiasing: true
    Accessible.ignored: true

    ShapePath {
        fillColor: "transparent"
        strokeColor: Qt.rgba(1, 1, 1, ring.trackOpacity)
        strokeWidth: ring.lineWidth
        PathAngleArc {
            centerX: ring.width / 2
            centerY: ring.height / 2
            radiusX: ring.radius
            radiusY: ring.radius
            startAngle: 0
            sweepAngle: 360
        }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: ring.fraction > 0 ? ring.color : "transparent"
        strokeWidth: ring.lineWidth
        capStyle: ShapePath.RoundCap
        PathAngleArc {
            centerX: ring.width / 2
            centerY: ring.height / 2
            radiusX: ring.radius
            radiusY: ring.radius
            startAngle: -90
            sweepAngle: 360 * Math.min(1, ring.fraction)
        }
    }
}
