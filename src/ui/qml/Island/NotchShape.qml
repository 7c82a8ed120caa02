import QtQuick
import QtQuick.Shapes

// The island's outline: it flares out into the screen's top edge with the top radius
// and rounds off its lower corners with the bottom radius. Both radii animate, so a
// change of phase morphs the outline.
Shape {
    id: shape

    property real topRadius: 10
    property real bottomRadius: 26
    property color fillColor: "black"
    property color strokeColor: "transparent"
    property real strokeWidth: 0
    property alias fillGradient: path.fillGradient

    // The radii as far as the frame has room for them.
    readonly property real t: Math.max(0, Math.min(topRadius, width / 4, height / 2))
    readonly property real b: Math.max(0, Math.min(bottomRadius, (width - 2 * t) / 2, height - t))

    antialiasing: true
    containsMode: Shape.FillContains

    ShapePath {
        id: path
        fillColor: shape.fillColor
        strokeColor: shape.strokeColor
        strokeWidth: shape.strokeWidth
        startX: 0
        startY: 0
        PathQuad { x: shape.t; y: shape.t; controlX: shape.t; controlY: 0 }
        PathLine { x: shape.t; y: shape.height - shape.b }
        PathQuad { x: shape.t + shape.b; y: shape.height; controlX: shape.t; controlY: shape.height }
        PathLine { x: shape.width - shape.t - shape.b; y: shape.height }
        PathQuad { x: shape.width - shape.t; y: shape.height - shape.b; controlX: shape.width - shape.t; controlY: shape.height }
        PathLine { x: shape.width - shape.t; y: shape.t }
        PathQuad { x: shape.width; y: 0; controlX: shape.width - shape.t; controlY: 0 }
        PathLine { x: 0; y: 0 }
    }
}
