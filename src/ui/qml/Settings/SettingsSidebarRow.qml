import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A pane of the settings window in its sidebar: symbol and title, semibold when selected.
AbstractButton {
    id: row

    property string symbol
    property bool selected: false

    implicitHeight: 34
    leftPadding: 10
    rightPadding: 10
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.selected: selected
    Accessible.onPressAction: row.clicked()

    background: Rectangle {
        radius: 9
        color: row.selected ? Theme.alpha(row.palette.windowText, 0.10)
             : row.hovered ? Theme.alpha(row.palette.windowText, 0.05) : "transparent"
    }
    contentItem: RowLayout {
        spacing: 6
        Item {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 16
            SymbolIcon {
                anchors.centerIn: parent
                symbol: row.symbol
                color: row.palette.windowText
            }
        }
        Label {
            text: row.text
            font.weight: row.selected ? Font.DemiBold : Font.Normal
            elide: Text.ElideRight
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
