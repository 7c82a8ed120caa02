import QtQuick
import Vexlo

// A download's tile: its category's colour with the task's symbol in white.
Rectangle {
    id: tile

    property string category: "Others"
    property string symbol: "questionmark.folder"
    property real size: 34

    width: size
    height: size
    radius: size * 0.26
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.categoryColor(tile.category), 1.18) }
        GradientStop { position: 1; color: Theme.categoryColor(tile.category) }
    }
    Accessible.ignored: true

    SymbolIcon {
        anchors.centerIn: parent
        width: tile.size * 0.46
        height: width
        symbol: tile.symbol
        color: "white"
    }
}
