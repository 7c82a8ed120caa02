import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// A category folder with the number of files in it; a click opens the folder.
AbstractButton {
    id: row

    property string symbol
    property int count: 0

    implicitHeight: 28
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: count
    Accessible.onPressAction: row.clicked()
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Open in File Manager")
    ToolTip.delay: 600

    background: Rectangle {
        radius: 6
        color: row.hovered ? Theme.alpha(row.palette.windowText, 0.05) : "transparent"
    }
    contentItem: RowLayout {
        spacing: 8
        SymbolIcon {
            symbol: row.symbol
            Layout.leftMargin: 8
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            color: row.palette.windowText
        }
        Label {
            text: row.text
            elide: Text.ElideRight
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        Label {
            text: row.count
            color: row.palette.placeholderText
            font.family: Theme.monospace.family
            Layout.rightMargin: 8
            Accessible.ignored: true
        }
    }
}
