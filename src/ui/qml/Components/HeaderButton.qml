import QtQuick
import QtQuick.Controls
import Vexlo

// A header's symbol button, 30 by 28, with a rounded highlight while hovered.
AbstractButton {
    id: button

    property string symbol
    property string help

    implicitWidth: 30
    implicitHeight: 28
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: help
    Accessible.onPressAction: button.clicked()
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 600

    background: Rectangle {
        radius: 6
        color: button.down ? Theme.alpha(button.palette.windowText, 0.16)
             : button.hovered ? Theme.alpha(button.palette.windowText, 0.08) : "transparent"
    }
    contentItem: Item {
        SymbolIcon {
            anchors.centerIn: parent
            width: 16
            height: 16
            symbol: button.symbol
            color: button.palette.windowText
            opacity: button.enabled ? 1 : 0.35
        }
    }
}
