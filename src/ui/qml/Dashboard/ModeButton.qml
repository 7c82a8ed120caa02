import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vexlo

// One of the speed modes: its symbol over its title on a rounded tile, filled while
// the mode is in force.
AbstractButton {
    id: button

    property string symbol
    property bool selected: false
    property string help

    readonly property color ink: selected ? palette.window : Theme.alpha(palette.windowText, 0.7)

    implicitHeight: 58
    padding: 4
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: help
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: button.clicked()
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 600

    background: Rectangle {
        radius: 12
        color: button.selected ? Theme.alpha(button.palette.windowText, 0.85)
             : Theme.alpha(button.palette.windowText, button.hovered ? 0.10 : 0.06)
    }
    contentItem: ColumnLayout {
        spacing: 4
        Item {
            Layout.fillHeight: true
        }
        SymbolIcon {
            symbol: button.symbol
            color: button.ink
            width: 18
            height: 18
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            text: button.text
            color: button.ink
            font.pointSize: Theme.pt(10.5)
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: Theme.pt(10.5) * 0.7
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
