import QtQuick
import Vexlo

// The rounded tile under a dashboard card, with its soft shadow two points below.
Item {
    id: tile

    readonly property real radius: 18

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: tile.radius
        color: Theme.alpha("black", 0.06)
    }
    Rectangle {
        anchors.fill: parent
        radius: tile.radius
        color: tile.palette.base
    }
}
