import QtQuick
import QtQuick.Layouts
import Vexlo

// A strip across the panel on a light tint of its colour: a symbol in that colour,
// then whatever the banner says and offers.
Rectangle {
    id: banner

    property string symbol
    property color tint
    property real tintOpacity: 0.08
    default property alias content: row.data

    implicitHeight: row.implicitHeight + 16
    color: Theme.alpha(tint, tintOpacity)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        SymbolIcon {
            symbol: banner.symbol
            color: banner.tint
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
        }
    }
}
