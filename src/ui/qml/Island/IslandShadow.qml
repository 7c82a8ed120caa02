import QtQuick

// A soft shadow under the island's outline: strokes of falling width laid over each
// other darken towards the outline and fade out over `radius`.
Item {
    id: shadow

    property real topRadius
    property real bottomRadius
    property color color: "black"
    property real radius: 14

    Accessible.ignored: true

    Repeater {
        model: 5
        NotchShape {
            required property int index
            anchors.fill: parent
            topRadius: shadow.topRadius
            bottomRadius: shadow.bottomRadius
            fillColor: "transparent"
            strokeColor: Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b, 0.22)
            strokeWidth: shadow.radius * 2 * (index + 1) / 5
        }
    }
}
