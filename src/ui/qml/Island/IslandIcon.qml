import QtQuick
import Vexlo

// A symbol in bold white on a round tile of its own tint.
Rectangle {
    id: tile

    property string symbol
    property color tint: Theme.alpha("white", 0.14)

    implicitWidth: 38
    implicitHeight: 38
    radius: width / 2
    color: tile.tint
    Accessible.ignored: true

    SymbolIcon {
        anchors.centerIn: parent
        width: 18
        height: 18
        symbol: tile.symbol
        color: "white"
    }
}
